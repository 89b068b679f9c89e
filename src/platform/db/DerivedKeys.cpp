/*
 * Works out the raw key that SQLCipher 3 would derive from a password and a file's salt, and keeps
 * it per password and salt for the whole process. keySpec reads the salt from the start of the
 * file, looks the pair up in a table shared by all threads under a mutex, and derives the key only
 * on a miss. pbkdf2Sha1 builds HMAC-SHA1 from Qt's SHA-1 and runs PBKDF2 over it.
 */
#include "platform/db/DerivedKeys.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHash>
#include <mutex>

namespace dbdetail {

namespace {

// SQLCipher 3's defaults: AES-256 keys from PBKDF2-HMAC-SHA1 with 64,000 rounds over a
// 16-byte salt kept at the start of the file.
constexpr int kKdfIterations = 64000;
constexpr int kKeyBytes = 32;
constexpr int kSaltBytes = 16;
constexpr int kSha1Block = 64;

// One SHA-1 over a followed by b; it is used for both the inner and the outer hash of the HMAC.
QByteArray sha1(const QByteArray &a, const QByteArray &b)
{
    QCryptographicHash h(QCryptographicHash::Sha1);
    h.addData(a);
    h.addData(b);
    return h.result();
}

} // namespace

QByteArray pbkdf2Sha1(const QByteArray &password, const QByteArray &salt, int iterations, int length)
{
    // HMAC key setup: a password longer than the 64-byte block is hashed down to 20 bytes, then
    // zero-padded to a full block.
    QByteArray key = password.size() > kSha1Block ? QCryptographicHash::hash(password, QCryptographicHash::Sha1)
                                                  : password;
    key.resize(kSha1Block, '\0');
    QByteArray ipad(kSha1Block, '\0'), opad(kSha1Block, '\0');
    for (int i = 0; i < kSha1Block; ++i) {
        ipad[i] = char(key[i] ^ 0x36);
        opad[i] = char(key[i] ^ 0x5c);
    }
    const auto hmac = [&](const QByteArray &message) { return sha1(opad, sha1(ipad, message)); };

    QByteArray derived;
    // Block indexes count from 1, big-endian. For 32 bytes, two 20-byte blocks give 40 bytes,
    // which are truncated to 32.
    for (quint32 block = 1; derived.size() < length; ++block) {
        const char index[4] = {char(block >> 24), char(block >> 16), char(block >> 8), char(block)};
        QByteArray u = hmac(salt + QByteArray(index, 4));
        QByteArray t = u;
        // The first round is u itself; each of the remaining iterations - 1 rounds is XORed into
        // t.
        for (int round = 1; round < iterations; ++round) {
            u = hmac(u);
            for (int i = 0; i < t.size(); ++i)
                t[i] = char(t[i] ^ u[i]);
        }
        derived += t;
    }
    derived.truncate(length);
    return derived;
}

QByteArray keySpec(const QString &path, const QString &password)
{
    const QByteArray secret = password.toUtf8();
    QFile file(path);
    QByteArray salt;
    if (file.open(QIODevice::ReadOnly))
        salt = file.read(kSaltBytes);
    // A missing file, or one shorter than the salt, is keyed with the plain password, and nothing
    // is cached.
    if (salt.size() < kSaltBytes)
        return secret;

    static std::mutex mutex;
    static QHash<QByteArray, QByteArray> keys; // SHA-256 of the password and the salt: the key spec
    // The cache id is the 32-byte hash of the password followed by the 16-byte salt, so the table
    // never holds the password itself.
    const QByteArray id = QCryptographicHash::hash(secret, QCryptographicHash::Sha256) + salt;
    // The lock is held through the derivation, so a second caller waits for the stored key instead
    // of deriving it again.
    std::lock_guard<std::mutex> lock(mutex);
    auto it = keys.find(id);
    if (it == keys.end())
        it = keys.insert(id, "x'" + pbkdf2Sha1(secret, salt, kKdfIterations, kKeyBytes).toHex() + "'");
    return *it;
}

} // namespace dbdetail
