#pragma once
// The user's start-up lock, kept in the per-user store: the lock flag (key "0") and
// the password (key "5E8C500"), which is stored as an Argon2id hash (libsodium),
// never in clear. A flag never set reads "1", so the first start stops at the lock
// screen, where the user chooses a specialty and types a name; a password never set
// is the empty one, entered by leaving the box empty.
//
//   bloqueo::ClaveGuardada clave = bloqueo::ClaveGuardada::leer(app.userStore());
//   if (!clave.coincide(TxtPass[0]->text())) ... "CONTRASEÑA INCORRECTA"
//   bloqueo::guardarClave(app.userStore(), TxtPass[1]->text());
#include <QByteArray>
#include <QString>

class UserStore;

namespace bloqueo {

// The password as it was stored when it was read. Every check compares against it,
// so a password changed afterwards applies only from the next reading.
class ClaveGuardada {
public:
    ClaveGuardada() = default; // the empty password
    static ClaveGuardada leer(const UserStore &store);
    // True when the typed text is the password, exactly (letter case counts).
    bool coincide(const QString &texto) const;

private:
    QByteArray hash_; // empty: never set, the empty password
};

// Stores the hash of a new password (the empty one included) under "5E8C500".
// False, and nothing stored, when the hash could not be made or written.
[[nodiscard]] bool guardarClave(UserStore &store, const QString &nueva);

// The lock flag read as a whole number ("1" on, "0" off; "1" when never set).
int leerBloqueo(const UserStore &store);
// False, and the flag as it was, when it could not be written.
[[nodiscard]] bool guardarBloqueo(UserStore &store, bool activo);

} // namespace bloqueo
