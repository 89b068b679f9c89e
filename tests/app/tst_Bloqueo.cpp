// The start-up lock screen: the checks of the start command and their messages, the
// first-run identity, the password change and the lock switch. The password is kept
// as a hash; a never-set one is the empty password.
#include "InicioPrueba.h"

#include "app/ClaveInicio.h"
#include "app/FrmIniDiseno.h"
#include "core/AppState.h"
#include "support/FallosArchivos.h"
#include "support/Raton.h"
#include "support/Teclado.h"
#include "support/TestRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using testsupport::TempApp;

namespace {

const QString kNunca = QStringLiteral("<nunca>");
const int kCardiologia = 8; // "Cardiología" in the specialty list

// The lock screen as a start with the lock on shows it.
void pantallaBloqueo(TempApp &t, FrmIni &ini)
{
    QVERIFY(inicioprueba::cargar(t, ini));
    ini.Mostrar();
    inicioprueba::pasosDeCarga(ini);
    QVERIFY(!ini.isHidden() && ini.PicPresentacion->isHidden());
}

void guardarClave(TempApp &t, const QString &clave)
{
    if (clave != kNunca)
        QVERIFY(bloqueo::guardarClave(t.app().userStore(), clave));
}

void elegir(FrmIni &ini, int indice)
{
    ini.CmbEspecialidad->setCurrentIndex(indice);
    emit ini.CmbEspecialidad->activated(indice);
}

bool entregado(FrmIni &ini)
{
    return ini.isHidden() && ini.frmMain() && !ini.frmMain()->isHidden();
}

// The lock screen of a user whose specialty, name and password are stored.
struct Bloqueado {
    explicit Bloqueado(const QString &clave)
    {
        guardarClave(t, clave);
        t.ini("Doctor", "Especialidad", "Pediatría");
        t.ini("Doctor", "Nombre", "Dra. Ana Pérez");
        ini = std::make_unique<FrmIni>(t.app());
        pantallaBloqueo(t, *ini);
    }
    TempApp t;
    std::unique_ptr<FrmIni> ini;
};

} // namespace

class TestBloqueo : public QObject {
    Q_OBJECT
private slots:
    void startCommand_data()
    {
        QTest::addColumn<QString>("especialidad"); // stored; "" none
        QTest::addColumn<int>("eleccion"); // chosen in the list; -1 none
        QTest::addColumn<QString>("nombre"); // stored; "" none
        QTest::addColumn<QString>("escrito"); // typed into the name box; kNunca: not touched
        QTest::addColumn<QString>("clave"); // stored password; kNunca: never set
        QTest::addColumn<QString>("tecleada");
        QTest::addColumn<QString>("titulo"); // "" : the start goes on
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("foco");

        QTest::newRow("no specialty chosen") << "" << -1 << ""
                                             << "Dr. Luis Gil" << kNunca << ""
                                             << "No se puede continuar."
                                             << "Debe seleccionar una especialidad - tipo de paciente"
                                             << "CmbEspecialidad";
        QTest::newRow("'Seleccione una...' chosen again") << "" << 0 << ""
                                                          << "Dr. Luis Gil" << kNunca << ""
                                                          << "No se puede continuar."
                                                          << "Debe seleccionar una especialidad - tipo de paciente"
                                                          << "CmbEspecialidad";
        QTest::newRow("name not typed") << "" << kCardiologia << "" << kNunca << kNunca << ""
                                        << "No se puede continuar."
                                        << "Debe escribir un nombre de usuario."
                                        << "TxtUser";
        QTest::newRow("wrong letter case") << "Pediatría" << -1 << "Dra. Ana Pérez" << kNunca << "Secreta"
                                           << "secreta"
                                           << "No se puede desbloquear..."
                                           << "CONTRASEÑA INCORRECTA"
                                           << "TxtPass(0)";
        QTest::newRow("text typed, never set") << "Pediatría" << -1 << "Dra. Ana Pérez" << kNunca << kNunca << "1234"
                                               << "No se puede desbloquear..."
                                               << "CONTRASEÑA INCORRECTA"
                                               << "TxtPass(0)";
        QTest::newRow("empty box, password set") << "Pediatría" << -1 << "Dra. Ana Pérez" << kNunca << "Secreta"
                                                 << ""
                                                 << "No se puede desbloquear..."
                                                 << "CONTRASEÑA INCORRECTA"
                                                 << "TxtPass(0)";
        QTest::newRow("the password") << "Pediatría" << -1 << "Dra. Ana Pérez" << kNunca << "Secreta"
                                      << "Secreta"
                                      << ""
                                      << ""
                                      << "";
        QTest::newRow("accents") << "Pediatría" << -1 << "Dra. Ana Pérez" << kNunca << "Año-ñandú"
                                 << "Año-ñandú"
                                 << ""
                                 << ""
                                 << "";
        QTest::newRow("empty password stored") << "Pediatría" << -1 << "Dra. Ana Pérez" << kNunca << ""
                                               << ""
                                               << ""
                                               << ""
                                               << "";
        QTest::newRow("never set, empty box") << "Pediatría" << -1 << "Dra. Ana Pérez" << kNunca << kNunca << ""
                                              << ""
                                              << ""
                                              << "";
        QTest::newRow("first run") << "" << kCardiologia << ""
                                   << "Dra. Ana Pérez" << kNunca << ""
                                   << ""
                                   << ""
                                   << "";
        QTest::newRow("name emptied") << "" << kCardiologia << ""
                                      << "" << kNunca << ""
                                      << ""
                                      << ""
                                      << "";
    }

