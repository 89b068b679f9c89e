// Composing the body: medicines picked from the catalogue with their posology, the
// placeholder, the posology toggle and the marks the body refuses.
#include "RecetasPrueba.h"

#include "prescriptions/CuerpoReceta.h"
#include "support/Listas.h"
#include "support/Teclado.h"
#include "support/TestRegistry.h"

#include "platform/ui/IdList.h"
#include <QPushButton>

using namespace recetas;

namespace {

// Ticks a medicine of the search list as the user does: its line clicked, then Space.
void marcar(RecetasPrueba &r, const QString &nombre)
{
    auto *lista = r.control<IdList>("LstMedicinas");
    const QStringList lineas = testsupport::lineas(lista);
    QVERIFY2(lineas.contains(nombre), qPrintable(nombre));
    testsupport::clicEnFila(lista, int(lineas.indexOf(nombre)));
    QTest::keyClick(lista, Qt::Key_Space);
}

QPushButton *boton(RecetasPrueba &r, const char *nombre)
{
    return r.control<QPushButton>(nombre);
}

} // namespace

class TestComponerReceta : public QObject {
    Q_OBJECT
private slots:
    void emptyCatalogue()
    {
        RecetasPrueba r;
        QCOMPARE(r.app().RsVademecum->RecordCount(), 0);
        r.abrir();
        r.t.dialogs().expectMessage("Imposible buscar", "No existen medicamentos guardados.");
        r.clic(kBuscar);
        QVERIFY(r.control("PicBuscar")->isHidden());
    }

    // One medicine on an empty body, exactly: an empty first line, the name, the
    // posology between the marks, the rule, and no line break after it.
    void acceptedMedicine()
    {
        RecetasPrueba r;
        r.medicamento("Paracetamol 500 mg", "1 cada 8 horas");
        r.abrir();
        r.clic(kBuscar);
        QVERIFY(r.control("PicBuscar")->isVisible() && r.control("LblTitDatos", 5)->isHidden());
        marcar(r, "Paracetamol 500 mg");
        r.clicEn("CmdAceptar");
        QVERIFY(r.control("PicBuscar")->isHidden());
        QCOMPARE(r.cuerpo().toUtf8(), QByteArray("\r\nParacetamol 500 mg\r\n\xc2\xab"
                                                 "1 cada 8 horas\xc2\xbb\r\n------------------------------"));
        QCOMPARE(*r.app().RsVademecum->Field("Medicamento"), QString("Paracetamol 500 mg"));
    }

    // Ticked medicines come in the list's alphabetical order; one whose name stands in
    // the body (letter case counting) is skipped; a name with a quote works; an empty
    // posology gives the two marks. The next opening starts with nothing ticked.
    void severalMedicines()
    {
        RecetasPrueba r;
        r.medicamento("Ibuprofeno 400 mg", "1 cada 12 horas");
        r.medicamento("Jarabe D'Alba", "");
        r.medicamento("Amoxicilina 500 mg", "1 cada 8 horas");
        r.abrir();
        const QString escrito = "Tomar Ibuprofeno 400 mg si hay fiebre; amoxicilina 500 mg";
        testsupport::teclear(r.caja(1), escrito, testsupport::Foco::Dar);
        r.clic(kBuscar);
        QCOMPARE(testsupport::lineas(r.control<IdList>("LstMedicinas")),
                 QStringList({"Amoxicilina 500 mg", "Ibuprofeno 400 mg", "Jarabe D'Alba"}));
        marcar(r, "Jarabe D'Alba");
        marcar(r, "Ibuprofeno 400 mg");
        marcar(r, "Amoxicilina 500 mg");
        r.clicEn("CmdAceptar");
        QCOMPARE(r.cuerpo(), escrito + entradaMedicamento("Amoxicilina 500 mg", "1 cada 8 horas")
                                 + "\r\nJarabe D'Alba\r\n«»\r\n" + kRegla);

        const QString antes = r.cuerpo();
        r.clic(kBuscar);
        auto *lista = r.control<IdList>("LstMedicinas");
        QVERIFY(lista->count() > 0);
        QVERIFY(lista->checkedRows().empty());
        r.clicEn("CmdAceptar");
        QCOMPARE(r.cuerpo(), antes);
    }

