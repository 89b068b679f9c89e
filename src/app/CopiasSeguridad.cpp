#include "app/CopiasSeguridad.h"

#include "app/Arranque.h"
#include "app/Rutas.h"
#include "core/AppState.h"
#include "core/BaseDatos.h"
#include "core/BaseDatosDanada.h"
#include "core/ElegirCarpeta.h"
#include "platform/db/CopiaBaseDatos.h"
#include "platform/files/ArchivoLibre.h"
#include "platform/files/CopiaSegura.h"
#include "platform/text/Formats.h"
#include "platform/ui/Dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace {

const QString kTituloCrear = QStringLiteral("Resultado de crear copia de seg.");
const QString kTituloRestaurar = QStringLiteral("Resultado de restaurar");
const QString kTituloRechazo = QStringLiteral("Imposible restaurar copia");
const QString kPrincipal = QStringLiteral("una base de datos principal de Nubrovel");
const QString kFacturas = QStringLiteral("una base de datos de facturas de Nubrovel");

QString seccion()
{
    return QString::fromLatin1(kSeccionCopias);
}

// The lines of a message, joined by carriage returns.
QString lineas(const QStringList &textos)
{
    return textos.join(QChar('\r'));
}

ResultadoCopia resultado(ResultadoCopia::Estado estado, const QString &error = QString())
{
    ResultadoCopia r;
    r.estado = estado;
    r.error = error;
    return r;
}

// Stores the record of a backup or restore done today (the clock's date, not the
// start-up date) and gives it back. Date and file go in one write of the settings
// file, so that a record never pairs one copy's date with another's file.
ResultadoCopia registrar(AppState &app, const char *claveFecha, const char *claveArchivo, const QString &archivo)
{
    ResultadoCopia r = resultado(ResultadoCopia::Hecha);
    r.fecha = formats::fechaLarga(app.clock().hoy());
    r.archivo = archivo;
    r.anotada = app.EscribirIni({{seccion(), QString::fromLatin1(claveFecha), r.fecha},
                                 {seccion(), QString::fromLatin1(claveArchivo), archivo}});
    return r;
}

// The lines that end a result message when a copy or restore is done but its record
// could not be written; none when it was.
QStringList sinAnotar(const ResultadoCopia &r)
{
    if (!r.hecha() || r.anotada)
        return {};
    return {QString(), QStringLiteral("Pero no se ha podido anotar en «Nubrovel.ini»: el historial"),
            QStringLiteral("de las opciones sigue mostrando la anterior.")};
}

ResultadoCopia registrarCopia(AppState &app, const QString &archivo)
{
    return registrar(app, "FBkUp", "CarpUltBkUp", archivo);
}

// Opens the main database again. When it cannot be opened the program must not go
// on without it: that is said and the program ends.
bool reabrir(AppState &app)
{
    const DbStatus status = AbrirBaseDatos(app);
    if (status)
        return true;
    app.dialogs().message(QStringLiteral("El programa se cerrará"),
                          lineas({QStringLiteral("No se puede abrir de nuevo la base de datos."), status.message}));
    app.dialogs().endProgram();
    return false;
}

// What copiarBasesDatos did: the main database backup once placed, and what failed.
struct Copiado {
    QString archivo; // the main database backup placed ("" when not)
    QString error; // what failed, "" when both were done
    bool danada = false; // the failure is a damaged database (the main one when `archivo` is "")
};

// Copies one database into its backup; a failure because the database is damaged says
// so, naming the database.
void copiarUna(const QString &origen, const QString &destino, const QString &clave,
               const std::vector<const schema::Table *> &tablas, const QString &tipo, Copiado &c)
{
    DbStatus comprobacion;
    c.error = CopiarBaseDatos(origen, destino, clave, tablas, tipo, &comprobacion);
    c.danada = comprobacion.error == DbError::Damaged;
    if (c.danada)
        c.error = TextoBaseDatosDanada(origen);
}