    void startCommand()
    {
        QFETCH(QString, especialidad);
        QFETCH(int, eleccion);
        QFETCH(QString, nombre);
        QFETCH(QString, escrito);
        QFETCH(QString, clave);
        QFETCH(QString, tecleada);
        QFETCH(QString, titulo);
        QFETCH(QString, texto);
        QFETCH(QString, foco);
        TempApp t;
        if (!especialidad.isEmpty())
            QVERIFY(t.app().EscribirIni("Doctor", "Especialidad", especialidad));
        if (!nombre.isEmpty())
            QVERIFY(t.app().EscribirIni("Doctor", "Nombre", nombre));
        guardarClave(t, clave);
        FrmIni ini(t.app());
        pantallaBloqueo(t, ini);

        if (eleccion >= 0)
            elegir(ini, eleccion);
        if (escrito != kNunca)
            ini.TxtUser->setText(escrito);
        ini.TxtPass[0]->setText(tecleada);
        if (!titulo.isEmpty())
            t.dialogs().expectMessage(titulo, texto);
        QTest::mouseClick(ini.ImgSel[frmini::kIniciar], Qt::LeftButton);

        if (!titulo.isEmpty()) {
            QVERIFY(!ini.isHidden() && !ini.frmMain());
            QCOMPARE(ini.focusWidget()->objectName(), foco);
            QCOMPARE(ini.TxtPass[0]->selectedText(), ini.TxtPass[0]->text());
            return;
        }
        QVERIFY(entregado(ini));
        QCOMPARE(t.app().NombreDoctor, ini.TxtUser->text());
        QCOMPARE(t.app().LeerIni("Doctor", "Nombre", "<falta>"), nombre.isEmpty() ? escrito : nombre);
    }

    // The three password boxes show each typed character as "*".
    void passwordsShowAsStars()
    {
        Bloqueado b("Secreta");
        FrmIni &ini = *b.ini;
        QTest::keyClicks(ini.TxtPass[0], "Secreta");
        QTest::mouseClick(ini.ImgSel[frmini::kCambiarClave], Qt::LeftButton);
        QTest::keyClicks(ini.TxtPass[1], "nueva");
        QTest::keyClicks(ini.TxtPass[2], "nueva");
        QCOMPARE(ini.TxtPass[0]->displayText(), QString("*******"));
        QCOMPARE(ini.TxtPass[1]->displayText(), QString("*****"));
        QCOMPARE(ini.TxtPass[2]->displayText(), QString("*****"));
    }

    // Enter in the password box starts; Enter in the new-password boxes does nothing.
    void enterInNewPasswordBoxes()
    {
        Bloqueado b("Secreta");
        FrmIni &ini = *b.ini;
        QTest::keyClicks(ini.TxtPass[0], "Secreta");
        QTest::mouseClick(ini.ImgSel[frmini::kCambiarClave], Qt::LeftButton);
        QTest::keyClick(ini.TxtPass[1], Qt::Key_Return);
        QTest::keyClick(ini.TxtPass[2], Qt::Key_Return);
        QVERIFY(!ini.FraPass->isHidden() && !ini.frmMain());
    }

