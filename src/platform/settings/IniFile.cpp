/*
 * Reads and rewrites a settings file of sections and key=value lines, working on the whole text as
 * a list of lines. parse splits the text and notes its line break, and findSection locates the
 * first section whose name matches ignoring case. leer scans that section for the key. escribir
 * applies put for each value to one list of lines and writes it back joined with the same break.
 * Each call reads the file again; nothing is cached between calls.
 */
#include "platform/settings/IniFile.h"

#include "platform/text/TextFile.h"

#include <algorithm>

namespace {

// The file's lines without their breaks, and the break to write them back with: CRLF unless the
// text uses only LF.
struct Lines {
    QStringList lines;
    QString eol = QStringLiteral("\r\n");
};

Lines parse(const std::optional<QString> &text)
{
    Lines out;
    if (!text || text->isEmpty())
        return out;
    // Any CRLF keeps CRLF for the whole file, so a mixed "a\r\nb\n" is written back as CRLF
    // throughout; text with no break at all also keeps CRLF.
    if (!text->contains(QStringLiteral("\r\n")) && text->contains(QChar('\n')))
        out.eol = QStringLiteral("\n");
    QString t = *text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    out.lines = t.split(QChar('\n'));
    // escribir adds one break after the last line, so dropping the empty piece here keeps each
    // read-and-write cycle from adding a blank line: "a=1\n" gives ["a=1"] and is written back as
    // "a=1\n".
    if (!out.lines.isEmpty() && out.lines.last().isEmpty())
        out.lines.removeLast(); // the final line break
    return out;
}

// "[Name]" (blanks allowed around it) gives Name; other lines give a null string.
QString sectionName(const QString &line)
{
    const QString t = line.trimmed();
    if (!t.startsWith(QChar('[')))
        return QString();
    const int end = t.indexOf(QChar(']'));
    if (end < 0)
        return QString();
    return t.mid(1, end - 1).trimmed();
}

bool isComment(const QString &line)
{
    const QString t = line.trimmed();
    return t.startsWith(QChar(';')) || t.startsWith(QChar('#'));
}

// The key of a "key=value" line, or a null string.
QString keyOf(const QString &line)
{
    if (isComment(line))
        return QString();
    const int eq = line.indexOf(QChar('='));
    if (eq < 0)
        return QString();
    return line.left(eq).trimmed();
}

QString valueOf(const QString &line)
{
    // Only called on a line keyOf accepted, so an "=" is present; everything after the first one
    // is the value, so "k = a=b" gives "a=b".
    QString v = line.mid(line.indexOf(QChar('=')) + 1).trimmed();
    if (v.size() >= 2 && v.startsWith(QChar('"')) && v.endsWith(QChar('"')))
        v = v.mid(1, v.size() - 2);
    return v;
}

bool same(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Index range [begin, end) of the lines that belong to the first section named `section`
// (begin is the header line), or begin = -1.
std::pair<int, int> findSection(const QStringList &lines, const QString &section)
{
    int begin = -1;
    for (int i = 0; i < lines.size(); ++i) {
        const QString name = sectionName(lines[i]);
        if (name.isNull())
            continue;
        // The first header after the match ends the section, and later sections with the same name
        // are never reached: for ["[A]","x=1","[B]","y=2"] and "a" this gives {0, 2}.
        if (begin >= 0)
            return {begin, i};
        if (same(name, section))
            begin = i;
    }
    return {begin, int(lines.size())};
}

bool hasForbidden(const QString &s)
{
    return s.contains(QChar('\n')) || s.contains(QChar('\r')) || s.contains(QChar('\0'));
}

bool refused(const ValorIni &v)
{
    return hasForbidden(v.seccion) || hasForbidden(v.clave) || hasForbidden(v.valor) || v.clave.contains(QChar('='))
           || v.seccion.contains(QChar(']'));
}

// Puts one key into the lines: replaced in place, or appended to its section (made at
// the end when missing).
void put(QStringList &lines, const ValorIni &v)
{
    const QString line = v.clave + QChar('=') + v.valor;
    const auto [begin, end] = findSection(lines, v.seccion);
    if (begin < 0) {
        // A blank line separates the new section from what comes before it, unless the file is
        // empty or already ends with a blank line.
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
            lines.append(QString());
        lines.append(QChar('[') + v.seccion + QChar(']'));
        lines.append(line);
        return;
    }
    for (int i = begin + 1; i < end; ++i) {
        const QString k = keyOf(lines[i]);
        if (!k.isNull() && same(k, v.clave)) {
            // The key keeps the spelling already in the file, trimmed, and the value is written as
            // given, without quotes; any blanks or quotes the old line had are dropped.
            lines[i] = k + QChar('=') + v.valor;
            return;
        }
    }
    int at = end;
    // Backs over trailing blank lines so the new key joins the section's last entry and the blank
    // line before the next header stays: in ["[A]","x=1","","[B]"], adding y to A inserts it at
    // index 2.
    while (at > begin + 1 && lines[at - 1].trimmed().isEmpty())
        --at;
    lines.insert(at, line);
}

} // namespace

QString IniFile::leer(const QString &section, const QString &key, const QString &def) const
{
    const Lines file = parse(textfile::leer(path_));
    const auto [begin, end] = findSection(file.lines, section);
    if (begin < 0)
        return def;
    for (int i = begin + 1; i < end; ++i) {
        const QString k = keyOf(file.lines[i]);
        if (!k.isNull() && same(k, key))
            return valueOf(file.lines[i]);
    }
    return def;
}

bool IniFile::escribir(const QString &section, const QString &key, const QString &value) const
{
    return escribir(QList<ValorIni>{{section, key, value}});
}

bool IniFile::escribir(const QList<ValorIni> &valores) const
{
    // Every value is checked before the file is read, so one refused value leaves the file
    // untouched and none of the others is written.
    if (std::any_of(valores.begin(), valores.end(), refused))
        return false;
    const std::optional<QString> text = textfile::leerSiHay(path_, QString());
    if (!text)
        return false; // there, but unreadable: writing would drop every other key
    Lines file = parse(text);
    // Applied in order to the same lines, so a key given twice ends with its last value.
    for (const ValorIni &v : valores)
        put(file.lines, v);
    // Every written line, the last one included, ends with the file's break.
    return textfile::escribir(path_, file.lines.join(file.eol) + file.eol);
}
