/*
 * Maps each picture kind and slot to a built-in file name and to its setting keys, reads picture
 * files, and picks the slot a print or preview uses. For a typed patient the slot comes from the
 * ticked choices; otherwise it comes from the record's birth date and gender.
 */
#include "prescriptions/ImagenesReceta.h"

#include "platform/text/Formats.h"
#include "platform/ui/Pictures.h"

#include <QFileInfo>

namespace recetas {

QString archivoIncorporado(Clase clase, int ranura)
{
    static const char *const marcos[] = {"img_marco_rosa.jpg", "img_marco_celeste.jpg", "img_marco_vacio.jpg"};
    static const char *const fondos[] = {"img_fondoreceta_ninas.jpg", "img_fondoreceta_ninos.jpg",
                                         "img_fondoreceta_adultos.jpg"};
    // Slot kUsuario (3) and any other slot outside 0..2 have no built-in picture and give an empty
    // name.
    if (ranura < 0 || ranura >= kRanurasIncorporadas)
        return QString();
    return QLatin1String(clase == Clase::Marco ? marcos[ranura] : fondos[ranura]);
}

QString claveImprimir(Clase clase)
{
    return clase == Clase::Marco ? QStringLiteral("Marco") : QStringLiteral("Fondo");
}

QString claveAutomatica(Clase clase)
{
    return claveImprimir(clase) + QStringLiteral("Auto");
}

QString claveRanura(Clase clase, int ranura)
{
    // For example, Fondo with slot 2 gives "Fondo2".
    return claveImprimir(clase) + QString::number(ranura);
}

QImage leerImagen(const QString &ruta)
{
    if (!QFileInfo(ruta).isFile())
        return QImage();
    return loadPicture(ruta);
}

bool adultoPorAnhos(const QString &fnac, const QDate &inicio)
{
    const std::optional<QDate> nacimiento = formats::leerFecha(fnac.trimmed());
    // Only years are compared: a birth year 17 before the start-up year is adult, and 16 before is
    // not, whatever the month.
    return nacimiento && inicio.year() - nacimiento->year() > 16;
}

int ranuraElegida(bool automatica, const PacienteImagen &paciente, const QDate &inicio)
{
    if (!automatica)
        return kUsuario;
    if (paciente.tecleado) {
        if (paciente.adulto)
            return kAdultos;
        return paciente.hombre ? kNinos : kNinas;
    }
    if (adultoPorAnhos(paciente.fnac, inicio))
        return kAdultos;
    // Any gender but exactly "Hombre", empty included, takes the girls' slot.
    return paciente.genero == QLatin1String("Hombre") ? kNinos : kNinas;
}

int ranuraMuestra(bool imprimir, bool automatica)
{
    if (!imprimir)
        return -1;
    return automatica ? kNinas : kUsuario;
}

} // namespace recetas
