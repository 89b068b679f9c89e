/*
 * Exercises a database record set through table-driven cases and a few larger scenarios. Each case
 * gets a freshly filled five-row Catalogue and runs a lambda that moves, finds, edits or deletes.
 * The lambda renders the outcome as one string through state, read and status, and that string is
 * compared with the case's expected text. The other slots cover an empty table, Spanish-ordered
 * lists read straight from an index, row id order across a reopen, two record sets on one table,
 * transaction rollback, a rejected insert, invoice ids as row ids, and the rules for the next
 * record number.
 */
#include "DbFixture.h"
#include "platform/db/Collation.h"
#include "platform/text/SpanishOrder.h"
#include "support/EscrituraRechazada.h"
#include "support/TestRegistry.h"

#include <sqlite3.h>

#include <algorithm>
#include <functional>

using testsupport::must;

namespace {

// Five diseases in two groups: A at positions 0, 2, 4 and B at 1, 3.
struct Catalogue : DbFixture {
    // A default member initializer runs after the DbFixture base is built and before the
    // constructor body, so rs already exists when the body fills the table.
    std::unique_ptr<RecordSet> rs = open("TblEnfermedades");
    Catalogue()
    {
        const QStringList names{"Asma", "Bronquitis", "Catarro", "Dengue", "Eccema"};
        // The five inserts go into one transaction that is committed before the record set is
        // moved.
        Transaction t(db);
        for (int i = 0; i < names.size(); ++i) {
            must(rs->AddNew());
            must(rs->SetField("Enfermedad", names[i]));
            must(rs->SetField("Diagnostico", i % 2 ? "B" : "A"));
            must(rs->Update());
        }
        must(t.commit());
        // Every case starts on row 0, which is what "opens on the first row" expects as "0 Asma".
        rs->MoveFirst();
    }
};

const Criteria grupoA = Criteria::eq("Diagnostico", "A");
// The rows hold an upper-case "B", so the cases using grupoB only pass if criteria comparison
// ignores case.
const Criteria grupoB = Criteria::eq("Diagnostico", "b");

QString status(const DbStatus &s)
{
    // Indexed by int(s.error), so the entries must follow the order of the DbError enumerators,
    // with "ok" first.
    static const char *const names[] = {"ok",          "FileMissing", "WrongPassword",   "NotADatabase", "InUse",
                                        "ReadOnly",    "Closed",      "NoCurrentRecord", "OutOfRange",   "UnknownField",
                                        "BadCriteria", "NotEditing",  "WriteFailed",     "Damaged"};
    return QString::fromLatin1(names[int(s.error)]);
}

// A read as text: its value, or its failure in brackets.
template <typename T>
QString read(const DbRead<T> &r)
{
    // A failed read converts to false and carries the status that is shown in brackets, e.g.
    // "[BadCriteria]".
    if (!r)
        return '[' + status(r.status()) + ']';
    // Chosen at compile time: text is returned as is, numbers are formatted, and any other type is
    // taken as a row container and shown by its size, e.g. "0 rows".
    if constexpr (std::is_same_v<T, QString>)
        return *r;
    else if constexpr (std::is_arithmetic_v<T>)
        return QString::number(*r);
    else
        return QString::number(r->size()) + " rows";
}

// "position name", with " nomatch" after a failed find, "eof"/"bof" where they hold.
QString state(RecordSet &rs)
{
    // Reads -1 whenever there is no current row: at eof, at bof, or right after a delete.
    QString s = QString::number(rs.AbsolutePosition());
    // With no current row Field fails, so only the position is shown, e.g. "-1 eof".
    if (const DbRead<QString> name = rs.Field("Enfermedad"); name && !name->isEmpty())
        s += ' ' + *name;
    if (rs.NoMatch())
        s += " nomatch";
    if (rs.Eof())
        s += " eof";
    if (rs.Bof())
        s += " bof";
    return s;
}

// One behaviour: name becomes the QTest data row name, run gets the Catalogue's record set, and
// expected is compared as UTF-8 text.
struct Case {
    const char *name;
    std::function<QString(RecordSet &)> run;
    const char *expected;
};

const Case cases[] = {
    {"opens on the first row", [](RecordSet &rs) { return state(rs); }, "0 Asma"},
    {"move last",
     [](RecordSet &rs) {
         rs.MoveLast();
         return state(rs);
     },
     "4 Eccema"},
    {"move next past the last",
     [](RecordSet &rs) {
         rs.MoveLast();
         rs.MoveNext();
         return state(rs);
     },
     "-1 eof"},
    {"move previous before the first",
     [](RecordSet &rs) {
         rs.MovePrevious();
         return state(rs);
     },
     "-1 bof"},
    {"move next after eof stays",
     [](RecordSet &rs) {
         rs.MoveLast();
         rs.MoveNext();
         // MoveNext at eof returns false, and QString::number(false) gives the leading "0" of "0
         // -1 eof".
         const bool moved = rs.MoveNext();
         return QString::number(moved) + ' ' + state(rs);
     },
     "0 -1 eof"},
    {"find first and next",
     [](RecordSet &rs) {
         rs.FindFirst(grupoA);
         // FindFirst lands on Asma at 0, and FindNext searches after the current row, so it
         // reaches Catarro at 2.
         rs.FindNext(grupoA);
         return state(rs);
     },
     "2 Catarro"},
    {"failed find next stays on the last found",
     [](RecordSet &rs) {
         rs.FindFirst(grupoA);
         // The loop ends when no A row follows Eccema; the failed find keeps Eccema current and
         // sets NoMatch.
         while (rs.FindNext(grupoA)) { }
         return state(rs);
     },
     "4 Eccema nomatch"},
    {"find last and previous, case ignored",
     [](RecordSet &rs) {
         // "b" still finds Dengue at 3. The first FindPrevious then reaches Bronquitis at 1, and
         // the second finds nothing before it, so the row stays at 1 with nomatch.
         rs.FindLast(grupoB);
         const QString last = state(rs);
         rs.FindPrevious(grupoB);
         rs.FindPrevious(grupoB);
         return last + " | " + state(rs);
     },
     "3 Dengue | 1 Bronquitis nomatch"},
    {"failed find first leaves the row",
     [](RecordSet &rs) {
         must(rs.SetAbsolutePosition(3));
         rs.FindFirst(Criteria::eq("Enfermedad", "Zika"));
         return state(rs);
     },
     "3 Dengue nomatch"},
    {"a successful find clears no match",
     [](RecordSet &rs) {
         rs.FindFirst(Criteria::eq("Enfermedad", "Zika"));
         rs.FindFirst(grupoB);
         return state(rs);
     },
     "1 Bronquitis"},
    {"count matches without moving, and the place of a row among them",
     [](RecordSet &rs) {
         must(rs.SetAbsolutePosition(2));
         // Catarro's bookmark, taken at position 2 and used below as the limit for counting.
         const qint64 catarro = rs.Bookmark();
         must(rs.SetAbsolutePosition(1));
         // Count(grupoA) is 3 (rows 0, 2, 4). With Catarro's bookmark it counts matches up to and
         // including that row: A gives 2 (Asma, Catarro) and B gives 1 (Bronquitis). A field the
         // table lacks yields BadCriteria, and the trailing state shows that nothing moved.
         return read(rs.Count(grupoA)) + ' ' + read(rs.Count(grupoA, catarro)) + ' ' + read(rs.Count(grupoB, catarro))
                + ' ' + read(rs.Count(Criteria::eq("Enfermedad", "Zika"))) + ' '
                + read(rs.Count(Criteria::eq("Nombre", "Ana"))) + ' ' + state(rs);
     },
     "3 2 1 0 [BadCriteria] 1 Bronquitis"},
    {"list the matches in table order with their row ids, without moving",
     [](RecordSet &rs) {
         must(rs.SetAbsolutePosition(3));
         QStringList lines;
         // Catarro and Eccema match "C", the latter only by a lower-case c. Their ids 3 and 5 are
         // insertion order counted from 1, and values come in the order the fields were asked for.
         for (const auto &row : *rs.List(Criteria::instr("Enfermedad", "C"), {"Diagnostico", "Enfermedad"}))
             lines << QString::number(row.id) + ':' + row.values.join('/');
         return lines.join(' ') + " | " + state(rs);
     },
     "3:A/Catarro 5:A/Eccema | 3 Dengue"},
    {"list every row, or none; a field the table does not have fails",
     [](RecordSet &rs) {
         QStringList names;
         for (const auto &row : *rs.ListAll({"Enfermedad"}))
             names << row.values.value(0);
         // A List with no match succeeds with zero rows. An unknown field to list gives
         // UnknownField, an unknown field in the criteria gives BadCriteria, and the patients'
         // line asked of this table gives UnknownField.
         return names.join(' ') + " | " + read(rs.List(Criteria::eq("Enfermedad", "Zika"), {})) + ' '
                + read(rs.ListAll({"Nombre"})) + ' ' + read(rs.List(Criteria::eq("Nombre", "Ana"), {"Enfermedad"}))
                + ' ' + read(rs.SortedLines(schema::LineaPaciente()));
     },
     "Asma Bronquitis Catarro Dengue Eccema | 0 rows [UnknownField] [BadCriteria] [UnknownField]"},
    {"find next from bof starts at the first",
     [](RecordSet &rs) {
         rs.MovePrevious();
         // From bof there is no current row to search after, so FindNext starts at the first row.
         rs.FindNext(grupoA);
         return state(rs);
     },
     "0 Asma"},
    {"find previous from eof starts at the last",
     [](RecordSet &rs) {
         rs.MoveLast();
         rs.MoveNext();
         // From eof, FindPrevious starts at the last row, Eccema.
         rs.FindPrevious(grupoA);
         return state(rs);
     },
     "4 Eccema"},
    {"set position out of range",
     [](RecordSet &rs) {
         must(rs.SetAbsolutePosition(2));
         // Valid positions are 0 to 4, so 5 and -1 both fail, and each failure leaves row 2
         // current.
         const QString above = status(rs.SetAbsolutePosition(5));
         const QString below = status(rs.SetAbsolutePosition(-1));
         return above + ", " + below + ", " + state(rs);
     },
     "OutOfRange, OutOfRange, 2 Catarro"},
    {"delete leaves no current row",
     [](RecordSet &rs) {
         must(rs.SetAbsolutePosition(2));
         const QString s = status(rs.Delete());
         // After a delete there are 4 rows and no current row: position -1, Bookmark 0, and
         // neither eof nor bof is set.
         return s + ' ' + QString::number(rs.RecordCount()) + ' ' + state(rs) + ' ' + QString::number(rs.Bookmark());
     },
     "ok 4 -1 0"},
    {"move next after delete goes to the following row",
     [](RecordSet &rs) {
         must(rs.SetAbsolutePosition(2));
         must(rs.Delete());
         // The deleted row's place is remembered, so MoveNext reaches Dengue, which now sits at
         // position 2.
         rs.MoveNext();
         return state(rs);
     },
     "2 Dengue"},
    {"move previous after delete goes to the row before",
     [](RecordSet &rs) {
         must(rs.SetAbsolutePosition(2));
         must(rs.Delete());
         rs.MovePrevious();
         return state(rs);
     },
     "1 Bronquitis"},
    {"find next after delete searches after it",
     [](RecordSet &rs) {
         must(rs.SetAbsolutePosition(2));
         must(rs.Delete());
         // The search starts after the deleted row and reaches the next A row, Eccema, now at
         // position 3.
         rs.FindNext(grupoA);
         return state(rs);
     },
     "3 Eccema"},
    {"delete of the last row then move next",
     [](RecordSet &rs) {
         rs.MoveLast();
         must(rs.Delete());
         // Deleting the last row does not set Eof; only the following MoveNext reaches eof.
         const QString eof = rs.Eof() ? "eof" : "not eof";
         rs.MoveNext();
         return eof + " | " + state(rs);
     },
     "not eof | -1 eof"},
    {"delete twice fails the second time",
     [](RecordSet &rs) {
         must(rs.Delete());
         // The first delete removed Asma and left no current row, so the second has nothing to
         // delete.
         return status(rs.Delete());
     },
     "NoCurrentRecord"},
    {"add new goes last, current row stays",
     [](RecordSet &rs) {
         must(rs.SetAbsolutePosition(1));
         must(rs.AddNew());
         must(rs.SetField("Enfermedad", "Fiebre"));
         // Update stores the new row last (id 6) without moving off Bronquitis; LastModified then
         // gives the bookmark that reaches it at position 5.
         must(rs.Update());
         const QString before = state(rs);
         must(rs.SetBookmark(rs.LastModified()));
         return before + " | " + state(rs) + ' ' + QString::number(rs.RecordCount());
     },
     "1 Bronquitis | 5 Fiebre 6"},
    {"add new from eof stays at eof",
     [](RecordSet &rs) {
         rs.MoveLast();
         rs.MoveNext();
         must(rs.AddNew());
         // An Update with no fields set still stores a row, yet the record set stays at eof.
         must(rs.Update());
         return state(rs);
     },
     "-1 eof"},
    {"field while adding is the new value",
     [](RecordSet &rs) {
         must(rs.AddNew());
         must(rs.SetField("Enfermedad", "Gripe"));
         // Field names match regardless of case. While adding, Field reads the pending values, and
         // an unset field reads as empty, hence "Gripe ." with nothing between the space and the
         // dot.
         return *rs.Field("enfermedad") + ' ' + *rs.Field("Diagnostico") + '.';
     },
     "Gripe ."},
    {"cancel update of a new row",
     [](RecordSet &rs) {
         must(rs.AddNew());
         must(rs.SetField("Enfermedad", "Gripe"));
         // The pending row is dropped: the count stays 5 and Asma stays current.
         rs.CancelUpdate();
         return QString::number(rs.RecordCount()) + ' ' + state(rs);
     },
     "5 0 Asma"},
    {"edit and update",
     [](RecordSet &rs) {
         must(rs.SetAbsolutePosition(3));
         must(rs.Edit());
         must(rs.SetField("Diagnostico", "C"));
         const QString s = status(rs.Update());
         // LastModified is the edited row's id, 4, one more than its 0-based position 3.
         return s + ' ' + state(rs) + ' ' + *rs.Field("Diagnostico") + ' ' + QString::number(rs.LastModified());
     },
     "ok 3 Dengue C 4"},
    {"moving drops an edit",
     [](RecordSet &rs) {
         must(rs.Edit());
         must(rs.SetField("Enfermedad", "Otra"));
         rs.MoveNext();
         rs.MovePrevious();
         // Moving away discarded the pending edit, so Update has nothing to store and Asma keeps
         // its name.
         const QString s = status(rs.Update());
         return state(rs) + ' ' + s;
     },
     "0 Asma NotEditing"},
    {"set field without edit", [](RecordSet &rs) { return status(rs.SetField("Enfermedad", "x")); }, "NotEditing"},
    {"set unknown field",
     [](RecordSet &rs) {
         must(rs.Edit());
         // The record set is editing, so the only failure left is the field name that
         // TblEnfermedades lacks.
         return status(rs.SetField("Nombre", "x"));
     },
     "UnknownField"},
    {"edit without current row",
     [](RecordSet &rs) {
         // From row 0 this reaches bof, leaving no current row to edit.
         rs.MovePrevious();
         return status(rs.Edit());
     },
     "NoCurrentRecord"},
    {"bookmark round trip",
     [](RecordSet &rs) {
         must(rs.SetAbsolutePosition(3));
         const qint64 b = rs.Bookmark();
         rs.MoveFirst();
         const QString s = status(rs.SetBookmark(b));
         return s + ' ' + state(rs);
     },
     "ok 3 Dengue"},
    {"bookmark of a deleted row",
     [](RecordSet &rs) {
         const qint64 b = rs.Bookmark();
         must(rs.Delete());
         rs.MoveLast();
         // Asma's bookmark no longer leads to a row. The failed SetBookmark leaves Eccema current,
         // now at position 3 after the delete.
         const QString s = status(rs.SetBookmark(b));
         return s + ' ' + state(rs);
     },
     "NoCurrentRecord 3 Eccema"},
};

} // namespace

