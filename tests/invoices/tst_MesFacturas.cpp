// The month files of invoices: names from numbers, the start-up month made from the
// template, damaged and foreign files reported, a second opening of a held month sharing
// its connection, and every holder closing its month when it goes.
#include "core/BaseDatos.h"
#include "invoices/MesFacturas.h"
#include "platform/db/Connection.h"
#include "support/Archivos.h"
#include "support/TempApp.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

using namespace facturas;
using testsupport::TempApp;

namespace {

// True while this program holds the file open.
bool abierto(const QString &ruta)
{
    return dbdetail::heldConnection(QFileInfo(ruta).canonicalFilePath()) != nullptr;
}

} // namespace

class TestMesFacturas : public QObject {
    Q_OBJECT
private slots:
    void fileNames()
    {
        TempApp t;
        QCOMPARE(archivoMes(t.app(), {2012, 3}), t.ruta("Datos/DbfActividad_2012-03.mdb"));
        QCOMPARE(archivoMes(t.app(), {987, 12}), t.ruta("Datos/DbfActividad_0987-12.mdb"));
        QCOMPARE(mesInicio(t.app()), (Mes{2012, 3}));
        for (const Mes m : {Mes{2012, 0}, Mes{2012, 13}, Mes{0, 5}, Mes{10000, 1}}) {
            QVERIFY(!mesValido(m));
            QVERIFY(!existeMes(t.app(), m));
            DbStatus s;
            QVERIFY(!abrirMes(t.app(), m, s).abierto());
            QCOMPARE(s.error, DbError::FileMissing);
        }
    }

    // The start-up month is made from the template when it is missing, then opened on
    // an empty table; another month is never made by opening it.
    void startupMonthMadeFromTemplate()
    {
        TempApp t;
        const QString ruta = t.ruta("Datos/DbfActividad_2012-03.mdb");
        QVERIFY(!QFile::exists(ruta));
        DbStatus s;
        {
            MesFacturas mes = abrirMesInicio(t.app(), s);
            QVERIFY2(s, qPrintable(s.message));
            QVERIFY(mes.abierto() && existeMes(t.app(), {2012, 3}));
            QCOMPARE(mes.mes(), (Mes{2012, 3}));
            QCOMPARE(mes.rs().RecordCount(), 0);
            QVERIFY(abierto(ruta));
        }
        QVERIFY(!abierto(ruta));

        MesFacturas otro = abrirMes(t.app(), {2012, 2}, s);
        QCOMPARE(s.error, DbError::FileMissing);
        QVERIFY(!otro.abierto() && !existeMes(t.app(), {2012, 2}));

        QVERIFY(QFile::remove(ruta));
        QVERIFY(QFile::remove(t.ruta("DbfFacturas.mdb")));
        QVERIFY(!abrirMesInicio(t.app(), s).abierto());
        QVERIFY(s.message.startsWith("Falta la base de datos vacía con la que se crean las de facturas"));
    }

    // A damaged file, a foreign database and one without TblDatos are reported, never
    // opened, and left as they were.
    void damagedOrForeignFiles()
    {
        TempApp t;
        const QString ruta = t.ruta("Datos/DbfActividad_2012-03.mdb");
        DbStatus s;
        QVERIFY(QDir().mkpath(t.ruta("Datos")));
        QVERIFY(testsupport::escribirBytes(ruta, QByteArray(8192, 'x')));
        QVERIFY(!abrirMesInicio(t.app(), s).abierto());
        QVERIFY(s.error == DbError::NotADatabase || s.error == DbError::WrongPassword);
        QCOMPARE(QFileInfo(ruta).size(), 8192);

        QVERIFY(QFile::remove(ruta));
        QVERIFY(QFile::copy(t.ruta("DBFOriginal.mdb"), ruta)); // the main database's tables
        QFile::setPermissions(ruta, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QVERIFY(!abrirMesInicio(t.app(), s).abierto());
        QCOMPARE(s.error, DbError::NotADatabase);
        QVERIFY(s.message.contains("TblDatos"));
        QVERIFY(!abierto(ruta));
    }

    // A second opening of a held month shares the connection: both see each other's
    // rows, and closing the second leaves the first open.
    void secondOpeningShares()
    {
        TempApp t;
        DbStatus s;
        MesFacturas ventana = abrirMesInicio(t.app(), s);
        QVERIFY(s);
        const QString ruta = archivoMes(t.app(), {2012, 3});
        {
            MesFacturas consulta = abrirMes(t.app(), {2012, 3}, s);
            QVERIFY2(s, qPrintable(s.message));
            QCOMPARE(consulta.db().connection(), ventana.db().connection());
            QVERIFY(ventana.rs().AddNew() && ventana.rs().SetField("NFact", "00000001") && ventana.rs().Update());
            QCOMPARE(consulta.rs().RecordCount(), 1);
        }
        QVERIFY(abierto(ruta) && ventana.abierto());
        QCOMPARE(ventana.rs().RecordCount(), 1);

        // Moving the holder hands the month over; closing twice is harmless.
        MesFacturas otro = std::move(ventana);
        QVERIFY(!ventana.abierto() && otro.abierto());
        otro.cerrar();
        otro.cerrar();
        QVERIFY(!abierto(ruta));
    }
};

NUBROVEL_TEST(TestMesFacturas)
#include "tst_MesFacturas.moc"
