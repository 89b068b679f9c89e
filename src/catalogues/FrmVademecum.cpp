/*
 * Describes the medicine catalogue to the shared catalogue window. The description gives the
 * window name and title, the AppState recordset member, and the eleven fields with their labels
 * and box positions. It also gives the arrow and select command texts, the select picture and the
 * window's messages. The constructor passes that description and the mode to FrmCatalogo, and the
 * class adds nothing else.
 */
#include "catalogues/FrmVademecum.h"

#include "core/AppState.h"

namespace {

// The data boxes: the name across the top, then two columns of five boxes.
const Layout kDatos = {
    {"LblDatos", 0, 2940, 1290, 6000, 240},  {"TxtDatos", 0, 2940, 1560, 8640, 360},
    {"LblDatos", 1, 2940, 2040, 4200, 240},  {"TxtDatos", 1, 2940, 2295, 4200, 870},
    {"LblDatos", 2, 7380, 2040, 4200, 240},  {"TxtDatos", 2, 7380, 2295, 4200, 870},
    {"LblDatos", 3, 2940, 3225, 4200, 240},  {"TxtDatos", 3, 2940, 3480, 4200, 870},
    {"LblDatos", 4, 7380, 3225, 4200, 240},  {"TxtDatos", 4, 7380, 3480, 4200, 870},
    {"LblDatos", 5, 2940, 4410, 4200, 240},  {"TxtDatos", 5, 2940, 4665, 4200, 870},
    {"LblDatos", 6, 7380, 4410, 4200, 240},  {"TxtDatos", 6, 7380, 4665, 4200, 870},
    {"LblDatos", 7, 2940, 5595, 4200, 240},  {"TxtDatos", 7, 2940, 5850, 4200, 870},
    {"LblDatos", 8, 7380, 5595, 4200, 240},  {"TxtDatos", 8, 7380, 5850, 4200, 870},
    {"LblDatos", 9, 2940, 6780, 4200, 240},  {"TxtDatos", 9, 2940, 7035, 4200, 870},
    {"LblDatos", 10, 7380, 6780, 4200, 240}, {"TxtDatos", 10, 7380, 7035, 4200, 870},
};

} // namespace

// Built once on the first call and returned by reference for the window to keep; kDatos, which it
// points at, has the same lifetime.
const DescripcionCatalogo &FrmVademecum::descripcion()
{
    // Field i takes LblDatos i and TxtDatos i. Field 0, the medicine's name, gets the single-line
    // box, and fields 1 to 10 get multi-line boxes. Those ten stand in five rows of two, each row
    // 1185 twips below the last (2040, 3225, 4410, 5595, 6780). Each box is 870 twips high and
    // starts 255 below its label, so the last row ends at 7035 + 870 = 7905. Adding a field means
    // adding a pair to kDatos with the next index, placed where it fits.
    static const DescripcionCatalogo d{
        QStringLiteral("FrmVademecum"),
        QStringLiteral("Vademécum de medicamentos - Medicines"),
        &AppState::RsVademecum,
        {
            {QStringLiteral("Medicamento"), QStringLiteral("Nombre del medicamento:")},
            {QStringLiteral("PrincipioActivo"), QStringLiteral("Principios activos:")},
            {QStringLiteral("MecanismoAccion"), QStringLiteral("Mecanismo de acción:")},
            {QStringLiteral("IndiTerapeuticas"), QStringLiteral("Indicaciones terapéuticas:")},
            {QStringLiteral("Posologia"), QStringLiteral("Posología:")},
            {QStringLiteral("Contraindicaciones"), QStringLiteral("Contraindicaciones y reacciones adversas:")},
            {QStringLiteral("Advertencias"), QStringLiteral("Advertencias y precauciones:")},
            {QStringLiteral("InsuHepatica"), QStringLiteral("Insuficiencia hepática:")},
            {QStringLiteral("Interacciones"), QStringLiteral("Interacciones:")},
            {QStringLiteral("Embarazo"), QStringLiteral("Embarazo y lactancia:")},
            {QStringLiteral("Observaciones"), QStringLiteral("Observaciones:")},
        },
        &kDatos,
        QStringLiteral("Medicamento siguiente"),
        QStringLiteral("Medicamento anterior"),
        QStringLiteral("Seleccionar medicamento - Select medicine"),
        QStringLiteral("selmedicamento.png"),
        4,
        {
            {QStringLiteral("Imposible continuar"),
             QStringLiteral("Termine la operación de añadir\ro modificar un medicamento.")},
            {QStringLiteral("Confirme que desea eliminar el medicamento"),
             QStringLiteral("La operación de eliminar los datos de un medicamento\r"
                            "no se puede deshacer, es decir, perderá los datos de\r"
                            "la ficha del medicamento que elimine.\r\r"
                            "¿Desea eliminar este medicamento?:")},
            {QStringLiteral("Operación cancelada"), QStringLiteral("No se ha eliminado el medicamento.")},
            {QStringLiteral("No se puede buscar"),
             QStringLiteral("Escriba el nombre del medicamento que desea buscar.")},
            {QStringLiteral("Resultado de la búsqueda"),
             QStringLiteral("No se ha encontrado ningun medicamento\rcon ese nombre en la base de datos.")},
            {QStringLiteral("No se puede guardar"), QStringLiteral("Introduzca un nombre para el medicamento.")},
            {QStringLiteral("No se puede guardar"),
             QStringLiteral("Ya existe un medicamento con ese nombre,\rcámbielo y vuelva a guardar los datos.")},
            {QStringLiteral("No se puede guardar"),
             QStringLiteral("Ya existe otro medicamento con ese\rnombre, cámbielo y vuelva a guardar.")},
            {QStringLiteral("Seleccionar medicamento"),
             QStringLiteral("No ha seleccionado ningún medicamento para\r"
                            "enviar sus datos a la ficha del paciente.\r\r"
                            "Para seleccionar uno, cuando se esté mostrando\r"
                            "haga clic sobre el icono -Cápsula roja/azul-.\r\r"
                            "¿Desea cerrar sin seleccionar un medicamento?")},
        },
    };
    return d;
}

// The static description exists before the base class receives it.
FrmVademecum::FrmVademecum(AppState &app, catalogo::Modo modo, QWidget *parent)
        : FrmCatalogo(app, descripcion(), modo, parent)
{ }
