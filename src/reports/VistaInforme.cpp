/*
 * Turns a patient record into the texts, captions and picture that the report window shows.
 * leerFicha copies the current row's fields into a Ficha in one read. contenidoDe then formats
 * that Ficha into a Contenido: it fills every value label, but only the boxes of the panel that
 * the patient type selects. titulo gives the caption for an index. imagenDe chooses the photo
 * frame's picture and falls back to a default picture under the program folder.
 */
#include "reports/VistaInforme.h"

#include "patients/record/DerivadosPaciente.h"
#include "patients/record/FotoGuardada.h"
#include "platform/db/RecordSet.h"
#include "platform/text/Formats.h"
#include "platform/ui/Pictures.h"

namespace informe {

namespace {

// From this many characters the name goes on two lines.
constexpr int kLargoUnaLinea = 38;

// Only an empty value becomes "?"; a value of blanks is kept as it is.
QString oInterrogacion(const QString &valor)
{
    return valor.isEmpty() ? QStringLiteral("?") : valor;
}

} // namespace

const QString &titulo(int indice)
{
    // Built once, on the first call; the order is the title index order. The at() call throws
    // std::out_of_range for an index outside 0 to 15 instead of reading past the array.
    static const std::array<QString, kTitulos> titulos{
        QStringLiteral("Fecha:"),
        QStringLiteral("Paciente:"),
        QStringLiteral("Género:"),
        QStringLiteral("Edad:"),
        QStringLiteral("Ciudad:"),
        QStringLiteral("Fecha del próximo control:"),
        QStringLiteral("Persona de contacto:"),
        QStringLiteral("Historial acumulativo - resumen del paciente:"),
        QStringLiteral("Tratamiento:"),
        QStringLiteral("Conducta blanco (informada por la persona de contacto):"),
        QStringLiteral("Plan de trabajo:"),
        QStringLiteral("Terapia intrafamiliar:"),
        QStringLiteral("Evolución del paciente:"),
        QStringLiteral("Conducta operativa:"),
        QStringLiteral("Teléfono:"),
        QStringLiteral("Registro - Nº Historial:"),
    };
    return titulos.at(indice);
}

DbRead<Ficha> leerFicha(RecordSet &rs)
{
    const DbRead<RecordSet::Row> fila = rs.CurrentRow();
    // A failed read, or no current row, returns its status as the failure before any field is
    // read.
    if (!fila)
        return fila.status();
    const auto campo = [&fila](const char *nombre) { return fila->field(QLatin1String(nombre)); };
    // Aggregate initialisation assigns by position, so these columns must stay in Ficha's member
    // order, and the five behaviour columns in the order of conducta.
    return Ficha{campo("Apellidos"),
                 campo("Nombre"),
                 campo("Genero"),
                 campo("FNac"),
                 campo("Fotografia"),
                 campo("Registro"),
                 campo("Ciudad"),
                 campo("FCitaControl"),
                 campo("PContacto"),
                 campo("TipoPaciente"),
                 campo("Telefono"),
                 campo("Historial"),
                 {campo("ConductaBlanco"), campo("PlanTrabajo1"), campo("TerapiaIntrafamiliar"), campo("Evolucion1"),
                  campo("ConductaOperativa")}};
}

QString nombreEnEtiqueta(const QString &apellidos, const QString &nombre)
{
    const QString nombreCompleto = apellidos + QStringLiteral(", ") + nombre;
    // The length counts the added ", " too: surnames of 20 characters and a name of 16 make 38,
    // which stays on one line; one more character splits it.
    if (nombreCompleto.size() <= kLargoUnaLinea)
        return nombreCompleto;
    // The comma always exists because ", " was added; it is the first comma, so a comma inside the
    // surnames is where the split happens.
    const qsizetype coma = nombreCompleto.indexOf(QChar(','));
    return nombreCompleto.left(coma) + QChar('\r') + nombreCompleto.mid(coma + 1);
}

QString posicion(int numero, int total)
{
    return QStringLiteral("%1 de %2").arg(numero).arg(total);
}

Contenido contenidoDe(const Ficha &f, const QDate &inicio, const QDate &hoy)
{
    Contenido c;
    c.valores[kFecha] = formats::fechaLarga(hoy);
    c.valores[kPaciente] = nombreEnEtiqueta(f.apellidos, f.nombre);
    c.valores[kGenero] = f.genero;
    c.valores[kEdad] = ficha::TextoEdad(f.fechaNacimiento, inicio);
    c.valores[kRegistro] = ficha::RegistroMostrado(f.registro);
    c.valores[kCiudad] = oInterrogacion(f.ciudad);
    const std::optional<QDate> control = formats::leerFecha(f.proximoControl);
    // A stored check-up that leerFecha parses is rewritten as a long date; an unparsed one shows
    // raw, or "?" when empty.
    c.valores[kProximoControl] = control ? formats::fechaLarga(*control) : oInterrogacion(f.proximoControl);
    c.valores[kContacto] = oInterrogacion(f.contacto);
    c.valores[kTipo] = f.tipo;
    c.valores[kTelefono] = oInterrogacion(f.telefono);

    // The comparison is exact, so any other type, an empty one included, shows the history panel.
    c.historial = f.tipo != kOrientacion;
    if (c.historial) {
        c.textos[0] = f.historial;
    } else {
        // The five behaviour texts land in boxes 2 to 6; box 1, the treatment, is left empty in
        // both branches.
        for (int i = 0; i < int(f.conducta.size()); ++i)
            c.textos[kPrimeraConducta + i] = f.conducta[i];
    }
    return c;
}

Imagen imagenDe(const QString &rutaApp, const QString &fotografia, const QString &edad, const QString &genero)
{
    // The own photo is used only when TieneFotoPropia accepts it and it loads as a non-null image.
    // Otherwise the default path is returned, even if loading that path fails too.
    if (ficha::TieneFotoPropia(fotografia, rutaApp)) {
        const QImage propia = foto::fotoGuardada(rutaApp, fotografia);
        if (!propia.isNull())
            return {fotografia, propia};
    }
    const QString porDefecto = rutaApp + ficha::ImagenPorDefecto(edad, ficha::EsMujer(genero));
    return {porDefecto, loadPicture(porDefecto)};
}

} // namespace informe
