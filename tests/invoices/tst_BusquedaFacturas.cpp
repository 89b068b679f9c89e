// Finding invoices across the month files: the months walked, the number search (whole
// numbers, past 32,767, leading zeros), the name search (letter case, quotes), the day
// search, the list's order and what each result keeps, reading and cancelling a found
// invoice, and every month file closed again on every path, the held month shared.
#include "MesesPrueba.h"
#include "invoices/BusquedaFacturas.h"
#include "invoices/RecorridoMeses.h"
#include "platform/db/RecordSet.h"
#include "support/Archivos.h"
#include "support/EscrituraRechazada.h"
#include "support/TestRegistry.h"

#include <QtTest>

using namespace facturas;
using prueba::factura;
using testsupport::TempApp;

namespace {

// The start-up month of these tests: February 2013, a year after the first month.
const QDateTime Inicio(QDate(2013, 2, 15), QTime(10, 30));

QStringList lineas(const std::vector<FacturaEncontrada> &facturas)
{
    QStringList l;
    for (const FacturaEncontrada &f : facturas)
        l << f.linea();
    return l;
}

Encontradas buscar(TempApp &t, const QString &numero, const QString &nombre = QString())
{
    return buscarEnMeses(t.app(), criterioBusqueda(numero, nombre), mesesBusqueda(mesInicio(t.app())));
}

// Months of 2012 and 2013 with invoices numbered 12 in three of them.
void meses(TempApp &t)
{
    prueba::mes(
        t, {2012, 3},
        {factura("02/03/2012", "00000011", "Ruiz, Marta"), factura("02/03/2012", "00000012", "Pérez O'Neill, Ana")});
    prueba::mes(t, {2012, 4}, {factura("10/04/2012", "00040000", "Gómez, Luis")});
    prueba::mes(t, {2012, 5},
                {factura("20/05/2012", "00000012", "ÁLVAREZ, JOSÉ"), factura("21/05/2012", "00000120", "Sanz, Eva")});
    prueba::mes(t, {2013, 2}, {factura("01/02/2013", "00000012", "pérez, luis")});
}

} // namespace

