/*
 * Checks that spanishLess and spanishSortKey agree on one Spanish order. This is tested on fixed
 * pairs of known order, on every pair of two-character Latin-1 texts, and by sorting random texts
 * both ways. byKey and bySpanishLess turn each comparison into -1, 0 or 1, so one table checks
 * both functions and also checks that swapping the texts flips the sign.
 */
#include "platform/text/SpanishOrder.h"
#include "support/TestRegistry.h"

#include <QRandomGenerator>
#include <QtTest>
#include <algorithm>

namespace {

// -1, 0 or 1 as the sort keys of the two texts compare.
int byKey(const QString &a, const QString &b)
{
    const QByteArray ka = spanishSortKey(a), kb = spanishSortKey(b);
    // The QByteArray keys compare byte by byte.
    return ka < kb ? -1 : kb < ka ? 1 : 0;
}

int bySpanishLess(const QString &a, const QString &b)
{
    // A pair where neither text is less than the other counts as equal.
    return spanishLess(a, b) ? -1 : spanishLess(b, a) ? 1 : 0;
}

} // namespace

class TestSpanishOrder : public QObject {
    Q_OBJECT
private slots:
    void sortKeyOrdersPairs_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("order");
        // Letters decide before accents: "ácido" comes before "acidz" because o sorts before z,
        // whatever the accent.
        QTest::newRow("accent does not count") << "ácido"
                                               << "acidz" << -1;
        // When the letters tie, the unaccented text comes first. When that also ties, capitals
        // come before small letters.
        QTest::newRow("accent then exact text") << "acido"
                                                << "ácido" << -1;
        QTest::newRow("capital accent before small") << "Ácido"
                                                     << "ácido" << -1;
        QTest::newRow("letter case ignored") << "Nube"
                                             << "nz" << -1;
        QTest::newRow("capital before small on a tie") << "PÉREZ, Ana"
                                                       << "Pérez, Ana" << -1;
        QTest::newRow("ñ after n") << "nz"
                                   << "ña" << -1;
        QTest::newRow("ñ before o") << "Ñu"
                                    << "oa" << -1;
        QTest::newRow("Ñ as ñ") << "Ñandú"
                                << "ñandu" << -1;
        // ñ sorts after n followed by any character, even DEL (0x7f).
        QTest::newRow("ñ after n and DEL") << "n\x7f"
                                              "a"
                                           << "ña" << -1;
        QTest::newRow("prefix first") << "Pérez"
                                      << "Pérez Gómez" << -1;
        QTest::newRow("space before comma") << "Pérez Gómez, Ana"
                                            << "Pérez, Ana" << -1;
        QTest::newRow("empty first") << ""
                                     << "a" << -1;
        QTest::newRow("the same text") << "García"
                                       << "García" << 0;
        // A text holding one NUL character is not equal to empty text, and sorts after it.
        QTest::newRow("NUL character") << QString(QChar(0)) << "" << 1;
        QTest::newRow("ü and u") << "pingüino"
                                 << "pinguinos" << -1;
        QTest::newRow("beyond Latin-1 lower case") << "ΣΟΦΙΑ"
                                                   << "σοφια" << -1;
        QTest::newRow("dotted capital I") << QString(QChar(0x130)) << "i" << 1;
        // The test expects a character outside the Basic Multilingual Plane, held as a surrogate
        // pair, to sort before U+E000.
        QTest::newRow("surrogates before U+E000") << QString::fromUcs4(U"\U00010400") << QString(QChar(0xE000)) << -1;
        QTest::newRow("digits before letters") << "2012"
                                               << "a" << -1;
    }
    void sortKeyOrdersPairs()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, order);
        QCOMPARE(bySpanishLess(a, b), order);
        QCOMPARE(byKey(a, b), order);
        // Swapping the texts must flip the sign, so the key order is antisymmetric.
        QCOMPARE(byKey(b, a), -order);
    }

    // Every pair of two-character texts of Latin-1 (where keys take a shortcut), and
    // random texts of letters that fold, compare by key as spanishLess has them.
    void sortKeyAgreesWithSpanishLess()
    {
        QStringList latin1;
        // Each text is one Latin-1 character followed by 'a', or by 'b' when the character is 'a'.
        // That gives 256 texts and 65536 ordered pairs.
        for (char16_t c = 0; c < 0x100; ++c)
            latin1 << QString(QChar(c)) + QChar(c == u'a' ? u'b' : u'a');
        for (const QString &a : latin1) {
            for (const QString &b : latin1) {
                if (byKey(a, b) != bySpanishLess(a, b))
                    QFAIL(qPrintable(QString("%1 / %2").arg(a, b)));
            }
        }

        // The alphabet mixes case, accents, ñ, ü, ß, separators, DEL, dotted capital I, capital
        // sigma, U+E000 and a supplementary character. at() picks single UTF-16 units, so lone
        // halves of the surrogate pair appear in the texts too.
        const QString letras = QStringLiteral("aAáÁnNñÑoOüÜzZß ,.-\x7f") + QChar(0x130) + QChar(0x3A3) + QChar(0xE000)
                               + QString::fromUcs4(U"\U00010400");
        // The fixed seed makes every run draw the same texts.
        QRandomGenerator random(21);
        QStringList texts;
        for (int i = 0; i < 3000; ++i) {
            QString t;
            // bounded(7) gives lengths from 0 to 6, so empty texts are included.
            for (int n = random.bounded(7); n > 0; --n)
                t += letras.at(random.bounded(int(letras.size())));
            texts << t;
        }
        QStringList bySort = texts, byKeys = texts;
        // Both sorts are stable and start from the same order. Equal items therefore keep their
        // places, and the lists match only if both orders agree on every pair.
        std::stable_sort(bySort.begin(), bySort.end(), spanishLess);
        std::stable_sort(byKeys.begin(), byKeys.end(),
                         [](const QString &a, const QString &b) { return spanishSortKey(a) < spanishSortKey(b); });
        QCOMPARE(byKeys, bySort);
        // Adjacent keys are equal only for identical texts, so the key tells every two distinct
        // texts apart.
        for (int i = 1; i < byKeys.size(); ++i)
            QCOMPARE(spanishSortKey(byKeys[i - 1]) == spanishSortKey(byKeys[i]), byKeys[i - 1] == byKeys[i]);
    }
};

NUBROVEL_TEST(TestSpanishOrder)
#include "tst_SpanishOrder.moc"
