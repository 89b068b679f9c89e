// A start on a damaged main database, through the real start-up window: every page
// of the database is checked during the loading steps, and a damaged one stops the start
// with the newest backups named and a restore offered; restored, the start goes on to
// a working main window; refused, the program ends with every file as it was.
#include "CopiasPrueba.h"
#include "InicioPrueba.h"
#include "core/BaseDatosDanada.h"
#include "support/TestRegistry.h"

#include <sqlite3.h>

using namespace copiasprueba;

namespace {

// The page of the main database that is damaged.
enum class Pagina { Primera, Tabla, Indice, HistorialLargo, Libre, Ultima };

int numero(sqlite3 *db, const char *sql)
{
    sqlite3_stmt *s = nullptr;
    int n = 0;
    if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
        n = sqlite3_column_int(s, 0);
    sqlite3_finalize(s);
    if (n <= 0)
        qFatal("%s: nada", sql);
    return n;
}

// A program with patient Ana in the automatic backup in "BackUp" and, in its main
// database, Blas and three patients with long histories, each on pages of its own at the
// end of the file: Carmen's, Diego's and Elena's; Diego has been deleted, so his pages
// are free pages. One page is damaged, 8 bytes changed; the database is closed.
struct Danado {
    TempApp t;
    QString copia;
    QByteArray danada;

    explicit Danado(Pagina pagina = Pagina::HistorialLargo)
    {
        AppState &app = t.app();
        t.abrirBaseDatos();
        agregarPaciente(app, "Ana");
        QDir().mkpath(t.ruta("BackUp"));
        const ResultadoCopia r = CopiaAutomatica(app, t.ruta("BackUp"));
        copia = r.archivo;
        if (!r.hecha())
            qFatal("No se ha hecho la copia");
        if (!AbrirBaseDatos(app))
            qFatal("No se abre la base de datos");
        agregarPaciente(app, "Blas");
        const QString archivo = ArchivoBaseDatos(app);
        agregarHistorialLargo(app, "Carmen");
        const int finCarmen = testsupport::paginas(archivo);
        agregarHistorialLargo(app, "Diego");
        const int finDiego = testsupport::paginas(archivo);
        agregarHistorialLargo(app, "Elena");
        if (!app.RsPacientes->FindFirst(Criteria::eq("Nombre", "Diego")) || !app.RsPacientes->Delete())
            qFatal("No se borra Diego");
        sqlite3 *db = app.BdPrincipal.handle();
        if (numero(db, "PRAGMA freelist_count") != finDiego - finCarmen)
            qFatal("Las páginas de Diego no han quedado libres");
        const int danhar = [&] {
            switch (pagina) {
            case Pagina::Primera: return 1;
            case Pagina::Tabla: return numero(db, "SELECT rootpage FROM sqlite_master WHERE name = 'TblPacientes'");
            case Pagina::Indice:
                return numero(db, "SELECT rootpage FROM sqlite_master WHERE type = 'index' AND "
                                  "tbl_name = 'TblPacientes' ORDER BY name LIMIT 1");
            case Pagina::HistorialLargo: return finCarmen - 1;
            case Pagina::Libre: return finDiego;
            case Pagina::Ultima: return testsupport::paginas(archivo);
            }
            return 0;
        }();
        CerrarBaseDatos(app);
        testsupport::danharPagina(archivo, danhar);
        danada = bytesDe(archivo);
    }
};

} // namespace

class TestArranqueDanado : public QObject {
    Q_OBJECT
private slots:
    // A database damaged where only the check of every page reads: the loading steps end
    // in the question, which names the newest backup; the restore opens on it, keeps
    // the damaged file as the day's safety copy, and the start goes on to the main
    // window on the restored database.
    void restoringTheNewestBackupGivesAWorkingStart()
    {
        Danado d;
        d.t.dialogs()
            .expectQuestion(kTituloBaseDatosDanada, true)
            .expectOpenFile(kAbrir, d.copia)
            .expectQuestion(kPregunta, true)
            .expectMessage(kRestaurar, kRestaurada);
        FrmIni ini(d.t.app());
        FrmMain *principal = inicioprueba::arrancar(d.t, ini);
        QVERIFY(principal && principal->isVisible());

        const QList<ScriptedDialogs::Shown> &vistos = d.t.dialogs().shown();
        QVERIFY2(vistos[0].text.startsWith("Nubrovel no puede usar su base de datos:\rEl archivo de la base de datos "
                                           "está dañado:\r"
                                           + ArchivoBaseDatos(d.t.app()) + "\r\rCopias de seguridad más recientes:\r"
                                           + d.copia + "  ("),
                 qPrintable(vistos[0].text));
        QVERIFY(vistos[0].text.endsWith("\r\r¿Desea restaurar ahora una copia de seguridad?\r"
                                        "Si responde No, Nubrovel se cerrará sin cambiar ningún archivo."));
        QCOMPARE(vistos[1].file.folder, d.t.ruta("BackUp"));
        QCOMPARE(vistos[1].file.fileName, QString("DbfNubrovel_03_2012.nbk"));
        QCOMPARE(pacientes(d.t.app()), QStringList{"Ana"});
        QCOMPARE(bytesDe(CopiaAntesDeRestaurar(d.t.app())), d.danada);
    }

