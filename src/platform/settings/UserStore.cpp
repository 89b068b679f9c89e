#include "platform/settings/UserStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

namespace {

const QString kGroup = QStringLiteral("3AFE6EF");

// The store keeps the start-up password's hash: its file is readable and writable by
// its owner only (0600), made so before anything is written into it (QSettings then
// writes through a temporary file that takes the existing file's permissions), and
// its folder is its owner's only (0700) where the store makes it.
void soloPropietario(const QString &archivo)
{
    const QString carpeta = QFileInfo(archivo).absolutePath();
    if (!QFileInfo(carpeta).isDir() && QDir().mkpath(carpeta))
        QFile::setPermissions(carpeta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const int fd = ::open(QFile::encodeName(archivo).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0)
        ::close(fd);
    QFile::setPermissions(archivo, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace

UserStore::UserStore()
        : settings_(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                                QStringLiteral("Nubrovel"), QStringLiteral("A9F2E5")))
{
    soloPropietario(settings_->fileName());
}

UserStore::UserStore(const QString &file) : settings_(std::make_unique<QSettings>(file, QSettings::IniFormat))
{
    soloPropietario(file);
}

QString UserStore::leer(const QString &key, const QString &def) const
{
    return settings_->value(kGroup + QChar('/') + key, def).toString();
}

void UserStore::escribir(const QString &key, const QString &value)
{
    settings_->setValue(kGroup + QChar('/') + key, value);
    settings_->sync();
}

bool UserStore::existe(const QString &key) const
{
    return settings_->contains(kGroup + QChar('/') + key);
}
