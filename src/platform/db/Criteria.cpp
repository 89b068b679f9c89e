/*
 * Builds find criteria as a flat list of terms that must all hold, and converts them to and from
 * their textual form. The factory functions each make a one-term criteria, operator&& appends the
 * right side's terms to the left's, and text() writes each term by kind, with literal() quoting
 * texts. parse() runs readTerm once per AND-joined part over a cursor-based Reader. A failed
 * Reader method moves the cursor at most past blanks, and keyword() puts it back entirely, so the
 * next attempt starts where the last one began.
 */
#include "platform/db/Criteria.h"

#include <QStringList>

Criteria Criteria::eq(const QString &field, const QString &text)
{
    return Criteria(Term{Kind::TextEq, field, text, 0});
}

Criteria Criteria::eq(const QString &field, qint64 number)
{
    return Criteria(Term{Kind::NumEq, field, QString(), number});
}

Criteria Criteria::instr(const QString &field, const QString &text)
{
    return Criteria(Term{Kind::InStr, field, text, 0});
}

Criteria Criteria::cintEq(const QString &field, const QString &text)
{
    return Criteria(Term{Kind::CIntEq, field, text, 0});
}

// a is taken by value and its vector is extended, so the terms keep the written order and
// duplicates are kept.
Criteria operator&&(Criteria a, const Criteria &b)
{
    a.terms_.insert(a.terms_.end(), b.terms_.begin(), b.terms_.end());
    return a;
}

namespace {

QString literal(const QString &text)
{
    QString out = text;
    out.replace(QChar('\''), QStringLiteral("''"));
    // Quotes inside are doubled and the whole is wrapped in single quotes: O'Brien becomes
    // 'O''Brien', which Reader::text reads back as O'Brien.
    return QChar('\'') + out + QChar('\'');
}

// A small reader of the textual form: names, 'texts' (quotes doubled inside),
// whole numbers and the symbols = ( ) , <>. Keywords ignore letter case.
class Reader {
public:
    explicit Reader(QStringView s) : s_(s) { }

    bool atEnd()
    {
        skipBlanks();
        return i_ >= s_.size();
    }
    qsizetype where() const { return i_; }

    bool symbol(QStringView sym)
    {
        skipBlanks();
        // This is a plain prefix test on the rest of the text, with nothing required after the
        // symbol.
        if (!s_.mid(i_).startsWith(sym))
            return false;
        i_ += sym.size();
        return true;
    }

    std::optional<QString> name()
    {
        skipBlanks();
        qsizetype j = i_;
        while (j < s_.size() && (s_[j].isLetterOrNumber() || s_[j] == u'_'))
            ++j;
        // isLetterOrNumber accepts letters of any alphabet. A run that starts with a digit is
        // refused, so a number is never taken for a field name.
        if (j == i_ || s_[i_].isDigit())
            return std::nullopt;
        const QString n = s_.mid(i_, j - i_).toString();
        i_ = j;
        return n;
    }

    bool keyword(QStringView word)
    {
        const qsizetype save = i_;
        const auto n = name();
        if (n && n->compare(word, Qt::CaseInsensitive) == 0)
            return true;
        // Restoring to the position before the blanks lets readTerm retry the same word as a field
        // name when it is not InStr or CInt.
        i_ = save;
        return false;
    }

    std::optional<QString> text()
    {
        skipBlanks();
        if (i_ >= s_.size() || s_[i_] != u'\'')
            return std::nullopt;
        QString out;
        for (qsizetype j = i_ + 1; j < s_.size(); ++j) {
            if (s_[j] != u'\'') {
                out += s_[j];
                continue;
            }
            // A doubled quote adds one quote and the loop skips its second half, while a lone
            // quote ends the text. For example, 'a''b' reads as a'b, with the cursor left after
            // the final quote.
            if (j + 1 < s_.size() && s_[j + 1] == u'\'') {
                out += u'\'';
                ++j;
                continue;
            }
            i_ = j + 1;
            return out;
        }
        return std::nullopt; // unterminated
    }

