// The start-up window after its load step: the fade-in, the five loading steps,
// the hand-over or the lock screen, and the end of the program from it.
#include "InicioPrueba.h"

#include "app/CuadroCarga.h"
#include "core/AppState.h"
#include "support/Diseno.h"
#include "support/TestRegistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using testsupport::TempApp;

class TestFrmIni : public QObject {
    Q_OBJECT
private slots:
    // 50 levels, 5 to 250; the tick that reaches 255 applies nothing; the next one
    // ends the fade and starts the loading steps.
    void fadeIn()
    {
        TempApp t;
        FrmIni ini(t.app());
        QVERIFY(inicioprueba::cargar(t, ini));
        QCOMPARE(ini.windowOpacity(), 0.0);
        for (int tick = 1; tick <= 50; ++tick) {
            ini.TmrTrans_Timer();
            QCOMPARE(qRound(ini.windowOpacity() * 255), tick * 5);
        }
        ini.TmrTrans->start();
        ini.TmrTrans_Timer();
        QCOMPARE(qRound(ini.windowOpacity() * 255), 250);
        QVERIFY(ini.TmrTrans->isActive() && !ini.TmrCargando->isActive());
        ini.TmrTrans_Timer();
        QVERIFY(!ini.TmrTrans->isActive() && ini.TmrCargando->isActive());
        QCOMPARE(ini.Progreso, qint16(0));
        QCOMPARE(qRound(ini.windowOpacity() * 255), 250);
    }

    // Five texts and five squares marked one by one, left to right and light to dark.
    void loadingSteps()
    {
        TempApp t;
        FrmIni ini(t.app());
        QVERIFY(inicioprueba::cargar(t, ini));
        QCOMPARE(ini.LblCargando->text(), QString("Por favor, espere (please wait)"));
        int izquierda = -1;
        int gris = 256;
        for (int paso = 0; paso < 5; ++paso) {
            QVERIFY(!ini.ShCargando[paso]->marcado());
            ini.TmrCargando_Timer();
            QCOMPARE(ini.LblCargando->text(), QString("Cargando (loading)... %1 %").arg(paso * 25));
            for (int i = 0; i < 5; ++i)
                QCOMPARE(ini.ShCargando[i]->marcado(), i <= paso);
            QVERIFY(ini.ShCargando[paso]->x() > izquierda);
            QVERIFY(ini.ShCargando[paso]->relleno().red() < gris);
            izquierda = ini.ShCargando[paso]->x();
            gris = ini.ShCargando[paso]->relleno().red();
            QVERIFY(!ini.PicPresentacion->isHidden());
        }
        QCOMPARE(ini.ShCargando[0]->geometry(), QRect(208, 480, 17, 17));
        QCOMPARE(ini.ShCargando[4]->x(), 304);
    }

    // Every control inside the window, none over another but where the window puts one
    // in another's place.
    void layout()
    {
        TempApp t;
        FrmIni ini(t.app());
        QVERIFY(inicioprueba::cargar(t, ini));
        testsupport::comprobarDiseno(
            ini,
            {{{"Fondo"}, {"*"}, "the window's picture lies under every control"},
             {{"PicPresentacion"}, {"*"}, "the presentation covers the window while the program loads"},
             {{"PicPresentacion"},
              {"FrmIni"},
              "kept from the design: the presentation, 9000 twips high, is 30 twips taller than the window"},
             {{"FraPass"},
              {"TxtUser", "LblEspecialidad", "CmbEspecialidad", "TxtPass(0)", "ChkPass", "LblTit(4)", "ImgSel(*)"},
              "the password panel opens over the lock screen's fields"},
             {{"LblEspecialidad"},
              {"CmbEspecialidad"},
              "one place: the stored specialty as a caption, or the list for the first choice"},
             {{"ChkPass"}, {"LblTit(4)"}, "kept from the design: the note starts 15 twips above the tick box's end"}});
    }

    // With the lock off the sixth tick hands over at once: the main window shows and
    // the start-up window is never seen again.
    void lockOffHandsOver()
    {
        TempApp t;
        FrmIni ini(t.app());
        FrmMain *principal = inicioprueba::arrancar(t, ini);
        QVERIFY(principal);
        QVERIFY(!principal->isHidden());
        QVERIFY(ini.isHidden());
        QVERIFY(ini.PicPresentacion->isHidden());
        QVERIFY(!ini.TmrCargando->isActive() && !ini.TmrTrans->isActive());
        QVERIFY(t.app().BdPrincipal.isOpen());
    }

    // The lock flag never set reads "1": the first start stops at the lock screen,
    // which asks for specialty and name. With a name stored, the password box takes
    // the focus.
    void lockOnWaits_data()
    {
        QTest::addColumn<bool>("nombreGuardado");
        QTest::newRow("first start") << false;
        QTest::newRow("name stored") << true;
    }

    void lockOnWaits()
    {
        QFETCH(bool, nombreGuardado);
        TempApp t;
        if (nombreGuardado) {
            QVERIFY(t.app().userStore().escribir("0", "1"));
            QVERIFY(t.app().EscribirIni("Doctor", "Nombre", "Dra. Ana Pérez"));
        }
        FrmIni ini(t.app());
        QVERIFY(inicioprueba::cargar(t, ini));
        ini.Mostrar();
        inicioprueba::pasosDeCarga(ini);
        QVERIFY(!ini.isHidden());
        QVERIFY(!ini.frmMain());
        QVERIFY(ini.PicPresentacion->isHidden());
        QVERIFY(!ini.TmrCargando->isActive());
        QCOMPARE(ini.focusWidget() == ini.TxtPass[0], nombreGuardado);
        QCOMPARE(ini.TxtUser->text(),
                 nombreGuardado ? QString("Dra. Ana Pérez") : QString("Escriba su nombre - Write your name"));
    }

    // Closing the start-up window ends the program, in every state.
    void closingEndsTheProgram()
    {
        TempApp t;
        FrmIni ini(t.app());
        QVERIFY(inicioprueba::cargar(t, ini));
        ini.Mostrar();
        ini.TmrTrans->start();
        QSignalSpy fin(&ini, &FrmIni::programaTerminado);
        QVERIFY(ini.close());
        QCOMPARE(fin.count(), 1);
        QVERIFY(!ini.TmrTrans->isActive());
        ini.TerminarPrograma();
        QCOMPARE(fin.count(), 1);
    }
};

NUBROVEL_TEST(TestFrmIni)
#include "tst_FrmIni.moc"
