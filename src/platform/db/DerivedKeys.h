#pragma once
// The keys that SQLCipher derives from a password, worked out here once per password and
// file salt and kept for the run. Keying a file with its derived key ("raw key data")
// spares SQLCipher the derivation, 64,000 rounds of PBKDF2-HMAC-SHA1, by far the
// costliest part of opening a file; a month's invoice file is opened for each step of
// a search or a summary, twelve of them for a year. Files copied from one template (the
// month files) share its salt, and so one derived key. Internal to platform/db.
#include <QByteArray>
#include <QString>

namespace dbdetail {

// What to key an existing file with: "x'<64 hex digits>'", the key derived from the
// password and the salt of the file (its first 16 bytes), as SQLCipher 3 derives it; the
// password itself when the file is too short to hold a salt.
QByteArray keySpec(const QString &path, const QString &password);

// PBKDF2 with HMAC-SHA1 (RFC 2898), `length` bytes.
QByteArray pbkdf2Sha1(const QByteArray &password, const QByteArray &salt, int iterations, int length);

} // namespace dbdetail
