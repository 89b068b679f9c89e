// The checks of a database file (the whole-file check and the start's check of every
// page), and reads that fail while a database is open: on a small encrypted file with
// a long text (overflow pages) and free pages, 8 bytes are changed in each page in turn.
#include "DbFixture.h"
#include "platform/db/Collation.h"
#include "platform/db/Integridad.h"
#include "support/FallosDisco.h"
#include "support/TestRegistry.h"

#include <sqlite3.h>

#include <QFile>

using testsupport::must;

namespace {

constexpr int kPagina = 4096;

// A closed database of the main tables: patients Ana and Blas (a history of 20 kB,
// held on overflow pages), and free pages left by a deleted patient with a long
// history.
struct Archivo {
    DbFixture f;
    QStringList historiales;

    Archivo()
    {
        auto rs = f.open("TblPacientes");
        const QString largo = QStringLiteral("Dolor torácico al esfuerzo, sin irradiación. ").repeated(450);
        for (const auto &[nombre, historial] :
             {std::pair{QStringLiteral("Ana"), QStringLiteral("Revisión anual.")},
              std::pair{QStringLiteral("Blas"), largo}, std::pair{QStringLiteral("Carla"), largo}}) {
            must(rs->AddNew());
            must(rs->SetField("Nombre", nombre));
            must(rs->SetField("Historial", historial));
            must(rs->Update());
        }
        rs->MoveLast();
        must(rs->Delete());
        historiales = {QStringLiteral("Revisión anual."), largo};
        rs.reset();
        f.db.close();
    }

    int paginas() const { return int(QFileInfo(f.path).size() / kPagina); }

    // A copy of the file with 8 bytes changed in the middle of a page (1-based).
    QString danhada(int pagina) const
    {
        const QString copia = f.dir.filePath(QStringLiteral("danhada-%1.mdb").arg(pagina));
        QFile::remove(copia);
        QFile::copy(f.path, copia);
        QFile archivo(copia);
        archivo.open(QIODevice::ReadWrite);
        archivo.seek(qint64(pagina - 1) * kPagina + kPagina / 2);
        QByteArray bytes = archivo.read(8);
        for (char &b : bytes)
            b = char(b ^ 0x5a);
        archivo.seek(qint64(pagina - 1) * kPagina + kPagina / 2);
        archivo.write(bytes);
        return copia;
    }
};

// A read of the record set standing on Blas, whose history is `historial`: the status
// of the read, and, when it is OK, whether it gave what was written.
struct Lectura {
    const char *nombre;
    DbStatus (*leer)(RecordSet &rs, const QString &historial);
};

// The status of a read; a read that gave something else than `esperado` fails the test.
template <typename T>
DbStatus comprobada(const DbRead<T> &leido, const T &esperado)
{
    if (leido.ok() && !(*leido == esperado))
        QTest::qFail("una lectura sin fallo que no da lo escrito", __FILE__, __LINE__);
    return leido.status();
}

const Lectura kLecturas[] = {
    {"a field", [](RecordSet &rs, const QString &h) { return comprobada(rs.Field("Historial"), h); }},
    {"a whole row",
     [](RecordSet &rs, const QString &h) {
         const DbRead<RecordSet::Row> fila = rs.CurrentRow();
         return comprobada(fila.ok() ? DbRead<QString>(fila->field("Historial")) : fila.status(), h);
     }},
    {"a list",
     [](RecordSet &rs, const QString &h) {
         const auto filas = rs.ListAll({"Historial"});
         return comprobada(filas.ok() ? DbRead<QString>(filas->back().values.at(0)) : filas.status(), h);
     }},
    {"a list of the rows found",
     [](RecordSet &rs, const QString &h) {
         const auto filas = rs.List(Criteria::instr("Historial", "esfuerzo"), {"Historial"});
         return comprobada(filas.ok() ? DbRead<QString>(filas->at(0).values.at(0)) : filas.status(), h);
     }},
    {"the rows found read as bytes",
     [](RecordSet &rs, const QString &h) {
         QString hallado;
         const DbStatus leida = rs.ReadRows(
             Criteria::instr("Historial", "esfuerzo"), {"Historial"},
             [&](const RecordSet::ListedBytes &f) { hallado = QString::fromUtf8(f.value(0)); });
         return comprobada(leida.ok() ? DbRead<QString>(hallado) : leida, h);
     }},
    {"a sorted list read as bytes",
     [](RecordSet &rs, const QString &h) {
         QString ultimo;
         const DbStatus leida = rs.ReadSorted(
             schema::LineaPaciente(), nullptr, {"Historial"},
             [&](const RecordSet::ListedBytes &f) { ultimo = QString::fromUtf8(f.value(1)); });
         return comprobada(leida.ok() ? DbRead<QString>(ultimo) : leida, h);
     }},
    {"a count",
     [](RecordSet &rs, const QString &) { return comprobada(rs.Count(Criteria::instr("Historial", "esfuerzo")), 1); }},
    {"the next number",
     [](RecordSet &rs, const QString &) { return comprobada(rs.NextNumber("Registro", 9999999999), qint64(1)); }},
};

int contarLibres(const QString &ruta)
{
    DbStatus status;
    Database db = Database::open(ruta, kClavePrueba, status);
    sqlite3_stmt *s = nullptr;
    int libres = -1;
    if (sqlite3_prepare_v2(db.handle(), "PRAGMA freelist_count", -1, &s, nullptr) == SQLITE_OK
        && sqlite3_step(s) == SQLITE_ROW)
        libres = sqlite3_column_int(s, 0);
    sqlite3_finalize(s);
    return libres;
}

// The whole-file check of backups and restores, and the start's check of every page.
using Comprobacion = decltype(&ComprobarIntegridad);

const std::pair<const char *, Comprobacion> kComprobaciones[] = {{"whole file", ComprobarIntegridad},
                                                                 {"every page (start)", ComprobarPaginas}};

// A folding that folds nothing, to write index entries the program's folding disagrees with.
void sinPlegar(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    sqlite3_result_value(ctx, argv[0]);
}

} // namespace