class TestBusquedaFacturas : public QObject {
    Q_OBJECT
private slots:
    void monthWalks()
    {
        const auto busqueda = [](Mes inicio) {
            QStringList l;
            for (const Mes m : mesesBusqueda(inicio))
                l << QString("%1-%2").arg(m.anho).arg(m.mes);
            return l;
        };
        QCOMPARE(busqueda({2012, 3}), QStringList({"2012-3"}));
        QCOMPARE(busqueda({2012, 2}), QStringList());
        QCOMPARE(busqueda({2011, 7}), QStringList({"2012-3"}));
        const QStringList doce = busqueda({2013, 2});
        QCOMPARE(doce.size(), 12);
        QCOMPARE(doce.first(), QString("2012-3"));
        QCOMPARE(doce.last(), QString("2013-2"));

        const auto anual = [](int anho, Mes inicio) {
            QList<int> l;
            for (const Mes m : mesesAnho(anho, inicio)) {
                if (m.anho != anho)
                    return QList<int>{-1};
                l << m.mes;
            }
            return l;
        };
        QCOMPARE(anual(2012, {2012, 3}), QList<int>({3}));
        QCOMPARE(anual(2012, {2012, 11}), QList<int>({3, 4, 5, 6, 7, 8, 9, 10, 11}));
        QCOMPARE(anual(2012, {2013, 5}), QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
        QCOMPARE(anual(2013, {2013, 5}), QList<int>({1, 2, 3, 4, 5}));
    }

    // "12" and "012" find every invoice numbered 12, one per month that has one, and not
    // 120; a number past 32,767 is found; a text that is not a number finds nothing.
    // The list is in text order (the day first), and each result keeps its month and row.
    void numberSearch()
    {
        TempApp t(Inicio);
        meses(t);
        const QStringList doce = {"01/02/2013 | pérez, luis", "02/03/2012 | Pérez O'Neill, Ana",
                                  "20/05/2012 | ÁLVAREZ, JOSÉ"};
        for (const QString numero : {"12", "012", "00000012"}) {
            const Encontradas e = buscar(t, numero);
            QCOMPARE(lineas(e.facturas), doce);
            QVERIFY(e.ilegibles.empty());
        }
        const Encontradas e = buscar(t, "12");
        QCOMPARE(e.facturas[0].mes, (Mes{2013, 2}));
        QCOMPARE(e.facturas[1].mes, (Mes{2012, 3}));
        QCOMPARE(e.facturas[1].id, qint64(2));
        QCOMPARE(e.facturas[2].mes, (Mes{2012, 5}));

        QCOMPARE(lineas(buscar(t, "40000").facturas), QStringList({"10/04/2012 | Gómez, Luis"}));
        for (const QString nada : {"12a", "99999999999999999999999", "13"})
            QVERIFY(buscar(t, nada).facturas.empty());
        // The number wins over a name given with it.
        QCOMPARE(lineas(buscar(t, "40000", "Ruiz").facturas), QStringList({"10/04/2012 | Gómez, Luis"}));
        for (const Mes m : mesesBusqueda(mesInicio(t.app())))
            QVERIFY(!prueba::abierto(t, m));
    }

    // A piece of the name, letter case and accents' case aside; a quote is a character.
    void nameSearch()
    {
        TempApp t(Inicio);
        meses(t);
        QCOMPARE(lineas(buscar(t, QString(), "PÉREZ").facturas),
                 QStringList({"01/02/2013 | pérez, luis", "02/03/2012 | Pérez O'Neill, Ana"}));
        QCOMPARE(lineas(buscar(t, QString(), "o'neill").facturas), QStringList({"02/03/2012 | Pérez O'Neill, Ana"}));
        QCOMPARE(lineas(buscar(t, QString(), "álvarez, josé").facturas), QStringList({"20/05/2012 | ÁLVAREZ, JOSÉ"}));
        QVERIFY(buscar(t, QString(), "') OR 1=1 --").facturas.empty());
    }

    // Before March 2012 there is nothing to search, whatever files there are.
    void nothingBeforeTheFirstMonth()
    {
        TempApp t(QDateTime(QDate(2012, 2, 20), QTime(9, 0)));
        prueba::mes(t, {2012, 2}, {factura("20/02/2012", "00000001", "Ruiz, Marta")});
        QVERIFY(buscar(t, "1").facturas.empty());
    }

    void daySearch()
    {
        TempApp t(Inicio);
        meses(t);
        prueba::mes(t, {2012, 6});
        BusquedaDia b = buscarDia(t.app(), QDate(2012, 5, 20));
        QCOMPARE(b.resultado, BusquedaDia::Encontradas);
        QCOMPARE(lineas(b.facturas), QStringList({"20/05/2012 | ÁLVAREZ, JOSÉ"}));
        QCOMPARE(b.facturas[0].mes, (Mes{2012, 5}));
        QCOMPARE(buscarDia(t.app(), QDate(2012, 5, 22)).resultado, BusquedaDia::SinFacturas);
        QCOMPARE(buscarDia(t.app(), QDate(2012, 6, 1)).resultado, BusquedaDia::SinDatos);
        QCOMPARE(buscarDia(t.app(), QDate(2012, 7, 1)).resultado, BusquedaDia::SinArchivo);
        for (const Mes m : {Mes{2012, 5}, Mes{2012, 6}})
            QVERIFY(!prueba::abierto(t, m));
    }

    // A found invoice is read by its month and row; cancelling and restoring change
    // Anulada alone. A row no longer there, and a refused write, store nothing.
    void readCancelRestore()
    {
        TempApp t(Inicio);
        meses(t);
        const FacturaEncontrada ana = buscar(t, QString(), "O'Neill").facturas.at(0);
        DbStatus s;
        std::optional<Factura> f = leerEncontrada(t.app(), ana, s);
        QVERIFY(s && f);
        const Factura antes = *f;
        QCOMPARE(antes.nfact, QString("00000012"));
        QCOMPARE(antes.anulada, QString("No"));

        QVERIFY(marcarAnulada(t.app(), ana, true));
        Factura despues = prueba::leida(t, {2012, 3}, "00000012");
        QCOMPARE(despues.anulada, QString("Si"));
        despues.anulada = antes.anulada;
        QCOMPARE(despues, antes);
        QCOMPARE(prueba::leida(t, {2012, 3}, "00000011").anulada, QString("No"));
        QVERIFY(marcarAnulada(t.app(), ana, false));
        QCOMPARE(prueba::leida(t, {2012, 3}, "00000012"), antes);

        FacturaEncontrada perdida = ana;
        perdida.id = 99;
        QCOMPARE(marcarAnulada(t.app(), perdida, true).error, DbError::NoCurrentRecord);
        QVERIFY(!leerEncontrada(t.app(), perdida, s));
        QCOMPARE(s.error, DbError::NoCurrentRecord);

        {
            MesFacturas ventana = abrirMes(t.app(), {2012, 3}, s);
            testsupport::EscrituraRechazada lleno(ventana.db(), "TblDatos", {testsupport::Escritura::Update});
            s = marcarAnulada(t.app(), ana, true);
            QCOMPARE(s.error, DbError::WriteFailed);
            QVERIFY(s.message.contains("disco lleno"));
        }
        QCOMPARE(prueba::leida(t, {2012, 3}, "00000012"), antes);
        QVERIFY(!prueba::abierto(t, {2012, 3}));
    }

    // The month the invoice window holds is shared: searched, read and cancelled through
    // its connection, which stays open for the window; the window sees the change.
    void heldMonthShared()
    {
        TempApp t(Inicio);
        meses(t);
        DbStatus s;
        MesFacturas ventana = abrirMesInicio(t.app(), s);
        QVERIFY(s);
        const Encontradas e = buscar(t, "12");
        QCOMPARE(e.facturas.size(), std::size_t(3));
        const FacturaEncontrada luis = e.facturas[0];
        QCOMPARE(luis.mes, (Mes{2013, 2}));
        QVERIFY(marcarAnulada(t.app(), luis, true));
        QVERIFY(ventana.abierto() && prueba::abierto(t, {2013, 2}));
        QVERIFY(ventana.rs().SetBookmark(luis.id));
        QCOMPARE(*ventana.rs().Field("Anulada"), QString("Si"));
        ventana.cerrar();
        QVERIFY(!prueba::abierto(t, {2013, 2}));
    }

    // A month whose file cannot be read is passed over and named; the others are found,
    // and every file is closed again.
    void unreadableMonth()
    {
        TempApp t(Inicio);
        meses(t);
        QVERIFY(testsupport::escribirBytes(archivoMes(t.app(), {2012, 4}), QByteArray(8192, 'x')));
        const Encontradas e = buscar(t, "12");
        QCOMPARE(e.facturas.size(), std::size_t(3));
        QCOMPARE(e.ilegibles.size(), std::size_t(1));
        QCOMPARE(e.ilegibles[0].mes, (Mes{2012, 4}));
        QVERIFY(!e.ilegibles[0].motivo.isEmpty());
        QCOMPARE(buscarDia(t.app(), QDate(2012, 4, 10)).resultado, BusquedaDia::Ilegible);
        for (const Mes m : mesesBusqueda(mesInicio(t.app())))
            QVERIFY(!prueba::abierto(t, m));
    }
};

NUBROVEL_TEST(TestBusquedaFacturas)
#include "tst_BusquedaFacturas.moc"
