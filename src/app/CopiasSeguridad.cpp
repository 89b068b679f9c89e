#include "app/CopiasSeguridad.h"

#include "app/Arranque.h"
#include "app/Rutas.h"
#include "core/AppState.h"
#include "core/BaseDatos.h"
#include "core/ElegirCarpeta.h"
#include "platform/db/CopiaBaseDatos.h"
#include "platform/files/CopiaSegura.h"
#include "platform/text/Formats.h"
#include "platform/ui/Dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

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
// start-up date) and gives it back.
ResultadoCopia registrar(AppState &app, const char *claveFecha, const char *claveArchivo, const QString &archivo)
{
    ResultadoCopia r = resultado(ResultadoCopia::Hecha);
    r.fecha = formats::fechaLarga(app.clock().hoy());
    r.archivo = archivo;
    app.EscribirIni(seccion(), QString::fromLatin1(claveFecha), r.fecha);
    app.EscribirIni(seccion(), QString::fromLatin1(claveArchivo), r.archivo);
    return r;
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

// Copies the main database and, when it exists, the start-up month's invoice database
// into the folder. Each backup replaces its old one only once written and checked. The
// two are independent files: the main backup is placed first, so that a damaged invoice
// database never stops the backup of the patients' data. `archivo` is the main
// database backup once placed; "" when both were done, or what failed.
QString copiarBasesDatos(AppState &app, const QString &carpeta, QString &archivo)
{
    if (carpeta.trimmed().isEmpty() || carpeta == QLatin1String("Ninguna"))
        return QStringLiteral("No se ha elegido la carpeta de las copias de seguridad.");
    const QDir dir(carpeta);
    const QString clave = ClaveBaseDatos(app);

    const QString principal = dir.filePath(NombreCopiaPrincipal(app));
    if (QString error = CopiarBaseDatos(ArchivoBaseDatos(app), principal, clave, schema::tablasPrincipales(),
                                        kPrincipal);
        !error.isEmpty())
        return error;
    archivo = principal;

    if (!QFileInfo(arranque::ArchivoFacturasDelMes(app)).isFile())
        return QString();
    return CopiarBaseDatos(arranque::ArchivoFacturasDelMes(app), dir.filePath(NombreCopiaActividad(app)), clave,
                           schema::tablasFacturas(), kFacturas);
}

// The message of a backup that failed: whole, or only for the month's invoices when
// `archivo` (the main backup) was made.
QString falloCopia(const QString &que, const QString &archivo, const QString &error)
{
    if (archivo.isEmpty())
        return lineas({que, error, QStringLiteral("Las copias anteriores se conservan.")});
    return lineas({QStringLiteral("La copia de seguridad de la base de datos principal se ha creado,"),
                   QStringLiteral("pero no la de las facturas del mes:"), error,
                   QStringLiteral("La copia anterior de las facturas se conserva.")});
}

// The result of copiarBasesDatos: recorded whenever the main backup was made.
ResultadoCopia resultadoCopia(AppState &app, const QString &archivo, const QString &error)
{
    ResultadoCopia r = archivo.isEmpty() ? resultado(ResultadoCopia::Fallida) : registrarCopia(app, archivo);
    r.error = error;
    return r;
}

// The main database restore, once the backup is in its temporary copy beside the
// database: closes the connection, writes the day's safety copy, puts the backup in
// place and opens it. "" when done. On failure the previous database is in place
// again; `abierta` says whether the connection could be opened again.
QString restaurarPrincipal(AppState &app, CopiaSegura &nueva, bool &abierta)
{
    const QString principal = ArchivoBaseDatos(app);
    if (!CerrarBaseDatos(app)) {
        abierta = reabrir(app);
        return QStringLiteral("La base de datos está en uso en otra ventana y no se puede reemplazar.");
    }
    CrearCarpetaPrivada(app.RutaApp + QStringLiteral("BackUp"));
    QString error = CopiarBaseDatos(principal, CopiaAntesDeRestaurar(app), ClaveBaseDatos(app),
                                    schema::tablasPrincipales(), kPrincipal);
    ArchivoReservado anterior;
    if (error.isEmpty())
        error = anterior.reservar(principal);
    if (error.isEmpty())
        error = nueva.colocar();
    if (error.isEmpty()) {
        const DbStatus status = AbrirBaseDatos(app);
        if (status) {
            abierta = true;
            return QString();
        }
        error = lineas({QStringLiteral("La copia restaurada no se puede abrir:"), status.message});
        if (const QString vuelta = anterior.devolver(); !vuelta.isEmpty())
            error = lineas({error, vuelta});
    }
    abierta = reabrir(app);
    return error;
}

// The restore of a month's invoice database: keeps the file it replaces as a safety
// copy (as it is, even damaged), then puts the backup in place. The main connection is
// not touched.
QString restaurarActividad(AppState &app, CopiaSegura &nueva, int anho, int mes)
{
    if (QFileInfo(nueva.destino()).isFile()) {
        const QString antes = CopiaActividadAntesDeRestaurar(app, anho, mes);
        if (!CrearCarpetaPrivada(QFileInfo(antes).absolutePath()))
            return lineas({QStringLiteral("No se puede crear la carpeta:"), QFileInfo(antes).absolutePath()});
        // A plain copy: the file replaced may well be damaged, which is why it is restored.
        if (QString error = CopiarSeguro(nueva.destino(), antes); !error.isEmpty())
            return error;
    }
    return nueva.colocar();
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
    return QStringLiteral("DbfActividad_") + app.AnhoHoy + QChar('_') + app.MesHoy + QStringLiteral(".nbk");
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
           + QStringLiteral("/DbfActividad_%1_%2.nbk").arg(anho, 4, 10, QChar('0')).arg(mes, 2, 10, QChar('0'));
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
    QString archivo;
    const QString error = copiarBasesDatos(app, carpeta, archivo);
    const ResultadoCopia r = resultadoCopia(app, archivo, error);
    if (!error.isEmpty())
        app.dialogs().message(
            kTituloCrear,
            falloCopia(QStringLiteral("No se ha podido crear la copia de seguridad automática."), archivo, error));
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

    QString archivo;
    QString error;
    if (!CerrarBaseDatos(app))
        error = QStringLiteral("La base de datos está en uso en otra ventana y no se puede copiar.");
    else
        error = copiarBasesDatos(app, carpeta, archivo);
    const ResultadoCopia r = resultadoCopia(app, archivo, error);
    if (r.hecha() && alRegistrar)
        alRegistrar(r);
    if (!reabrir(app))
        return r;
    if (error.isEmpty())
        app.dialogs().message(kTituloCrear, lineas({QStringLiteral("La copia de seguridad se"),
                                                    QStringLiteral("ha creado correctamente.")}));
    else
        app.dialogs().message(
            kTituloCrear, falloCopia(QStringLiteral("No se ha podido crear la copia de seguridad."), archivo, error));
    return r;
}

ResultadoCopia RestaurarCopia(AppState &app, const AlRegistrar &alRegistrar)
{
    const std::optional<QString> elegido = app.dialogs().openFile(
        FileDialogSpec(QStringLiteral("Seleccione una copia de seguridad para restaurarla."),
                       QStringLiteral("Copias de seguridad|*.nbk"), app.RutaApp + QStringLiteral("BackUp")));
    if (!elegido || elegido->isEmpty()) {
        app.dialogs().message(
            QStringLiteral("Resultado de restaurar."),
            lineas({QStringLiteral("OPERACIÓN CANCELADA. NO"), QStringLiteral("SE RESTAURÓ NINGUNA COPIA.")}));
        return resultado(ResultadoCopia::Cancelada);
    }

    // The chosen file is checked first, in a temporary copy beside the database it
    // would replace: so nothing changes for a file that is refused, and a restore of
    // the day's own safety copy reads it before the safety copy is written again.
    const QString nombre = QFileInfo(*elegido).fileName();
    const bool mensual = nombre.contains(QLatin1String("DbfActividad"));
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
    if (const DbStatus s = ComprobarBaseDatos(nueva.temporal(), ClaveBaseDatos(app),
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
    const QString error = mensual ? restaurarActividad(app, nueva, anho, mes) : restaurarPrincipal(app, nueva, abierta);
    if (!abierta)
        return resultado(ResultadoCopia::Fallida, error);
    if (!error.isEmpty()) {
        app.dialogs().message(kTituloRestaurar,
                              lineas({QStringLiteral("No se ha podido restaurar la copia de seguridad."), error,
                                      QStringLiteral("Los datos anteriores se conservan.")}));
        return resultado(ResultadoCopia::Fallida, error);
    }
    const ResultadoCopia r = registrar(app, "FResBkUp", "CarpUltResBkUp", *elegido);
    if (alRegistrar)
        alRegistrar(r);
    app.dialogs().message(kTituloRestaurar, lineas({QStringLiteral("La copia de seguridad se"),
                                                    QStringLiteral("ha restaurado correctamente.")}));
    return r;
}
