/*
 * Holds the patient record's field table as one constexpr array and answers lookups on it: by
 * record position (camposPaciente, nombresCampos), by the box that shows a field (a TxtDatos or
 * CmbDatos index) and by field name. Each lookup is a linear scan that returns a pointer into the
 * static array, so the pointer stays valid for the whole run and is never freed. Beside the table
 * sit the item lists of the fourteen combo boxes, built once on first use, and the two
 * placeholders that open the first two lists. Nothing here changes once built, so the functions
 * may be called in any order.
 */
#include "patients/record/CamposPaciente.h"

#include <array>

namespace ficha {

namespace {

// Record order is not box order: TxtDatos(115), CrecimientoPesoEdad, sits between boxes 27 and 28,
// and TxtDatos(114), CrecimientoAcumulativo, follows box 32, so an entry's position and its indice
// are different numbers. The captions of boxes 17 to 24 are written into the growth log by
// NuevoCrecimiento, which then looks for its new block in the stored log; changing one of those
// captions makes every later block differ from the stored ones.
constexpr std::array<CampoPaciente, kNumCampos> kCampos{{
    {"Doctor", Control::TxtDatos, 0, Hoja::PicPaciente, Forma::Texto, "Doctor (a) del paciente:"},
    {"Nombre", Control::TxtDatos, 1, Hoja::PicPaciente, Forma::Texto, "Nombre del paciente:"},
    {"Apellidos", Control::TxtDatos, 2, Hoja::PicPaciente, Forma::Texto, "Apellidos:"},
    {"FIngreso", Control::TxtDatos, 3, Hoja::PicPaciente, Forma::Fecha, "Fecha 1a. consulta:"},
    {"Registro", Control::TxtDatos, 4, Hoja::PicPaciente, Forma::NumeroRegistro, "Registro - No. Historial:"},
    {"Procedencia", Control::TxtDatos, 5, Hoja::PicPaciente, Forma::Texto, "Procedencia (enviado por):"},
    {"FNac", Control::TxtDatos, 6, Hoja::PicPaciente, Forma::Fecha, "Fecha de nacimiento:"},
    {"MotivoConsulta", Control::TxtDatos, 7, Hoja::PicPaciente, Forma::Largo, "Motivo de la consulta:"},
    {"PContacto", Control::TxtDatos, 8, Hoja::PicPaciente, Forma::Texto, "Persona de contacto:"},
    {"DocIden", Control::TxtDatos, 9, Hoja::PicPaciente, Forma::Texto, "Documento de identidad:"},
    {"Telefono", Control::TxtDatos, 10, Hoja::PicPaciente, Forma::Texto, "Teléfono:"},
    {"Email", Control::TxtDatos, 11, Hoja::PicPaciente, Forma::Texto, "Correo electrónico (email):"},
    {"Direccion", Control::TxtDatos, 12, Hoja::PicPaciente, Forma::Texto, "Dirección (Calle, Avda., etc.):"},
    {"Ciudad", Control::TxtDatos, 13, Hoja::PicPaciente, Forma::Texto, "Ciudad:"},
    {"Estado", Control::TxtDatos, 14, Hoja::PicPaciente, Forma::Texto, "Estado o provincia:"},
    {"Observaciones", Control::TxtDatos, 15, Hoja::PicPaciente, Forma::Largo, "Observaciones:"},
    {"Historial", Control::TxtDatos, 16, Hoja::PicPaciente, Forma::Largo, "Historial clínico acumulativo - resumen:"},
    {"CrecimientoPrediccion", Control::TxtDatos, 17, Hoja::PicCrecimiento, Forma::Texto, "Predicción:"},
    {"CrecimientoVelocidad", Control::TxtDatos, 18, Hoja::PicCrecimiento, Forma::Texto, "Velocidad:"},
    {"CrecimientoTalla", Control::TxtDatos, 19, Hoja::PicCrecimiento, Forma::Decimal, "Talla (m. ej.1,84):"},
    {"CrecimientoPeso", Control::TxtDatos, 20, Hoja::PicCrecimiento, Forma::Decimal, "Peso (Kg ej.74,3):"},
    {"CrecimientoCefalico", Control::TxtDatos, 21, Hoja::PicCrecimiento, Forma::Texto, "Cefálico:"},
    {"CrecimientoBranquial", Control::TxtDatos, 22, Hoja::PicCrecimiento, Forma::Texto, "Branquial:"},
    {"CrecimientoSistolica", Control::TxtDatos, 23, Hoja::PicCrecimiento, Forma::Texto, "Sistólica:"},
    {"CrecimientoDiastolica", Control::TxtDatos, 24, Hoja::PicCrecimiento, Forma::Texto, "Diastólica:"},
    {"CrecimientoIMC", Control::TxtDatos, 25, Hoja::PicCrecimiento, Forma::Calculado, "IMC:"},
    {"CrecimientoTallaEdad", Control::TxtDatos, 26, Hoja::PicCrecimiento, Forma::Texto, "Talla/Edad:"},
    {"CrecimientoPesoTalla", Control::TxtDatos, 27, Hoja::PicCrecimiento, Forma::Texto, "Peso/Talla:"},
    {"CrecimientoPesoEdad", Control::TxtDatos, 115, Hoja::PicCrecimiento, Forma::Texto, "Peso/Edad:"},
    {"CrecimientoCefalicoEdad", Control::TxtDatos, 28, Hoja::PicCrecimiento, Forma::Texto, "Cefálico / Edad:"},
    {"CrecimientoBranquialEdad", Control::TxtDatos, 29, Hoja::PicCrecimiento, Forma::Texto, "Branquial / Edad:"},
    {"CrecimientoSistEdadTalla", Control::TxtDatos, 30, Hoja::PicCrecimiento, Forma::Texto, "Sist./Edad/Talla:"},
    {"CrecimientoDiasEdadTalla", Control::TxtDatos, 31, Hoja::PicCrecimiento, Forma::Texto, "Diast./Edad/Talla:"},
    {"CrecimientoPatron", Control::TxtDatos, 32, Hoja::PicCrecimiento, Forma::Largo, "Patrón:"},
    {"CrecimientoAcumulativo", Control::TxtDatos, 114, Hoja::PicCrecimiento, Forma::Largo,
     "Datos de crecimiento acumulativo de citas anteriores:"},
    {"Perinatal", Control::TxtDatos, 33, Hoja::PicFamilia, Forma::Largo, "Perinatal:"},
    {"Personal", Control::TxtDatos, 34, Hoja::PicFamilia, Forma::Largo, "Personal (antecedentes):"},
    {"Familia", Control::TxtDatos, 35, Hoja::PicFamilia, Forma::Largo, "Familia:"},
    {"ProfPContacto", Control::TxtDatos, 36, Hoja::PicFamilia, Forma::Texto, "Profesión de la persona de contacto:"},
    {"DiagnosticoAntro", Control::TxtDatos, 37, Hoja::PicFamilia, Forma::Largo, "Diagnóstico antropomórfico:"},
    {"EstaturaPadre", Control::TxtDatos, 38, Hoja::PicFamilia, Forma::Decimal, "Estatura padre:"},
    {"EstaturaMadre", Control::TxtDatos, 39, Hoja::PicFamilia, Forma::Decimal, "Estatura madre:"},
    {"EstaturaPaciente", Control::TxtDatos, 40, Hoja::PicFamilia, Forma::Texto, "Estatura del paciente:"},
    {"PotencialGen", Control::TxtDatos, 41, Hoja::PicFamilia, Forma::Calculado, "Potencial genético:"},
    {"DesarrolloPsicomotor", Control::TxtDatos, 42, Hoja::PicFamilia, Forma::Largo, "Desarrollo psicomotor:"},
    {"RendimientoAcademico", Control::TxtDatos, 43, Hoja::PicFamilia, Forma::Texto, "Rendimiento académico:"},
    {"InteraccionSocial", Control::TxtDatos, 44, Hoja::PicFamilia, Forma::Texto, "Interacción social:"},
    {"ExamenGral", Control::TxtDatos, 45, Hoja::PicResumen, Forma::Largo, "Enfermedad actual (EA), examen general:"},
    {"Sintomas", Control::TxtDatos, 46, Hoja::PicResumen, Forma::Largo, "Síntomas (Subjetivo):"},
    {"Subjetivo", Control::TxtDatos, 47, Hoja::PicResumen, Forma::Largo, "Síntomas observados por el doctor:"},
    {"Objetivo", Control::TxtDatos, 48, Hoja::PicResumen, Forma::Largo, "Objetivo:"},
    {"Dermografismo", Control::TxtDatos, 49, Hoja::PicResumen, Forma::Largo, "Dermografismo:"},
    {"Analisis", Control::TxtDatos, 50, Hoja::PicResumen, Forma::Largo, "Análisis:"},
    {"Enfermedad", Control::TxtDatos, 51, Hoja::PicResumen, Forma::Largo, "Enfermedad:"},
    {"PlanTrabajo", Control::TxtDatos, 52, Hoja::PicResumen, Forma::Largo, "Plan de trabajo:"},
    {"Diagnostico", Control::TxtDatos, 53, Hoja::PicResumen, Forma::Largo, "Diagnóstico:"},
    {"Tratamiento", Control::TxtDatos, 54, Hoja::PicResumen, Forma::Largo, "Tratamiento:"},
    {"Evolucion", Control::TxtDatos, 55, Hoja::PicResumen, Forma::Largo, "Evolución:"},
    {"FCitaControl", Control::TxtDatos, 56, Hoja::PicResumen, Forma::Fecha, "Fecha del próximo control:"},
    {"HFAnalisis", Control::TxtDatos, 57, Hoja::PicHematologia, Forma::Fecha, "Fecha del análisis:"},
    {"HLeucocitos", Control::TxtDatos, 58, Hoja::PicHematologia, Forma::Texto, "Leucocitos:"},
    {"HHemoglobina", Control::TxtDatos, 59, Hoja::PicHematologia, Forma::Texto, "Hemoglobina:"},
    {"HHematocrito", Control::TxtDatos, 60, Hoja::PicHematologia, Forma::Texto, "Hematocrito:"},
    {"HVolumen", Control::TxtDatos, 61, Hoja::PicHematologia, Forma::Texto, "Volumen:"},
    {"HSegmentados", Control::TxtDatos, 62, Hoja::PicHematologia, Forma::Texto, "Segmentados:"},
    {"HEosinofilos", Control::TxtDatos, 63, Hoja::PicHematologia, Forma::Texto, "Heosinofilos:"},
    {"HPlaquetas", Control::TxtDatos, 64, Hoja::PicHematologia, Forma::Texto, "Plaquetas:"},
    {"HProtrombina", Control::TxtDatos, 65, Hoja::PicHematologia, Forma::Texto, "Protrombina:"},
    {"HTromboplastina", Control::TxtDatos, 66, Hoja::PicHematologia, Forma::Texto, "Tromboplastina:"},
    {"HHematologia", Control::TxtDatos, 67, Hoja::PicHematologia, Forma::Largo, "Hematología:"},
    {"HOrina", Control::TxtDatos, 68, Hoja::PicHematologia, Forma::Largo, "Orina:"},
    {"HHeces", Control::TxtDatos, 69, Hoja::PicHematologia, Forma::Texto, "Heces:"},
    {"QGlicemia", Control::TxtDatos, 70, Hoja::PicQuimica, Forma::Texto, "Glicemia:"},
    {"QUrea", Control::TxtDatos, 71, Hoja::PicQuimica, Forma::Texto, "Urea:"},
    {"QCreatinina", Control::TxtDatos, 72, Hoja::PicQuimica, Forma::Texto, "Creatinina:"},
    {"QSodio", Control::TxtDatos, 73, Hoja::PicQuimica, Forma::Texto, "Sodio:"},
    {"QPotasio", Control::TxtDatos, 74, Hoja::PicQuimica, Forma::Texto, "Potasio:"},
    {"QCloro", Control::TxtDatos, 75, Hoja::PicQuimica, Forma::Texto, "Cloro:"},
    {"QCalcio", Control::TxtDatos, 76, Hoja::PicQuimica, Forma::Texto, "Calcio:"},
    {"QFosforo", Control::TxtDatos, 77, Hoja::PicQuimica, Forma::Texto, "Fosforo:"},
    {"QUrico", Control::TxtDatos, 78, Hoja::PicQuimica, Forma::Texto, "Urico:"},
    {"QPh", Control::TxtDatos, 79, Hoja::PicQuimica, Forma::Texto, "Ph:"},
    {"QPCO2", Control::TxtDatos, 80, Hoja::PicQuimica, Forma::Texto, "PCO2:"},
    {"QHCO3", Control::TxtDatos, 81, Hoja::PicQuimica, Forma::Texto, "HCO3:"},
    {"QGap", Control::TxtDatos, 82, Hoja::PicQuimica, Forma::Texto, "Gap:"},
    {"QAlbumina", Control::TxtDatos, 83, Hoja::PicQuimica, Forma::Texto, "Albumina:"},
    {"QColesterol", Control::TxtDatos, 84, Hoja::PicQuimica, Forma::Texto, "Colesterol:"},
    {"QTrigliceridos", Control::TxtDatos, 85, Hoja::PicQuimica, Forma::Texto, "Triglicéridos:"},
    {"QBilirrubinaT", Control::TxtDatos, 86, Hoja::PicQuimica, Forma::Texto, "Bilirrubina T:"},
    {"QBilirrubinaD", Control::TxtDatos, 87, Hoja::PicQuimica, Forma::Texto, "Bilirrubina D:"},
    {"QASTO", Control::TxtDatos, 88, Hoja::PicQuimica, Forma::Texto, "ASTO:"},
    {"QComplementosC3", Control::TxtDatos, 89, Hoja::PicQuimica, Forma::Texto, "Complementos C3:"},
    {"QVDRL", Control::TxtDatos, 90, Hoja::PicQuimica, Forma::Texto, "VDRL:"},
    {"QTasaFiltracion", Control::TxtDatos, 91, Hoja::PicQuimica, Forma::Texto, "TasaFiltracion:"},
    {"QAST", Control::TxtDatos, 92, Hoja::PicQuimica, Forma::Texto, "AST:"},
    {"QALT", Control::TxtDatos, 93, Hoja::PicQuimica, Forma::Texto, "ALT:"},
    {"QLDH", Control::TxtDatos, 94, Hoja::PicQuimica, Forma::Texto, "LDH:"},
    {"QCPK", Control::TxtDatos, 95, Hoja::PicQuimica, Forma::Texto, "CPK:"},
    {"QHBsAG", Control::TxtDatos, 96, Hoja::PicQuimica, Forma::Texto, "HBsAG:"},
    {"QVIH", Control::TxtDatos, 97, Hoja::PicQuimica, Forma::Texto, "VIH:"},
    {"QIgMToxo", Control::TxtDatos, 98, Hoja::PicQuimica, Forma::Texto, "IgMToxo:"},
    {"QSerologia", Control::TxtDatos, 99, Hoja::PicQuimica, Forma::Texto, "Serología:"},
    {"QFuncional", Control::TxtDatos, 100, Hoja::PicQuimica, Forma::Largo, "Funcional:"},
    {"ConductaBlanco", Control::TxtDatos, 101, Hoja::PicOrientacion, Forma::Largo,
     "Conducta blanco (disfuncional, inf. pariente):"},
    {"AntConductual", Control::TxtDatos, 102, Hoja::PicOrientacion, Forma::Largo, "Antecedentes conductual:"},
    {"ConductaBMedico", Control::TxtDatos, 103, Hoja::PicOrientacion, Forma::Largo,
     "Conducta blanco (observada por el doctor):"},
    {"Consecuencias", Control::TxtDatos, 104, Hoja::PicOrientacion, Forma::Largo, "Consecuencias:"},
    {"Frecuencia", Control::TxtDatos, 105, Hoja::PicOrientacion, Forma::Texto, "Frecuencia:"},
    {"LugarHora", Control::TxtDatos, 106, Hoja::PicOrientacion, Forma::Texto, "Lugar y hora:"},
    {"CPContacto", Control::TxtDatos, 107, Hoja::PicOrientacion, Forma::Largo,
     "Características de la persona de contacto:"},
    {"Comunicacion", Control::TxtDatos, 108, Hoja::PicOrientacion, Forma::Largo,
     "Comunicación, interacción con el paciente:"},
    {"AmbienteEscolar", Control::TxtDatos, 109, Hoja::PicOrientacion, Forma::Texto, "Ambiente escolar:"},
    {"PlanTrabajo1", Control::TxtDatos, 110, Hoja::PicOrientacion, Forma::Largo, "Plan de trabajo:"},
    {"TerapiaIntrafamiliar", Control::TxtDatos, 111, Hoja::PicOrientacion, Forma::Largo, "Terapia intrafamiliar:"},
    {"Evolucion1", Control::TxtDatos, 112, Hoja::PicOrientacion, Forma::Largo, "Evolución:"},
    {"ConductaOperativa", Control::TxtDatos, 113, Hoja::PicOrientacion, Forma::Largo, "Conducta operativa:"},
    {"TipoPaciente", Control::CmbDatos, 0, Hoja::PicPaciente, Forma::Lista, "Tipo de paciente - Especialidad:"},
    {"TipoContacto", Control::CmbDatos, 1, Hoja::PicPaciente, Forma::Lista, "Parentesco:"},
    {"Estudios", Control::CmbDatos, 2, Hoja::PicFamilia, Forma::ListaOEscrita, "Estudios realizados:"},
    {"ClimaFamiliar", Control::CmbDatos, 3, Hoja::PicFamilia, Forma::ListaOEscrita, "Clima familiar:"},
    {"HDensidad", Control::CmbDatos, 4, Hoja::PicHematologia, Forma::ListaOEscrita, "Densidad:"},
    {"HPh", Control::CmbDatos, 5, Hoja::PicHematologia, Forma::ListaOEscrita, "Ph:"},
    {"HLeucocituria", Control::CmbDatos, 6, Hoja::PicHematologia, Forma::ListaOEscrita, "Leucocituria:"},
    {"HNitrito", Control::CmbDatos, 7, Hoja::PicHematologia, Forma::ListaOEscrita, "Nitrito:"},
    {"HProteinuria", Control::CmbDatos, 8, Hoja::PicHematologia, Forma::ListaOEscrita, "Proteinuria:"},
    {"HHematuria", Control::CmbDatos, 9, Hoja::PicHematologia, Forma::ListaOEscrita, "Hematuria:"},
    {"HBacterias", Control::CmbDatos, 10, Hoja::PicHematologia, Forma::ListaOEscrita, "Bacterias:"},
    {"HCilindros", Control::CmbDatos, 11, Hoja::PicHematologia, Forma::ListaOEscrita, "Cilindros:"},
    {"HCristales", Control::CmbDatos, 12, Hoja::PicHematologia, Forma::ListaOEscrita, "Cristales:"},
    {"QPCR", Control::CmbDatos, 13, Hoja::PicQuimica, Forma::ListaOEscrita, "QPCR:"},
    {"Campo6", Control::Vacunas, 0, Hoja::PicVacunas, Forma::Cartilla, ""},
    {"Genero", Control::Genero, 0, Hoja::PicPaciente, Forma::Genero, ""},
    {"Fotografia", Control::Foto, 0, Hoja::PicPaciente, Forma::Ruta, ""},
}};

// Used both as the first item of list 0 and by placeholderEspecialidad(), so the placeholder and
// the list's first item always hold the same text; it must stay ASCII because it is read as
// Latin-1.
const char *const kPlaceholderEspecialidad = "Seleccione especialidad...";
// Shared in the same way by list 1 and placeholderParentesco().
const char *const kPlaceholderParentesco = "Seleccione uno...";

// Items of CmbDatos(0) to (13), in list order; CmbDatos(0) gets the specialty names
// from the settings file after its placeholder.
const QList<QStringList> &items()
{
    // List k belongs to CmbDatos(k), fourteen lists for kNumCmbDatos boxes, so inserting a list
    // shifts every later box. The lists are built on the first call and then kept; C++ runs that
    // first initialisation once even if two threads call together. List 0 holds only its
    // placeholder here.
    static const QList<QStringList> lists{
        {kPlaceholderEspecialidad},
        {kPlaceholderParentesco, "Padre", "Madre", "Hermano", "Tutor", "Otro"},
        {"Universitario", "Secundaria C", "Secundaria I", "Primaria", "Analfabeta"},
        {"Optimo L", "Optimo N", "Bueno", "Deficiente"},
        {"1000", "1005", "1010", "1015", "1020", "1025", "1030"},
        {"5", "6", "7", "8"},
        {"<10", "10", "75", "500"},
        {"N - Positivo nitrito", "P - Positivo fosfato"},
        {"0", "30", "100", "500"},
        {"N", "5", "25", "50", "250"},
        {"N", "Escasa", "Moderada", "Abundante"},
        {"Hialinos", "Hemáticos", "Leucocitos", "Anchos", "Granulares"},
        {"Ninguno", "Oxalato calcio", "Fosfato calcio", "Acido úrico", "Fosfato triple", "Oxalato único", "Cistina",
         "Otro"},
        {"0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8"},
    };
    return lists;
}

// Walks the table in record order and returns the first entry with both that control and that
// index, or nullptr when none matches. Both must match: (TxtDatos, 0) gives Doctor, not Campo6,
// Genero or Fotografia, which also carry indice 0. Indices out of range simply find nothing, e.g.
// (TxtDatos, 116) or (CmbDatos, -1).
const CampoPaciente *campoDeControl(Control control, int indice)
{
    // A scan of at most kNumCampos entries; no index map is kept, so adding an entry needs no
    // other bookkeeping.
    for (const auto &c : kCampos) {
        if (c.control == control && c.indice == indice)
            return &c;
    }
    return nullptr;
}

} // namespace

// The whole table as a read-only view in record order; the span points at the static array, so it
// may be kept for the life of the program.
std::span<const CampoPaciente> camposPaciente()
{
    return kCampos;
}

// One name per entry in record order, so position k here matches camposPaciente()[k].
QStringList nombresCampos()
{
    QStringList out;
    // The count is fixed, so the list is sized once.
    out.reserve(kNumCampos);
    // campo() reads the name as Latin-1, so field names must stay plain ASCII to come out as
    // written.
    for (const auto &c : kCampos)
        out << c.campo();
    return out;
}

// TxtDatos(i) to its field, e.g. 19 gives CrecimientoTalla and 115 gives CrecimientoPesoEdad.
// NuevoCrecimiento calls this for boxes 17 to 24 and uses the result without a null check, so
// those eight indices must stay in the table.
const CampoPaciente *campoDeTxtDatos(int i)
{
    return campoDeControl(Control::TxtDatos, i);
}

// CmbDatos(j) to its field, e.g. 1 gives TipoContacto and 13 gives QPCR; 14 and above give
// nullptr.
const CampoPaciente *campoDeCmbDatos(int j)
{
    return campoDeControl(Control::CmbDatos, j);
}

// Exact, case-sensitive match against the stored name: "Nombre" finds the field, while "nombre" or
// " Nombre" do not. When names repeat, the first entry in record order wins.
const CampoPaciente *campoPorNombre(const QString &nombre)
{
    for (const auto &c : kCampos) {
        // Comparing with QLatin1String avoids building a QString from each entry's name.
        if (nombre == QLatin1String(c.nombre))
            return &c;
    }
    return nullptr;
}

// A new QString on each call, read from the ASCII constant that also heads list 0.
QString placeholderEspecialidad()
{
    return QString::fromLatin1(kPlaceholderEspecialidad);
}

// A new QString on each call, read from the ASCII constant that also heads list 1.
QString placeholderParentesco()
{
    return QString::fromLatin1(kPlaceholderParentesco);
}

// The caller receives its own QStringList, so appending the specialty names to the result for j =
// 0 leaves the stored list unchanged for later calls.
QStringList itemsCmbDatos(int j)
{
    // A negative j or one of 14 and above yields an empty list instead of reaching at() with a bad
    // index.
    if (j < 0 || j >= kNumCmbDatos)
        return {};
    return items().at(j);
}

// Only CmbDatos(0) and (1), named by caja::Especialidad and caja::Parentesco, count as closed
// lists; every other j, including out-of-range ones such as 20 or -1, gives false. This matches
// the table, where those two entries have Forma::Lista and boxes 2 to 13 have ListaOEscrita. The
// table is not read here, though, so a change to a box's Forma must be repeated in this check.
bool esListaCerrada(int j)
{
    return j == caja::Especialidad || j == caja::Parentesco;
}

} // namespace ficha