    void enterStarts()
    {
        Bloqueado b("Secreta");
        FrmIni &ini = *b.ini;
        QCOMPARE(ini.TxtUser->isReadOnly(), true);
        QTest::keyClicks(ini.TxtPass[0], "Secreta");
        QTest::keyClick(ini.TxtPass[0], Qt::Key_Return);
        QVERIFY(entregado(ini));
    }

    // The stored password is an Argon2id hash, never the password itself.
    void passwordStoredAsAHash()
    {
        TempApp t;
        QVERIFY(bloqueo::guardarClave(t.app().userStore(), "Secreta"));
        const QString guardado = t.app().userStore().leer("5E8C500", "");
        QVERIFY(guardado.startsWith("$argon2id$"));
        QVERIFY(!guardado.contains("Secreta"));
        const auto clave = bloqueo::ClaveGuardada::leer(t.app().userStore());
        QVERIFY(clave.coincide("Secreta"));
        QVERIFY(!clave.coincide("secreta") && !clave.coincide("") && !clave.coincide("Secreta "));
        // A value that is not a hash opens nothing.
        QVERIFY(t.app().userStore().escribir("5E8C500", "Secreta"));
        QVERIFY(!bloqueo::ClaveGuardada::leer(t.app().userStore()).coincide("Secreta"));
        QCOMPARE(bloqueo::leerBloqueo(t.app().userStore()), 1);
    }

    // The panel opens only with the current password typed; meanwhile the start
    // button is disabled.
    void passwordPanelOpens_data()
    {
        QTest::addColumn<QString>("tecleada");
        QTest::addColumn<bool>("abre");
        QTest::newRow("current password") << "vieja" << true;
        QTest::newRow("wrong password") << "nueva" << false;
    }

    void passwordPanelOpens()
    {
        QFETCH(QString, tecleada);
        QFETCH(bool, abre);
        Bloqueado b("vieja");
        TempApp &t = b.t;
        FrmIni &ini = *b.ini;
        QTest::keyClicks(ini.TxtPass[0], tecleada);
        if (!abre)
            t.dialogs().expectMessage("Vuelva a intentarlo", "Contraseña antigua incorrecta");
        QTest::mouseClick(ini.ImgSel[frmini::kCambiarClave], Qt::LeftButton);
        QCOMPARE(!ini.FraPass->isHidden(), abre);
        QCOMPARE(!ini.ImgSel[frmini::kIniciar]->isEnabled(), abre);
        QCOMPARE(ini.focusWidget(), abre ? ini.TxtPass[1] : ini.TxtPass[0]);
        QCOMPARE(ini.FraPass->geometry().topLeft(), QPoint(33, 227));
    }

    void differentNewPasswordsRefused()
    {
        Bloqueado b("vieja");
        TempApp &t = b.t;
        FrmIni &ini = *b.ini;
        const QString antes = t.app().userStore().leer("5E8C500", "");
        QTest::keyClicks(ini.TxtPass[0], "vieja");
        QTest::mouseClick(ini.ImgSel[frmini::kCambiarClave], Qt::LeftButton);
        QTest::keyClicks(ini.TxtPass[1], "nueva");
        QTest::keyClicks(ini.TxtPass[2], "Nueva");
        t.dialogs().expectMessage("Vuelva a intentarlo", "Las dos contraseñas nuevas\rtecleadas no coinciden.");
        QTest::mouseClick(ini.CmdPass[0], Qt::LeftButton);
        QVERIFY(!ini.FraPass->isHidden() && !ini.frmMain());
        QCOMPARE(ini.focusWidget(), ini.TxtPass[1]);
        QVERIFY(ini.ImgSel[frmini::kIniciar]->isEnabled());
        QCOMPARE(t.app().userStore().leer("5E8C500", ""), antes);
    }

    // A changed password applies from the next activation: the start that follows the
    // change still takes the old one; the next lock asks for the new one.
    void changedPasswordAppliesFromTheNextActivation_data()
    {
        QTest::addColumn<QString>("nueva");
        QTest::newRow("a password") << "nueva";
        QTest::newRow("both boxes empty") << "";
    }

