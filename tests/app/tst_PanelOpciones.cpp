// The main window's options panel: what it shows when it opens, the appointments-per-
// day box, the automatic-backup folder and mode, saving each key, and the backup and
// restore commands with the backup history.
#include "InicioPrueba.h"

#include "app/FrmMainDiseno.h"
#include "app/PanelOpciones.h"
#include "core/AppState.h"
#include "platform/text/Formats.h"
#include "platform/text/TextFile.h"
#include "support/Archivos.h"
#include "support/FallosArchivos.h"
#include "support/Teclado.h"
#include "support/TestRegistry.h"

#include <QtTest>

using inicioprueba::Arrancado;
using testsupport::Foco;
using testsupport::reescribir;
using testsupport::salirConTab;
using testsupport::TempApp;

namespace {

// The main window, active (so that Tab moves the focus), with its options panel open.
struct Opciones : Arrancado {
    explicit Opciones(const QString &textoIni = QString())
            : Arrancado([&](TempApp &prueba) {
                  prueba.ini("Doctor", "Nombre", "Dra. Ana Ruiz");
                  if (!textoIni.isEmpty())
                      QVERIFY(textfile::escribir(prueba.app().ArchivoIni, "[Doctor]\r\nNombre=Dra. Ana Ruiz\r\n" + textoIni));
              })
    {
        if (!m)
            return;
        m->show();
        m->activateWindow();
        if (!QTest::qWaitForWindowActive(m))
            testsupport::failTest("the main window did not become active");
        QTest::mouseClick(m->ImgSel[frmmain::kOpciones], Qt::LeftButton);
        p = m->PicOpciones;
    }
    PanelOpciones *p = nullptr;
    QString leer(const char *seccion, const char *clave) { return t.app().LeerIni(seccion, clave, "<falta>"); }
};

} // namespace

class TestPanelOpciones : public QObject {
    Q_OBJECT
private slots:
    void opening_data()
    {
        QTest::addColumn<QString>("ini");
        QTest::addColumn<QStringList>("esperado");
        QTest::newRow("no keys") << QString()
                                 << QStringList{"No existe ninguna copia de seguridad",
                                                "Ninguna",
                                                "No se restauró ninguna copia de seguridad",
                                                "Ninguna",
                                                "06",
                                                "0",
                                                "Ciudad",
                                                "Estado"};
        QTest::newRow("values") << "NCitas=9\r\nMCitas=1\r\n[BackUp]\r\nFBkUp=lunes, 2 de abril de 2012\r\n"
                                   "CarpUltBkUp=/media/usb/DbfNubrovel_04_2012.nbk\r\nFResBkUp=No se sabe\r\n"
                                   "[Paciente]\r\nCiudad=Sevilla\r\nEstado=Andalucía\r\n"
                                << QStringList{"lunes, 2 de abril de 2012",
                                               "/media/usb/DbfNubrovel_04_2012.nbk",
                                               "No se restauró ninguna copia de seguridad",
                                               "Ninguna",
                                               "09",
                                               "1",
                                               "Sevilla",
                                               "Andalucía"};
        QTest::newRow("no backup in other words") << "[BackUp]\r\nFBkUp=No existe\r\n"
                                                  << QStringList{"No existe ninguna copia de seguridad",
                                                                 "Ninguna",
                                                                 "No se restauró ninguna copia de seguridad",
                                                                 "Ninguna",
                                                                 "06",
                                                                 "0",
                                                                 "Ciudad",
                                                                 "Estado"};
    }

    void opening()
    {
        QFETCH(QString, ini);
        QFETCH(QStringList, esperado);
        Opciones o(ini);
        QVERIFY(o.p);
        QVERIFY(o.p->isVisible());
        QCOMPARE((QStringList{o.p->LblDtBkUp[0]->text(), o.p->LblDtBkUp[1]->text(), o.p->LblDtBkUp[2]->text(),
                              o.p->LblDtBkUp[3]->text(), o.p->TxtNCitas->text(),
                              o.p->ChkMCitas->isChecked() ? "1" : "0", o.p->TxtCiudad->text(), o.p->TxtEstado->text()}),
                 esperado);
        QCOMPARE(o.p->TxtUser->text(), QString("Dra. Ana Ruiz"));
        QCOMPARE(o.p->LblTitBkUp[3]->text(), QString("Última restaurada:"));
        QCOMPARE(o.p->LblTitBkUp[2]->geometry().top(), o.p->LblDtBkUp[3]->geometry().top());
    }