// Copies the main database and, when it exists, the start-up month's invoice database
// into the folder. Each backup replaces its old one only once written and checked whole
// (a damaged database never replaces a good backup). The two are independent files:
// the main backup is placed first, so that a damaged invoice database never stops the
// backup of the patients' data.
Copiado copiarBasesDatos(AppState &app, const QString &carpeta)
{
    Copiado c;
    if (carpeta.trimmed().isEmpty() || carpeta == QLatin1String("Ninguna")) {
        c.error = QStringLiteral("No se ha elegido la carpeta de las copias de seguridad.");
        return c;
    }
    const QDir dir(carpeta);
    const QString clave = ClaveBaseDatos(app);

    const QString principal = dir.filePath(NombreCopiaPrincipal(app));
    copiarUna(ArchivoBaseDatos(app), principal, clave, schema::tablasPrincipales(), kPrincipal, c);
    if (!c.error.isEmpty())
        return c;
    c.archivo = principal;

    if (QFileInfo(arranque::ArchivoFacturasDelMes(app)).isFile())
        copiarUna(arranque::ArchivoFacturasDelMes(app), dir.filePath(NombreCopiaActividad(app)), clave,
                  schema::tablasFacturas(), kFacturas, c);
    return c;
}

// Says that a backup failed (`que`: which backup was not made): the main database
// damaged, the backup whole otherwise, or only the month's invoices when the main
// backup was made (and whether that one was recorded, `r`).
void avisarFalloCopia(AppState &app, const QString &que, const Copiado &c, const ResultadoCopia &r)
{
    if (!c.archivo.isEmpty())
        app.dialogs().message(
            kTituloCrear,
            lineas(QStringList{QStringLiteral("La copia de seguridad de la base de datos principal se ha creado,"),
                               QStringLiteral("pero no la de las facturas del mes:"), c.error,
                               QStringLiteral("La copia anterior de las facturas se conserva.")}
                   + sinAnotar(r)));
    else if (!c.danada)
        app.dialogs().message(kTituloCrear,
                              lineas({que, c.error, QStringLiteral("Las copias anteriores se conservan.")}));
    else
        app.dialogs().message(
            kTituloBaseDatosDanada,
            lineas({que, c.error, QString(), QStringLiteral("La copia de seguridad anterior se conserva sin cambios."),
                    ConsejoBaseDatosDanada()}));
}

// The result of copiarBasesDatos: recorded whenever the main backup was made.
ResultadoCopia resultadoCopia(AppState &app, const Copiado &c)
{
    ResultadoCopia r = c.archivo.isEmpty() ? resultado(ResultadoCopia::Fallida) : registrarCopia(app, c.archivo);
    r.error = c.error;
    return r;
}

// True when a safety copy may be written at this path: neither a file nor a journal
// has its name, so it replaces no earlier safety copy and takes no other's journal.
bool antesLibre(const QString &ruta)
{
    return !QFileInfo::exists(ruta) && !QFileInfo::exists(DiarioDe(ruta));
}

// Where a restore of the main database keeps its safety copy: the day's first name, or
// the first free of "Antes_de_restaurar_15032012 (2).nbk", "(3)"... beside it.
QString antesPrincipal(const AppState &app)
{
    const QFileInfo primera(CopiaAntesDeRestaurar(app));
    return rutaLibre(primera.path(), primera.fileName(), antesLibre);
}

// Where a restore of a month's invoice database keeps its safety copy: under the
// monthly backup's name, in the day's first folder or the first free of
// "Antes_de_restaurar_15032012 (2)", "(3)"... beside it.
QString antesActividad(const AppState &app, int anho, int mes)
{
    const QFileInfo primera(CopiaActividadAntesDeRestaurar(app, anho, mes));
    const QFileInfo dia(primera.path());
    const QString nombre = primera.fileName();
    const QString carpeta = rutaLibre(dia.path(), dia.fileName(),
                                      [&](const QString &ruta) { return antesLibre(ruta + QChar('/') + nombre); });
    return carpeta + QChar('/') + nombre;
}

// Keeps the database file that a restore replaces as its safety copy `antes` (a path
// that antesLibre accepts), as it is, damaged or not (that is often why it is
// restored). A transaction left unfinished beside it is rolled back first; when the
// file cannot be opened for that, its journal goes with the safety copy
// (`diarioApartado`), since it belongs to that content and must not be rolled back into
// the file restored. "" when done, or what failed.
QString guardarAntes(AppState &app, const QString &archivo, const QString &antes, bool &diarioApartado)
{
    diarioApartado = false;
    if (!CrearCarpetaPrivada(QFileInfo(antes).absolutePath()))
        return lineas({QStringLiteral("No se puede crear la carpeta:"), QFileInfo(antes).absolutePath()});
    const bool sinDeshacer = !DeshacerTransaccionPendiente(archivo, ClaveBaseDatos(app)).ok();
    if (QString error = CopiarSeguro(archivo, antes); !error.isEmpty())
        return error;
    if (!sinDeshacer)
        return QString();
    if (QString error = MoverDiario(archivo, antes); !error.isEmpty())
        return error;
    diarioApartado = true;
    return QString();
}

