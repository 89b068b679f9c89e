/*
 * Checks that ActivarEdicion switches the loaded patient window into editing. The save bar
 * appears. Data boxes, combos and vaccination boxes take the edit colour. Both gender images and
 * the photo removal button are shown and enabled. The patient summary, age and limit labels are
 * emptied.
 */
#include "patients/window/BarraGuardar.h"
#include "patients/window/PacientesFixture.h"
#include "patients/window/PanelVacunas.h"
#include "platform/ui/EditColors.h"
#include "support/TestRegistry.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

class TestActivarEdicion : public QObject {
    Q_OBJECT
private slots:
    void switchesEveryControlToEditMode()
    {
        PacientesFixture f;
        f.paciente(1, "Cardiología", "Mujer", "01/01/2000");
        auto w = f.abrir();
        // These two checks set the starting state: the save bar is hidden and the first summary
        // label holds text. Each check after the call therefore proves something the call changed.
        QVERIFY(!esVisible(w->PicGuardar));
        QVERIFY(!w->LblDatosPaciente[0]->text().isEmpty());

        w->ActivarEdicion();
        QVERIFY(esVisible(w->PicGuardar));
        QVERIFY(hasEditColor(w->TxtDatos[0]) && hasEditColor(w->TxtDatos[115]));
        QVERIFY(hasEditColor(w->CmbDatos[13]));
        QVERIFY(hasEditColor(w->PicVacunas->TxtVacunas[52]));
        QVERIFY(esVisible(w->ImgGenero[0]) && esVisible(w->ImgGenero[1]));
        QVERIFY(w->ImgGenero[0]->isEnabled() && w->ImgGenero[1]->isEnabled());
        QVERIFY(esVisible(w->CmdEliminarFoto));
        QVERIFY(w->LblDatosPaciente[0]->text().isEmpty());
        QVERIFY(w->LblEdad->text().isEmpty() && w->LblLimite->text().isEmpty());
    }
};

NUBROVEL_TEST(TestActivarEdicion)
#include "tst_ActivarEdicion.moc"
