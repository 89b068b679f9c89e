/*
 * Static helpers that every Dialogs implementation shares: line breaks for message texts, help
 * anchors made from titles, and file-dialog name filters made from pipe-separated pairs.
 */
#include "platform/ui/Dialogs.h"

#include <QStringList>

QString Dialogs::displayText(const QString &text)
{
    QString out = text;
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    out.replace(QChar('\r'), QChar('\n'));
    return out;
}

QString Dialogs::helpSection(const QString &title)
{
    QString out;
    bool hyphen = false;
    // Decomposition splits "á" into "a" and a combining mark, which is then dropped, so "cerrará"
    // gives "cerrara".
    for (const QChar c : title.normalized(QString::NormalizationForm_D).toLower()) {
        if (c.isMark())
            continue;
        // Only ASCII letters and digits are kept; each run of other characters becomes a single
        // hyphen, never at the start or end: " Hola, mundo! " gives "hola-mundo".
        if (c.isLetterOrNumber() && c.unicode() < 0x80) {
            if (hyphen && !out.isEmpty())
                out += QChar('-');
            out += c;
            hyphen = false;
        } else {
            hyphen = true;
        }
    }
    return out;
}

QStringList Dialogs::nameFilters(const QString &filter)
{
    QStringList out;
    const QStringList parts = filter.split(QChar('|'));
    // A trailing description that has no pattern after it is ignored.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString &p : parts.at(i + 1).split(QChar(';'), Qt::SkipEmptyParts)) {
            const QString pattern = p.trimmed();
            patterns << pattern;
            // File names on Linux keep their letter case: "FOTO.JPG" is a *.jpg too.
            if (pattern.toUpper() != pattern)
                patterns << pattern.toUpper();
        }
        out << QStringLiteral("%1 (%2)").arg(parts.at(i), patterns.join(QChar(' ')));
    }
    return out;
}
