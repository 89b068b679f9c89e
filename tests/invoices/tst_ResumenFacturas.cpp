// Billing summaries: a month and a year with a cancelled invoice (the six figures), the
// months a year reads, missing and empty months and their messages, totals that cannot
// be read reported and not summed, a file that cannot be read, and every month file
// closed again, the held month shared.
#include "MesesPrueba.h"
#include "invoices/ResumenFacturas.h"
#include "support/Archivos.h"
#include "support/TestRegistry.h"

#include <QtTest>

using namespace facturas;
using prueba::factura;
using testsupport::TempApp;

namespace {

const QDateTime Inicio(QDate(2013, 2, 15), QTime(10, 30));

QStringList figuras(const ResultadoResumen &r)
{
    const CifrasResumen c = cifras(r.resumen);
    return QStringList(c.begin(), c.end());
}

} // namespace

class TestResumenFacturas : public QObject {
    Q_OBJECT
private slots:
    // 100,00 and 50,00, the second cancelled: 2 invoices, 150,00, 1 cancelled, 50,00,
    // 100,00 net. Amounts are summed in cents, grouped by thousands.
    void monthWithCancelledInvoice()
    {
        TempApp t(Inicio);
        prueba::mes(t, {2012, 3},
                    {factura("02/03/2012", "00000001", "Ruiz, Marta", "100,00"),
                     factura("05/03/2012", "00000002", "Gómez, Luis", "50,00", true)});
        ResultadoResumen r = resumenMensual(t.app(), {2012, 3});
        QCOMPARE(r.estado, ResultadoResumen::Hecho);
        QCOMPARE(figuras(r), QStringList({"Marzo de 2012", "2", "150,00", "1", "50,00", "100,00"}));
        QVERIFY(mensajeResumen(r).isEmpty());

        prueba::mes(t, {2012, 4},
                    {factura("02/04/2012", "00000001", "Ruiz, Marta", "1.234,56"),
                     factura("03/04/2012", "00000002", "Ruiz, Marta", "0,01"),
                     factura("04/04/2012", "00000003", "Ruiz, Marta", "")}); // no total given
        r = resumenMensual(t.app(), {2012, 4});
        QCOMPARE(figuras(r), QStringList({"Abril de 2012", "3", "1.234,57", "0", "0,00", "1.234,57"}));
        QVERIFY(mensajeResumen(r).isEmpty());
        QVERIFY(!prueba::abierto(t, {2012, 3}) && !prueba::abierto(t, {2012, 4}));
    }

    // A past year reads January to December, skipping months without a file; the
    // current year stops at the start-up month, even with later files.
    void year()
    {
        TempApp t(Inicio);
        prueba::mes(t, {2012, 1}, {factura("10/01/2012", "00000001", "Ruiz, Marta", "10,00")});
        prueba::mes(t, {2012, 12},
                    {factura("10/12/2012", "00000001", "Gómez, Luis", "2.000,00", true),
                     factura("11/12/2012", "00000002", "Sanz, Eva", "1.000,50")});
        prueba::mes(t, {2013, 2}, {factura("01/02/2013", "00000001", "Sanz, Eva", "5,00")});
        prueba::mes(t, {2013, 3}, {factura("01/03/2013", "00000001", "Sanz, Eva", "7,00")});
        ResultadoResumen r = resumenAnual(t.app(), 2012, mesInicio(t.app()));
        QCOMPARE(r.estado, ResultadoResumen::Hecho);
        QCOMPARE(figuras(r), QStringList({"Año 2012", "3", "3.010,50", "1", "2.000,00", "1.010,50"}));
        r = resumenAnual(t.app(), 2013, mesInicio(t.app()));
        QCOMPARE(figuras(r), QStringList({"Año 2013", "1", "5,00", "0", "0,00", "5,00"}));
        // A year none of whose months has a file: every figure "0", no message.
        r = resumenAnual(t.app(), 2014, mesInicio(t.app()));
        QCOMPARE(figuras(r), QStringList({"0", "0", "0", "0", "0", "0"}));
        QVERIFY(mensajeResumen(r).isEmpty());
        for (const Mes m : {Mes{2012, 1}, Mes{2012, 12}, Mes{2013, 2}, Mes{2013, 3}})
            QVERIFY(!prueba::abierto(t, m));
    }