class TestRecordSet : public QObject {
    Q_OBJECT
private slots:
    void behaviours_data()
    {
        QTest::addColumn<int>("index");
        // One data row per case, named by the case and carrying its index into cases.
        for (int i = 0; i < int(std::size(cases)); ++i)
            QTest::newRow(cases[i].name) << i;
    }

    void behaviours()
    {
        QFETCH(int, index);
        // A new Catalogue per row, so no case sees another's moves or writes.
        Catalogue c;
        QCOMPARE(cases[index].run(*c.rs), QString::fromUtf8(cases[index].expected));
    }

    void emptyTable()
    {
        DbFixture f;
        auto rs = f.open("TblAgenda");
        // An empty table is at eof and bof together.
        QVERIFY(rs->Eof() && rs->Bof());
        QCOMPARE(rs->RecordCount(), 0);
        QCOMPARE(rs->AbsolutePosition(), -1);
        QVERIFY(!rs->MoveFirst() && !rs->MoveLast() && !rs->MoveNext() && !rs->MovePrevious());
        QVERIFY(!rs->FindFirst(Criteria::eq("FCita", "15/03/2012")) && rs->NoMatch());
        QCOMPARE(rs->Edit().error, DbError::NoCurrentRecord);
        QCOMPARE(rs->Delete().error, DbError::NoCurrentRecord);
        QCOMPARE(rs->Field("Paciente").status().error, DbError::NoCurrentRecord);
        QCOMPARE(rs->CurrentRow().status().error, DbError::NoCurrentRecord);
    }

