// The start of the program as main() runs it, with the start-up window's real timers:
// the load step (folders, the test opening of the database, the check of its pages
// begun in the background), the fade-in, the five loading steps, the check's result
// taken, and the hand-over to the main window, which opens the database and lists the
// day's appointments. Timed from the start-up window's creation to the main window's
// first painting, with the start-up lock off (no password asked), on the offscreen
// platform.
//
// Each iteration starts the program over the generated database and over the empty
// database of a first start, in turn, so that both see the same load on the machine:
// ms is the start at the size given, vacia_ms the start with the empty database and
// mas_ms their difference (medians). The fade and the loading steps take 3.5 s at any
// size; what a large database adds is what a doctor waits for.
#include "Medida.h"
#include "Programa.h"
#include "app/FrmIni.h"
#include "app/FrmMain.h"
#include "platform/doubles/FixedClock.h"
#include "platform/doubles/ScriptedDialogs.h"

#include <QEvent>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <vector>

namespace {

// Ends an event loop at the first painting of the main window.
class PrimeraPintura : public QObject {
public:
    explicit PrimeraPintura(QEventLoop &bucle) : bucle_(bucle) { }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && qobject_cast<FrmMain *>(o))
            bucle_.quit();
        return false;
    }

private:
    QEventLoop &bucle_;
};

// A program folder of one size, made once.
struct Carpeta {
    QTemporaryDir dir;
    QString ruta() const { return dir.filePath(QStringLiteral("Nubrovel")); }
    QString usuario() const { return dir.filePath(QStringLiteral("usuario.ini")); }

    explicit Carpeta(int pacientes)
    {
        AppState app(std::make_unique<FixedClock>(), std::make_unique<UserStore>(usuario()));
        prepararCarpeta(app, ruta(), pacientes);
        if (!app.userStore().escribir(QStringLiteral("0"), QStringLiteral("0"))) // the start-up lock off
            qFatal("No se puede escribir el almacén del usuario");
    }
};

// The offscreen platform says at every start that it cannot make a window
// translucent (the fade): that one message is left out of the benchmark's output.
QtMessageHandler anterior = nullptr;

void sinAvisoDeOpacidad(QtMsgType tipo, const QMessageLogContext &contexto, const QString &texto)
{
    if (!texto.contains(QLatin1String("does not support setting window opacity")))
        anterior(tipo, contexto, texto);
}

// One start over the folder, in seconds, to the main window's first painting; the
// program is then closed without its automatic backup.
double arrancar(const Carpeta &c)
{
    using namespace std::chrono;
    AppState app(std::make_unique<FixedClock>(), std::make_unique<UserStore>(c.usuario()));
    app.setDialogs(medida::dialogos());
    QEventLoop bucle;
    PrimeraPintura pintura(bucle);
    aplicacion().installEventFilter(&pintura);
    // A start that never gets there stops the benchmark rather than hang it.
    QTimer::singleShot(60000, &bucle, [] { qFatal("La ventana principal no aparece"); });

    const auto inicio = steady_clock::now();
    FrmIni ini(app);
    if (!ini.Form_Load(c.ruta()))
        qFatal("El programa no arranca");
    ini.Mostrar();
    bucle.exec();
    const double segundos = duration<double>(steady_clock::now() - inicio).count();

    aplicacion().removeEventFilter(&pintura);
    if (!ini.frmMain())
        qFatal("El programa no ha llegado a la ventana principal");
    ini.frmMain()->TmrReloj->stop();
    return segundos;
}

void BM_Arranque(benchmark::State &state)
{
    static const QtMessageHandler instalado = (anterior = qInstallMessageHandler(sinAvisoDeOpacidad));
    Q_UNUSED(instalado);
    static Carpeta vacia(0);
    Carpeta llena(int(state.range(0)));
    // One start of each, untimed: the keys derived once per run, the files read once.
    arrancar(vacia);
    arrancar(llena);
    if (medida::fallido(state))
        return;
    std::vector<double> tiempos, vacios;
    for (auto _ : state) {
        tiempos.push_back(arrancar(llena));
        state.SetIterationTime(tiempos.back());
        vacios.push_back(arrancar(vacia));
        if (medida::fallido(state))
            break;
    }
    using medida::mediana;
    state.counters["ms"] = mediana(tiempos) * 1000;
    state.counters["vacia_ms"] = mediana(vacios) * 1000;
    state.counters["mas_ms"] = (mediana(tiempos) - mediana(vacios)) * 1000;
    state.counters["MB"] = medida::memoriaMB();
}

BENCHMARK(BM_Arranque)->Apply(medida::tamanos)->Iterations(5);

} // namespace
