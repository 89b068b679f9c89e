#pragma once
// What makes a catalogue window the disease catalogue or the medicine catalogue: its
// table and record set, its columns with their captions and places, its select-mode
// button and hand-back value, and its words. FrmCatalogo is the one window logic over
// such a description; FrmPatologias and FrmVademecum each give theirs.
#include "catalogues/Rechazo.h"
#include "platform/ui/Layout.h"

#include <QString>
#include <memory>
#include <vector>

class AppState;
class RecordSet;

struct CampoCatalogo {
    QString columna; // the table's column
    QString etiqueta; // the caption above its box (LblDatos)
};

// A yes/no question: its title and its text.
struct Pregunta {
    QString titulo;
    QString texto;
};

// The messages that name the catalogue's entries ("una enfermedad", "un medicamento").
struct TextosCatalogo {
    Rechazo edicionEnCurso; // a command or the close while an entry is edited
    Pregunta eliminar; // the delete question; the entry's name follows it
    Rechazo noEliminado; // the delete question answered No, or a delete that failed
    Rechazo busquedaVacia; // search with an empty search box
    Rechazo sinResultados; // a search without matches
    Rechazo nombreVacio; // save without a name
    Rechazo nombreNuevoExiste; // a new entry's name is taken
    Rechazo nombreOtroExiste; // a changed name is another entry's
    Pregunta cerrarSinElegir; // select mode: the question on closing without a choice
};

struct DescripcionCatalogo {
    QString formulario; // the window's name ("FrmPatologias")
    QString titulo; // its caption
    std::unique_ptr<RecordSet> AppState::*registros; // the program-wide record set
    // The columns in table order; the first is the entry's name, required and unique.
    std::vector<CampoCatalogo> campos;
    // LblDatos(i) and TxtDatos(i) for every column i.
    const Layout *disposicion = nullptr;
    QString siguiente; // CmdMas's tooltip
    QString anterior; // CmdMenos's tooltip

    // Select mode: the select button's tooltip and picture, and the column handed back
    // beside the name.
    QString seleccionar;
    QString imagenSeleccionar;
    int campoElegido = 0;

    TextosCatalogo textos;
};
