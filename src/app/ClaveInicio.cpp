/*
 * Checks and stores the start-up password as a libsodium Argon2id hash string in the per-user
 * store, and reads and writes the lock flag there. libsodium is made ready on first use. Typed
 * text is held in a TextoSecreto, so its bytes are zeroed when the check or hash ends. An empty
 * stored hash stands for a password never set, which only empty text matches.
 */
#include "app/ClaveInicio.h"

#include "platform/settings/UserStore.h"
#include "platform/text/Formats.h"

#include <sodium.h>

namespace bloqueo {

namespace {

const QString kClaveBloqueo = QStringLiteral("0");
const QString kClaveContrasena = QStringLiteral("5E8C500");

// libsodium is made ready once, before its first use.
bool sodiumListo()
{
    // The function-local static runs sodium_init only once. A failed init makes every later check
    // and store return false.
    static const bool listo = sodium_init() >= 0;
    return listo;
}

// The typed text as bytes, wiped from memory when it is no longer needed.
class TextoSecreto {
public:
    explicit TextoSecreto(const QString &texto) : bytes_(texto.toUtf8()) { }
    ~TextoSecreto() { sodium_memzero(bytes_.data(), size_t(bytes_.size())); }
    TextoSecreto(const TextoSecreto &) = delete;
    TextoSecreto &operator=(const TextoSecreto &) = delete;
    const char *datos() const { return bytes_.constData(); }
    unsigned long long largo() const { return static_cast<unsigned long long>(bytes_.size()); }

private:
    QByteArray bytes_;
};

} // namespace

ClaveGuardada ClaveGuardada::leer(const UserStore &store)
{
    ClaveGuardada clave;
    clave.hash_ = store.leer(kClaveContrasena, QString()).toLatin1();
    return clave;
}

bool ClaveGuardada::coincide(const QString &texto) const
{
    // When no hash is stored, only empty text passes, and libsodium is not touched.
    if (hash_.isEmpty())
        return texto.isEmpty();
    if (!sodiumListo())
        return false;
    const TextoSecreto secreto(texto);
    // The verify call returns 0 on a match, and it takes the salt and limits from the stored
    // string itself.
    return crypto_pwhash_str_verify(hash_.constData(), secreto.datos(), secreto.largo()) == 0;
}

bool guardarClave(UserStore &store, const QString &nueva)
{
    if (!sodiumListo())
        return false;
    const TextoSecreto secreto(nueva);
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(hash, secreto.datos(), secreto.largo(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13)
        != 0)
        return false;
    const QString guardado = QString::fromLatin1(hash);
    // The hash is read back after writing, so a store that reports success but holds another value
    // counts as a failure.
    return store.escribir(kClaveContrasena, guardado) && store.leer(kClaveContrasena, QString()) == guardado;
}

int leerBloqueo(const UserStore &store)
{
    // A flag that was never set reads "1", and valorEntero turns the stored text into a number.
    return formats::valorEntero(store.leer(kClaveBloqueo, QStringLiteral("1")));
}

bool guardarBloqueo(UserStore &store, bool activo)
{
    return store.escribir(kClaveBloqueo, activo ? QStringLiteral("1") : QStringLiteral("0"));
}

} // namespace bloqueo
