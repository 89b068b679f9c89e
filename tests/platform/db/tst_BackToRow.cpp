/*
 * Checks that a BackToRow scope returns a record set to the row that was current when the scope
 * began, wherever the code inside moves it. Each case starts on a position, does one thing inside
 * the scope and names where the cursor must stand afterwards, as "position name".
 */
#include "DbFixture.h"
#include "platform/db/BackToRow.h"
#include "support/TestRegistry.h"

using testsupport::must;

namespace {

// "position name", or "-1" with no current row.
QString where(RecordSet &rs)
{
    if (rs.AbsolutePosition() < 0)
        return QStringLiteral("-1");
    return QString::number(rs.AbsolutePosition()) + ' ' + *rs.Field("Enfermedad");
}

} // namespace

class TestBackToRow : public QObject {
    Q_OBJECT
private slots:
    void backToTheRow_data()
    {
        QTest::addColumn<int>("start"); // -1: past the last row
        QTest::addColumn<QString>("inside"); // what the scope does
        QTest::addColumn<QString>("after");
        QTest::newRow("walk and find") << 2 << "walk"
                                       << "2 Catarro";
        // Deleting Asma moves Catarro from position 2 to 1, yet the scope still lands on it.
        QTest::newRow("row before it deleted") << 2 << "delete first"
                                               << "1 Catarro";
        QTest::newRow("row added") << 2 << "add"
                                   << "2 Catarro";
        // keepNewRow makes the scope leave the cursor on Eccema, where MoveLast put it.
        QTest::newRow("keep the new row") << 2 << "keep"
                                          << "4 Eccema";
        // With its own row deleted, the cursor ends on the next one, Dengue, now at position 2.
        QTest::newRow("its own row deleted") << 2 << "delete it"
                                             << "2 Dengue";
        // With no row to go back to, the cursor stays on Dengue at 3, where FindFirst left it.
        QTest::newRow("no current row") << -1 << "walk"
                                        << "3 Dengue";
    }
    void backToTheRow()
    {
        QFETCH(int, start);
        QFETCH(QString, inside);
        QFETCH(QString, after);
        DbFixture f;
        auto rs = f.open("TblEnfermedades");
        DbFixture::add(*rs, "Enfermedad", {"Asma", "Bronquitis", "Catarro", "Dengue", "Eccema"});
        if (start < 0) {
            rs->MoveLast();
            rs->MoveNext();
        } else {
            QVERIFY(rs->SetAbsolutePosition(start));
        }
        {
            BackToRow vuelta(*rs);
            // The saved row is the bookmark at construction, or 0 when there was no current row.
            QCOMPARE(vuelta.row(), start < 0 ? 0 : rs->Bookmark());
            rs->MoveFirst();
            if (inside == "walk") {
                while (rs->MoveNext()) { }
                QVERIFY(rs->FindFirst(Criteria::eq("Enfermedad", "Dengue")));
            } else if (inside == "delete first") {
                QVERIFY(rs->Delete());
            } else if (inside == "add") {
                DbFixture::add(*rs, "Enfermedad", {"Fiebre"});
            } else if (inside == "keep") {
                rs->MoveLast();
                vuelta.keepNewRow();
            } else if (inside == "delete it") {
                QVERIFY(rs->SetBookmark(vuelta.row()));
                QVERIFY(rs->Delete());
                rs->MoveNext();
            }
        }
        QCOMPARE(where(*rs), after);
    }
};

NUBROVEL_TEST(TestBackToRow)
#include "tst_BackToRow.moc"
