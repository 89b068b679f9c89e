#include "platform/settings/UserStore.h"

#include "platform/files/CopiaSegura.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

namespace {

const QString kGroup = QStringLiteral("3AFE6EF");

// The store keeps the start-up password's hash: its file is readable and writable by
// its owner only (0600), and its folder is its owner's only (0700) where the store
// makes it. (What replaces it is made owner-only before anything is written into it.)
void soloPropietario(const QString &archivo)
{
    CrearCarpetaPrivada(QFileInfo(archivo).absolutePath());
    if (QFileInfo::exists(archivo))
        QFile::setPermissions(archivo, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// Where the native per-user store keeps its file.
QString archivoNativo()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Nubrovel"),
                     QStringLiteral("A9F2E5"))
        .fileName();
}

} // namespace

UserStore::UserStore() : ini_(archivoNativo())
{
    soloPropietario(ini_.ruta());
}

UserStore::UserStore(const QString &file) : ini_(file)
{
    soloPropietario(file);
}

QString UserStore::leer(const QString &key, const QString &def) const
{
    return ini_.leer(kGroup, key, def);
}

bool UserStore::escribir(const QString &key, const QString &value)
{
    static const QRegularExpression simple(QStringLiteral("^[A-Za-z0-9]*$"));
    return ini_.escribir(kGroup, key, simple.match(value).hasMatch() ? value : QChar('"') + value + QChar('"'));
}

bool UserStore::existe(const QString &key) const
{
    // A line break is never a value: it tells a missing key.
    return ini_.leer(kGroup, key, QStringLiteral("\n")) != QLatin1String("\n");
}
