// The invoice record: its fields stored and read back, the next number of a month
// (empty, after 41, after a gap, a new month), a taken number replaced by the next free
// one, and a refused or duplicate store leaving nothing behind.
#include "core/BaseDatos.h"
#include "invoices/MesFacturas.h"
#include "invoices/RegistroFactura.h"
#include "support/EscrituraRechazada.h"
#include "support/Fallo.h"
#include "support/TempApp.h"
#include "support/TestRegistry.h"

#include <QtTest>

using namespace facturas;
using testsupport::TempApp;

namespace {

Factura factura(const QString &nfact, const QString &nombre = QStringLiteral("Pérez O'Neill, Ana"))
{
    Factura f;
    f.ffact = QStringLiteral("15/03/2012");
    f.nfact = nfact;
    f.nomFact = nombre;
    f.nRegistro = QStringLiteral("12");
    f.telFact = QStringLiteral("600 111 222");
    f.concepto = QStringLiteral("Consulta\r\nRevisión «anual»");
    f.total = QStringLiteral("1.234,50");
    return f;
}

// A month of the temporary program with invoices of these numbers, stored in order.
MesFacturas mesCon(TempApp &t, Mes m, const QStringList &numeros)
{
    DbStatus s;
    MesFacturas mes = m == mesInicio(t.app()) ? abrirMesInicio(t.app(), s) : MesFacturas();
    if (!mes.abierto()) {
        if (const QString fallo = CrearArchivoActividad(t.app(), m.anho, m.mes); !fallo.isEmpty())
            testsupport::failTest(fallo);
        mes = abrirMes(t.app(), m, s);
    }
    testsupport::must(s);
    for (const QString &n : numeros)
        testsupport::must(guardarFactura(mes, factura(n)));
    return mes;
}

QStringList numeros(int desde, int hasta)
{
    QStringList n;
    for (int i = desde; i <= hasta; ++i)
        n << QStringLiteral("%1").arg(i, 8, 10, QChar('0'));
    return n;
}

} // namespace

class TestRegistroFactura : public QObject {
    Q_OBJECT
private slots:
    // Every field as it was given, the row current and its id handed back; Anulada "No".
    void storedAndReadBack()
    {
        TempApp t;
        MesFacturas mes = mesCon(t, {2012, 3}, {});
        qint64 id = 0;
        QVERIFY(guardarFactura(mes, factura("00000001"), &id));
        QVERIFY(id > 0);
        QCOMPARE(mes.rs().Bookmark(), id);
        Factura esperada = factura("00000001");
        esperada.id = id;
        QCOMPARE(*leerFactura(mes.rs()), esperada);
        QCOMPARE(*mes.rs().Field("Anulada"), QString("No"));
    }

    void nextNumber()
    {
        TempApp t;
        MesFacturas mes = mesCon(t, {2012, 3}, {});
        QCOMPARE(*siguienteNumero(mes.rs()), QString("00000001"));
        for (const QString &n : numeros(1, 41))
            QVERIFY(guardarFactura(mes, factura(n)));
        QCOMPARE(*siguienteNumero(mes.rs()), QString("00000042"));

        // The highest number counts, not the last row nor the row count: a gap and a
        // number stored out of order; a number that is not one is passed over.
        MesFacturas abril = mesCon(t, {2012, 4}, {"00000003", "00000009", "00000005", "sin número"});
        QCOMPARE(*siguienteNumero(abril.rs()), QString("00000010"));
        QCOMPARE(abril.rs().AbsolutePosition(), abril.rs().RecordCount() - 1); // nothing moved

        // Each month numbers on its own.
        MesFacturas mayo = mesCon(t, {2012, 5}, {});
        QCOMPARE(*siguienteNumero(mayo.rs()), QString("00000001"));
    }

    // A number already stored goes out as the next free one; a free one stays; storing a
    // taken number is refused and stores nothing.
    void takenNumbers()
    {
        TempApp t;
        MesFacturas mes = mesCon(t, {2012, 3}, {"00000001", "00000002", "00000004"});
        QVERIFY(*numeroOcupado(mes.rs(), "00000002"));
        QVERIFY(!*numeroOcupado(mes.rs(), "00000003"));
        QCOMPARE(*numeroLibre(mes.rs(), "00000003"), QString("00000003"));
        QCOMPARE(*numeroLibre(mes.rs(), "00000002"), QString("00000005"));

        const DbStatus s = guardarFactura(mes, factura("00000004", "Otra"));
        QVERIFY(!s);
        QVERIFY(s.message.contains("00000004"));
        QCOMPARE(mes.rs().RecordCount(), 3);
        QCOMPARE(mes.rs().editMode(), RecordSet::EditMode::None);
    }

    // A write the database refuses stores nothing and says why; the next store works.
    void refusedWrite()
    {
        TempApp t;
        MesFacturas mes = mesCon(t, {2012, 3}, {"00000001"});
        {
            testsupport::EscrituraRechazada lleno(mes.db(), "TblDatos", {testsupport::Escritura::Insert});
            const DbStatus s = guardarFactura(mes, factura("00000002"));
            QVERIFY(!s);
            QVERIFY(s.message.contains("disco lleno"));
            QCOMPARE(mes.rs().RecordCount(), 1);
            QVERIFY(!mes.db().inTransaction());
        }
        QVERIFY(guardarFactura(mes, factura("00000002")));
        QCOMPARE(mes.rs().RecordCount(), 2);
    }
};

NUBROVEL_TEST(TestRegistroFactura)
#include "tst_RegistroFactura.moc"
