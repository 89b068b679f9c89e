#pragma once
// The per-user settings store that keeps the start-up lock: application "A9F2E5",
// group "3AFE6EF", keys "0" (lock on or off) and "5E8C500" (the password's hash).
// The program uses the file of the desktop's native per-user store (QSettings' own
// path for it); tests give a file of their own. Either file is its owner's only (0600).
//
// The file is read and written as the settings file is (IniFile): each write is whole,
// through a temporary file whose every write and sync are checked, so a full disk never
// empties it (QSettings' own writer can put an empty file in its place); a file that is
// there but cannot be read is never written over. A value other than letters and digits
// is written between double quotes, as QSettings writes it.
#include "platform/settings/IniFile.h"

#include <QString>

class UserStore {
public:
    // The native per-user store.
    UserStore();
    // A store kept in the given file (tests).
    explicit UserStore(const QString &file);

    QString leer(const QString &key, const QString &def) const;
    // False when it could not be written; the file is then as it was.
    [[nodiscard]] bool escribir(const QString &key, const QString &value);
    bool existe(const QString &key) const;
    const QString &ruta() const { return ini_.ruta(); }

private:
    IniFile ini_;
};