// The main database restore, once the backup is in its temporary copy beside the
// database: closes the connection, writes the safety copy `antes`, puts the backup in
// place and opens it to try it. "" when done. The connection is left as it was found:
// open (on the database restored, or on the previous one put back after a failure),
// or closed when it was closed (the start of a program whose database is damaged).
// `abierta` is false when it was open and could not be opened again.
QString restaurarPrincipal(AppState &app, CopiaSegura &nueva, const QString &antes, bool &abierta)
{
    const QString principal = ArchivoBaseDatos(app);
    const bool conectada = app.BdPrincipal.isOpen();
    if (!CerrarBaseDatos(app)) {
        abierta = reabrir(app);
        return QStringLiteral("La base de datos está en uso en otra ventana y no se puede reemplazar.");
    }
    bool diarioApartado = false;
    QString error = guardarAntes(app, principal, antes, diarioApartado);
    ArchivoReservado anterior;
    if (error.isEmpty())
        error = anterior.reservar(principal);
    if (error.isEmpty())
        error = nueva.colocar();
    if (error.isEmpty()) {
        const DbStatus status = AbrirBaseDatos(app);
        if (status) {
            app.LecturaFallida = DbStatus();
            if (!conectada)
                CerrarBaseDatos(app);
            abierta = true;
            return QString();
        }
        error = lineas({QStringLiteral("La copia restaurada no se puede abrir:"), status.message});
        if (const QString vuelta = anterior.devolver(); !vuelta.isEmpty())
            error = lineas({error, vuelta});
    }
    if (diarioApartado)
        (void)MoverDiario(antes, principal); // back with its file; a failure leaves it by the safety copy
    abierta = conectada ? reabrir(app) : true;
    return error;
}

// The restore of a month's invoice database: keeps the file it replaces as the safety
// copy `antes`, then puts the backup in place. The main connection is not touched.
QString restaurarActividad(AppState &app, CopiaSegura &nueva, const QString &antes)
{
    bool diarioApartado = false;
    if (QFileInfo(nueva.destino()).isFile()) {
        if (QString error = guardarAntes(app, nueva.destino(), antes, diarioApartado); !error.isEmpty())
            return error;
    }
    const QString error = nueva.colocar();
    if (!error.isEmpty() && diarioApartado)
        (void)MoverDiario(antes, nueva.destino());
    return error;
}

ResultadoCopia rechazar(AppState &app, const QString &porque)
{
    app.dialogs().message(kTituloRechazo, porque);
    return resultado(ResultadoCopia::Rechazada, porque);
}

} // namespace

QString NombreCopiaPrincipal(const AppState &app)
{
    return QStringLiteral("DbfNubrovel_") + app.MesHoy + QChar('_') + app.AnhoHoy + QStringLiteral(".nbk");
}

QString NombreCopiaActividad(const AppState &app)
{
    return NombreCopiaActividad(app.AnhoHoy.toInt(), app.MesHoy.toInt());
}

QString NombreCopiaAntes(const AppState &app)
{
    return QStringLiteral("Antes_de_restaurar_") + app.DiaHoy + app.MesHoy + app.AnhoHoy + QStringLiteral(".nbk");
}

QString CopiaAntesDeRestaurar(const AppState &app)
{
    return app.RutaApp + QStringLiteral("BackUp/") + NombreCopiaAntes(app);
}

QString CopiaActividadAntesDeRestaurar(const AppState &app, int anho, int mes)
{
    return app.RutaApp + QStringLiteral("BackUp/Antes_de_restaurar_") + app.DiaHoy + app.MesHoy + app.AnhoHoy
           + QChar('/') + NombreCopiaActividad(anho, mes);
}

bool LeerNombreCopiaActividad(const QString &nombre, int &anho, int &mes)
{
    static const QRegularExpression patron(QStringLiteral("^DbfActividad_([0-9]{4})_(0[1-9]|1[0-2])\\.nbk$"));
    const QRegularExpressionMatch m = patron.match(nombre);
    if (!m.hasMatch())
        return false;
    anho = m.captured(1).toInt();
    mes = m.captured(2).toInt();
    return true;
}