class TestIntegridad : public QObject {
    Q_OBJECT
private slots:
    void everyDamagedPageIsFound_data()
    {
        QTest::addColumn<Comprobacion>("comprobar");
        for (const auto &[nombre, comprobar] : kComprobaciones)
            QTest::newRow(nombre) << comprobar;
    }

    // Every page is read and authenticated, pages of tables and indexes, overflow pages,
    // free pages and the last page: a change of 8 bytes anywhere is found. The first
    // page does not even open.
    void everyDamagedPageIsFound()
    {
        QFETCH(Comprobacion, comprobar);
        Archivo a;
        QVERIFY(contarLibres(a.f.path) > 0);
        QVERIFY(a.paginas() > 10);
        QStringList problemas{QStringLiteral("de antes")};
        QVERIFY2(comprobar(a.f.path, kClavePrueba, schema::tablasPrincipales(), &problemas, nullptr),
                 qPrintable(problemas.join('\n')));
        QCOMPARE(problemas, QStringList());

        for (int pagina = 1; pagina <= a.paginas(); ++pagina) {
            const QString copia = a.danhada(pagina);
            const DbStatus s = comprobar(copia, kClavePrueba, schema::tablasPrincipales(), &problemas, nullptr);
            QVERIFY2(!s, qPrintable(QStringLiteral("página %1").arg(pagina)));
            if (pagina == 1) {
                QCOMPARE(s.error, DbError::WrongPassword);
                continue;
            }
            QVERIFY2(s.error == DbError::Damaged,
                     qPrintable(QStringLiteral("página %1: %2").arg(pagina).arg(s.message)));
            QCOMPARE(s.message, "El archivo de la base de datos está dañado:\r" + copia);
            QVERIFY(!problemas.isEmpty());
        }
    }