    // Sorted lists come from the schema's index on their lines in the order a sorted
    // list gives them (Spanish order, the same text in table order), SQLite sorting
    // nothing; with criteria and with fields besides the line.
    void listsInSpanishOrderFromTheIndex()
    {
        DbFixture f;
        auto pacientes = f.open("TblPacientes");
        // Includes a duplicate ("Pérez", "Ana"), case and accent variants, ñ, an empty surname,
        // and a surname that itself holds a comma.
        const QList<std::pair<QString, QString>> nombres{
            {"Pérez", "Ana"}, {"Pérez Gómez", "Ana"}, {"PÉREZ", "Ana"},    {"Nuñez", "Luis"},  {"Núñez", "Eva"},
            {"Nuno", "Eva"},  {"Pérez", "Ana"},       {"", "Sin"},         {"Oñate", "Íñigo"}, {"pérez", "ana"},
            {"Ñandú", "Zoe"}, {"Pérez, Ana", ""},     {"Álvarez", "Ángel"}};
        std::vector<std::pair<QString, qint64>> esperadas; // in table order, then sorted as a SortedList
        for (const auto &[apellidos, nombre] : nombres)
            esperadas.push_back({apellidos + ", " + nombre,
                                 testsupport::anadirFila(*pacientes, {{"Apellidos", apellidos}, {"Nombre", nombre}})});
        // stable_sort keeps rows with equal text, such as the two "Pérez, Ana", in their insertion
        // order.
        std::stable_sort(esperadas.begin(), esperadas.end(),
                         [](const auto &a, const auto &b) { return spanishLess(a.first, b.first); });
        QStringList conIds;
        for (const auto &[linea, id] : esperadas)
            conIds << linea + '#' + QString::number(id);

        const auto lineas = [](const ListLines &l) {
            QStringList out;
            for (qsizetype i = 0; i < l.size(); ++i)
                out << l.text(i) + '#' + QString::number(l.id(i));
            return out;
        };
        QCOMPARE(lineas(*pacientes->SortedLines(schema::LineaPaciente())), conIds);
        const Criteria conEnie = Criteria::instr("Apellidos", "ñ");
        // Ñandú matches "ñ" despite its capital Ñ, and Nuno has no ñ. The ids are insertion
        // positions counted from 1.
        QCOMPARE(lineas(*pacientes->SortedLines(schema::LineaPaciente(), conEnie)),
                 (QStringList{"Núñez, Eva#5", "Nuñez, Luis#4", "Ñandú, Zoe#11", "Oñate, Íñigo#9"}));

        // Fields besides the line come after it.
        QStringList conNombre;
        QVERIFY(
            pacientes->ReadSorted(schema::LineaPaciente(), &conEnie, {"Nombre"}, [&](const RecordSet::ListedBytes &r) {
                conNombre << QString::fromUtf8(r.value(0)) + '#' + QString::number(r.id()) + '/'
                                 + QString::fromUtf8(r.value(1));
            }));
        QCOMPARE(conNombre,
                 (QStringList{"Núñez, Eva#5/Eva", "Nuñez, Luis#4/Luis", "Ñandú, Zoe#11/Zoe", "Oñate, Íñigo#9/Íñigo"}));

        // No statement of the connection that lists in that order ever sorted.
        int listados = 0;
        // Walks every statement the connection still holds prepared.
        for (sqlite3_stmt *s = sqlite3_next_stmt(f.db.handle(), nullptr); s; s = sqlite3_next_stmt(f.db.handle(), s)) {
            // Only statements whose SQL names the collation are the sorted listings being checked.
            if (QByteArray(sqlite3_sql(s)).contains(collation::kOrden)) {
                ++listados;
                // SQLITE_STMTSTATUS_SORT counts sort steps; 0 means rows came in index order. The
                // final 0 asks not to reset the counter.
                QCOMPARE(sqlite3_stmt_status(s, SQLITE_STMTSTATUS_SORT, 0), 0);
            }
        }
        // Demanding exactly three keeps the check from passing by finding no listing statement at
        // all.
        QCOMPARE(listados, 3);
    }

