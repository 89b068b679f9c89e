/*
 * Tests CopiarSeguro, which copies a source file over a destination through a temporary file. The
 * copy can be vetted by a check that receives the temporary's path and refuses by returning
 * non-empty text. It also tests the pairing of ArchivoReservado, which keeps the existing file
 * aside, with CopiaSegura, which writes and places a new copy, so the kept file can be put back.
 * Small helpers write, read and list files so each test can assert the destination's content and
 * that no temporary is left in the folder.
 */
#include "platform/files/CopiaSegura.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {

void escribir(const QString &ruta, const QByteArray &datos)
{
    QFile f(ruta);
    // In a void helper the QtTest macros return only from the helper, so the calling test goes on
    // after a failed write.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(datos), datos.size());
}

QByteArray leer(const QString &ruta)
{
    QFile f(ruta);
    // A missing or unreadable file reads as empty, so the comparisons report it as wrong content.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every file of the folder, hidden ones included.
QStringList archivos(const QString &carpeta)
{
    // Hidden files are listed so that a dot-named leftover temporary would show up; sorting by
    // name keeps the comparisons stable.
    return QDir(carpeta).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

class TestCopiaSegura : public QObject {
    Q_OBJECT
private slots:
    // The check sees the whole copy before it is placed; a refusal leaves the
    // destination as it was and no temporary file behind.
    void checkedCopy()
    {
        QTemporaryDir dir;
        const QString origen = dir.filePath("origen");
        const QString destino = dir.filePath("destino");
        escribir(origen, "nuevo");
        escribir(destino, "anterior");

        QByteArray visto;
        const QString error = CopiarSeguro(origen, destino, [&](const QString &temporal) {
            visto = leer(temporal);
            return QStringLiteral("No vale");
        });
        QCOMPARE(error, QString("No vale"));
        // The check saw the full new content in the temporary before anything was placed.
        QCOMPARE(visto, QByteArray("nuevo"));
        QCOMPARE(leer(destino), QByteArray("anterior"));
        QCOMPARE(archivos(dir.path()), (QStringList{"destino", "origen"}));

        // An empty string from the check accepts the copy.
        QCOMPARE(CopiarSeguro(origen, destino, [](const QString &) { return QString(); }), QString());
        QCOMPARE(leer(destino), QByteArray("nuevo"));
        // Without a check the copy is placed directly.
        QCOMPARE(CopiarSeguro(origen, dir.filePath("sin comprobar")), QString());
        QCOMPARE(leer(dir.filePath("sin comprobar")), QByteArray("nuevo"));
        const QFileDevice::Permissions permisos = QFile::permissions(destino);
        QVERIFY(permisos.testFlag(QFileDevice::ReadOwner) && permisos.testFlag(QFileDevice::WriteOwner));
        // The placed copy is readable and writable by its owner, and readable by neither group nor
        // others.
        QVERIFY(!(permisos & (QFileDevice::ReadGroup | QFileDevice::ReadOther)));
        QCOMPARE(archivos(dir.path()), (QStringList{"destino", "origen", "sin comprobar"}));
    }

    void failures()
    {
        QTemporaryDir dir;
        escribir(dir.filePath("origen"), "datos");
        escribir(dir.filePath("destino"), "anterior");
        const QString falta = dir.filePath("no está");
        // The message is a fixed text, a carriage return, then the path; a folder given as source
        // fails the same way.
        QCOMPARE(CopiarSeguro(falta, dir.filePath("destino")), "No se puede leer el archivo:\r" + falta);
        QCOMPARE(CopiarSeguro(dir.path(), dir.filePath("destino")), "No se puede leer el archivo:\r" + dir.path());
        // A missing destination folder is reported by the folder's path, not the file's.
        QCOMPARE(CopiarSeguro(dir.filePath("origen"), falta + "/destino"), "No existe la carpeta:\r" + falta);
        QCOMPARE(leer(dir.filePath("destino")), QByteArray("anterior"));
        QCOMPARE(archivos(dir.path()), (QStringList{"destino", "origen"}));
    }

    // The previous file kept aside comes back when what replaced it fails, and a kept
    // file or a copy never placed leaves nothing behind.
    void previousFilePutBack()
    {
        QTemporaryDir dir;
        const QString archivo = dir.filePath("DbfNubrovel.mdb");
        escribir(archivo, "anterior");
        escribir(dir.filePath("nueva"), "nueva");
        {
            ArchivoReservado anterior;
            QCOMPARE(anterior.reservar(archivo), QString());
            CopiaSegura nueva(archivo);
            QCOMPARE(nueva.copiarDe(dir.filePath("nueva")), QString());
            QCOMPARE(nueva.colocar(), QString());
            QCOMPARE(leer(archivo), QByteArray("nueva"));
            QCOMPARE(anterior.devolver(), QString());
            // devolver puts the kept file back over the copy placed after it.
            QCOMPARE(leer(archivo), QByteArray("anterior"));
        }
        {
            ArchivoReservado anterior;
            QCOMPARE(anterior.reservar(archivo), QString());
            CopiaSegura nueva(archivo);
            QCOMPARE(nueva.copiarDe(dir.filePath("nueva")), QString());
            // A copy that was made but never placed exists only as its temporary until the scope
            // ends.
            QVERIFY(QFileInfo(nueva.temporal()).isFile());
        }
        QCOMPARE(archivos(dir.path()), (QStringList{"DbfNubrovel.mdb", "nueva"}));
        // Once both objects are gone, only the original file is left, with its first content.
        QCOMPARE(leer(archivo), QByteArray("anterior"));
    }
};

NUBROVEL_TEST(TestCopiaSegura)
#include "tst_CopiaSegura.moc"