    void aDamagedPageAnywhereStopsTheStart_data()
    {
        QTest::addColumn<Pagina>("pagina");
        QTest::newRow("the patients' table") << Pagina::Tabla;
        QTest::newRow("an index of the patients") << Pagina::Indice;
        QTest::newRow("a long history") << Pagina::HistorialLargo;
        QTest::newRow("a free page") << Pagina::Libre;
        QTest::newRow("the last page") << Pagina::Ultima;
    }

    // Pages that the load step's test opening does not read: the check of every page
    // finds them, and the loading steps end in the question. Refused, the program ends,
    // every file as it was, and no main window.
    void aDamagedPageAnywhereStopsTheStart()
    {
        QFETCH(Pagina, pagina);
        Danado d(pagina);
        const QStringList copias = archivos(d.t.ruta("BackUp"));
        d.t.dialogs().expectQuestion(kTituloBaseDatosDanada, false);
        FrmIni ini(d.t.app());
        QSignalSpy fin(&ini, &FrmIni::programaTerminado);
        QVERIFY(inicioprueba::cargar(d.t, ini));
        QCOMPARE(d.t.dialogs().shown().size(), 0);
        ini.Mostrar();
        inicioprueba::pasosDeCarga(ini);
        QCOMPARE(fin.count(), 1);
        QVERIFY(ini.isHidden());
        QVERIFY(!ini.frmMain());
        QVERIFY2(d.t.dialogs().shown()[0].text.startsWith("Nubrovel no puede usar su base de datos:\rEl archivo de la "
                                                          "base de datos está dañado:\r"),
                 qPrintable(d.t.dialogs().shown()[0].text));
        QCOMPARE(bytesDe(ArchivoBaseDatos(d.t.app())), d.danada);
        QCOMPARE(archivos(d.t.ruta("BackUp")), copias);
        QCOMPARE(archivos(d.t.ruta()).filter(QRegularExpression("^\\.|journal")), QStringList());
    }

    // A first page that does not open stops the load step itself; a restore that brings
    // back a monthly backup, not the main database, offers again; then the main backup
    // is restored, and the start goes on.
    void firstPageDamaged()
    {
        Danado d(Pagina::Primera);
        const QString mes = d.t.ruta("BackUp/DbfActividad_2012_03.nbk");
        QVERIFY(QFile::copy(d.t.ruta("DbfFacturas.mdb"), mes));
        d.t.dialogs()
            .expectQuestion(kTituloBaseDatosDanada, true)
            .expectOpenFile(kAbrir, mes)
            .expectQuestion(kPregunta, true)
            .expectMessage(kRestaurar, kRestaurada)
            .expectQuestion(kTituloBaseDatosDanada, true)
            .expectOpenFile(kAbrir, d.copia)
            .expectQuestion(kPregunta, true)
            .expectMessage(kRestaurar, kRestaurada);
        QVERIFY(d.t.app().userStore().escribir("0", "0")); // lock off: straight to the main window
        FrmIni ini(d.t.app());
        QVERIFY(inicioprueba::cargar(d.t, ini));
        QVERIFY(d.t.dialogs().shown()[0].text.contains("La contraseña no abre la base de datos, o el archivo está "
                                                       "dañado:"));
        QVERIFY(!d.t.app().BdPrincipal.isOpen());
        ini.Mostrar();
        inicioprueba::pasosDeCarga(ini);
        QVERIFY(ini.frmMain());
        ini.frmMain()->TmrReloj->stop();
        QCOMPARE(pacientes(d.t.app()), QStringList{"Ana"});
    }
};

NUBROVEL_TEST(TestArranqueDanado)
#include "tst_ArranqueDanado.moc"
