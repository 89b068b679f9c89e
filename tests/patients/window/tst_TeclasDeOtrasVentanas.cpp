// Keys that close another window: every window that the patient window opens, closed
// with Esc as the keyboard sends it, the press to that window and the release, once it
// has closed, to the data box of the patient window that holds the focus again.
#include "EdicionVentana.h"
#include "catalogues/FrmPatologias.h"
#include "catalogues/FrmVademecum.h"
#include "patients/record/CamposPaciente.h"
#include "patients/window/BarraGuardar.h"
#include "patients/window/PanelSelec.h"
#include "platform/ui/EditColors.h"
#include "support/TestRegistry.h"
#include "support/VentanaModal.h"

#include <QAction>
#include <QToolButton>
#include <QtTest>

using namespace ficha;

namespace {

// How the patient window opens one of its windows: on which sheet, with which of its
// data boxes holding the focus, through which command; and what that window asks as
// Esc closes it.
struct Apertura {
    int hoja = menu::kPaciente;
    int caja = caja::Nombre;
    std::function<void(FrmPacientes &)> abrir;
    std::function<void(ScriptedDialogs &)> preguntas = [](ScriptedDialogs &) {};
};

// A catalogue picker's "Añadir nuevo": the catalogue window in select mode, which asks
// before it closes without a choice.
Apertura catalogo(ImageButton *FrmPacientes::*boton, const DescripcionCatalogo &d)
{
    return {menu::kHistorial, caja::Enfermedad,
            [boton](FrmPacientes &w) {
                QTest::mouseClick(w.*boton, Qt::LeftButton);
                QTest::mouseClick(w.PicSelec->CmdNuevo, Qt::LeftButton);
            },
            [&d](ScriptedDialogs &dialogos) { dialogos.expectQuestion(d.textos.cerrarSinElegir.titulo, true); }};
}

Apertura apertura(const QString &ventana)
{
    const auto boton = [](int comando) {
        return [comando](FrmPacientes &w) { QTest::mouseClick(w.ImgSel[comando], Qt::LeftButton); };
    };
    if (ventana == QLatin1String("FrmInformes"))
        return {menu::kPaciente, caja::Nombre, boton(menu::kInforme)};
    if (ventana == QLatin1String("FrmRecetas"))
        return {menu::kPaciente, caja::Nombre, boton(menu::kRecetas)};
    if (ventana == QLatin1String("FrmFac"))
        return {menu::kPaciente, caja::Apellidos, boton(menu::kFactura)};
    if (ventana == QLatin1String("FrmPatologias"))
        return catalogo(&FrmPacientes::ImgPatologia, FrmPatologias::descripcion());
    if (ventana == QLatin1String("FrmVademecum"))
        return catalogo(&FrmPacientes::ImgMedicinas, FrmVademecum::descripcion());
    return {menu::kPaciente, caja::Registro, [](FrmPacientes &w) { w.mnuEspecialidad->trigger(); }};
}

} // namespace

class TestTeclasDeOtrasVentanas : public QObject {
    Q_OBJECT
private slots:
    void escThatClosedAnotherWindowStartsNoEdit_data()
    {
        QTest::addColumn<QString>("ventana");
        for (const char *v :
             {"FrmInformes", "FrmRecetas", "FrmFac", "FrmPatologias", "FrmVademecum", "FrmEspecialidad"})
            QTest::newRow(v) << QString::fromLatin1(v);
    }
    void escThatClosedAnotherWindowStartsNoEdit()
    {
        QFETCH(QString, ventana);
        PacientesFixture f;
        f.paciente(1, "Cardiología");
        f.paciente(2, "Cardiología");
        auto w = edicion::abrirActiva(f);
        const Apertura a = apertura(ventana);
        w->ImgSel_Click(a.hoja);
        QWidget *caja = w->TxtDatos[a.caja];
        caja->setFocus();
        a.preguntas(f.t.dialogs());

        QString abierta;
        bool cerrada = false;
        testsupport::EnVentanaModal<QDialog> otra([&](QDialog &v) {
            abierta = v.objectName();
            QWidget *destino = v.focusWidget() ? v.focusWidget() : &v;
            QTest::sendKeyEvent(QTest::Press, destino, Qt::Key_Escape, QString(), Qt::NoModifier);
            cerrada = !v.isVisible();
        });
        a.abrir(*w);
        QVERIFY(otra.abierta());
        QCOMPARE(abierta, ventana);
        QVERIFY(cerrada);
        QVERIFY(f.t.dialogs().allUsed());

        QTest::sendKeyEvent(QTest::Release, caja, Qt::Key_Escape, QString(), Qt::NoModifier);
        QVERIFY(!esVisible(w->PicGuardar));
        QVERIFY(!hasEditColor(caja));
        // A key typed in the box itself, pressed and released there, still starts editing.
        QTest::keyClick(caja, Qt::Key_End);
        QVERIFY(esVisible(w->PicGuardar));
    }
};

NUBROVEL_TEST(TestTeclasDeOtrasVentanas)
#include "tst_TeclasDeOtrasVentanas.moc"
