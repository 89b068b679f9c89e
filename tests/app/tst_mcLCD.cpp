#include "core/mcLCD.h"
#include "platform/ui/PictureBox.h"
#include "support/TestRegistry.h"

#include <QtTest>
#include <set>

namespace {
// The columns and rows that hold a pixel of the drawing colour.
std::set<int> paintedColumns(const QImage &img, QRgb ink)
{
    std::set<int> cols;
    for (int x = 0; x < img.width(); ++x)
        for (int y = 0; y < img.height(); ++y)
            if (img.pixel(x, y) == ink)
                cols.insert(x);
    return cols;
}

std::set<int> span(int from, int to)
{
    std::set<int> s;
    for (int i = from; i <= to; ++i)
        s.insert(i);
    return s;
}
} // namespace

class TestMcLCD : public QObject {
    Q_OBJECT
private slots:
    void digitsAndColonsOfTheMainWindowClock()
    {
        PictureBox box;
        box.resize(152, 34);
        box.setBackColor(Qt::white);
        box.setForeColor(QColor(0, 0, 128));
        mcLCD reloj;
        reloj.NewLCD(&box);
        reloj.Caption("09:05:30");
        const QRgb ink = QColor(0, 0, 128).rgb();

        // Digits 16 × 28 starting at x = 2, 21, 56, 75, 110, 129; colons at x = 40
        // and 94 (their boxes 4 to 8 pixels further right). A "3" has no left
        // column, so its first painted column is one pixel in.
        std::set<int> expected;
        for (int x : {2, 21, 56, 75, 129})
            expected.merge(span(x, x + 15));
        expected.merge(span(111, 125));
        for (int c : {40, 94})
            expected.merge(span(c + 4, c + 8));
        QCOMPARE(paintedColumns(box.image(), ink), expected);
        QCOMPARE(*paintedColumns(box.image(), ink).rbegin(), 144);

        // Rows: from the top segment at y = 2 to the bottom one at y = 2 + 28.
        int top = 99, bottom = -1;
        for (int y = 0; y < 34; ++y)
            for (int x = 0; x < 152; ++x)
                if (box.image().pixel(x, y) == ink) {
                    top = qMin(top, y);
                    bottom = qMax(bottom, y);
                }
        QCOMPARE(top, 2);
        QCOMPARE(bottom, 30);
    }

    void segmentsAreBevelledBars()
    {
        PictureBox box;
        box.resize(40, 34);
        mcLCD reloj;
        reloj.NewLCD(&box);
        reloj.Caption("8");
        const QImage &img = box.image();
        const QRgb ink = QColor(Qt::black).rgb();
        auto row = [&](int y) {
            QString s;
            for (int x = 2; x < 18; ++x)
                s += img.pixel(x, y) == ink ? '#' : '.';
            return s;
        };
        // The top segment: lines of 14, 12 and 10 pixels, each stepping in by one;
        // the upper side columns start below it.
        QCOMPARE(row(2), QString(".##############."));
        QCOMPARE(row(3), QString("#.############.#"));
        QCOMPARE(row(4), QString("##.##########.##"));
        // The middle segment's centre line, between the side segments.
        QCOMPARE(row(16), QString("..############.."));
    }

    void captionEdgeCases()
    {
        PictureBox a, b;
        for (PictureBox *box : {&a, &b})
            box->resize(152, 34);
        mcLCD ra, rb;
        ra.NewLCD(&a);
        rb.NewLCD(&b);

        // Any other character is a 0 and takes a digit's room.
        ra.Caption("1 .x");
        rb.Caption("1000");
        QCOMPARE(a.image(), b.image());

        // Each caption starts again at the left edge.
        ra.Caption("12");
        ra.Caption("12");
        rb.Caption("12");
        QCOMPARE(a.image(), b.image());

        // An empty caption clears the box.
        ra.Caption("");
        QVERIFY(paintedColumns(a.image(), QColor(Qt::black).rgb()).empty());
    }

    void clockTexts_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("amPm");
        QTest::newRow("one-digit hour") << "9:05:30"
                                        << "09:05:30"
                                        << "";
        QTest::newRow("12-hour morning") << "9:05:30 a.m."
                                         << "09:05:30"
                                         << "AM";
        QTest::newRow("24-hour") << "21:05:30"
                                 << "21:05:30"
                                 << "";
        QTest::newRow("12-hour AM") << "10:15:00 a.m."
                                    << "10:15:00"
                                    << "AM";
        QTest::newRow("12-hour PM") << "10:15:00 p.m."
                                    << "10:15:00"
                                    << "PM";
        QTest::newRow("turn of the hour") << "10:00:00"
                                          << "10:00:00"
                                          << "";
    }

    void clockTexts()
    {
        QFETCH(QString, system);
        QFETCH(QString, caption);
        QFETCH(QString, amPm);
        QCOMPARE(HoraReloj(system), caption);
        QCOMPARE(AmPmReloj(system).value_or(QString()), amPm);
    }

    // The tick's time text follows the system's format, with seconds and no zone.
    void systemTimeText()
    {
        const QTime t(9, 5, 30);
        QCOMPARE(TextoHoraSistema(t, QLocale("es_ES")), QString("9:05:30"));
        QCOMPARE(TextoHoraSistema(t, QLocale("de_DE")), QString("09:05:30"));
        QCOMPARE(TextoHoraSistema(t, QLocale("en_US")), QString("9:05:30 AM"));
        QCOMPARE(TextoHoraSistema(QTime(21, 5, 30), QLocale("en_US")), QString("9:05:30 PM"));
    }
};

NUBROVEL_TEST(TestMcLCD)
#include "tst_mcLCD.moc"
