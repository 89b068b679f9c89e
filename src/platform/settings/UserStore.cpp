#include "platform/settings/UserStore.h"

namespace {
const QString kGroup = QStringLiteral("3AFE6EF");
}

UserStore::UserStore()
        : settings_(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                                QStringLiteral("Nubrovel"), QStringLiteral("A9F2E5")))
{ }

UserStore::UserStore(const QString &file) : settings_(std::make_unique<QSettings>(file, QSettings::IniFormat))
{ }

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