    void changedPasswordAppliesFromTheNextActivation()
    {
        QFETCH(QString, nueva);
        Bloqueado b("vieja");
        TempApp &t = b.t;
        FrmIni &ini = *b.ini;
        QTest::keyClicks(ini.TxtPass[0], "vieja");
        QTest::mouseClick(ini.ImgSel[frmini::kCambiarClave], Qt::LeftButton);
        QTest::keyClicks(ini.TxtPass[1], nueva);
        QTest::keyClicks(ini.TxtPass[2], nueva);
        QTest::mouseClick(ini.CmdPass[0], Qt::LeftButton);
        QVERIFY(entregado(ini));
        QVERIFY(ini.FraPass->isHidden() && ini.ImgSel[frmini::kIniciar]->isEnabled());
        QVERIFY(bloqueo::ClaveGuardada::leer(t.app().userStore()).coincide(nueva));

        ini.frmMain()->Bloquear();
        QVERIFY(!ini.isHidden() && ini.frmMain()->isHidden());
        QCOMPARE(ini.TxtPass[0]->text(), QString());
        ini.TxtPass[0]->setText("vieja");
        t.dialogs().expectMessage("No se puede desbloquear...", "CONTRASEÑA INCORRECTA");
        QTest::mouseClick(ini.ImgSel[frmini::kIniciar], Qt::LeftButton);
        QVERIFY(!ini.isHidden());
        ini.TxtPass[0]->setText(nueva);
        QTest::mouseClick(ini.ImgSel[frmini::kIniciar], Qt::LeftButton);
        QVERIFY(entregado(ini));
    }

    // "Cancelar" starts without a change; the start still checks the password.
    void cancelStartsWithoutAChange()
    {
        Bloqueado b("vieja");
        TempApp &t = b.t;
        FrmIni &ini = *b.ini;
        const QString antes = t.app().userStore().leer("5E8C500", "");
        QTest::keyClicks(ini.TxtPass[0], "vieja");
        QTest::mouseClick(ini.ImgSel[frmini::kCambiarClave], Qt::LeftButton);
        QTest::keyClicks(ini.TxtPass[1], "otra");
        QCOMPARE(ini.CmdPass[1]->toolTip(), QString("Continuar sin cambiar la contraseña."));
        QTest::mouseClick(ini.CmdPass[1], Qt::LeftButton);
        QVERIFY(entregado(ini));
        QCOMPARE(t.app().userStore().leer("5E8C500", ""), antes);
    }

    // The lock switch takes the current password typed first; a wrong one puts the
    // box back to what the store says.
    void lockSwitch_data()
    {
        QTest::addColumn<QString>("tecleada");
        QTest::addColumn<bool>("lleno"); // the disk is full
        QTest::addColumn<bool>("cambia");
        QTest::newRow("current password") << "vieja" << false << true;
        QTest::newRow("wrong password") << "Vieja" << false << false;
        // Said, and the box shows the lock as it stays.
        QTest::newRow("current password, full disk") << "vieja" << true << false;
    }

    void lockSwitch()
    {
        QFETCH(QString, tecleada);
        QFETCH(bool, lleno);
        QFETCH(bool, cambia);
        Bloqueado b("vieja");
        TempApp &t = b.t;
        FrmIni &ini = *b.ini;
        QVERIFY(ini.ChkPass->isChecked());
        QCOMPARE(ini.ChkPass->text(), QString("Bloquear el programa al inicio"));
        QTest::keyClicks(ini.TxtPass[0], tecleada);
        testsupport::FallosArchivos disco(t.carpeta());
        if (lleno) {
            disco.llenar();
            t.dialogs().expectMessage("No se puede guardar", "No se ha podido escribir «userstore.ini».\r"
                                                             "Se conserva lo guardado anteriormente.");
        } else if (!cambia) {
            t.dialogs().expectMessage("Siga las instrucciones",
                                      "CONTRASEÑA INCORRECTA\r\r1. Introduzca la contraseña de nuevo\r"
                                      "para poder modificar esta opcion.\r\r"
                                      "2. Luego sin hacer clic en el botón .: Iniciar :.\r"
                                      "modifique esta opcion haciendo clic sobre ella.");
        }
        QTest::mouseClick(ini.ChkPass, Qt::LeftButton);
        disco.parar();
        QCOMPARE(ini.ChkPass->isChecked(), !cambia);
        QCOMPARE(t.app().userStore().leer("0", "<nunca>"), cambia ? QString("0") : QString("<nunca>"));
        if (!cambia) {
            QVERIFY(t.dialogs().allUsed());
            if (!lleno)
                QCOMPARE(ini.focusWidget(), ini.TxtPass[0]);
            return;
        }
        // Effective from the next program start: it hands over at once.
        b.ini.reset();
        FrmIni siguiente(t.app());
        QVERIFY(inicioprueba::cargar(t, siguiente));
        siguiente.Mostrar();
        inicioprueba::pasosDeCarga(siguiente);
        QVERIFY(entregado(siguiente));
    }