    // Only digits go in, at most two; leaving the box and saving apply their floors.
    void appointmentsPerDay()
    {
        Opciones o;
        QVERIFY(o.p);
        QLineEdit *caja = o.p->TxtNCitas;
        reescribir(caja, "1", Foco::Dar);
        salirConTab(caja);
        QCOMPARE(caja->text(), QString("02"));
        reescribir(caja, "7", Foco::Dar);
        salirConTab(caja);
        QCOMPARE(caja->text(), QString("07"));
        reescribir(caja, "a1-2", Foco::Dar);
        QCOMPARE(caja->text(), QString("12"));
        caja->selectAll();
        QTest::keyClick(caja, Qt::Key_3); // full: refused even over a selection
        QCOMPARE(caja->text(), QString("12"));
        QTest::keyClick(caja, Qt::Key_End);
        QTest::keyClick(caja, Qt::Key_Backspace);
        QCOMPARE(caja->text(), QString("1"));
        caja->paste(); // nothing but digits pastes in either
        caja->insert("x");
        QCOMPARE(caja->text(), QString("1"));
        // "1" saved at once, without leaving the box, is stored as "2".
        QTest::mouseClick(o.m->ImgSel[frmmain::kVolverOpciones], Qt::LeftButton);
        QCOMPARE(o.leer("Doctor", "NCitas"), QString("2"));
        QVERIFY(o.p->isHidden());
        QTest::mouseClick(o.m->ImgSel[frmmain::kOpciones], Qt::LeftButton);
        QCOMPARE(caja->text(), QString("02"));
        reescribir(caja, "15", Foco::Dar);
        QTest::mouseClick(o.m->ImgSel[frmmain::kVolverOpciones], Qt::LeftButton);
        QCOMPARE(o.leer("Doctor", "NCitas"), QString("15"));
    }

    // Saving writes every key: backup mode and folder, the user's name (not an empty
    // one), the appointments per day, the start-up listing, city and state.
    void savingEachKey()
    {
        Opciones o;
        QVERIFY(o.p);
        QTemporaryDir copias;
        o.t.dialogs().expectFolder(copias.path());
        QTest::mouseClick(o.p->OptBkUp[1], Qt::LeftButton); // no folder yet: the picker opens
        o.p->TxtUser->setText("Dr. Luis Gil");
        o.p->ChkMCitas->setChecked(true);
        o.p->TxtCiudad->setText("Cádiz");
        o.p->TxtEstado->clear();
        QTest::mouseClick(o.m->ImgSel[frmmain::kVolverOpciones], Qt::LeftButton);
        QCOMPARE(o.leer("BackUp", "Copia"), QString("Auto"));
        QCOMPARE(o.leer("BackUp", "CarpAuto"), copias.path());
        QCOMPARE(o.leer("Doctor", "Nombre"), QString("Dr. Luis Gil"));
        QCOMPARE(o.t.app().NombreDoctor, QString("Dr. Luis Gil"));
        QCOMPARE(o.leer("Doctor", "NCitas"), QString("06"));
        QCOMPARE(o.leer("Doctor", "MCitas"), QString("1"));
        QCOMPARE(o.leer("Paciente", "Ciudad"), QString("Cádiz"));
        QCOMPARE(o.leer("Paciente", "Estado"), QString(""));

        // An emptied name is not stored; the stored one comes back at the next opening.
        QTest::mouseClick(o.m->ImgSel[frmmain::kOpciones], Qt::LeftButton);
        o.p->TxtUser->clear();
        o.p->OptBkUp[0]->setChecked(true);
        QTest::mouseClick(o.m->ImgSel[frmmain::kVolverOpciones], Qt::LeftButton);
        QCOMPARE(o.leer("Doctor", "Nombre"), QString("Dr. Luis Gil"));
        QCOMPARE(o.leer("BackUp", "Copia"), QString("Manual"));
        QTest::mouseClick(o.m->ImgSel[frmmain::kOpciones], Qt::LeftButton);
        QCOMPARE(o.p->TxtUser->text(), QString("Dr. Luis Gil"));

        // The old-name button puts the stored name back.
        o.p->TxtUser->setText("Otro");
        QTest::mouseClick(o.p->CmdCancelar, Qt::LeftButton);
        QCOMPARE(o.p->TxtUser->text(), QString("Dr. Luis Gil"));
    }

