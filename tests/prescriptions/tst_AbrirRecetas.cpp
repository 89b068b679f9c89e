// The patient window's side-menu command 9 opens the prescription window for the
// patient shown, and refuses as it refuses its other commands. (The main window's
// "Recetas" entry is tested with the main window's menu.)
#include "patients/window/BarraGuardar.h"
#include "patients/window/ComandosMenu.h"
#include "patients/window/PacientesFixture.h"
#include "prescriptions/FrmRecetas.h"
#include "support/TestRegistry.h"
#include "support/VentanaModal.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QtTest>

class TestAbrirRecetas : public QObject {
    Q_OBJECT
private slots:
    // The patient shown, even when another window has moved the current record; the
    // body from its treatment.
    void sideMenuOpensForThePatientShown()
    {
        PacientesFixture f;
        f.anadir({{"Registro", "12"},
                  {"Nombre", "Ana"},
                  {"Apellidos", "Gil"},
                  {"TipoPaciente", "Cardiología"},
                  {"Genero", "Mujer"},
                  {"Tratamiento", "jueves, 15 de marzo de 2012\r\nAmoxicilina"}});
        f.paciente(13, "Pediatría");
        auto w = f.abrir();
        f.rs().MoveLast();
        QString paciente, cuerpo;
        testsupport::EnVentanaModal<FrmRecetas> recetas([&](FrmRecetas &r) {
            paciente = r.findChild<QLabel *>("LblPaciente")->text();
            cuerpo = r.findChild<QPlainTextEdit *>("TxtDatos(1)")->toPlainText();
            r.close();
        });
        QTest::mouseClick(w->ImgSel[menu::kRecetas], Qt::LeftButton);
        QVERIFY(recetas.abierta());
        QCOMPARE(paciente, QString("Gil, Ana"));
        QCOMPARE(cuerpo, QString("\nAmoxicilina"));
        QVERIFY(w->isVisible());
    }

    // In edit mode, and with no patient, the side menu refuses and opens nothing.
    void sideMenuRefuses()
    {
        PacientesFixture f;
        auto vacia = f.abrir();
        testsupport::EnVentanaModal<FrmRecetas> sinPaciente([](FrmRecetas &) {});
        f.t.dialogs().expectMessage("No se puede continuar", "No existen datos guardados.");
        QTest::mouseClick(vacia->ImgSel[menu::kRecetas], Qt::LeftButton);
        QVERIFY(!sinPaciente.abierta());

        f.paciente(12, "Cardiología");
        auto w = f.abrir();
        w->PicGuardar->show(); // edit mode
        testsupport::EnVentanaModal<FrmRecetas> editando([](FrmRecetas &) {});
        f.t.dialogs().expectMessage("No se puede contitunar...", "Guarde los nuevos datos o cancele los cambios");
        QTest::mouseClick(w->ImgSel[menu::kRecetas], Qt::LeftButton);
        QVERIFY(!editando.abierta());
    }
};

NUBROVEL_TEST(TestAbrirRecetas)
#include "tst_AbrirRecetas.moc"
