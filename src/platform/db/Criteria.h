#pragma once
// Find criteria for record sets, built from typed parts whose values stay values:
//
//     Criteria::eq("Nombre", nombre) && Criteria::eq("Apellidos", apellidos)
//     Criteria::instr("Apellidos", texto)          // InStr(Apellidos,'texto')<>0
//     Criteria::cintEq("NFact", numero)            // CInt(NFact) = CInt('numero')
//     Criteria::eq("Id", 12)                       // Id = 12
//
// A record set turns them into SQL with bound parameters, so a name such as
// "O'Brien" or "Crohn's" is just a value. Comparison rules (collation.h): text
// equality and InStr ignore letter case in every alphabet; InStr of an empty text
// matches every non-empty field; CInt compares whole numbers (64-bit) and a field or
// text that is not a whole number never matches.
//
// text() writes criteria in their textual form ("Nombre = 'O''Brien' AND ...",
// quotes doubled inside a text) and parse() reads that form back: only the four
// kinds of part above, joined by AND. They serve tests and debugging; windows hand
// criteria to each other as Criteria values, and no code builds criteria by pasting
// typed text into such a string.
#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

class Criteria {
public:
    enum class Kind {
        TextEq, // Field = 'text'
        NumEq, // Field = number
        InStr, // InStr(Field,'text')<>0
        CIntEq, // CInt(Field) = CInt('text')
    };
    struct Term {
        Kind kind = Kind::TextEq;
        QString field;
        QString text; // TextEq, InStr, CIntEq
        qint64 number = 0; // NumEq
        bool operator==(const Term &) const = default;
    };

    Criteria() = default; // no part: a find with it finds nothing

    static Criteria eq(const QString &field, const QString &text);
    static Criteria eq(const QString &field, qint64 number);
    static Criteria instr(const QString &field, const QString &text);
    static Criteria cintEq(const QString &field, const QString &text);

    // Both criteria must hold.
    friend Criteria operator&&(Criteria a, const Criteria &b);

    // Reads the textual form; nothing when the text is not in it (the message, when
    // asked for, says where).
    static std::optional<Criteria> parse(QStringView text, QString *error = nullptr);
    // The textual form; parse(c.text()) gives c back.
    QString text() const;

    bool isEmpty() const { return terms_.empty(); }
    const std::vector<Term> &terms() const { return terms_; }
    bool operator==(const Criteria &) const = default;

private:
    explicit Criteria(Term t) : terms_{std::move(t)} { }
    std::vector<Term> terms_;
};