    // The choice of specialty is written at once, also when the window is then closed
    // without starting; the list hides from the next activation on.
    void specialtyChoice()
    {
        TempApp t;
        FrmIni ini(t.app());
        pantallaBloqueo(t, ini);
        QCOMPARE(ini.LblEspecialidad->text(), QString("Ninguna"));
        QCOMPARE(ini.LblEspecialidad->textFormat(), Qt::PlainText); // a name as written, never markup
        elegir(ini, 2);
        QCOMPARE(t.app().LeerIni("Doctor", "Especialidad", ""), QString("Análisis Clínicos   "));
        QCOMPARE(t.app().LeerIni("TipoPaciente", "T0", ""), QString("Análisis Clínicos   "));
        elegir(ini, kCardiologia);
        elegir(ini, 0);
        QCOMPARE(t.app().LeerIni("Doctor", "Especialidad", ""), QString("Cardiología"));
        QCOMPARE(t.app().LeerIni("TipoPaciente", "T0", ""), QString("Cardiología"));
        QCOMPARE(t.app().LeerIni("TipoPaciente", "T1", ""), QString("Orientación"));

        elegir(ini, kCardiologia);
        ini.TxtUser->setText("Dra. Ana Pérez");
        QTest::mouseClick(ini.ImgSel[frmini::kIniciar], Qt::LeftButton);
        QVERIFY(entregado(ini));
        ini.frmMain()->Bloquear();
        QVERIFY(ini.CmbEspecialidad->isHidden());
        QCOMPARE(ini.LblEspecialidad->text(), QString("Cardiología"));
        QVERIFY(ini.TxtUser->isReadOnly());
        QCOMPARE(ini.TxtUser->text(), QString("Dra. Ana Pérez"));
        QCOMPARE(ini.focusWidget(), ini.TxtPass[0]);

        // A name changed meanwhile (by the options panel) shows at the next lock.
        QTest::mouseClick(ini.ImgSel[frmini::kIniciar], Qt::LeftButton);
        QVERIFY(entregado(ini));
        t.app().NombreDoctor = "Dra. Ana Pérez Gil";
        ini.frmMain()->Bloquear();
        QCOMPARE(ini.TxtUser->text(), QString("Dra. Ana Pérez Gil"));
    }

