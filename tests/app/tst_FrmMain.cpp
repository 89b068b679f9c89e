// The main window: its load step (date, title, version, the database, the panels'
// places, the options read from the settings file), the clock, the close step and
// the program end, the lock, and the hand-back of a modeless window it opened.
#include "InicioPrueba.h"

#include "app/FrmIniDiseno.h"
#include "app/FrmMainDiseno.h"
#include "app/PanelAutor.h"
#include "app/PanelCitas.h"
#include "app/PanelMenu.h"
#include "app/PanelOpciones.h"
#include "core/AppState.h"
#include "platform/text/TextFile.h"
#include "platform/ui/PictureBox.h"
#include "support/Controles.h"
#include "support/Diseno.h"
#include "support/TestRegistry.h"

#include <QComboBox>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using inicioprueba::Arrancado;
using testsupport::TempApp;

namespace {

// Every file under the program's folder with its size and time, to see that
// nothing was written.
QStringList archivos(const QString &carpeta)
{
    QStringList out;
    QDirIterator it(carpeta, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo f(it.next());
        out << f.filePath() + QChar(' ') + QString::number(f.size()) + QChar(' ')
                   + f.lastModified().toString(Qt::ISODateWithMs);
    }
    out.sort();
    return out;
}

bool cerrada(AppState &app)
{
    return !app.BdPrincipal.isOpen() && !app.RsPacientes && !app.RsAgenda && !app.RsEnfermedades && !app.RsVademecum;
}

} // namespace

class TestFrmMain : public QObject {
    Q_OBJECT
private slots:
    void loadStep()
    {
        Arrancado a;
        QVERIFY(a.m);
        QCOMPARE(a.m->Citas->LblHoy->text(), QString("Hoy es: jueves, 15 de marzo de 2012"));
        QCOMPARE(a.m->windowTitle(), QString("Nubrovel - Gestión de consulta médica -  Management of medical "
                                             "consultation  |  Hoy es: jueves, 15 de marzo de 2012"));
        QCOMPARE(a.m->Citas->Calendario->selectedDate(), QDate(2012, 3, 15));
        const QStringList version = QString(NUBROVEL_VERSION).split('.');
        QCOMPARE(a.m->PicAutor->LblVer[0]->text(), version[0] + '.' + version[1]);
        QCOMPARE(a.m->PicAutor->LblVer[1]->text(), a.m->PicAutor->LblVer[0]->text());
        QCOMPARE(a.m->PicAutor->LblVer[1]->pos(), a.m->PicAutor->LblVer[0]->pos() + QPoint(2, 2));
        QCOMPARE(a.m->LblAmPm->text(), QString());

        // The database and its four record sets.
        QVERIFY(a.t.app().BdPrincipal.isOpen());
        for (auto *rs :
             {&a.t.app().RsPacientes, &a.t.app().RsAgenda, &a.t.app().RsEnfermedades, &a.t.app().RsVademecum})
            QVERIFY(*rs && (*rs)->IsOpen());

        // The panels' places: the menu picture and, inside it, the three panels on one
        // place; the day's panel over the calendar.
        QCOMPARE(a.m->PicMain->pos(), QPoint(112, 70));
        for (QWidget *panel : {static_cast<QWidget *>(a.m->PicMenu), static_cast<QWidget *>(a.m->PicAutor),
                               static_cast<QWidget *>(a.m->PicOpciones)}) {
            QCOMPARE(panel->parentWidget(), static_cast<QWidget *>(a.m->PicMain));
            QCOMPARE(panel->geometry(), QRect(112, 70, 800, 500));
        }
        QVERIFY(!a.m->PicMenu->isHidden() && a.m->PicAutor->isHidden() && a.m->PicOpciones->isHidden());
        QCOMPARE(a.m->Citas->PicCitas->mapTo(a.m, QPoint(0, 0)), QPoint(585, 8));
        QCOMPARE(a.m->Citas->PicCitas->geometry(), a.m->Citas->Calendario->geometry());
        QVERIFY(a.m->Citas->PicCitas->isHidden());
        QVERIFY(a.m->TmrReloj->interval() == 900);

        // The texts keep the start-up date for the whole run.
        a.t.clock().avanzar(24 * 3600);
        a.m->Form_Activate();
        a.m->TmrReloj_Timer();
        QCOMPARE(a.m->Citas->LblHoy->text(), QString("Hoy es: jueves, 15 de marzo de 2012"));
    }

    // Every control inside the window, none over another but where the window puts one
    // in another's place; the panels of the menu picture included.
    void layout()
    {
        Arrancado a;
        QVERIFY(a.m);
        testsupport::comprobarDiseno(
            *a.m, {{{"PicMenu", "PicAutor", "PicOpciones"},
                    {"PicMenu", "PicAutor", "PicOpciones"},
                    "the three panels take the menu's place; one shows at a time"},
                   {{"LblVer(0)"}, {"LblVer(1)"}, "the version over its shadow, 2 pixels apart"},
                   {{"LblUser(0)"}, {"LblUser(1)"}, "the user's name over its shadow, 2 pixels apart"},
                   {{"PicCitas"}, {"Calendario"}, "the day's appointments open over the calendar"},
                   {{"PanelCitas"}, {"PicMain"}, "the calendar stands on the top right corner of the menu picture"}});
    }

