/*
 * Builds and keeps the program that the window cases drive. A temporary program folder is given
 * settings and a copy of the generated database, which is opened as the program opens it. The
 * first 200 Geriatría patients are then filled with a photo, a full vaccination card and a long
 * history inside one transaction. A single QApplication and a stack of closings are kept:
 * cerrarTodo() runs the closings newest first and only then destroys the application. programa()
 * keeps one Programa at a time, by size. medirPrimeraVez() closes the program's database so the
 * raw side can open the file, and reopens it on each side in every iteration.
 */
#include "Programa.h"

#include "Generador.h"
#include "Medida.h"
#include "app/Rutas.h"
#include "core/BaseDatos.h"
#include "patients/record/CartillaVacunas.h"
#include "platform/db/RecordSet.h"
#include "platform/db/Schema.h"
#include "platform/doubles/FixedClock.h"
#include "platform/doubles/ScriptedDialogs.h"
#include "platform/ui/Pictures.h"
#include "platform/ui/Toolkit.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <memory>

using generador::exigir;

namespace {

// A vaccination card with every box filled.
QString cartillaLlena()
{
    // Every dose gets the same date. Boxes are filled only where cartillaPorDefecto() gives a dose
    // entry.
    ficha::CartillaVacunas c = ficha::cartillaPorDefecto();
    for (QString &dosis : c.dosis)
        dosis = QStringLiteral("02/07/1992");
    c.otras = QStringLiteral("Gripe 2010\r\nGripe 2011\r\nTétanos 2012");
    return ficha::EmpaquetarVacunas(c);
}

void completar(AppState &app, RecordSet &rs, int i)
{
    // The folder name is i zero-padded to 10 digits, so i = 7 gives Fotografias/0000000007/.
    const QString carpeta = app.RutaApp + QStringLiteral("Fotografias/%1/").arg(i, 10, 10, QChar('0'));
    QDir().mkpath(carpeta);
    QImage foto(800, 600, QImage::Format_RGB32);
    // The hue is i % 360, so neighbouring patients get different photos; for example, i = 365
    // gives hue 5.
    foto.fill(QColor::fromHsv(i % 360, 120, 200));
    foto.save(carpeta + "foto.jpg", "JPG");
    exigir(rs.Edit());
    exigir(rs.SetField("Fotografia", carpeta + "foto.jpg"));
    exigir(rs.SetField("Campo6", cartillaLlena()));
    QString historial;
    // The block is appended until the history reaches at least 20,000 characters, so the result
    // runs slightly past that.
    while (historial.size() < 20000)
        historial += QStringLiteral(
            "Modificado el: jueves, 15 de marzo de 2012\r\n\r\nSÍNTOMAS: \r\nTos y fiebre.\r\n\r\n");
    exigir(rs.SetField("Historial", historial));
    exigir(rs.Update());
}

} // namespace

namespace {

// The application is held apart from aplicacion(), so cerrarTodo() can destroy it.
std::unique_ptr<QApplication> &laAplicacion()
{
    static std::unique_ptr<QApplication> app;
    return app;
}

std::vector<std::function<void()>> &cierres()
{
    static std::vector<std::function<void()>> c;
    return c;
}

} // namespace

QApplication &aplicacion()
{
    // These are static because QApplication keeps argc and argv by reference for its whole
    // lifetime.
    static int argc = 1;
    static char nombre[] = "nubrovel_bench";
    static char *argv[] = {nombre, nullptr};
    std::unique_ptr<QApplication> &app = laAplicacion();
    if (!app) {
        // The platform is set to offscreen only when the environment does not already choose one.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QApplication>(argc, argv);
        setUpToolkit(*app);
    }
    return *app;
}

void alCerrar(std::function<void()> cierre)
{
    cierres().push_back(std::move(cierre));
}

void cerrarTodo()
{
    while (!cierres().empty()) {
        // Each closing is popped before it runs. A closing that registers another one leaves the
        // stack consistent, and the loop runs the new one too.
        const std::function<void()> cierre = std::move(cierres().back());
        cierres().pop_back();
        cierre();
    }
    laAplicacion().reset();
}

