// The per-user store keeps the start-up password's hash: its file is its owner's
// only, and so is the folder it makes for it; it reads the files QSettings wrote, and a
// failed write never loses what it held.
#include "platform/settings/UserStore.h"
#include "support/Archivos.h"
#include "support/FallosArchivos.h"
#include "support/TestRegistry.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The owner's, the group's and the others' permissions of a file.
QFileDevice::Permissions modo(const QString &ruta)
{
    return QFile::permissions(ruta) & QFileDevice::Permissions(0x7077);
}

// A store file as QSettings writes it: the lock on, and a password's hash.
const QString kHash = QStringLiteral("$argon2id$v=19$m=65536,t=2,p=1$c2Fs$aGFz");
const QByteArray kAlmacen = "[3AFE6EF]\n0=1\n5E8C500=\"" + kHash.toLatin1() + "\"\n";

} // namespace

class TestUserStore : public QObject {
    Q_OBJECT
private slots:
    void ownerOnly()
    {
        QTemporaryDir dir;
        const QString archivo = dir.filePath("config/Nubrovel/A9F2E5.conf");
        {
            UserStore store(archivo);
            QVERIFY(store.escribir("5E8C500", "$argon2id$v=19$m=65536,t=2,p=1$..."));
            QVERIFY(store.escribir("0", "1"));
        }
        const auto soloDueno = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        QCOMPARE(modo(archivo), soloDueno);
        QCOMPARE(modo(dir.filePath("config/Nubrovel")), soloDueno | QFileDevice::ExeOwner);
        QCOMPARE(UserStore(archivo).leer("0", ""), QString("1"));

        // A store file left readable by others is made its owner's only.
        QVERIFY(QFile::setPermissions(archivo, soloDueno | QFileDevice::ReadOther | QFileDevice::ReadGroup));
        UserStore otra(archivo);
        QCOMPARE(modo(archivo), soloDueno);
    }

    // A store file as QSettings writes it reads whole, and a write keeps its format: the
    // hash between quotes, every other line as it was.
    void readsAndKeepsItsFormat()
    {
        QTemporaryDir dir;
        const QString archivo = dir.filePath("A9F2E5.conf");
        QVERIFY(testsupport::escribirBytes(archivo, kAlmacen));
        UserStore store(archivo);
        QCOMPARE(store.leer("5E8C500", ""), kHash);
        QVERIFY(store.existe("0") && !store.existe("1"));
        QVERIFY(store.escribir("0", "0"));
        QVERIFY(store.escribir("5E8C500", "$argon2id$v=19$m=65536,t=2,p=1$b3Ry$b3Ry"));
        QCOMPARE(testsupport::bytesDe(archivo),
                 QByteArray("[3AFE6EF]\n0=0\n5E8C500=\"$argon2id$v=19$m=65536,t=2,p=1$b3Ry$b3Ry\"\n"));
        QCOMPARE(QSettings(archivo, QSettings::IniFormat).value("3AFE6EF/5E8C500").toString(),
                 QString("$argon2id$v=19$m=65536,t=2,p=1$b3Ry$b3Ry"));
    }

    // A write on a disk that fails at any step, or is full, says so and leaves the
    // store file byte for byte: the password's hash is never lost.
    void failingDiskKeepsTheStore()
    {
        QTemporaryDir dir;
        const QString archivo = dir.filePath("A9F2E5.conf");
        testsupport::EnCadaPasoDeArchivo(
            dir.path(),
            [&](testsupport::FallosArchivos &disco, int paso) {
                QVERIFY(testsupport::escribirBytes(archivo, kAlmacen));
                UserStore store(archivo);
                disco.fallarEn(paso);
                const bool escrito = store.escribir("0", "0");
                disco.parar();
                QCOMPARE(escrito, paso == 0);
                QCOMPARE(testsupport::bytesDe(archivo) == kAlmacen, paso != 0);
                QCOMPARE(UserStore(archivo).leer("5E8C500", ""), kHash);
            },
            testsupport::Lleno::ConDiscoLleno);
    }
};

NUBROVEL_TEST(TestUserStore)
#include "tst_UserStore.moc"
