#include "DbFixture.h"
#include "platform/db/Collation.h"
#include "platform/db/CopiaBaseDatos.h"
#include "support/TestRegistry.h"

#include <sqlite3.h>

#include <QProcess>
#include <QRandomGenerator>

namespace {

// The kinds of file make can leave at a path; Nothing leaves the path absent and Folder makes a
// directory there.
enum class Make { Nothing, Ours, Empty, Text, PlainSqlite, WholePages, Folder };

// A failing QVERIFY here records the failure and returns from make only, so the calling test goes
// on with whatever file exists.
void make(Make what, const QString &path)
{
    QFile f(path);
    switch (what) {
    case Make::Nothing: return;
    case Make::Ours: {
        DbStatus s;
        Database::create(path, kClavePrueba, schema::tablasPrincipales(), s);
        QVERIFY(s);
        return;
    }
    case Make::Empty: QVERIFY(f.open(QIODevice::WriteOnly)); return;
    case Make::Text:
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Esto no es una base de datos.\n");
        return;
    case Make::WholePages: {
        QVERIFY(f.open(QIODevice::WriteOnly));
        // 8192 random bytes are two whole pages at the 4096-byte page size the indices helper
        // sets.
        QByteArray bytes(8192, '\0');
        for (char &c : bytes)
            c = char(QRandomGenerator::global()->bounded(256));
        f.write(bytes);
        return;
    }
    // An unencrypted SQLite file with a table named like one of ours, which must still be refused
    // as NotADatabase.
    case Make::PlainSqlite: {
        sqlite3 *db = nullptr;
        sqlite3_open(QFile::encodeName(path).constData(), &db);
        sqlite3_exec(db, "CREATE TABLE TblAgenda(FCita TEXT)", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        return;
    }
    case Make::Folder: QVERIFY(QDir().mkpath(path)); return;
    }
}

// Starts the NUBROVEL_HOLD_DATABASE program on the file and returns its first output line,
// trimmed, or "no answer" if it does not start or writes nothing within 10 seconds. The child
// keeps running until its input is closed.
QString hold(QProcess &child, const QString &path)
{
    child.start(NUBROVEL_HOLD_DATABASE, {path, kClavePrueba});
    if (!child.waitForStarted() || !child.waitForReadyRead(10000))
        return "no answer";
    return QString::fromLatin1(child.readLine()).trimmed();
}

// Runs one statement on the open connection and returns column 0 of its first row as text. The
// result is empty when the statement does not prepare or gives no row.
QString pragma(const Database &db, const char *sql)
{
    sqlite3_stmt *s = nullptr;
    QString out;
    if (sqlite3_prepare_v2(db.handle(), sql, -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
        out = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, 0)));
    sqlite3_finalize(s);
    return out;
}

} // namespace

class TestDatabase : public QObject {
    Q_OBJECT
private slots:
    void openFailures_data()
    {
        QTest::addColumn<int>("what");
        QTest::addColumn<QString>("password");
        QTest::addColumn<DbError>("expected");
        QTest::newRow("ours") << int(Make::Ours) << kClavePrueba << DbError::None;
        QTest::newRow("missing") << int(Make::Nothing) << kClavePrueba << DbError::FileMissing;
        QTest::newRow("folder") << int(Make::Folder) << kClavePrueba << DbError::FileMissing;
        QTest::newRow("wrong password") << int(Make::Ours) << "mopetra" << DbError::WrongPassword;
        QTest::newRow("empty password") << int(Make::Ours) << "" << DbError::WrongPassword;
        QTest::newRow("empty file") << int(Make::Empty) << kClavePrueba << DbError::NotADatabase;
        QTest::newRow("text file") << int(Make::Text) << kClavePrueba << DbError::NotADatabase;
        QTest::newRow("plain sqlite file") << int(Make::PlainSqlite) << kClavePrueba << DbError::NotADatabase;
        // Random whole pages cannot be told from one of ours under another password.
        QTest::newRow("random pages") << int(Make::WholePages) << kClavePrueba << DbError::WrongPassword;
    }

    void openFailures()
    {
        QFETCH(int, what);
        QFETCH(QString, password);
        QFETCH(DbError, expected);
        QTemporaryDir dir;
        const QString path = dir.filePath("DbfNubrovel.mdb");
        // The row stores the kind as an int, so it is cast back to Make here.
        make(Make(what), path);
        // before stays empty when nothing can be read at the path, as for the missing file or the
        // folder.
        QByteArray before;
        if (QFile f(path); f.open(QIODevice::ReadOnly))
            before = f.readAll();

        DbStatus status;
        Database db = Database::open(path, password, status);
        QCOMPARE(status.error, expected);
        QCOMPARE(db.isOpen(), expected == DbError::None);
        if (expected == DbError::None)
            return;
        QVERIFY(status.message.contains("DbfNubrovel.mdb"));
        // The empty-password row is exempt, because every string contains the empty string.
        QVERIFY(!status.message.contains(password) || password.isEmpty());
        QVERIFY(!status.message.contains(kClavePrueba));
        // Compares the file's bytes with the snapshot, so a refused open must not have written to
        // the file.
        if (QFile f(path); f.open(QIODevice::ReadOnly))
            QCOMPARE(f.readAll(), before); // a refused file is left as it was
    }