void prepararCarpeta(AppState &app, const QString &carpeta, int pacientes)
{
    // The application must exist before folders, settings and pictures are made.
    aplicacion();
    if (!CargarRutas(app, carpeta).isEmpty())
        qFatal("No se puede preparar la carpeta del programa");
    const QStringList &especialidades = generador::especialidades();
    QList<ValorIni> ajustes{{"Doctor", "Especialidad", especialidades[0]},
                            {"Doctor", "Nombre", QStringLiteral("Dra. Begoña Núñez")}};
    for (int i = 0; i < especialidades.size(); ++i)
        ajustes.append({"TipoPaciente", QStringLiteral("T%1").arg(i), especialidades[i]});
    if (pacientes != 0)
        ajustes.append({"BaseDatos", "Clave", generador::kClave});
    if (!app.EscribirIni(ajustes))
        qFatal("No se puede escribir Nubrovel.ini");
    if (pacientes == 0)
        return;
    const QString base = app.RutaApp + "DbfNubrovel.mdb";
    // The old file is removed first because QFile::copy does not overwrite an existing file.
    QFile::remove(base);
    if (!QFile::copy(generador::baseDatos(pacientes), base))
        qFatal("No se puede copiar la base de datos generada");
}

Programa::Programa(int n)
        : pacientes(n), app(std::make_unique<FixedClock>(), std::make_unique<UserStore>(dir.filePath("usuario.ini")))
{
    app.setDialogs(medida::dialogos());
    prepararCarpeta(app, dir.filePath("Nubrovel"), n);
    app.TomarFechaHoy();
    if (const DbStatus s = AbrirBaseDatos(app); !s)
        qFatal("%s", qPrintable(s.message));

    RecordSet &rs = *app.RsPacientes;
    // One transaction covers all 200 updates rather than committing each one.
    Transaction t(app.BdPrincipal);
    const Criteria completa = Criteria::eq("TipoPaciente", kEspecialidadCompleta);
    int hechos = 0;
    // The loop stops at kPacientesCompletos or when no more Geriatría patients remain. hechos
    // numbers the photo folders 0, 1, 2 and so on.
    for (bool hay = rs.FindFirst(completa); hay && hechos < kPacientesCompletos; hay = rs.FindNext(completa))
        completar(app, rs, hechos++);
    exigir(t.commit());
    rs.MoveFirst();
}

Programa::~Programa()
{
    // The windows' pictures read from this program folder go with it: the next size's
    // program has its own folder, and a real run only one.
    windowPictures().clear();
    medida::olvidarSentencias(app.BdPrincipal.handle());
    (void)CerrarBaseDatos(app); // a window left open by a case only delays the closing
}

Programa &programa(int pacientes)
{
    static std::unique_ptr<Programa> p;
    // The comma expression registers the reset once, at the first call. The Programa is then
    // destroyed by cerrarTodo() before the application is.
    static const bool registrado = (alCerrar([] { p.reset(); }), true);
    Q_UNUSED(registrado);
    // The old program is reset before the new one is made, so only one program folder and database
    // are open at a time.
    if (!p || p->pacientes != pacientes) {
        p.reset();
        p = std::make_unique<Programa>(pacientes);
    }
    return *p;
}

void cerrarBaseDatos(Programa &p)
{
    // The raw side's statements on its connection go first, or it would not close.
    medida::olvidarSentencias(p.app.BdPrincipal.handle());
    if (!CerrarBaseDatos(p.app))
        qFatal("La base de datos sigue abierta");
}

void abrirBaseDatos(Programa &p)
{
    if (const DbStatus s = AbrirBaseDatos(p.app); !s)
        qFatal("%s", qPrintable(s.message));
}

void medirPrimeraVez(benchmark::State &state, Programa &p, const std::function<void()> &preparar,
                     const std::function<void()> &trabajo, const std::function<void()> &soltar,
                     const std::function<void(sqlite3 *)> &crudo)
{
    cerrarBaseDatos(p); // the raw side cannot open a file that the program holds
    sqlite3 *db = nullptr;
    medida::medir(state,
                  medida::Lado{[&] {
                                   abrirBaseDatos(p);
                                   preparar();
                               },
                               trabajo,
                               [&] {
                                   soltar();
                                   cerrarBaseDatos(p);
                               }},
                  medida::Lado{[&] {
                                   // db is captured by reference: each raw iteration opens it
                                   // here, and the last step of that side closes it.
                                   db = medida::abrir(ArchivoBaseDatos(p.app), ClaveBaseDatos(p.app),
                                                      schema::tablasPrincipales());
                               },
                               [&] { crudo(db); }, [&] { medida::cerrar(db); }});
    // The database is opened again so that later cases find it open.
    abrirBaseDatos(p);
}