    // The row id order is insertion order and survives reopening; a deleted last row's
    // id is never given again, so a new row still goes last.
    void addNewOrderAcrossReopen()
    {
        Catalogue c;
        c.rs->MoveLast();
        // Eccema, with id 5, is deleted, so the rows added next must not reuse that id.
        QVERIFY(c.rs->Delete());
        DbFixture::add(*c.rs, "Enfermedad", {"Zoster", "Angina"});
        c.rs.reset();
        QVERIFY(c.db.close());
        DbStatus status;
        // A fresh connection, so the order read below comes from stored row ids rather than from
        // any in-memory state.
        c.db = Database::open(c.path, kClavePrueba, status);
        QVERIFY(status);
        c.rs = c.open("TblEnfermedades");
        QStringList order;
        for (bool ok = c.rs->MoveFirst(); ok; ok = c.rs->MoveNext())
            order << *c.rs->Field("Enfermedad");
        QCOMPARE(order, (QStringList{"Asma", "Bronquitis", "Catarro", "Dengue", "Zoster", "Angina"}));
        // The loop ended on a failed MoveNext past the last row, so no row is current.
        QCOMPARE(c.rs->AbsolutePosition(), -1);
    }

    void recordSetsOfOneTableSeeEachOther()
    {
        Catalogue c;
        auto other = c.open("TblEnfermedades");
        QVERIFY(other->SetAbsolutePosition(2));

        // An insert through c.rs shows in the other record set's count, and its current row stays
        // Catarro.
        DbFixture::add(*c.rs, "Enfermedad", {"Fiebre"});
        QCOMPARE(other->RecordCount(), 6);
        QCOMPARE(state(*other), QString("2 Catarro"));

        QVERIFY(c.rs->SetAbsolutePosition(0)); // a row before the other's current one goes
        QVERIFY(c.rs->Delete());
        // Removing a row before the other's current row shifts that row's position from 2 to 1.
        QCOMPARE(state(*other), QString("1 Catarro"));

        QVERIFY(c.rs->SetAbsolutePosition(1)); // the other's current row goes
        QVERIFY(c.rs->Edit());
        QVERIFY(c.rs->SetField("Diagnostico", "Z"));
        QVERIFY(c.rs->Update());
        // The other record set reads the committed edit of its current row.
        QCOMPARE(*other->Field("Diagnostico"), QString("Z"));
        QVERIFY(c.rs->Delete());
        QCOMPARE(other->AbsolutePosition(), -1);
        other->MoveNext();
        // The other record set remembers where its deleted row was, so MoveNext reaches Dengue,
        // now at 1.
        QCOMPARE(state(*other), QString("1 Dengue"));
        QVERIFY(other->FindFirst(Criteria::eq("Enfermedad", "Fiebre")));
        // Rows left: Bronquitis, Dengue, Eccema, Fiebre, so Fiebre sits at 3.
        QCOMPARE(other->AbsolutePosition(), 3);
    }

