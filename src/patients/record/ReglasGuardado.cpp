/*
 * Checks a record before it is saved and says, for the first rule it breaks, which message to show
 * and which box gets the focus. When every rule holds, it hands back the keys to store. Small
 * helpers read the record number, trim the names and compare them with the stored ones.
 */
#include "patients/record/ReglasGuardado.h"

#include "patients/record/CamposPaciente.h"
#include "patients/record/DerivadosPaciente.h"
#include "platform/db/Collation.h"

namespace ficha {

std::optional<qint64> LeerRegistro(const QString &texto)
{
    // The same reading as the database's when it looks for the next number.
    const std::optional<qint64> n = collation::digits(texto);
    // Zero, negatives and numbers above kRegistroMaximo are refused like unreadable text.
    if (!n || *n < 1 || *n > kRegistroMaximo)
        return std::nullopt;
    return n;
}

QString TextoRegistro(qint64 registro)
{
    return QString::number(registro);
}

bool RegistroCambiado(const QString &registroGuardado, qint64 registro)
{
    // A stored text that cannot be read gives nothing, which never equals a number, so it counts
    // as changed.
    return LeerRegistro(registroGuardado) != registro;
}

QString NormalizarNombre(const QString &texto)
{
    return texto.trimmed();
}

QString FotografiaAGuardar(const QString &rutaFoto, const QString &rutaApp, bool marcoMuestraCamara)
{
    // A camera frame or the default picture stores an empty path.
    if (marcoMuestraCamara || EsImagenPorDefecto(rutaFoto, rutaApp))
        return QString();
    return rutaFoto;
}

std::variant<RechazoGuardado, ClavesPaciente> ComprobarGuardado(const EntradaGuardado &e)
{
    // The checks run in this order, so an empty record number is reported before a missing
    // specialty or name.
    if (e.registro.trimmed().isEmpty())
        return RechazoGuardado{kRegistroVacio, FocoRechazo::Registro};
    const auto registro = LeerRegistro(e.registro);
    if (!registro)
        return RechazoGuardado{kRegistroNoValido, FocoRechazo::Registro};
    if (e.especialidad.isEmpty() || e.especialidad == placeholderEspecialidad())
        return RechazoGuardado{kSinEspecialidad, FocoRechazo::Especialidad};
    // Only a new patient must have a gender picked, and this message moves the focus nowhere.
    if (e.pacienteNuevo && !e.generoElegido)
        return RechazoGuardado{kSinGenero, FocoRechazo::Ninguno};
    ClavesPaciente claves{*registro, NormalizarNombre(e.nombre), NormalizarNombre(e.apellidos)};
    if (claves.nombre.isEmpty())
        return RechazoGuardado{kSinNombre, FocoRechazo::Nombre};
    // Both names share the same message and differ only in which box gets the focus.
    if (claves.apellidos.isEmpty())
        return RechazoGuardado{kSinNombre, FocoRechazo::Apellidos};
    return claves;
}

bool NombreCambiado(const QString &nombreGuardado, const QString &apellidosGuardados, const ClavesPaciente &claves)
{
    // The stored names are compared as they are, untrimmed, so "Ana " stored against "Ana" typed
    // counts as a change.
    return nombreGuardado != claves.nombre || apellidosGuardados != claves.apellidos;
}

} // namespace ficha