    void secondOpenSharesTheConnection()
    {
        DbFixture f;
        auto rs = f.open("TblAgenda");
        DbStatus status;
        // The path passes through a folder that does not exist yet, so it fails even though ".."
        // would cancel it out. Once sub exists, the same path must reach the already open file and
        // share its handle.
        Database again = Database::open(f.dir.filePath("./sub/../prueba.mdb"), kClavePrueba, status);
        QVERIFY(!status); // no such folder: the path must lead to the file
        QVERIFY(QDir(f.dir.path()).mkdir("sub"));
        again = Database::open(f.dir.filePath("sub/../prueba.mdb"), kClavePrueba, status);
        QVERIFY(status);
        QCOMPARE(again.handle(), f.db.handle());
        // An open with a wrong password is refused even while the file is already open with the
        // right one.
        QCOMPARE(Database::open(f.path, "otra", status).isOpen(), false);
        QCOMPARE(status.error, DbError::WrongPassword);

        // close returns false while other holders remain; only the last holder's close returns
        // true.
        QVERIFY(!f.db.close()); // still held by `again` and the record set
        DbFixture::add(*rs, "FCita", {"15/03/2012"});
        rs.reset();
        QVERIFY(again.close());
        // After the last close no rollback journal is left beside the file.
        QVERIFY(!QFileInfo::exists(f.path + "-journal"));
        again = Database::open(f.path, kClavePrueba, status);
        QVERIFY(status);
    }

    void heldByAnotherProcess()
    {
        DbFixture f;
        QProcess child;
        // While the fixture holds the file, the child reports InUse as its number. After the
        // fixture closes, the child reports "0" and holds the file, so this process gets InUse
        // until the child finishes.
        QCOMPARE(hold(child, f.path), QString::number(int(DbError::InUse)));
        child.closeWriteChannel();
        QVERIFY(child.waitForFinished());

        QVERIFY(f.db.close());
        QCOMPARE(hold(child, f.path), QString("0"));
        DbStatus status;
        QVERIFY(!Database::open(f.path, kClavePrueba, status).isOpen());
        QCOMPARE(status.error, DbError::InUse);
        child.closeWriteChannel();
        QVERIFY(child.waitForFinished());
        QVERIFY(Database::open(f.path, kClavePrueba, status).isOpen());
    }

    void fileIsHeldAndWrittenSafely()
    {
        DbFixture f;
        // The connection uses a delete-mode journal, FULL synchronous writes (2) and exclusive
        // locking.
        QCOMPARE(pragma(f.db, "PRAGMA journal_mode"), QString("delete"));
        QCOMPARE(pragma(f.db, "PRAGMA synchronous"), QString("2"));
        QCOMPARE(pragma(f.db, "PRAGMA locking_mode"), QString("exclusive"));
    }

    // A file whose folded-key indexes were built under other folding rules has them
    // rebuilt when it is opened, so finds by name do not miss its rows.
    void foldingIndexesFollowTheRules()
    {
        DbFixture f;
        // A new file stores collation::version() as its user_version.
        QCOMPARE(pragma(f.db, "PRAGMA user_version"), QString::number(collation::version()));
        auto rs = f.open("TblPacientes");
        DbFixture::add(*rs, "Nombre", {"Ángel"});
        const Criteria angel = Criteria::eq("Nombre", "ÁNGEL");
        QVERIFY(rs->FindFirst(angel));

        // An identity function replaces kFold on this connection. REINDEX rebuilds the indexes
        // with it, so the find for "ÁNGEL" now misses "Ángel". Reopening must rebuild them with
        // the program's folding and store the version again.
        const auto otherRules = [](sqlite3_context *c, int, sqlite3_value **v) { sqlite3_result_value(c, v[0]); };
        sqlite3 *h = f.db.handle();
        QCOMPARE(sqlite3_create_function(h, collation::kFold, 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                         otherRules, nullptr, nullptr),
                 SQLITE_OK);
        QCOMPARE(sqlite3_exec(h, "REINDEX; PRAGMA user_version=1;", nullptr, nullptr, nullptr), SQLITE_OK);
        QVERIFY(!rs->FindFirst(angel));

        rs.reset();
        QVERIFY(f.db.close());
        DbStatus status;
        f.db = Database::open(f.path, kClavePrueba, status);
        QVERIFY(status);
        QCOMPARE(pragma(f.db, "PRAGMA user_version"), QString::number(collation::version()));
        QVERIFY(f.open("TblPacientes")->FindFirst(angel));
    }