    void optionsReadAtLoad_data()
    {
        QTest::addColumn<QString>("ini");
        QTest::addColumn<bool>("automatica");
        QTest::addColumn<QString>("carpeta");
        QTest::addColumn<bool>("mostrarCitas");
        const QString larga = "/media/copias/" + QString(110, 'c') + "/Nubrovel";
        QTest::newRow("no section") << "" << false << "Ninguna" << false;
        QTest::newRow("manual") << "[BackUp]\r\nCopia=Manual\r\n" << false << "Ninguna" << false;
        QTest::newRow("automatic") << "[BackUp]\r\nCopia=Auto\r\nCarpAuto=/media/copias\r\n[Doctor]\r\nMCitas=1\r\n"
                                   << true << "/media/copias" << true;
        QTest::newRow("small initial") << "[BackUp]\r\nCopia=manual\r\n" << true << "Ninguna" << false;
        QTest::newRow("empty value") << "[BackUp]\r\nCopia=\r\nCarpAuto=\r\n[Doctor]\r\nMCitas=0\r\n"
                                     << true << "" << false;
        QTest::newRow("long folder whole") << "[BackUp]\r\nCarpAuto=" + larga + "\r\n" << false << larga << false;
        QTest::newRow("not a number") << "[Doctor]\r\nMCitas=si\r\n" << false << "Ninguna" << false;
    }

    void optionsReadAtLoad()
    {
        QFETCH(QString, ini);
        QFETCH(bool, automatica);
        QFETCH(QString, carpeta);
        QFETCH(bool, mostrarCitas);
        Arrancado a([&](TempApp &t) {
            if (!ini.isEmpty())
                QVERIFY(textfile::escribir(t.app().ArchivoIni, ini));
        });
        FrmMain *m = a.m;
        QVERIFY(m);
        QCOMPARE(m->PicOpciones->OptBkUp[1]->isChecked(), automatica);
        QCOMPARE(m->PicOpciones->OptBkUp[0]->isChecked(), !automatica);
        QCOMPARE(m->PicOpciones->CopiaAutomaticaElegida(), automatica);
        QCOMPARE(m->PicOpciones->LblCarpeta->text(), carpeta);
        QCOMPARE(m->PicOpciones->CarpetaAutomatica(), carpeta);
        QCOMPARE(m->PicOpciones->ChkMCitas->isChecked(), mostrarCitas);
    }

    // The clock draws the system's time as the clock display draws it.
    void clockTick()
    {
        Arrancado a;
        QVERIFY(a.m);
        a.t.clock().fijar(QDateTime(QDate(2012, 3, 15), QTime(9, 5, 30)));
        a.m->TmrReloj_Timer();
        PictureBox esperado;
        esperado.resize(a.m->PicReloj->size());
        esperado.setForeColor(QColor(0, 0, 128));
        mcLCD reloj;
        reloj.NewLCD(&esperado);
        reloj.Caption("09:05:30");
        QCOMPARE(a.m->PicReloj->size(), QSize(152, 34));
        QCOMPARE(a.m->PicReloj->image(), esperado.image());
        QCOMPARE(a.m->LblAmPm->text(), QString());
    }

    // With a panel open the close box only closes the panel (saving the options); the
    // next click ends the program with the database closed.
    void closeStep_data()
    {
        QTest::addColumn<QString>("panel");
        QTest::newRow("about panel") << "PicAutor";
        QTest::newRow("options panel") << "PicOpciones";
        QTest::newRow("no panel") << "";
    }

    void closeStep()
    {
        QFETCH(QString, panel);
        Arrancado a;
        QVERIFY(a.m);
        QTemporaryDir copias;
        QSignalSpy fin(&a.ini, &FrmIni::programaTerminado);
        if (!panel.isEmpty()) {
            QWidget *abierto = testsupport::control(a.m, panel);
            abierto->show();
            if (panel == "PicOpciones") {
                a.m->PicOpciones->OptBkUp[1]->setChecked(true);
                a.m->PicOpciones->setCarpetaAutomatica(copias.path());
                a.m->PicOpciones->ChkMCitas->setChecked(true);
            }
            QVERIFY(!a.m->close());
            QVERIFY(abierto->isHidden() && !a.m->isHidden());
            QVERIFY(a.t.app().BdPrincipal.isOpen());
            QCOMPARE(fin.count(), 0);
        }
        const QString opciones = a.t.app().LeerIni("BackUp", "Copia", "<falta>") + ' '
                                 + a.t.app().LeerIni("BackUp", "CarpAuto", "<falta>") + ' '
                                 + a.t.app().LeerIni("Doctor", "MCitas", "<falta>");
        QCOMPARE(opciones,
                 panel == "PicOpciones" ? "Auto " + copias.path() + " 1" : QString("<falta> <falta> <falta>"));

        // With the manual option nothing is written at the end; with the automatic
        // option saved, the backup is made into its folder.
        const QStringList antes = archivos(a.t.ruta());
        QVERIFY(a.m->close());
        QCOMPARE(fin.count(), 1);
        QVERIFY(cerrada(a.t.app()));
        QVERIFY(!a.m->TmrReloj->isActive());
        if (panel != "PicOpciones")
            QCOMPARE(archivos(a.t.ruta()), antes);
        else
            QCOMPARE(QDir(copias.path()).entryList(QDir::Files),
                     (QStringList{"DbfActividad_2012_03.nbk", "DbfNubrovel_03_2012.nbk"}));
    }

