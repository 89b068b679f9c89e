// The haematology and chemistry sections of the patient-file printout: pages of
// their own, each value where its box stands on the sheet, the notes below the values.
#include "FichaPrueba.h"
#include "patients/printout/ImprimirFicha.h"
#include "patients/record/LayoutFichas.h"
#include "support/TestRegistry.h"

#include <QtTest>
#include <optional>

using namespace impresion;
using namespace prueba;
using Op = RecordingPrinterDevice::Op;

namespace {

// 8.25-point lines on the recording printer.
constexpr double kLinea = 8.25 * 24;

// The first text printed as `text`, copied: texts() gives a new list on every call.
std::optional<Op> buscar(const RecordingPrinterDevice &p, const QString &text)
{
    for (const Op &o : p.texts()) {
        if (o.text == text)
            return o;
    }
    return std::nullopt;
}

QPointF en(const RecordingPrinterDevice &p, const QString &text)
{
    const std::optional<Op> o = buscar(p, text);
    return o ? QPointF(o->x, o->y) : QPointF(-1, -1);
}

int pagina(const RecordingPrinterDevice &p, const QString &text)
{
    const std::optional<Op> o = buscar(p, text);
    return o ? o->page : -1;
}

} // namespace

class TestSeccionesLaboratorio : public QObject {
    Q_OBJECT
private slots:
    void valuesStandWhereTheirBoxesStand()
    {
        FichaImpresa f = fichaVacia();
        f.datos[58].valor.texto = "7500";
        f.combos[5].valor.texto = "6,5";
        f.datos[85].valor.texto = "150";
        RecordingPrinterDevice p;
        ImprimirFicha(p, f, solo({Hematologia, Quimica}), QDate(2012, 3, 20));

        QCOMPARE(en(p, "Leucocitos:"), QPointF(2280, 1080));
        QCOMPARE(en(p, "7500"), QPointF(2280, 1320));
        QCOMPARE(en(p, "Ph:"), QPointF(6120, 6120));
        QCOMPARE(en(p, "6,5"), QPointF(6120, 6360));
        QCOMPARE(en(p, "Triglicéridos:"), QPointF(5160, 6240));
        QCOMPARE(en(p, "150"), QPointF(5160, 6480));
        // The same places as the boxes on the window's sheets.
        const Place &caja = fichas::LayoutHematologia().at("TxtDatos", 58);
        QCOMPARE(en(p, "7500"), QPointF(caja.left, caja.top));
        // Each section on a page of its own, after the header's page.
        QCOMPARE(pagina(p, "Leucocitos:"), 2);
        QCOMPARE(pagina(p, "Triglicéridos:"), 3);
        // Captions in their own look, values in theirs.
        const std::optional<Op> rotulo = buscar(p, "Leucocitos:");
        QCOMPARE(rotulo->font.color, QColor(128, 0, 0));
        QVERIFY(buscar(p, "7500")->font.bold);
    }

    void eachSectionBeginsANewPageEvenWhenEmpty()
    {
        FichaImpresa f = fichaVacia();
        f.datos[100].valor.texto = "Normal";
        RecordingPrinterDevice p;
        ImprimirFicha(p, f, solo({Hematologia, Quimica}), QDate(2012, 3, 20));
        QVERIFY(p.endDoc());
        int nuevas = 0;
        for (const Op &o : p.ops())
            nuevas += o.kind == Op::NewPage && !o.automatic;
        QCOMPARE(nuevas, 2);
        QCOMPARE(p.pages(1), 3); // the haematology page stays blank
        // "Funcional:" alone on the chemistry page, at the left edge below the grid.
        QCOMPARE(pagina(p, "Funcional:"), 3);
        QCOMPARE(en(p, "Funcional:"), QPointF(0, 6940));
        QCOMPARE(en(p, "Normal"), QPointF(0, 6940 + kLinea));
    }

    void notesStartBelowTheLowestValue()
    {
        FichaImpresa f = fichaVacia();
        f.datos[64].valor.texto = "250000"; // "Plaquetas:", bottom row
        f.combos[12].valor.texto = "Ninguno"; // "Cristales:", printed after it, higher up
        f.datos[67].valor.texto = "Sin alteraciones en la serie roja ni en la blanca.";
        f.datos[68].valor.texto = "Normal";
        RecordingPrinterDevice p;
        ImprimirFicha(p, f, solo({Hematologia}), QDate(2012, 3, 20));

        // Two lines below the value of "Plaquetas:", not below "Cristales:".
        const double bajo = 6360 + 2 * kLinea;
        QCOMPARE(en(p, "Hematología:"), QPointF(0, bajo));
        QCOMPARE(en(p, "Orina:"), QPointF(0, bajo + 3 * kLinea));
        QCOMPARE(pagina(p, "Orina:"), 2);

        // With no value on the page, the notes start at its top.
        f.datos[64].valor.texto.clear();
        f.combos[12].valor.texto.clear();
        f.datos[67].valor.texto.clear();
        RecordingPrinterDevice q;
        ImprimirFicha(q, f, solo({Hematologia}), QDate(2012, 3, 20));
        QCOMPARE(en(q, "Orina:"), QPointF(0, 0));
        QCOMPARE(pagina(q, "Orina:"), 2);
    }

    // On A4 the right-hand column of the chemistry sheet leaves about ten characters
    // before the paper's edge: a longer value goes on under itself, nothing is cut.
    void longValueNearTheRightEdgeOnA4()
    {
        FichaImpresa f = fichaVacia();
        f.datos[99].valor.texto = "Toxoplasma IgG positiva"; // "Serología:" at 10440, 5640
        f.datos[100].valor.texto = "Normal";
        RecordingPrinterDevice p;
        p.setPage({11906, 16838}, {11500, 16438}); // A4 with the PDF writer's margins
        ImprimirFicha(p, f, solo({Quimica}), QDate(2012, 3, 20));

        QCOMPARE(trasCabecera(p).mid(0, 5), QStringList({"Serología:", "Toxoplasma", "IgG", "positiva", ""}));
        QCOMPARE(en(p, "Toxoplasma"), QPointF(10440, 5640));
        QCOMPARE(en(p, "IgG"), QPointF(10440, 5640 + kLinea));
        QCOMPARE(en(p, "positiva"), QPointF(10440, 5640 + 2 * kLinea));
        for (const Op &o : p.texts())
            QVERIFY2(o.x + o.text.size() * o.font.size * 12 <= 11500, qPrintable(o.text));
        // "Funcional:" keeps its place below the grid.
        QCOMPARE(en(p, "Funcional:"), QPointF(0, 6940));
    }

    void chemistryOrderWithPcr()
    {
        FichaImpresa f = fichaVacia();
        f.datos[98].valor.texto = "neg";
        f.combos[13].valor.texto = "pos";
        f.datos[70].valor.texto = "90";
        RecordingPrinterDevice p;
        ImprimirFicha(p, f, solo({Quimica}), QDate(2012, 3, 20));
        QCOMPARE(trasCabecera(p), QStringList({"Glicemia:", "90", "", "IgMToxo:", "neg", "", "QPCR:", "pos", ""}));
        QCOMPARE(en(p, "QPCR:"), QPointF(10440, 4560));
        QVERIFY(!buscar(p, "Serología:"));
        QVERIFY(!buscar(p, "Funcional:"));
    }
};

NUBROVEL_TEST(TestSeccionesLaboratorio)
#include "tst_SeccionesLaboratorio.moc"
