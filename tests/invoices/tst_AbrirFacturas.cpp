// The invoice window opened from the patient window's invoice button: for the patient
// shown, who becomes the current patient, in patient mode.
#include "core/AppState.h"
#include "invoices/FrmFac.h"
#include "patients/window/ComandosMenu.h"
#include "patients/window/PacientesFixture.h"
#include "support/Controles.h"
#include "support/TestRegistry.h"
#include "support/VentanaModal.h"

#include <QLabel>
#include <QtTest>

class TestAbrirFacturas : public QObject {
    Q_OBJECT
private slots:
    void fromThePatientWindow()
    {
        PacientesFixture f;
        f.anadir({{"Registro", "1"},
                  {"Nombre", "Luis"},
                  {"Apellidos", "Abad Ruiz"},
                  {"TipoPaciente", "Cardiología"},
                  {"Telefono", "600 000 001"}});
        const qint64 ana = f.anadir({{"Registro", "2"},
                                     {"Nombre", "Ana"},
                                     {"Apellidos", "López García"},
                                     {"TipoPaciente", "Cardiología"},
                                     {"Telefono", "600 111 222"}});
        // Two patients with the same type, so the window must show Ana specifically.
        auto w = f.abrir();
        QVERIFY(f.rs().SetBookmark(ana));
        // Ana is shown, then the record set moves to the first row. This makes the shown patient
        // and the current record differ when the button is clicked.
        w->CargarPaciente(); // Ana shown
        QVERIFY(f.rs().MoveFirst()); // another patient current meanwhile

        QString paciente, telefono;
        bool cubierta = false;
        // Runs while the modal invoice window is open: it reads the patient label, the phone and
        // whether ImgFMenu is shown, then closes the window so the click returns.
        testsupport::EnVentanaModal<FrmFac> facturas([&](FrmFac &v) {
            paciente = testsupport::control<QLabel>(&v, "LblPaciente")->text();
            telefono = testsupport::control<QLineEdit>(&v, "TxtTelefono")->text();
            cubierta = !testsupport::control(&v, "ImgFMenu")->isHidden();
            v.close();
            QVERIFY(!v.isVisible());
        });
        QTest::mouseClick(w->ImgSel[menu::kFactura], Qt::LeftButton);
        QVERIFY(facturas.abierta());
        QCOMPARE(paciente, QString("López García, Ana"));
        QCOMPARE(telefono, QString("600 111 222"));
        QVERIFY(cubierta);
        // Once the window has closed, the record set is back on Ana, the patient who was shown.
        QCOMPARE(f.rs().Bookmark(), ana);
    }
};

NUBROVEL_TEST(TestAbrirFacturas)
#include "tst_AbrirFacturas.moc"