    // Started in March 2012, the year 2012 is March alone.
    void firstYear()
    {
        TempApp t(QDateTime(QDate(2012, 3, 15), QTime(10, 30)));
        prueba::mes(t, {2012, 2}, {factura("10/02/2012", "00000001", "Ruiz, Marta", "10,00")});
        prueba::mes(t, {2012, 3}, {factura("10/03/2012", "00000001", "Ruiz, Marta", "20,00")});
        QCOMPARE(figuras(resumenAnual(t.app(), 2012, mesInicio(t.app()))),
                 QStringList({"Año 2012", "1", "20,00", "0", "0,00", "20,00"}));
    }

    // The two messages differ only by the colon after "para"; the figures stay "0".
    void missingAndEmptyMonths()
    {
        TempApp t(Inicio);
        ResultadoResumen r = resumenMensual(t.app(), {2012, 5});
        QCOMPARE(r.estado, ResultadoResumen::SinArchivo);
        QCOMPARE(mensajeResumen(r), QString("No existen datos guardados para Mayo de 2012"));
        QCOMPARE(figuras(r), QStringList({"0", "0", "0", "0", "0", "0"}));
        prueba::mes(t, {2012, 5});
        r = resumenMensual(t.app(), {2012, 5});
        QCOMPARE(r.estado, ResultadoResumen::Vacio);
        QCOMPARE(mensajeResumen(r), QString("No existen datos guardados para: Mayo de 2012"));
        QCOMPARE(figuras(r), QStringList({"0", "0", "0", "0", "0", "0"}));
        QVERIFY(!prueba::abierto(t, {2012, 5}));
    }

    // A total that is not an amount is counted, not summed, and named in the message.
    void unreadableTotals()
    {
        TempApp t(Inicio);
        std::vector<Factura> facturas = {factura("02/03/2012", "00000001", "Ruiz, Marta", "100,00"),
                                         factura("02/03/2012", "00000002", "Ruiz, Marta", "12,3,4", true),
                                         factura("02/03/2012", "00000003", "Ruiz, Marta", "1,005")};
        for (int i = 4; i <= 14; ++i)
            facturas.push_back(factura("03/03/2012", QString("%1").arg(i, 8, 10, QChar('0')), "Sanz, Eva", "diez"));
        prueba::mes(t, {2012, 3}, facturas);
        const ResultadoResumen r = resumenMensual(t.app(), {2012, 3});
        QCOMPARE(figuras(r), QStringList({"Marzo de 2012", "14", "100,00", "1", "0,00", "100,00"}));
        const QStringList lineas = mensajeResumen(r).split('\r');
        QCOMPARE(lineas.size(), 12);
        QCOMPARE(lineas[1], QString("Factura 00000002 de marzo de 2012: «12,3,4»"));
        QCOMPARE(lineas[2], QString("Factura 00000003 de marzo de 2012: «1,005»"));
        QCOMPARE(lineas[11], QString("... y 3 más."));
    }

    // A month file that is there but cannot be read: no summary, the month named.
    void unreadableFile()
    {
        TempApp t(Inicio);
        prueba::mes(t, {2012, 3}, {factura("02/03/2012", "00000001", "Ruiz, Marta", "100,00")});
        prueba::mes(t, {2012, 4});
        QVERIFY(testsupport::escribirBytes(archivoMes(t.app(), {2012, 4}), QByteArray(8192, 'x')));
        for (const ResultadoResumen &r :
             {resumenMensual(t.app(), {2012, 4}), resumenAnual(t.app(), 2012, mesInicio(t.app()))}) {
            QCOMPARE(r.estado, ResultadoResumen::Ilegible);
            QCOMPARE(figuras(r), QStringList({"0", "0", "0", "0", "0", "0"}));
            QVERIFY(mensajeResumen(r).startsWith("No se ha podido leer el archivo de facturas de abril de 2012"));
        }
        QVERIFY(!prueba::abierto(t, {2012, 3}));
    }

    // The held start-up month is summarised through the window's connection, which
    // stays open.
    void heldMonthShared()
    {
        TempApp t(Inicio);
        DbStatus s;
        MesFacturas ventana = abrirMesInicio(t.app(), s);
        QVERIFY(s);
        QVERIFY(guardarFactura(ventana, factura("15/02/2013", "00000001", "Ruiz, Marta", "80,00")));
        QCOMPARE(figuras(resumenMensual(t.app(), {2013, 2})),
                 QStringList({"Febrero de 2013", "1", "80,00", "0", "0,00", "80,00"}));
        QCOMPARE(resumenAnual(t.app(), 2013, mesInicio(t.app())).resumen.emitidas, 1);
        QVERIFY(ventana.abierto() && ventana.rs().RecordCount() == 1);
    }
};

NUBROVEL_TEST(TestResumenFacturas)
#include "tst_ResumenFacturas.moc"