ResultadoCopia CopiaAutomatica(AppState &app, const QString &carpeta)
{
    CerrarBaseDatos(app);
    const QString que = QStringLiteral("No se ha podido crear la copia de seguridad automática.");
    if (!app.LecturaFallida.ok()) {
        // A part of the database could not be read this run: its copy could replace the
        // last good backup with a damaged one.
        app.dialogs().message(kTituloBaseDatosDanada,
                              lineas({que,
                                      QStringLiteral("Durante esta sesión no se ha podido leer una parte de la "
                                                     "base de datos."),
                                      TextoBaseDatosDanada(ArchivoBaseDatos(app)), QString(),
                                      QStringLiteral("La copia de seguridad anterior se conserva sin cambios."),
                                      ConsejoBaseDatosDanada()}));
        return resultado(ResultadoCopia::Fallida, app.LecturaFallida.message);
    }
    const Copiado c = copiarBasesDatos(app, carpeta);
    const ResultadoCopia r = resultadoCopia(app, c);
    if (!c.error.isEmpty())
        avisarFalloCopia(app, que, c, r);
    else if (!r.anotada)
        app.dialogs().message(
            kTituloCrear,
            lineas(QStringList{QStringLiteral("La copia de seguridad automática se ha creado en:"), r.archivo}
                   + sinAnotar(r)));
    return r;
}

ResultadoCopia CopiaAutomatica(AppState &app)
{
    return CopiaAutomatica(app, app.LeerIni(seccion(), QStringLiteral("CarpAuto"), QStringLiteral("Ninguna")));
}

ResultadoCopia GenerarCopia(AppState &app, const AlRegistrar &alRegistrar)
{
    const QString carpeta = ElegirCarpeta(app, QString());
    if (carpeta.isEmpty()) {
        app.dialogs().message(
            QStringLiteral("Resultado de generar copia."),
            lineas({QStringLiteral("OPERACIÓN CANCELADA. NO SE"), QStringLiteral("GUARDÓ LA COPIA DE SEGURIDAD.")}));
        return resultado(ResultadoCopia::Cancelada);
    }

    Copiado c;
    if (!CerrarBaseDatos(app))
        c.error = QStringLiteral("La base de datos está en uso en otra ventana y no se puede copiar.");
    else
        c = copiarBasesDatos(app, carpeta);
    const ResultadoCopia r = resultadoCopia(app, c);
    if (r.anotada && alRegistrar)
        alRegistrar(r);
    if (!reabrir(app))
        return r;
    if (c.error.isEmpty()) {
        app.dialogs().message(kTituloCrear, lineas(QStringList{QStringLiteral("La copia de seguridad se"),
                                                               QStringLiteral("ha creado correctamente.")}
                                                   + sinAnotar(r)));
    } else {
        avisarFalloCopia(app, QStringLiteral("No se ha podido crear la copia de seguridad."), c, r);
    }
    return r;
}

QStringList CarpetasCopias(AppState &app)
{
    QStringList carpetas;
    const QString automatica = app.LeerIni(seccion(), QStringLiteral("CarpAuto"), QString());
    if (QFileInfo(automatica).isAbsolute())
        carpetas << automatica;
    carpetas << app.RutaApp + QStringLiteral("BackUp");
    return carpetas;
}

QStringList CopiasPrincipalesRecientes(AppState &app, int cuantas)
{
    QFileInfoList copias;
    const QStringList nombres{QStringLiteral("DbfNubrovel_*.nbk"), QStringLiteral("Antes_de_restaurar_*.nbk")};
    for (const QString &carpeta : CarpetasCopias(app)) {
        if (QFileInfo(carpeta).isDir())
            copias += QDir(carpeta).entryInfoList(nombres, QDir::Files);
    }
    const QFileInfo ultima(app.LeerIni(seccion(), QStringLiteral("CarpUltBkUp"), QString()));
    if (ultima.isAbsolute() && ultima.isFile())
        copias << ultima;
    std::sort(copias.begin(), copias.end(),
              [](const QFileInfo &a, const QFileInfo &b) { return a.lastModified() > b.lastModified(); });
    QStringList out;
    for (const QFileInfo &copia : std::as_const(copias)) {
        const QString ruta = copia.canonicalFilePath();
        if (!out.contains(ruta) && out.size() < cuantas)
            out << ruta;
    }
    return out;
}

