/*
 * Describes the disease catalogue to the shared catalogue window. The description gives the window
 * name and title, the AppState recordset member, and the five fields with their labels and box
 * positions. It also gives the arrow and select command texts, the select picture and the window's
 * messages. The constructor only hands that description and the mode to FrmCatalogo; the class
 * adds no behaviour of its own.
 */
#include "catalogues/FrmPatologias.h"

#include "core/AppState.h"

namespace {

// The data boxes: the name across the top, then two columns of two boxes.
const Layout kDatos = {
    {"LblDatos", 0, 2940, 1290, 6000, 240}, {"TxtDatos", 0, 2940, 1560, 8640, 360},
    {"LblDatos", 1, 2940, 2100, 4200, 240}, {"TxtDatos", 1, 2940, 2370, 4200, 2580},
    {"LblDatos", 2, 7380, 2100, 4200, 240}, {"TxtDatos", 2, 7380, 2370, 4200, 2580},
    {"LblDatos", 3, 2940, 5100, 4200, 240}, {"TxtDatos", 3, 2940, 5370, 4200, 2580},
    {"LblDatos", 4, 7380, 5100, 4200, 240}, {"TxtDatos", 4, 7380, 5370, 4200, 2580},
};

} // namespace

// Built once on the first call and returned by reference, so the window can hold it for as long as
// it lives. It points at kDatos, which lives for the whole program as well.
const DescripcionCatalogo &FrmPatologias::descripcion()
{
    // The fields are in box order, so field i takes LblDatos i and TxtDatos i of kDatos. Field 0,
    // the name, is the one construirDatos gives a single-line box; the other four get scrolling
    // multi-line boxes. The two columns are 4200 twips wide at 2940 and 7380, so the right column
    // ends at 7380 + 4200 = 11580, the same edge as the name box (2940 + 8640).
    static const DescripcionCatalogo d{
        QStringLiteral("FrmPatologias"),
        QStringLiteral("Patologías - Pathology"),
        &AppState::RsEnfermedades,
        {
            {QStringLiteral("Enfermedad"), QStringLiteral("Nombre de la enfermedad:")},
            {QStringLiteral("SignosSintomas"), QStringLiteral("Síntomas y signos:")},
            {QStringLiteral("Diagnostico"), QStringLiteral("Diagnóstico:")},
            {QStringLiteral("Tratamiento"), QStringLiteral("Tratamiento:")},
            {QStringLiteral("Observaciones"), QStringLiteral("Observaciones:")},
        },
        &kDatos,
        QStringLiteral("Enfermedad siguiente"),
        QStringLiteral("Enfermedad anterior"),
        QStringLiteral("Seleccionar enfermedad - Select disease"),
        QStringLiteral("selenfermedad.png"),
        2,
        {
            {QStringLiteral("Imposible continuar"),
             QStringLiteral("Termine la operación de añadir\ro modificar una enfermedad.")},
            {QStringLiteral("Confirme que desea eliminar la enfermedad"),
             QStringLiteral("La operación de eliminar los datos de una enfermedad\r"
                            "no se puede deshacer, es decir, perderá los datos de\r"
                            "la ficha de la enfermedad que elimine.\r\r"
                            "¿Desea eliminar esta enfermedad?:")},
            {QStringLiteral("Operación cancelada"), QStringLiteral("No se ha eliminado la enfermedad.")},
            {QStringLiteral("No se puede buscar"),
             QStringLiteral("Escriba el nombre de la enfermedad que desea buscar.")},
            {QStringLiteral("Resultado de la búsqueda"),
             QStringLiteral("No se ha encontrado ninguna enfermedad\rcon ese nombre en la base de datos.")},
            {QStringLiteral("No se puede guardar"), QStringLiteral("Introduzca un nombre para la enfermedad.")},
            {QStringLiteral("No se puede guardar"),
             QStringLiteral("Ya existe una enfermedad con ese nombre,\rcámbielo y vuelva a guardar los datos.")},
            {QStringLiteral("No se puede guardar"),
             QStringLiteral("Ya existe otra enfermedad con ese\rnombre, cámbielo y vuelva a guardar.")},
            {QStringLiteral("Seleccionar enfermedad"), QStringLiteral("No ha seleccionado ninguna enfermedad para\r"
                                                                      "enviar sus datos a la ficha del paciente.\r\r"
                                                                      "Para seleccionar una, cuando se esté mostrando\r"
                                                                      "haga clic sobre el icono -Virus bola gris-.\r\r"
                                                                      "¿Desea cerrar sin seleccionar una enfermedad?")},
        },
    };
    return d;
}

// descripcion() runs inside the base initializer; the static is ready before FrmCatalogo receives
// it.
FrmPatologias::FrmPatologias(AppState &app, catalogo::Modo modo, QWidget *parent)
        : FrmCatalogo(app, descripcion(), modo, parent)
{ }
