/*
 * Checks that CopiarBaseDatos puts a copy in place of the destination only when the source opens
 * with the password and holds the tables asked for, and otherwise returns a message while the
 * destination keeps its old bytes. Each case builds one kind of source in a temporary folder, next
 * to a destination that holds "anterior".
 */
#include "DbFixture.h"
#include "platform/db/CopiaBaseDatos.h"
#include "platform/text/TextFile.h"
#include "support/TestRegistry.h"

#include <QDir>

class TestCopiaBaseDatos : public QObject {
    Q_OBJECT
private slots:
    // A copy takes the destination's place only when it opens with the password and
    // holds the tables asked for; a refusal says why and names the destination,
    // which stays as it was.
    void checkedCopy_data()
    {
        QTest::addColumn<QString>("origen");
        QTest::addColumn<QString>("error");
        const QString tipo = QStringLiteral("una base de datos principal de Nubrovel");
        QTest::newRow("main database") << "principal" << QString();
        QTest::newRow("invoice database") << "facturas"
                                          << "El archivo no es " + tipo + ", o está dañado:";
        QTest::newRow("other password") << "otra clave"
                                        << "La contraseña de la base de datos no abre el archivo, o está dañado:";
        QTest::newRow("text file") << "texto"
                                   << "El archivo no es " + tipo + ", o está dañado:";
    }
    void checkedCopy()
    {
        QFETCH(QString, origen);
        QFETCH(QString, error);
        QTemporaryDir dir;
        const QString ruta = dir.filePath(origen);
        DbStatus s;
        if (origen == "principal")
            Database::create(ruta, kClavePrueba, schema::tablasPrincipales(), s).close();
        else if (origen == "facturas")
            Database::create(ruta, kClavePrueba, schema::tablasFacturas(), s).close();
        else if (origen == "otra clave")
            Database::create(ruta, "otra", schema::tablasPrincipales(), s).close();
        else
            QVERIFY(textfile::escribirBytes(ruta, "Esto no es una base de datos.\n"));
        QVERIFY(s);
        const QString destino = dir.filePath("destino.mdb");
        QVERIFY(textfile::escribirBytes(destino, "anterior"));

        // The phrase passed here must match tipo, since each refusal quotes it back.
        const QString texto = CopiarBaseDatos(ruta, destino, kClavePrueba, schema::tablasPrincipales(),
                                              QStringLiteral("una base de datos principal de Nubrovel"));
        // Success returns an empty string; a refusal returns the reason, a carriage return and the
        // destination in native separators.
        QCOMPARE(texto, error.isEmpty() ? QString() : error + '\r' + QDir::toNativeSeparators(destino));
        // The destination passes the integrity check only when the copy replaced the text it held.
        QCOMPARE(ComprobarIntegridad(destino, kClavePrueba, schema::tablasPrincipales()).ok(), error.isEmpty());
        // Only the source and the destination remain, hidden files included, so the copy leaves no
        // other file behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }
};

NUBROVEL_TEST(TestCopiaBaseDatos)
#include "tst_CopiaBaseDatos.moc"
