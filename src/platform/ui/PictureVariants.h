#pragma once
// The high-density variants of the windows' pictures. Each picture the build renders
// from its drawing ("fondo.png", "fpaciente.nvl") is rendered a second time at twice
// its size into "fondo@2x.png", "fpaciente@2x.nvl", which carries the fingerprint of the
// picture it was made with. A variant is used only while its picture is still that one:
// a picture replaced by another is shown as it is, never hidden behind an old variant.
// Shared by the build's renderer (resources/tools) and the loader (Pictures.h).
#include <QByteArray>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QString>

namespace picturevariants {

// The text key of a variant that holds its picture's fingerprint.
inline constexpr char kFingerprintKey[] = "Nubrovel-1x";

// "dir/fondo.png" → "dir/fondo@2x.png"; "fpaciente.nvl" → "fpaciente@2x.nvl".
inline QString variant2x(const QString &path)
{
    const QFileInfo info(path);
    const QString suffix = info.suffix().isEmpty() ? QString() : QStringLiteral(".") + info.suffix();
    const QString dir = path.left(path.size() - info.fileName().size());
    return dir + info.completeBaseName() + QStringLiteral("@2x") + suffix;
}

// The fingerprint of a picture file's bytes.
inline QString fingerprint(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
}

} // namespace picturevariants