    void transactionRollsBackEverything()
    {
        Catalogue c;
        {
            Transaction t(c.db);
            QVERIFY(t.status());
            DbFixture::add(*c.rs, "Enfermedad", {"Fiebre"});
            c.rs->MoveFirst();
            QVERIFY(c.rs->Delete());
            // 5 + 1 added - 1 deleted, seen inside the transaction.
            QCOMPARE(c.rs->RecordCount(), 5);
        } // no commit
        QCOMPARE(c.rs->RecordCount(), 5);
        // LastModified still names the rolled-back row, which no longer exists.
        QCOMPARE(c.rs->SetBookmark(c.rs->LastModified()).error, DbError::NoCurrentRecord);
        QCOMPARE(state(*c.rs), QString("0 Asma")); // the deleted row came back and is current again

        {
            Transaction t(c.db);
            DbFixture::add(*c.rs, "Enfermedad", {"Fiebre"});
            QVERIFY(t.commit());
        }
        QCOMPARE(c.rs->RecordCount(), 6);
        QVERIFY(c.rs->SetBookmark(c.rs->LastModified()));
    }

    void failedUpdateLeavesTheRecordSetUsable()
    {
        Catalogue c;
        // Rejects only inserts into this table, which is why the Edit and Update below succeed.
        testsupport::EscrituraRechazada lleno(c.db, "TblEnfermedades", {testsupport::Escritura::Insert});
        QVERIFY(c.rs->SetAbsolutePosition(1));
        QVERIFY(c.rs->AddNew());
        QVERIFY(c.rs->SetField("Enfermedad", "Fiebre"));
        const DbStatus s = c.rs->Update();
        QCOMPARE(s.error, DbError::WriteFailed);
        QVERIFY(s.message.contains("disco lleno"));
        QCOMPARE(c.rs->editMode(), RecordSet::EditMode::AddNew); // the caller may retry or cancel
        QCOMPARE(*c.rs->Field("Enfermedad"), QString("Fiebre"));
        // Dropping the failed new row returns to Bronquitis with the count unchanged.
        c.rs->CancelUpdate();
        QCOMPARE(c.rs->RecordCount(), 5);
        QCOMPARE(state(*c.rs), QString("1 Bronquitis"));
        QVERIFY(c.rs->Edit());
        QVERIFY(c.rs->SetField("Diagnostico", "Z"));
        QVERIFY(c.rs->Update());
        QVERIFY(c.rs->FindFirst(Criteria::eq("Diagnostico", "Z")));
    }