    // A program end asked for elsewhere (the dialogs' program end) is the same normal
    // shutdown, once.
    void programEndFromElsewhere()
    {
        Arrancado a;
        QVERIFY(a.m);
        QSignalSpy fin(&a.ini, &FrmIni::programaTerminado);
        a.ini.TerminarPrograma();
        QCOMPARE(fin.count(), 1);
        QVERIFY(cerrada(a.t.app()));
        a.ini.TerminarPrograma();
        QVERIFY(a.m->close());
        QCOMPARE(fin.count(), 1);
    }

    // The lock shows the start-up window; unlocking shows the main window again and
    // runs its activation step. Closing the start-up window while locked ends the
    // program, the database closed.
    void lockAndUnlock()
    {
        Arrancado a;
        QVERIFY(a.m);
        QSignalSpy activado(a.m, &FrmMain::activado);
        QSignalSpy fin(&a.ini, &FrmIni::programaTerminado);
        a.m->ImgSel_DblClick(frmmain::kBloquear);
        QVERIFY(a.m->isHidden() && !a.ini.isHidden());
        QVERIFY(a.t.app().BdPrincipal.isOpen());
        a.t.dialogs().expectMessage("No se puede continuar.", "Debe seleccionar una especialidad - tipo de paciente");
        QTest::mouseClick(a.ini.ImgSel[frmini::kIniciar], Qt::LeftButton);
        a.ini.CmbEspecialidad->setCurrentIndex(3);
        a.ini.TxtUser->setText("Dr. Luis Gil");
        QTest::mouseClick(a.ini.ImgSel[frmini::kIniciar], Qt::LeftButton);
        QVERIFY(!a.m->isHidden() && a.ini.isHidden());
        QCOMPARE(a.ini.frmMain(), a.m);
        QCOMPARE(activado.count(), 1);

        a.m->Bloquear();
        QVERIFY(a.ini.close());
        QCOMPARE(fin.count(), 1);
        QVERIFY(cerrada(a.t.app()));
    }

    // A modeless window opened in place of the main window hands back when it closes:
    // the main window shows again and activates. Once the program has ended, it does not.
    void modelessWindowHandsBack()
    {
        Arrancado a;
        QVERIFY(a.m);
        QSignalSpy activado(a.m, &FrmMain::activado);
        QPointer<QWidget> pacientes = new QWidget;
        a.m->AbrirVentanaNoModal(pacientes);
        QVERIFY(a.m->isHidden() && !pacientes->isHidden());
        QVERIFY(pacientes->close());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!pacientes);
        QVERIFY(!a.m->isHidden());
        QCOMPARE(activado.count(), 1);

        pacientes = new QWidget;
        a.m->AbrirVentanaNoModal(pacientes);
        a.ini.TerminarPrograma();
        QVERIFY(pacientes->close());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(a.m->isHidden());
        QCOMPARE(activado.count(), 1);
    }

    // Another program holding the database between the start-up window's load and the
    // hand-over: the main window's load step says so, shows nothing and the program ends.
    void databaseHeldAtTheMainWindowsLoad()
    {
        TempApp t;
        QVERIFY(t.app().userStore().escribir("0", "0"));
        FrmIni ini(t.app());
        QVERIFY(inicioprueba::cargar(t, ini));
        ini.Mostrar();
        inicioprueba::OtroPrograma otro;
        QVERIFY(otro.sujetar(t.ruta("DbfNubrovel.mdb")));
        QSignalSpy fin(&ini, &FrmIni::programaTerminado);
        t.dialogs().expectMessage("Nubrovel ya está abierto");
        inicioprueba::pasosDeCarga(ini);
        QVERIFY(!ini.frmMain());
        QVERIFY(ini.isHidden());
        QCOMPARE(fin.count(), 1);
        QVERIFY(cerrada(t.app()));
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY2(w->isHidden(), qPrintable(w->objectName()));
    }
};

NUBROVEL_TEST(TestFrmMain)
#include "tst_FrmMain.moc"
