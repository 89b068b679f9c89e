// Backups and restores of damaged databases and on a failing disk: a damaged
// database never replaces a good backup, a damaged backup is never restored, an
// unfinished transaction is rolled back before a copy, and a disk failure at any step
// of a backup or a restore leaves whole files holding the old data or the new, with
// the user told.
#include "CopiasPrueba.h"
#include "core/BaseDatosDanada.h"
#include "platform/db/Collation.h"
#include "support/FallosDisco.h"
#include "support/TestRegistry.h"

#include <sqlite3.h>

using namespace copiasprueba;
using testsupport::baseDatosEntera;
using testsupport::FallosDisco;

namespace {

const QString kDanada = QStringLiteral("Base de datos dañada");

// What a database looks like after a program was killed while it stored rows: the
// file half written, with the journal of the transaction beside it. `filas` rows of
// long texts were being added to `tabla`, its column `columna` holding "Sin terminar".
void dejarTransaccionSinTerminar(const QString &archivo, const char *tabla, const char *columna, int filas)
{
    const QString trabajo = archivo + ".trabajo";
    QVERIFY(QFile::copy(archivo, trabajo));
    sqlite3 *db = nullptr;
    QCOMPARE(sqlite3_open_v2(QFile::encodeName(trabajo), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    const QByteArray clave = ClaveBaseDatosPredeterminada().toUtf8();
    sqlite3_key(db, clave.constData(), int(clave.size()));
    collation::registerFunctions(db);
    // A small cache: the pages changed are written into the file before the commit.
    QCOMPARE(
        sqlite3_exec(db, "PRAGMA cipher_page_size = 4096; PRAGMA cache_size = 10; BEGIN", nullptr, nullptr, nullptr),
        SQLITE_OK);
    const QByteArray sql = QByteArray("INSERT INTO ") + tabla + " (" + columna + ") VALUES ('Sin terminar "
                           + QByteArray("con un texto largo. ").repeated(200) + "')";
    for (int i = 0; i < filas; ++i)
        QCOMPARE(sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
    QVERIFY(QFileInfo(trabajo + "-journal").size() > 0);
    QFile::remove(archivo);
    QVERIFY(QFile::copy(trabajo, archivo));
    QVERIFY(QFile::copy(trabajo + "-journal", archivo + "-journal"));
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    QFile::remove(trabajo);
}

// What the user was told of a run on a failing disk: true when the operation was
// reported done (its success text, which the clean run, step 0, must show); otherwise
// at least one message must have said what failed. (A failing step that SQLite gets
// over by itself, such as the sync of an emptied journal when a database closes, lets
// the operation succeed.)
bool hechoSegunLosAvisos(TempApp &t, const QString &exito, int paso)
{
    const QStringList mensajes = testsupport::Mensajes(t.dialogs());
    const bool hecho = mensajes.join('\n').contains(exito);
    if (paso == 0 && !hecho)
        testsupport::failTest(QStringLiteral("sin fallos no se ha hecho: ") + mensajes.join('\n'));
    else if (!hecho && mensajes.isEmpty())
        testsupport::failTest(QStringLiteral("paso %1: ningún aviso").arg(paso));
    return hecho;
}

// The fixture of the runs on a failing disk: a program whose manual backup holds
// patient Ana, with patient Blas added after it (no invoices, so that a backup takes
// fewer steps), and its files as they were, put back before each run.
struct ConCopiaSinFacturas {
    TempApp t;
    QTemporaryDir destino;
    QByteArray copiaAnterior;
    std::unique_ptr<testsupport::ArchivosGuardados> inicio;

    ConCopiaSinFacturas()
    {
        t.abrirBaseDatos();
        agregarPaciente(app(), "Ana");
        copiaManual(t, destino.path());
        agregarPaciente(app(), "Blas");
        CerrarBaseDatos(app());
        t.clock().avanzar(86400);
        copiaAnterior = bytesDe(copia());
        inicio = std::make_unique<testsupport::ArchivosGuardados>(
            QStringList{ArchivoBaseDatos(app()), copia(), CopiaAntesDeRestaurar(app())});
    }
    AppState &app() { return t.app(); }
    QString copia() const { return destino.filePath("DbfNubrovel_03_2012.nbk"); }

    // The files as they were, nothing on record, the database open, the dialogs taking
    // whatever comes.
    void deNuevo()
    {
        testsupport::VolverAEmpezar(t, *inicio);
        t.ini("BackUp", "FBkUp", "Ninguna");
        t.ini("BackUp", "FResBkUp", "Ninguna");
    }
};

} // namespace

class TestCopiasDanadas : public QObject {
    Q_OBJECT
private slots:
    void damagedDatabaseKeepsThePreviousBackup_data()
    {
        QTest::addColumn<QString>("copia");
        QTest::newRow("manual") << "manual";
        QTest::newRow("automatic") << "automática";
        QTest::newRow("automatic after a failed read") << "tras una lectura fallida";
    }

    // A backup of a damaged main database (a page of it changed where nothing but the
    // whole-file check reads) is refused on its temporary copy: both previous backups
    // stay byte for byte, nothing is recorded, and the message says the database is
    // damaged. After a read that failed during the run, the automatic backup is not
    // even tried.
    void damagedDatabaseKeepsThePreviousBackup()
    {
        QFETCH(QString, copia);
        ConCopia c;
        TempApp &t = c.t;
        AppState &app = c.app();
        danharHistorialLargo(t, "Carmen");
        const QByteArray antes = bytesDe(c.copia());
        const QByteArray antesMes = bytesDe(c.copiaMes());
        const QString fecha = app.LeerIni("BackUp", "FBkUp", "");
        t.clock().avanzar(86400);

        ResultadoCopia r;
        if (copia == "manual") {
            t.dialogs().expectFolder(c.destino.path()).expectMessage(kDanada);
            r = GenerarCopia(app);
            conexionAbiertaEnPrimerRegistro(app);
        } else {
            if (copia == "tras una lectura fallida") {
                app.RsPacientes->MoveLast();
                QCOMPARE(app.RsPacientes->Field("Historial").status().error, DbError::Damaged);
                QCOMPARE(app.LecturaFallida.error, DbError::Damaged);
            }
            t.dialogs().expectMessage(kDanada);
            r = CopiaAutomatica(app, c.destino.path());
        }
        QCOMPARE(r.estado, ResultadoCopia::Fallida);
        const QString texto = t.dialogs().last().text;
        QVERIFY2(texto.contains("La base de datos está dañada: alguna de sus partes no se puede leer o ha cambiado:\r"
                                + ArchivoBaseDatos(app)),
                 qPrintable(texto));
        QVERIFY(texto.contains("La copia de seguridad anterior se conserva sin cambios."));
        QVERIFY(texto.endsWith(ConsejoBaseDatosDanada()));
        QCOMPARE(texto.contains("Durante esta sesión no se ha podido leer"), copia == "tras una lectura fallida");
        QCOMPARE(bytesDe(c.copia()), antes);
        QCOMPARE(bytesDe(c.copiaMes()), antesMes);
        QCOMPARE(archivos(c.destino.path()), (QStringList{"DbfActividad_2012_03.nbk", "DbfNubrovel_03_2012.nbk"}));
        QCOMPARE(app.LeerIni("BackUp", "FBkUp", ""), fecha);
    }

    // A damaged backup is refused before the restore question: nothing changes.
    void damagedBackupIsRefusedBeforeTheQuestion()
    {
        ConCopia c;
        testsupport::danharPagina(c.copia(), testsupport::paginas(c.copia()) / 2);
        c.t.dialogs().expectOpenFile(kAbrir, c.copia()).expectMessage(kRechazo);
        QCOMPARE(RestaurarCopia(c.app()).estado, ResultadoCopia::Rechazada);
        QCOMPARE(c.t.dialogs().last().text,
                 "El archivo está dañado: alguna de sus partes no se puede leer o ha cambiado:\r" + c.copia());
        QCOMPARE(pacientes(c.app()), (QStringList{"Ana", "Blas"}));
        QCOMPARE(archivos(c.app().RutaApp + "BackUp"), QStringList());
        QCOMPARE(c.app().LeerIni("BackUp", "FResBkUp", "Ninguna"), QString("Ninguna"));
    }

    // A month's invoice database left with an unfinished transaction is backed up with
    // that transaction rolled back: the backup and the file hold what was stored.
    void monthlyFileWithAnUnfinishedTransaction()
    {
        TempApp t;
        t.abrirBaseDatos();
        const QString mes = arranque::ArchivoFacturasDelMes(t.app());
        agregarFacturas(t, mes, {"Factura 1"});
        dejarTransaccionSinTerminar(mes, "TblDatos", "NomFact", 40);

        QTemporaryDir destino;
        copiaManual(t, destino.path());
        QCOMPARE(facturas(destino.filePath("DbfActividad_2012_03.nbk")), QStringList{"Factura 1"});
        QVERIFY(!QFileInfo::exists(mes + "-journal"));
        QCOMPARE(facturas(mes), QStringList{"Factura 1"});
    }

    // A database replaced by a restore is first rid of a transaction left unfinished
    // beside it: the safety copy holds what was stored, and no journal is left to be
    // rolled back into the file restored.
    void restoreRollsBackAnUnfinishedTransactionFirst()
    {
        ConCopia c;
        AppState &app = c.app();
        QVERIFY(CerrarBaseDatos(app));
        dejarTransaccionSinTerminar(ArchivoBaseDatos(app), "TblPacientes", "Nombre", 40);
        QVERIFY(restaurar(c.t, c.copia()).hecha());
        QVERIFY(!app.BdPrincipal.isOpen()); // as it was found
        QVERIFY(!QFileInfo::exists(ArchivoBaseDatos(app) + "-journal"));
        QCOMPARE(pacientes(ArchivoBaseDatos(app)), QStringList{"Ana"});
        QCOMPARE(pacientes(CopiaAntesDeRestaurar(app)), (QStringList{"Ana", "Blas"}));
        QVERIFY(!QFileInfo::exists(CopiaAntesDeRestaurar(app) + "-journal"));
    }

    // A disk failure at each step of a manual backup in turn: the main database stays
    // whole with its patients, the backup is the previous one byte for byte or a whole
    // new one (and recorded only then), no temporary file is left, and the user is told
    // of a backup that was not made.
    void everyDiskFailureInABackup()
    {
        ConCopiaSinFacturas c;
        AppState &app = c.app();
        testsupport::EnCadaPaso([&](FallosDisco &disco, int paso) {
            c.deNuevo();
            c.t.dialogs().expectFolder(c.destino.path());

            disco.fallarEn(paso);
            const ResultadoCopia r = GenerarCopia(app);
            disco.parar();

            const bool hecho = hechoSegunLosAvisos(c.t, "ha creado correctamente.", paso);
            QVERIFY(!hecho || r.hecha());
            CerrarBaseDatos(app);
            QVERIFY(baseDatosEntera(ArchivoBaseDatos(app)));
            QCOMPARE(pacientes(ArchivoBaseDatos(app)), (QStringList{"Ana", "Blas"}));
            const bool nueva = bytesDe(c.copia()) != c.copiaAnterior;
            QVERIFY(nueva || !hecho);
            if (nueva) {
                QVERIFY(baseDatosEntera(c.copia()));
                QCOMPARE(pacientes(c.copia()), (QStringList{"Ana", "Blas"}));
            }
            QCOMPARE(app.LeerIni("BackUp", "FBkUp", "") != "Ninguna", nueva);
            QCOMPARE(archivos(c.destino.path()), QStringList{"DbfNubrovel_03_2012.nbk"});
        });
    }

    // A disk failure at each step of a main database restore in turn: the database is
    // whole and holds the old patients or the backup's, the backup's only when the
    // restore was done and recorded, and the user is told of a restore not done.
    void everyDiskFailureInARestore()
    {
        ConCopiaSinFacturas c;
        AppState &app = c.app();
        testsupport::EnCadaPaso([&](FallosDisco &disco, int paso) {
            c.deNuevo();
            c.t.dialogs().expectOpenFile(kAbrir, c.copia()).expectQuestion(kPregunta, true);

            disco.fallarEn(paso);
            const ResultadoCopia r = RestaurarCopia(app);
            disco.parar();

            QCOMPARE(hechoSegunLosAvisos(c.t, "ha restaurado correctamente.", paso), r.hecha());
            CerrarBaseDatos(app);
            QVERIFY(baseDatosEntera(ArchivoBaseDatos(app)));
            const QStringList ahora = pacientes(ArchivoBaseDatos(app));
            QVERIFY2(ahora == QStringList({"Ana", "Blas"}) || ahora == QStringList{"Ana"}, qPrintable(ahora.join(',')));
            QCOMPARE(ahora == QStringList{"Ana"}, r.hecha());
            QCOMPARE(app.LeerIni("BackUp", "FResBkUp", "") != "Ninguna", r.hecha());
        });
    }
};

NUBROVEL_TEST(TestCopiasDanadas)
#include "tst_CopiasDanadas.moc"