    // The placeholder goes to the end whatever the body holds; the toggle takes every
    // posology out and puts back exactly the body it took it from, also with a « left
    // open, dropping what was typed meanwhile; on an empty body it does nothing.
    void placeholderAndToggle()
    {
        RecetasPrueba r;
        r.abrir();
        QPushButton *quitar = boton(r, "CmdQPosologia");
        QPushButton *angulitos = boton(r, "CmdAngulitos");
        QTest::mouseClick(quitar, Qt::LeftButton);
        QCOMPARE(quitar->text(), QString("Quitar posología de la receta"));
        QTest::mouseClick(angulitos, Qt::LeftButton);
        QTest::mouseClick(angulitos, Qt::LeftButton);
        const QString marcador = "«escriba aquí la posología y no borre los angulitos de inicio y fin»\r\n";
        QCOMPARE(r.cuerpo(), marcador + marcador);

        const QString cuerpo = entradaMedicamento("Amoxicilina", "1 cada 8 h") + "\r\n" + marcador + "Nota «abierta";
        setBoxText(r.caja(1), cuerpo);
        QTest::mouseClick(quitar, Qt::LeftButton);
        QCOMPARE(r.cuerpo(), "\r\nAmoxicilina\r\n\r\n" + kRegla + "\r\n\r\nNota «abierta");
        QCOMPARE(quitar->text(), QString("Incluir posología"));
        QVERIFY(angulitos->isHidden());
        testsupport::teclear(r.caja(1), "x", testsupport::Foco::Dar);
        QTest::mouseClick(quitar, Qt::LeftButton);
        QCOMPARE(r.cuerpo(), cuerpo);
        QCOMPARE(quitar->text(), QString("Quitar posología de la receta"));
        QVERIFY(angulitos->isVisible());
    }

    // The search puts the posology back first, unless the body is empty then.
    void searchPutsThePosologyBack()
    {
        RecetasPrueba r;
        r.medicamento("Amoxicilina", "1 cada 8 h");
        r.abrir();
        const QString cuerpo = entradaMedicamento("Amoxicilina", "1 cada 8 h");
        setBoxText(r.caja(1), cuerpo);
        QTest::mouseClick(boton(r, "CmdQPosologia"), Qt::LeftButton);
        r.clic(kBuscar);
        QCOMPARE(r.cuerpo(), cuerpo);
        QVERIFY(boton(r, "CmdAngulitos")->isVisible());
        r.clicEn("CmdCancelar");

        QTest::mouseClick(boton(r, "CmdQPosologia"), Qt::LeftButton);
        r.caja(1)->clear();
        r.clic(kBuscar);
        QCOMPARE(r.cuerpo(), QString());
        QVERIFY(boton(r, "CmdAngulitos")->isHidden());
        QCOMPARE(boton(r, "CmdQPosologia")->text(), QString("Incluir posología"));
    }

    // « and » cannot be typed in the body; the letterhead takes them.
    void marksTypedOnlyOutsideTheBody()
    {
        RecetasPrueba r;
        r.abrir();
        testsupport::teclear(r.caja(1), "a«b»c", testsupport::Foco::Dar);
        QCOMPARE(r.cuerpo(), QString("abc"));
        r.caja(0)->clear();
        testsupport::teclear(r.caja(0), "«Dr»", testsupport::Foco::Dar);
        QCOMPARE(r.caja(0)->toPlainText(), QString("«Dr»"));
    }
};

NUBROVEL_TEST(TestComponerReceta)
#include "tst_ComponerReceta.moc"
