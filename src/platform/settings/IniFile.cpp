#include "platform/settings/IniFile.h"

#include "platform/text/TextFile.h"

#include <QFile>

namespace {

struct Lines {
    QStringList lines;
    QString eol = QStringLiteral("\r\n");
};

Lines load(const QString &path)
{
    Lines out;
    const auto text = textfile::leer(path);
    if (!text || text->isEmpty())
        return out;
    if (!text->contains(QStringLiteral("\r\n")) && text->contains(QChar('\n')))
        out.eol = QStringLiteral("\n");
    QString t = *text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    out.lines = t.split(QChar('\n'));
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

} // namespace

QString IniFile::leer(const QString &section, const QString &key, const QString &def) const
{
    const Lines file = load(path_);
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
    if (hasForbidden(section) || hasForbidden(key) || hasForbidden(value) || key.contains(QChar('='))
        || section.contains(QChar(']')))
        return false;
    Lines file = load(path_);
    const QString line = key + QChar('=') + value;
    const auto [begin, end] = findSection(file.lines, section);
    if (begin < 0) {
        if (!file.lines.isEmpty() && !file.lines.last().trimmed().isEmpty())
            file.lines.append(QString());
        file.lines.append(QChar('[') + section + QChar(']'));
        file.lines.append(line);
    } else {
        int found = -1;
        for (int i = begin + 1; i < end; ++i) {
            const QString k = keyOf(file.lines[i]);
            if (!k.isNull() && same(k, key)) {
                found = i;
                break;
            }
        }
        if (found >= 0) {
            file.lines[found] = keyOf(file.lines[found]) + QChar('=') + value;
        } else {
            int at = end;
            while (at > begin + 1 && file.lines[at - 1].trimmed().isEmpty())
                --at;
            file.lines.insert(at, line);
        }
    }
    return textfile::escribir(path_, file.lines.join(file.eol) + file.eol);
}