    // A first run whose settings cannot be written: each write is said ("Orientación"
    // put in the list at the load, the specialty chosen, the name at the start), and
    // nothing is taken as stored. A specialty that cannot be stored is no choice: the
    // start asks for one again.
    void firstRunWithoutWrites()
    {
        TempApp t;
        const QString aviso = "No se ha podido escribir «Nubrovel.ini».\rSe conserva lo guardado anteriormente.";
        testsupport::FallosArchivos disco(t.ruta());
        const auto cargarDeNuevo = [&](FrmIni &ini) {
            QFile::remove(t.app().ArchivoIni);
            QVERIFY(inicioprueba::cargar(t, ini));
        };
        {
            FrmIni limpia(t.app()); // makes the databases; then counts the steps of a load
            QVERIFY(inicioprueba::cargar(t, limpia));
        }
        {
            disco.contar();
            FrmIni contada(t.app());
            cargarDeNuevo(contada);
        }
        const int pasos = disco.pasos(); // the last one places the settings file
        FrmIni ini(t.app());
        disco.fallarEn(pasos);
        t.dialogs().expectMessage("No se puede guardar", aviso);
        cargarDeNuevo(ini);
        QVERIFY(t.dialogs().allUsed());
        QVERIFY(!QFile::exists(t.app().ArchivoIni));
        ini.Mostrar();
        inicioprueba::pasosDeCarga(ini);

        disco.llenar();
        t.dialogs().expectMessage("No se puede guardar", aviso);
        elegir(ini, kCardiologia);
        QCOMPARE(ini.CmbEspecialidad->currentText(), frmini::kSeleccione);
        ini.TxtUser->setText("Dra. Ana Pérez");
        t.dialogs().expectMessage("No se puede continuar.", "Debe seleccionar una especialidad - tipo de paciente");
        QTest::mouseClick(ini.ImgSel[frmini::kIniciar], Qt::LeftButton);
        QVERIFY(!entregado(ini));

        disco.parar();
        elegir(ini, kCardiologia);
        disco.llenar();
        t.dialogs().expectMessage("No se puede guardar", aviso);
        QTest::mouseClick(ini.ImgSel[frmini::kIniciar], Qt::LeftButton);
        disco.parar();
        QVERIFY(entregado(ini)); // the name is used for this run
        QCOMPARE(t.app().NombreDoctor, QString("Dra. Ana Pérez"));
        QCOMPARE(t.app().LeerIni("Doctor", "Nombre", "<falta>"), QString("<falta>"));
        QCOMPARE(t.app().LeerIni("Doctor", "Especialidad", "<falta>"), QString("Cardiología"));
    }

    void choiceKeptWhenClosedWithoutStarting()
    {
        TempApp t;
        FrmIni ini(t.app());
        pantallaBloqueo(t, ini);
        elegir(ini, kCardiologia);
        QSignalSpy fin(&ini, &FrmIni::programaTerminado);
        QVERIFY(ini.close());
        QCOMPARE(fin.count(), 1);
        QCOMPARE(t.app().LeerIni("Doctor", "Especialidad", ""), QString("Cardiología"));
    }

    // On the first start the name box holds its placeholder, selected whole when the
    // window opens and when the box is clicked, though it has the focus already: the
    // typed name replaces it.
    void placeholderSelectedWhole()
    {
        TempApp t;
        FrmIni ini(t.app());
        pantallaBloqueo(t, ini);
        QVERIFY(QTest::qWaitForWindowActive(&ini));
        QCoreApplication::processEvents(); // as the event loop runs before the user acts
        QVERIFY(ini.TxtUser->hasFocus());
        QCOMPARE(ini.TxtUser->selectedText(), frmini::kSinNombre);
        testsupport::clicPorVentana(ini.TxtUser, QPoint(40, ini.TxtUser->height() / 2));
        QCOMPARE(ini.TxtUser->selectedText(), frmini::kSinNombre);
        testsupport::teclear(ini.TxtUser, "Dra. Ana Pérez");
        elegir(ini, kCardiologia);
        QTest::mouseClick(ini.ImgSel[frmini::kIniciar], Qt::LeftButton);
        QVERIFY(entregado(ini));
        QCOMPARE(t.app().LeerIni("Doctor", "Nombre", ""), QString("Dra. Ana Pérez"));

        // A name of one's own is the user's text: a click places the caret in it.
        ini.frmMain()->Bloquear();
        testsupport::clicPorVentana(ini.TxtUser, QPoint(40, ini.TxtUser->height() / 2));
        testsupport::clicPorVentana(ini.TxtUser, QPoint(40, ini.TxtUser->height() / 2));
        QVERIFY(!ini.TxtUser->hasSelectedText());
    }

    // Focus or a double click selects the whole text of the boxes.
    void wholeTextSelected()
    {
        TempApp t;
        FrmIni ini(t.app());
        pantallaBloqueo(t, ini);
        ini.TxtUser->setText("Dra. Ana Pérez");
        ini.TxtUser->deselect();
        testsupport::dobleClic(ini.TxtUser, QPoint(8, 10));
        QCOMPARE(ini.TxtUser->selectedText(), QString("Dra. Ana Pérez"));
    }
};

NUBROVEL_TEST(TestBloqueo)
#include "tst_Bloqueo.moc"
