#include "platform/text/TextFile.h"

#include "platform/files/CopiaSegura.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace textfile {

namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F.
const char16_t kCp1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                  0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString fromCp1252(QByteArrayView bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        out.append(b >= 0x80 && b <= 0x9F ? QChar(kCp1252High[b - 0x80]) : QChar(b));
    }
    return out;
}

// The bytes as UTF-8, or nothing when they are not valid UTF-8.
std::optional<QString> fromUtf8(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return std::nullopt;
    return text;
}

} // namespace

QString decodificar(const QByteArray &bytes)
{
    QByteArrayView data(bytes);
    if (data.startsWith("\xEF\xBB\xBF"))
        data = data.sliced(3);
    if (std::optional<QString> text = fromUtf8(data))
        return *text;
    // Line by line: a file written in UTF-8 by this program may hold a line typed in
    // Windows-1252 by hand, and each line keeps its own accents.
    QString text;
    text.reserve(data.size());
    while (!data.isEmpty()) {
        const qsizetype fin = data.indexOf('\n');
        const QByteArrayView linea = fin < 0 ? data : data.first(fin + 1);
        const std::optional<QString> utf8 = fromUtf8(linea);
        text += utf8 ? *utf8 : fromCp1252(linea);
        data = data.sliced(linea.size());
    }
    return text;
}

std::optional<QString> leer(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return std::nullopt; // a read that failed half way is no text
    return decodificar(bytes);
}

std::optional<QString> leerSiHay(const QString &path, const QString &siFalta)
{
    if (std::optional<QString> text = leer(path))
        return text;
    if (QFileInfo::exists(path))
        return std::nullopt;
    return siFalta;
}

bool escribirBytes(const QString &path, const QByteArray &bytes)
{
    return EscribirSeguro(bytes, path).isEmpty();
}

bool escribir(const QString &path, const QString &text)
{
    return escribirBytes(path, text.toUtf8());
}

} // namespace textfile
