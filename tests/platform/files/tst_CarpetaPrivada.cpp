#include "platform/files/CarpetaPrivada.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr QFileDevice::Permissions kSoloPropietario = QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                      | QFileDevice::ExeOwner;

QFileDevice::Permissions permisos(const QString &ruta)
{
    // The user's and the owner's bits are the same on Linux; compare the owner's and the others'.
    return QFile::permissions(ruta) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
}

} // namespace

class TestCarpetaPrivada : public QObject {
    Q_OBJECT
private slots:
    void everyMissingFolderIsOwnerOnly()
    {
        QTemporaryDir dir;
        const QString base = dir.filePath("Nubrovel");
        QVERIFY(CrearCarpetaPrivada(base + "/Fotografias/0000000042"));
        for (const char *c : {"", "/Fotografias", "/Fotografias/0000000042"})
            QCOMPARE(permisos(base + c), kSoloPropietario);

        // A folder that exists is left as it is.
        const QString compartida = dir.filePath("compartida");
        QVERIFY(QDir().mkdir(compartida, kSoloPropietario | QFileDevice::ReadOther | QFileDevice::ExeOther));
        QVERIFY(CrearCarpetaPrivada(compartida));
        QCOMPARE(permisos(compartida), kSoloPropietario | QFileDevice::ReadOther | QFileDevice::ExeOther);

        // A file in the way: no folder.
        QFile archivo(dir.filePath("archivo"));
        QVERIFY(archivo.open(QIODevice::WriteOnly));
        archivo.close();
        QVERIFY(!CrearCarpetaPrivada(dir.filePath("archivo")));
        QVERIFY(!CrearCarpetaPrivada(dir.filePath("archivo/dentro")));
    }
};

NUBROVEL_TEST(TestCarpetaPrivada)
#include "tst_CarpetaPrivada.moc"