    std::optional<qint64> number()
    {
        skipBlanks();
        qsizetype j = i_;
        if (j < s_.size() && s_[j] == u'-')
            ++j;
        while (j < s_.size() && s_[j].isDigit())
            ++j;
        bool ok = false;
        // toLongLong refuses an empty run, a lone minus and a value beyond 64 bits, so each of
        // these gives nothing and the cursor stays after the blanks.
        const qint64 v = s_.mid(i_, j - i_).toLongLong(&ok);
        if (!ok)
            return std::nullopt;
        i_ = j;
        return v;
    }

private:
    void skipBlanks()
    {
        while (i_ < s_.size() && s_[i_].isSpace())
            ++i_;
    }
    QStringView s_;
    qsizetype i_ = 0;
};

std::optional<Criteria> readTerm(Reader &r)
{
    if (r.keyword(u"InStr")) {
        std::optional<QString> field, text;
        // r.number() == 0 compares an optional with zero, so a missing number, or any number other
        // than 0, refuses the part.
        if (r.symbol(u"(") && (field = r.name()) && r.symbol(u",") && (text = r.text()) && r.symbol(u")")
            && r.symbol(u"<>") && r.number() == 0)
            return Criteria::instr(*field, *text);
        return std::nullopt;
    }
    if (r.keyword(u"CInt")) {
        std::optional<QString> field, text;
        // Both sides must be CInt, a field name on the left and a quoted text on the right;
        // CInt(NFact) = 5 is refused.
        if (r.symbol(u"(") && (field = r.name()) && r.symbol(u")") && r.symbol(u"=") && r.keyword(u"CInt")
            && r.symbol(u"(") && (text = r.text()) && r.symbol(u")"))
            return Criteria::cintEq(*field, *text);
        return std::nullopt;
    }
    const auto field = r.name();
    if (!field || !r.symbol(u"="))
        return std::nullopt;
    // The value decides the kind: a quoted value makes a text comparison, and a bare whole number
    // makes a number comparison.
    if (const auto text = r.text())
        return Criteria::eq(*field, *text);
    if (const auto number = r.number())
        return Criteria::eq(*field, *number);
    return std::nullopt;
}

} // namespace

std::optional<Criteria> Criteria::parse(QStringView text, QString *error)
{
    Reader r(text);
    const auto fail = [&]() -> std::optional<Criteria> {
        // The position is the cursor plus one, wherever the reader stopped. In "Nombre = x", the
        // text and number reads both stop at x, at index 9, so the message says posición 10.
        if (error)
            *error = QStringLiteral("Criterio no válido en la posición %1: %2").arg(r.where() + 1).arg(text);
        return std::nullopt;
    };
    Criteria all;
    // At least one part is read before AND is looked for, so a successful parse never returns
    // empty criteria.
    do {
        const auto term = readTerm(r);
        if (!term)
            return fail();
        all = std::move(all) && *term;
    } while (r.keyword(u"AND"));
    // Text left after the last part, such as OR and what follows it, is refused.
    if (!r.atEnd())
        return fail();
    return all;
}

QString Criteria::text() const
{
    QStringList parts;
    for (const Term &t : terms_) {
        switch (t.kind) {
        case Kind::TextEq: parts << t.field + QStringLiteral(" = ") + literal(t.text); break;
        case Kind::NumEq: parts << t.field + QStringLiteral(" = ") + QString::number(t.number); break;
        case Kind::InStr: parts << QStringLiteral("InStr(%1,%2)<>0").arg(t.field, literal(t.text)); break;
        case Kind::CIntEq: parts << QStringLiteral("CInt(%1) = CInt(%2)").arg(t.field, literal(t.text)); break;
        }
    }
    // Empty criteria give an empty string, which parse refuses, since no part can be read from it.
    return parts.join(QStringLiteral(" AND "));
}
