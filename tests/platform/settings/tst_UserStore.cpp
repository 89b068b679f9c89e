// The per-user store keeps the start-up password's hash: its file is its owner's
// only, and so is the folder it makes for it.
#include "platform/settings/UserStore.h"
#include "support/TestRegistry.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// The owner's, the group's and the others' permissions of a file.
QFileDevice::Permissions modo(const QString &ruta)
{
    return QFile::permissions(ruta) & QFileDevice::Permissions(0x7077);
}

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
            store.escribir("5E8C500", "$argon2id$v=19$m=65536,t=2,p=1$...");
            store.escribir("0", "1");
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
};

NUBROVEL_TEST(TestUserStore)
#include "tst_UserStore.moc"