    // The folder label shows at most 50 characters; saving and the automatic backup
    // use the whole path.
    void folderLabel()
    {
        Opciones o;
        QVERIFY(o.p);
        QTemporaryDir base;
        const QString carpeta = base.filePath("Copias de seguridad de la consulta de pediatría");
        QVERIFY(QDir().mkpath(carpeta));
        QVERIFY(carpeta.size() > 50);
        o.t.dialogs().expectFolder(carpeta);
        QTest::mouseClick(o.p->LblSelCarpeta, Qt::LeftButton);
        QCOMPARE(o.p->LblCarpeta->text(), carpeta.left(50) + "...");
        QCOMPARE(o.p->LblCarpeta->toolTip(), carpeta);
        QCOMPARE(o.p->CarpetaAutomatica(), carpeta);

        // A short folder shows whole, with no hint.
        o.t.dialogs().expectFolder(base.path());
        QTest::mouseClick(o.p->LblSelCarpeta, Qt::LeftButton);
        QCOMPARE(o.p->LblCarpeta->toolTip(), QString());
        // Cancelling the picker keeps the folder.
        o.t.dialogs().expectFolder(carpeta).expectFolder(std::nullopt);
        QTest::mouseClick(o.p->LblSelCarpeta, Qt::LeftButton);
        QTest::mouseClick(o.p->LblSelCarpeta, Qt::LeftButton);
        QCOMPARE(o.p->CarpetaAutomatica(), carpeta);

        QTest::mouseClick(o.p->OptBkUp[1], Qt::LeftButton); // a folder is chosen: no picker
        QTest::mouseClick(o.m->ImgSel[frmmain::kVolverOpciones], Qt::LeftButton);
        QCOMPARE(o.leer("BackUp", "CarpAuto"), carpeta);
        QVERIFY(o.m->close());
        QCOMPARE(QDir(carpeta).entryList(QDir::Files),
                 (QStringList{"DbfActividad_2012_03.nbk", "DbfNubrovel_03_2012.nbk"}));
    }

    // Choosing the automatic mode without a folder opens the picker; cancelling it goes
    // back to the manual mode with no folder.
    void automaticModeCancelled()
    {
        Opciones o;
        QVERIFY(o.p);
        o.t.dialogs().expectFolder(std::nullopt);
        QTest::mouseClick(o.p->OptBkUp[1], Qt::LeftButton);
        QVERIFY(o.p->OptBkUp[0]->isChecked());
        QCOMPARE(o.p->LblCarpeta->text(), QString("Ninguna"));
        QCOMPARE(o.t.dialogs().last().kind, ScriptedDialogs::Kind::Folder);
    }

    // The folder link turns yellow under the mouse and white over the panel.
    void folderLinkHover()
    {
        Opciones o;
        QVERIFY(o.p);
        QVERIFY(QTest::qWaitForWindowExposed(o.m));
        const auto fondo = [&] { return o.p->LblSelCarpeta->palette().color(QPalette::Window); };
        QCOMPARE(fondo(), QColor(Qt::white));
        QTest::mouseMove(o.p->LblSelCarpeta, QPoint(5, 5));
        QCOMPARE(fondo(), QColor(255, 255, 0));
        QTest::mouseMove(o.p, QPoint(600, 460));
        QCOMPARE(fondo(), QColor(Qt::white));
    }