    void invoiceIdIsTheRowId()
    {
        // Built with the invoice tables rather than the default schema.
        DbFixture f(schema::tablasFacturas());
        auto rs = f.open("TblDatos");
        DbFixture::add(*rs, "NFact", {"00000001", "00000002"});
        rs->MoveLast();
        // Id reads as the row id as text: the second row added has id 2.
        QCOMPARE(*rs->Field("Id"), QString("2"));
        QCOMPARE(*rs->Field("NFact"), QString("00000002"));
        QVERIFY(rs->Edit());
        // Id cannot be written even while editing, since the row id is not an editable field.
        QCOMPARE(rs->SetField("Id", "7").error, DbError::UnknownField);
        // Criteria take an integer as well as text.
        QVERIFY(rs->FindFirst(Criteria::eq("Id", 1)));
        QCOMPARE(*rs->Field("NFact"), QString("00000001"));
    }

    // Record numbers: the last row's plus one; else the highest plus one; else the
    // lowest that no row has. Only plain digits from 1 to the maximum count.
    void nextNumber_data()
    {
        QTest::addColumn<QStringList>("registros");
        QTest::addColumn<qint64>("siguiente");
        QTest::newRow("empty table") << QStringList() << qint64(1);
        // The last value is empty, so the highest, 5, is used: 6.
        QTest::newRow("last empty") << QStringList({"5", ""}) << qint64(6);
        QTest::newRow("last plus one") << QStringList({"3", "41"}) << qint64(42);
        // The last row wins over the highest: 41 + 1 = 42.
        QTest::newRow("last, not highest") << QStringList({"100", "41"}) << qint64(42);
        // Surrounding whitespace and leading zeros are accepted: " 0041\t" reads as 41.
        QTest::newRow("blanks and zeros") << QStringList({"7", " 0041\t"}) << qint64(42);
        // A no-break space counts as whitespace.
        QTest::newRow("no-break space") << QStringList({"7", QChar(0xA0) + QString("41")}) << qint64(42);
        // The last value "x" is unreadable, so the highest readable value, 12, is used: 13.
        QTest::newRow("last unreadable") << QStringList({"7", "12", "x"}) << qint64(13);
        // Rejected values: a sign, a decimal point, zero, an 11-digit value, one beyond 64 bits,
        // and a non-ASCII digit. With none readable, the lowest free number is 1.
        QTest::newRow("nothing readable") << QStringList(
            {"x", "+5", "-3", "4.0", "0", "000", "12345678901", "99999999999999999999", QString(QChar(0x0661))})
                                          << qint64(1);
        // Eleven characters, yet the value is 9, which is within the maximum, so the result is 10.
        QTest::newRow("leading zeros beyond ten digits") << QStringList({"00000000009", "x"}) << qint64(10);
        // Both the last and the highest values are the maximum, so adding one would exceed it;
        // among 1, 2 and 4 the lowest free number is 3.
        QTest::newRow("highest at the limit") << QStringList({"1", "2", "4", "9999999999", "9999999999"}) << qint64(3);
        // Here too the highest is the maximum; with 1, 2 and 3 taken, 4 is the lowest free number.
        QTest::newRow("every low number taken") << QStringList({"2", "1", "3", "9999999999"}) << qint64(4);
    }
    void nextNumber()
    {
        QFETCH(QStringList, registros);
        QFETCH(qint64, siguiente);
        DbFixture f;
        auto rs = f.open("TblPacientes");
        DbFixture::add(*rs, "Registro", registros);
        rs->MoveFirst();
        // The maximum here is ten digits of 9.
        QCOMPARE(*rs->NextNumber("Registro", 9999999999), siguiente);
        QCOMPARE(rs->AbsolutePosition(), registros.isEmpty() ? -1 : 0); // nothing moved
        QCOMPARE(rs->NextNumber("NoExiste", 9999999999).status().error, DbError::UnknownField);
    }
};

NUBROVEL_TEST(TestRecordSet)
#include "tst_RecordSet.moc"