    // A file made before the sorted lists' indexes (the doctor's own, a backup) passes
    // the whole-file check and gets them when it is opened; with them and with rows,
    // its checked copy (a backup, a restore) passes, the check working out every
    // nub_orden key of the indexes again. It still passes an older program's opening
    // and check, which know nothing of nub_orden: the schema reads, the tables have
    // their columns and the stored version asks for no rebuild.
    void sortedListIndexesOnOlderFiles()
    {
        const QStringList nuevos{"IxPacientesOrden", "IxAgendaOrden", "IxEnfermedadesOrden", "IxVademecumOrden"};
        // Opens the file read-only with the test password and page size. It returns the Ix%Orden
        // index names, the TblPacientes column names, user_version, the quick_check result and the
        // surnames in _Id order. leer appends each row's chosen column followed by a space.
        const auto indices = [](const QString &path) {
            sqlite3 *h = nullptr;
            sqlite3_open_v2(QFile::encodeName(path).constData(), &h, SQLITE_OPEN_READONLY, nullptr);
            sqlite3_key(h, kClavePrueba.toUtf8().constData(), int(kClavePrueba.toUtf8().size()));
            sqlite3_exec(h, "PRAGMA cipher_page_size = 4096", nullptr, nullptr, nullptr);
            QString columnas, version, comprobacion, apellidos;
            sqlite3_stmt *s = nullptr;
            const auto leer = [&](const char *sql, QString &out, int columna = 0) {
                sqlite3_prepare_v2(h, sql, -1, &s, nullptr);
                while (sqlite3_step(s) == SQLITE_ROW)
                    out += QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, columna))) + ' ';
                sqlite3_finalize(s);
            };
            QString todos;
            leer("SELECT name FROM sqlite_master WHERE type = 'index' AND name LIKE 'Ix%Orden'", todos);
            // Column 1 of table_info is the column name.
            leer("PRAGMA table_info(TblPacientes)", columnas, 1);
            leer("PRAGMA user_version", version);
            leer("PRAGMA quick_check", comprobacion);
            leer("SELECT Apellidos FROM TblPacientes ORDER BY _Id", apellidos);
            sqlite3_close(h);
            return std::tuple{todos.split(' ', Qt::SkipEmptyParts), columnas.split(' ', Qt::SkipEmptyParts),
                              version.trimmed(), comprobacion.trimmed(), apellidos.trimmed()};
        };

        DbFixture f;
        auto rs = f.open("TblPacientes");
        DbFixture::add(*rs, "Apellidos", {"Pérez", "Álvarez", "Núñez", "NUÑEZ"});
        rs.reset();
        testsupport::anadirFila(*f.open("TblAgenda"), {{"FCita", "14/03/2012"}, {"Paciente", "Ñandú, Zoe"}});
        testsupport::anadirFila(*f.open("TblVademecum"), {{"Medicamento", "Ácido acetilsalicílico"}});
        testsupport::anadirFila(*f.open("TblEnfermedades"), {{"Enfermedad", "Úlcera"}});
        // Dropping the four indexes makes the file look like one made before them.
        for (const QString &ix : nuevos)
            QCOMPARE(sqlite3_exec(f.db.handle(), ("DROP INDEX \"" + ix + "\"").toUtf8(), nullptr, nullptr, nullptr),
                     SQLITE_OK);
        QVERIFY(f.db.close());
        // Before any reopening, the file has none of the Ix%Orden indexes.
        QVERIFY(std::get<0>(indices(f.path)).isEmpty());

        // The check passes on the file without the indexes, and opening adds them. CopiarBaseDatos
        // gives an empty string on success, after checking the copy.
        QVERIFY(ComprobarIntegridad(f.path, kClavePrueba, schema::tablasPrincipales()));
        DbStatus status;
        f.db = Database::open(f.path, kClavePrueba, status);
        QVERIFY(status);
        QVERIFY(f.db.close());
        QCOMPARE(CopiarBaseDatos(f.path, f.dir.filePath("copia.nbk"), kClavePrueba, schema::tablasPrincipales(),
                                 QStringLiteral("una copia")),
                 QString());

        // The file is read as an older program would read it: the indexes are back, the columns
        // match the schema, the version is current and quick_check says "ok".
        const auto [ahora, columnas, version, comprobacion, apellidos] = indices(f.path);
        QStringList esperados = nuevos;
        QStringList encontrados = ahora;
        esperados.sort();
        encontrados.sort();
        QCOMPARE(encontrados, esperados);
        QCOMPARE(columnas, schema::TblPacientes().columns());
        QCOMPARE(version, QString::number(collation::version()));
        QCOMPARE(comprobacion, QString("ok"));
        // The surnames come back unchanged and in insertion order, so the rebuild touched no rows.
        QCOMPARE(apellidos, QString("Pérez Álvarez Núñez NUÑEZ"));
    }

    void createRefusesAnExistingFile()
    {
        DbFixture f;
        QVERIFY(f.db.close());
        // Snapshot of the closed file, compared after the refused create.
        const QByteArray before = [&] {
            QFile file(f.path);
            file.open(QIODevice::ReadOnly);
            return file.readAll();
        }();
        DbStatus status;
        // create on an existing file fails with WriteFailed even with another table set, and
        // leaves the file's bytes as they were.
        QVERIFY(!Database::create(f.path, kClavePrueba, schema::tablasFacturas(), status).isOpen());
        QCOMPARE(status.error, DbError::WriteFailed);
        QFile file(f.path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
    }
};

NUBROVEL_TEST(TestDatabase)
#include "tst_Database.moc"
