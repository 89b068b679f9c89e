// The month files of invoices: names from numbers, the start-up month made from the
// template, damaged and foreign files reported, a second opening of a held month sharing
// its connection, and every holder closing its month when it goes.
#include "MesesPrueba.h"
#include "core/BaseDatos.h"
#include "invoices/MesFacturas.h"
#include "platform/db/Connection.h"
#include "support/ArchivoBaseDatos.h"
#include "support/Archivos.h"
#include "support/TempApp.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <sqlite3.h>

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

    // A damaged month file and a foreign one are refused with the program's own message,
    // which names the file and the month's backup to restore; nothing is opened and the
    // file is left as it was.
    void damagedOrForeignFiles_data()
    {
        QTest::addColumn<QString>("archivo");
        QTest::newRow("text file") << "texto";
        QTest::newRow("bytes that are no database") << "bytes";
        QTest::newRow("database of another program") << "ajena";
        QTest::newRow("main database") << "principal";
        QTest::newRow("table's page damaged") << "dañada";
    }

    void damagedOrForeignFiles()
    {
        QFETCH(QString, archivo);
        TempApp t;
        const Mes diciembre{2011, 12};
        const QString ruta = t.ruta("Datos/DbfActividad_2011-12.mdb");
        QVERIFY(QDir().mkpath(t.ruta("Datos")));
        if (archivo == "texto") {
            QVERIFY(testsupport::escribirBytes(ruta, "Facturas de diciembre\r\n"));
        } else if (archivo == "bytes") {
            QVERIFY(testsupport::escribirBytes(ruta, QByteArray(8192, 'x')));
        } else if (archivo == "ajena") {
            sqlite3 *db = nullptr;
            QCOMPARE(sqlite3_open(QFile::encodeName(ruta).constData(), &db), SQLITE_OK);
            QCOMPARE(sqlite3_exec(db, "CREATE TABLE TblDatos (x)", nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_close(db);
        } else if (archivo == "principal") {
            QVERIFY(QFile::copy(t.ruta("DBFOriginal.mdb"), ruta));
        } else {
            prueba::mes(t, diciembre, {prueba::factura("02/12/2011", "00000001", "Ana")});
            testsupport::danharPagina(ruta, 2);
        }
        const QByteArray antes = testsupport::bytesDe(ruta);

        DbStatus s;
        QVERIFY(!abrirMes(t.app(), diciembre, s).abierto());
        QVERIFY(!s);
        QCOMPARE(s.message, "El archivo de facturas está dañado o no es una base de datos de facturas de Nubrovel:\r"
                                + ruta
                                + "\rRestaure la copia de seguridad de las facturas de ese mes "
                                  "(DbfActividad_2011_12.nbk) en las opciones del programa (Restaurar).");
        QVERIFY(!abierto(ruta));
        QCOMPARE(testsupport::bytesDe(ruta), antes);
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