    // The index checks run with the program's own folding: an index entry written under
    // another folding is found.
    void indexEntriesAreCheckedWithTheProgramsFolding()
    {
        Archivo a;
        {
            sqlite3 *db = nullptr;
            QVERIFY(sqlite3_open_v2(QFile::encodeName(a.f.path), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK);
            sqlite3_key(db, "prueba", 6);
            sqlite3_exec(db, "PRAGMA cipher_page_size = 4096", nullptr, nullptr, nullptr);
            collation::registerFunctions(db);
            sqlite3_create_function(db, collation::kFold, 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, sinPlegar,
                                    nullptr, nullptr);
            QCOMPARE(sqlite3_exec(db, "INSERT INTO TblPacientes (Nombre, Apellidos) VALUES ('ÁLVARO', 'PÉREZ')",
                                  nullptr, nullptr, nullptr),
                     SQLITE_OK);
            sqlite3_close(db);
        }
        QStringList problemas;
        const DbStatus s = ComprobarIntegridad(a.f.path, kClavePrueba, schema::tablasPrincipales(), &problemas);
        QCOMPARE(s.error, DbError::Damaged);
        QVERIFY2(problemas.join('\n').contains("IxPacientesNombre"), qPrintable(problemas.join('\n')));
    }

    void filesThatAreNotWholeDatabases_data()
    {
        QTest::addColumn<Comprobacion>("comprobar");
        QTest::addColumn<QString>("caso");
        QTest::addColumn<int>("error");
        for (const auto &[nombre, comprobar] : kComprobaciones) {
            QTest::addRow("%s: missing", nombre) << comprobar << "falta" << int(DbError::FileMissing);
            QTest::addRow("%s: cut in half", nombre) << comprobar << "mitad" << int(DbError::Damaged);
            QTest::addRow("%s: other password", nombre) << comprobar << "clave" << int(DbError::WrongPassword);
            QTest::addRow("%s: invoice tables", nombre) << comprobar << "tablas" << int(DbError::NotADatabase);
        }
    }
    void filesThatAreNotWholeDatabases()
    {
        QFETCH(Comprobacion, comprobar);
        QFETCH(QString, caso);
        QFETCH(int, error);
        Archivo a;
        QString clave = kClavePrueba;
        auto tablas = schema::tablasPrincipales();
        if (caso == "falta")
            QVERIFY(QFile::remove(a.f.path));
        else if (caso == "mitad")
            QVERIFY(QFile::resize(a.f.path, a.paginas() / 2 * kPagina));
        else if (caso == "clave")
            clave = "otra";
        else
            tablas = schema::tablasFacturas();
        QCOMPARE(int(comprobar(a.f.path, clave, tablas, nullptr, nullptr).error), error);
    }

    // The start's check in a thread of its own gives the same result, and a check still
    // running when its owner goes is stopped.
    void inTheBackground()
    {
        Archivo a;
        ComprobacionEnSegundoPlano buena;
        QVERIFY(buena.resultado());
        buena.empezar(a.f.path, kClavePrueba, schema::tablasPrincipales());
        QVERIFY(buena.empezada());
        QVERIFY(buena.resultado());
        QVERIFY(!buena.empezada());

        ComprobacionEnSegundoPlano mala;
        mala.empezar(a.danhada(a.paginas() / 2), kClavePrueba, schema::tablasPrincipales());
        QCOMPARE(mala.resultado().error, DbError::Damaged);
        {
            ComprobacionEnSegundoPlano abandonada;
            abandonada.empezar(a.f.path, kClavePrueba, schema::tablasPrincipales());
        }
    }

    // While a database is open, a read that fails is never taken for empty fields: for
    // each damaged page in turn, every read of a field, of a whole row and of a list
    // gives either what was written or its own failure (Damaged); the database keeps
    // the first failure and tells its handler once.
    void failedReadsAreReportedNeverEmpty()
    {
        Archivo a;
        const QStringList nombres{"Ana", "Blas"};
        int fallidas = 0;
        for (int pagina = 2; pagina <= a.paginas(); ++pagina) {
            DbStatus status;
            Database db = Database::open(a.danhada(pagina), kClavePrueba, status);
            if (!status)
                continue; // the damage is found on opening
            int avisos = 0;
            db.onReadFailure([&](const DbStatus &fallo) {
                ++avisos;
                QCOMPARE(fallo.error, DbError::Damaged);
            });
            auto rs = RecordSet::open(db, "TblPacientes", status);
            if (!status)
                continue;
            // A read either failed, saying so, or gave what was written.
            const auto comprobar = [&](const DbStatus &leido, bool comoSeEscribio, const QString &que) {
                if (leido.ok()) {
                    QVERIFY2(comoSeEscribio, qPrintable(QStringLiteral("página %1: %2").arg(pagina).arg(que)));
                    return;
                }
                ++fallidas;
                QCOMPARE(leido.error, DbError::Damaged);
                QCOMPARE(db.readFailure().error, DbError::Damaged);
            };
            for (int fila = 0; fila < a.historiales.size() && rs->SetAbsolutePosition(fila); ++fila) {
                const QString donde = QStringLiteral(" de la fila %1").arg(fila);
                const DbRead<QString> historial = rs->Field("Historial");
                comprobar(historial.status(), historial.ok() && *historial == a.historiales[fila],
                          "el historial" + donde);
                const DbRead<QString> nombre = rs->Field("Nombre");
                comprobar(nombre.status(), nombre.ok() && *nombre == nombres[fila], "el nombre" + donde);
                const DbRead<RecordSet::Row> entera = rs->CurrentRow();
                comprobar(entera.status(),
                          entera.ok() && entera->field("Historial") == a.historiales[fila]
                              && entera->field("nombre") == nombres[fila],
                          "la fila" + donde);
            }
            const auto lista = rs->ListAll({"Nombre", "Historial"});
            bool igual = lista.ok() && lista->size() == 2;
            for (int fila = 0; igual && fila < 2; ++fila)
                igual = lista->at(fila).values == QStringList{nombres[fila], a.historiales[fila]};
            comprobar(lista.status(), igual, "la lista");
            QVERIFY(avisos <= 1);
            QCOMPARE(avisos > 0, !db.readFailure().ok());
        }
        QVERIFY(fallidas >= 15); // the overflow pages of Blas's history at least
    }

    // A NUL character is never stored: read back it would mean a damaged page.
    void nulCharactersAreNotStored()
    {
        DbFixture f;
        auto rs = f.open("TblPacientes");
        must(rs->AddNew());
        must(rs->SetField("Nombre", QStringLiteral("An") + QChar(0) + QStringLiteral("a")));
        must(rs->Update());
        rs->MoveFirst();
        QCOMPARE(*rs->Field("Nombre"), QString("Ana"));
        QVERIFY(f.db.readFailure());
    }

    void everyReadCarriesItsFailure_data()
    {
        QTest::addColumn<int>("lectura");
        for (int i = 0; i < int(std::size(kLecturas)); ++i)
            QTest::newRow(kLecturas[i].nombre) << i;
    }

    // Every read that hands back data, made when the disk fails to read the file, hands
    // back its failure (Damaged, naming the file) instead of empty values; made again,
    // it reads what was written.
    void everyReadCarriesItsFailure()
    {
        QFETCH(int, lectura);
        const Lectura &l = kLecturas[lectura];
        Archivo a;
        testsupport::FallosDisco fallos;
        DbStatus s;
        Database db = Database::open(a.f.path, kClavePrueba, s);
        QVERIFY(s);
        auto rs = RecordSet::open(db, "TblPacientes", s);
        QVERIFY(s);
        must(rs->SetAbsolutePosition(1));
        fallos.fallarEn(1);
        const DbStatus fallida = l.leer(*rs, a.historiales[1]);
        fallos.parar();
        QVERIFY(fallos.fallado());
        QCOMPARE(fallida.error, DbError::Damaged);
        QVERIFY2(fallida.message.endsWith(a.f.path), qPrintable(fallida.message));
        QCOMPARE(l.leer(*rs, a.historiales[1]).error, DbError::None);
    }

    void transactionsAfterAFailedReadStoreNothing_data()
    {
        QTest::addColumn<bool>("disco");
        QTest::newRow("a page of zeros (damaged)") << false;
        QTest::newRow("a disk error (SQLite rolls back by itself)") << true;
    }

    // A transaction during which a read failed stores nothing, not even what was written
    // before the read; after a disk error SQLite has rolled the transaction back by
    // itself, and a write that follows is refused rather than stored alone.
    void transactionsAfterAFailedReadStoreNothing()
    {
        QFETCH(bool, disco);
        Archivo a;
        QString archivo = a.f.path;
        if (!disco) { // the last page of Blas's history that, damaged, still lets the file open
            for (int pagina = a.paginas(); pagina > 1 && archivo == a.f.path; --pagina) {
                const QString copia = a.danhada(pagina);
                DbStatus s;
                Database db = Database::open(copia, kClavePrueba, s);
                auto rs = s ? RecordSet::open(db, "TblPacientes", s) : nullptr;
                if (rs && rs->SetAbsolutePosition(1) && !rs->Field("Historial").ok())
                    archivo = copia;
            }
            QVERIFY(archivo != a.f.path);
        }
        testsupport::FallosDisco fallos;
        {
            DbStatus s;
            Database db = Database::open(archivo, kClavePrueba, s);
            QVERIFY(s);
            auto rs = RecordSet::open(db, "TblPacientes", s);
            Transaction t(db);
            must(rs->AddNew());
            must(rs->SetField("Nombre", "Nuevo"));
            must(rs->Update());
            must(rs->SetAbsolutePosition(1));
            fallos.fallarEn(disco ? 1 : 0);
            const DbRead<QString> historial = rs->Field("Historial");
            fallos.parar();
            QCOMPARE(historial.status().error, DbError::Damaged);
            if (disco) {
                must(rs->AddNew());
                must(rs->SetField("Nombre", "Otro"));
                QCOMPARE(rs->Update().error, DbError::WriteFailed);
            }
            const DbStatus guardado = t.commit();
            QVERIFY(!guardado);
            QCOMPARE(guardado.error, disco ? DbError::WriteFailed : DbError::Damaged);
        }
        DbStatus s;
        Database db = Database::open(archivo, kClavePrueba, s);
        auto rs = RecordSet::open(db, "TblPacientes", s);
        QCOMPARE(rs->RecordCount(), 2);
        QCOMPARE(*rs->Field("Nombre"), QString("Ana"));
    }
};

NUBROVEL_TEST(TestIntegridad)
#include "tst_Integridad.moc"
