#pragma once
// The per-user settings store that keeps the start-up lock: application "A9F2E5",
// group "3AFE6EF", keys "0" (lock on or off) and "5E8C500" (the password's hash).
// The program uses the desktop's native per-user store; tests give a file of their own.
// Either file is its owner's only (0600).
#include <QSettings>
#include <QString>
#include <memory>

class UserStore {
public:
    // The native per-user store.
    UserStore();
    // A store kept in the given file (tests).
    explicit UserStore(const QString &file);

    QString leer(const QString &key, const QString &def) const;
    void escribir(const QString &key, const QString &value);
    bool existe(const QString &key) const;

private:
    std::unique_ptr<QSettings> settings_;
};
