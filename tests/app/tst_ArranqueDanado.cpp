// A start on a damaged main database, through the real start-up window: the whole
// database is checked during the loading steps, and a damaged one stops the start
// with the newest backups named and a restore offered; restored, the start goes on to
// a working main window; refused, the program ends with every file as it was.
#include "CopiasPrueba.h"
#include "InicioPrueba.h"
#include "core/BaseDatosDanada.h"
#include "support/TestRegistry.h"

using namespace copiasprueba;

namespace {

// A program with patient Ana in the automatic backup in "BackUp", and, in its main
// database, Blas and Carmen, Carmen with a long history that a damaged page holds. The
// database is closed.
struct Danado {
    TempApp t;
    QString copia;
    QByteArray danada;

    explicit Danado(bool primeraPagina = false)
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
        danharHistorialLargo(t, "Carmen");
        CerrarBaseDatos(app);
        if (primeraPagina)
            testsupport::danharPagina(ArchivoBaseDatos(app), 1);
        danada = bytesDe(ArchivoBaseDatos(app));
    }
};

} // namespace

class TestArranqueDanado : public QObject {
    Q_OBJECT
private slots:
    // A database damaged where only the whole-file check reads: the loading steps end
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

    // Refused: the program ends, every file as it was, and no main window.
    void refusingEndsTheProgramTouchingNothing()
    {
        Danado d;
        const QStringList copias = archivos(d.t.ruta("BackUp"));
        d.t.dialogs().expectQuestion(kTituloBaseDatosDanada, false);
        FrmIni ini(d.t.app());
        QSignalSpy fin(&ini, &FrmIni::programaTerminado);
        QVERIFY(!inicioprueba::arrancar(d.t, ini));
        QCOMPARE(fin.count(), 1);
        QVERIFY(ini.isHidden());
        QCOMPARE(bytesDe(ArchivoBaseDatos(d.t.app())), d.danada);
        QCOMPARE(archivos(d.t.ruta("BackUp")), copias);
        QCOMPARE(archivos(d.t.ruta()).filter(QRegularExpression("^\\.|journal")), QStringList());
    }

    // A first page that does not open stops the load step itself; a restore that brings
    // back a monthly backup, not the main database, offers again; then the main backup
    // is restored, and the start goes on.
    void firstPageDamaged()
    {
        Danado d(true);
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