    // The backup and the restore from the panel, with the history they leave; the
    // restore is refused while no backup is on record.
    void backupAndRestore()
    {
        Opciones o;
        QVERIFY(o.p);
        QTemporaryDir copias;
        o.t.dialogs().expectMessage("Imposible restaurar copia",
                                    "No existe ninguna copia de seguridad\rpara poder restaurarla...");
        QTest::mouseClick(o.m->ImgSel[frmmain::kRestaurarCopia], Qt::LeftButton);

        // The history labels, as they read when each result message shows.
        QStringList alMensaje;
        o.t.dialogs().setOnShown([&](const ScriptedDialogs::Shown &s) {
            if (s.title.startsWith("Resultado de"))
                for (int i = 0; i < 4; ++i)
                    alMensaje << o.p->LblDtBkUp[i]->text();
        });
        const QString hoy = formats::fechaLarga(QDate(2012, 3, 15));

        o.t.dialogs().expectFolder(copias.path()).expectMessage("Resultado de crear copia de seg.");
        QTest::mouseClick(o.m->ImgSel[frmmain::kCrearCopia], Qt::LeftButton);
        const QString copia = QDir(copias.path()).filePath("DbfNubrovel_03_2012.nbk");
        QCOMPARE(alMensaje, QStringList({hoy, copia, "No se restauró ninguna copia de seguridad", "Ninguna"}));
        QCOMPARE(o.p->LblDtBkUp[0]->text(), hoy);
        QCOMPARE(o.p->LblDtBkUp[1]->text(), copia);
        QVERIFY(o.t.app().BdPrincipal.isOpen());

        alMensaje.clear();
        o.t.dialogs()
            .expectOpenFile("Seleccione una copia de seguridad para restaurarla.", copia)
            .expectQuestion("Restaurar copia de seguridad", true)
            .expectMessage("Resultado de restaurar", "La copia de seguridad se\rha restaurado correctamente.");
        QTest::mouseClick(o.m->ImgSel[frmmain::kRestaurarCopia], Qt::LeftButton);
        QCOMPARE(alMensaje, QStringList({hoy, copia, hoy, copia}));
        QCOMPARE(o.p->LblDtBkUp[2]->text(), hoy);
        QCOMPARE(o.p->LblDtBkUp[3]->text(), copia);
        o.t.dialogs().setOnShown({});
        QVERIFY(o.t.app().RsPacientes && o.t.app().RsPacientes->IsOpen());
    }

    // Saving on a disk that fails at any step of the write, or is full: the settings
    // file stays byte for byte and the question says so; "No" keeps the panel open
    // with what was typed, "Sí" closes it; the new name is not taken either way.
    void savingOnAFailingDisk()
    {
        Opciones o;
        QVERIFY(o.p);
        const QByteArray viejo = testsupport::bytesDe(o.t.app().ArchivoIni);
        const auto guardar = [&](testsupport::FallosArchivos &disco, int paso) {
            const bool lleno = paso == testsupport::DiscoLleno;
            QVERIFY(testsupport::escribirBytes(o.t.app().ArchivoIni, viejo));
            o.t.app().NombreDoctor = "Dra. Ana Ruiz";
            if (o.p->isHidden())
                QTest::mouseClick(o.m->ImgSel[frmmain::kOpciones], Qt::LeftButton);
            o.p->TxtUser->setText("Dr. Luis Gil");
            o.p->TxtCiudad->setText("Cádiz");
            o.t.dialogs().clear();
            if (paso != 0)
                o.t.dialogs().expectQuestion("No se puede guardar", lleno,
                                             "No se ha podido escribir «Nubrovel.ini».\r"
                                             "Se conserva lo guardado anteriormente.\r\r"
                                             "¿Desea cerrar sin guardar lo escrito?");
            disco.fallarEn(paso);
            QTest::mouseClick(o.m->ImgSel[frmmain::kVolverOpciones], Qt::LeftButton);
            disco.parar();
            QVERIFY(o.t.dialogs().allUsed());
            const bool guardado = paso == 0;
            QCOMPARE(o.p->isHidden(), guardado || lleno);
            QCOMPARE(o.t.app().NombreDoctor, QString(guardado ? "Dr. Luis Gil" : "Dra. Ana Ruiz"));
            if (guardado)
                QCOMPARE(o.leer("Paciente", "Ciudad"), QString("Cádiz"));
            else
                QCOMPARE(testsupport::bytesDe(o.t.app().ArchivoIni), viejo);
            if (!o.p->isHidden())
                QCOMPARE(o.p->TxtCiudad->text(), QString("Cádiz"));
        };
        testsupport::EnCadaPasoDeArchivo(o.t.ruta(), guardar, testsupport::Lleno::ConDiscoLleno);
    }
};

NUBROVEL_TEST(TestPanelOpciones)
#include "tst_PanelOpciones.moc"