bool EsCopiaActividad(const QString &archivo)
{
    return QFileInfo(archivo).fileName().contains(QLatin1String("DbfActividad"));
}

ResultadoCopia RestaurarCopia(AppState &app, const AlRegistrar &alRegistrar, const QString &propuesta)
{
    const std::optional<QString> elegido = app.dialogs().openFile(FileDialogSpec(
        QStringLiteral("Seleccione una copia de seguridad para restaurarla."),
        QStringLiteral("Copias de seguridad|*.nbk"),
        propuesta.isEmpty() ? app.RutaApp + QStringLiteral("BackUp") : QFileInfo(propuesta).absolutePath(),
        propuesta.isEmpty() ? QString() : QFileInfo(propuesta).fileName()));
    if (!elegido || elegido->isEmpty()) {
        app.dialogs().message(
            QStringLiteral("Resultado de restaurar."),
            lineas({QStringLiteral("OPERACIÓN CANCELADA. NO"), QStringLiteral("SE RESTAURÓ NINGUNA COPIA.")}));
        return resultado(ResultadoCopia::Cancelada);
    }

    // The chosen file is checked first, in a temporary copy beside the database it
    // would replace: so nothing changes for a file that is refused.
    const QString nombre = QFileInfo(*elegido).fileName();
    const bool mensual = EsCopiaActividad(nombre);
    int anho = 0;
    int mes = 0;
    if (mensual && !LeerNombreCopiaActividad(nombre, anho, mes))
        return rechazar(app, lineas({QStringLiteral("El nombre del archivo no es el de una copia de facturas:"), nombre,
                                     QStringLiteral("Debe ser DbfActividad_aaaa_mm.nbk (año y mes).")}));
    if (!QFileInfo(*elegido).isFile())
        return rechazar(app, lineas({QStringLiteral("No se encuentra el archivo:"), *elegido}));

    const QString destino = mensual ? ArchivoActividad(app, anho, mes) : ArchivoBaseDatos(app);
    CrearCarpetaPrivada(QFileInfo(destino).absolutePath());
    CopiaSegura nueva(destino);
    if (QString error = nueva.copiarDe(*elegido); !error.isEmpty())
        return rechazar(app, error);
    if (const DbStatus s = ComprobarIntegridad(nueva.temporal(), ClaveBaseDatos(app),
                                               mensual ? schema::tablasFacturas() : schema::tablasPrincipales());
        !s)
        return rechazar(app, TextoComprobacion(s, *elegido, mensual ? kFacturas : kPrincipal));

    if (!app.dialogs().question(QStringLiteral("Restaurar copia de seguridad"),
                                lineas({QStringLiteral("Al restaurar una copia de seguridad se reemplazarán los"),
                                        QStringLiteral("datos existentes hasta ahora con los antiguos datos (los"),
                                        QStringLiteral("que existen en la copia de seguridad)."), QString(),
                                        QStringLiteral("¿Está seguro de continuar?")})))
        return resultado(ResultadoCopia::Cancelada);

    bool abierta = true;
    const QString antes = mensual ? antesActividad(app, anho, mes) : antesPrincipal(app);
    const QString error = mensual ? restaurarActividad(app, nueva, antes)
                                  : restaurarPrincipal(app, nueva, antes, abierta);
    if (!abierta)
        return resultado(ResultadoCopia::Fallida, error);
    if (!error.isEmpty()) {
        app.dialogs().message(kTituloRestaurar,
                              lineas({QStringLiteral("No se ha podido restaurar la copia de seguridad."), error,
                                      QStringLiteral("Los datos anteriores se conservan.")}));
        return resultado(ResultadoCopia::Fallida, error);
    }
    ResultadoCopia r = registrar(app, "FResBkUp", "CarpUltResBkUp", *elegido);
    if (QFileInfo::exists(antes)) // a month restored where it had no file keeps none
        r.antes = antes;
    if (r.anotada && alRegistrar)
        alRegistrar(r);
    app.dialogs().message(kTituloRestaurar, lineas(QStringList{QStringLiteral("La copia de seguridad se"),
                                                               QStringLiteral("ha restaurado correctamente.")}
                                                   + sinAnotar(r)));
    return r;
}
