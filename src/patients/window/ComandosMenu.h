#pragma once
// The commands of the patient window's image buttons ImgSel(i), by index: the side
// menu, the save bar, the search and print panels and the invoice button of the
// personal sheet. ImgSel_Click(i) runs a click, ImgSel_DblClick(i) a double click.
namespace menu {

enum Comando : int {
    kPaciente = 0, // the sheets, each with its background
    kFamilia = 1,
    kHistorial = 2, // the behaviour sheet for "Orientación", else the summary sheet
    kHematologia = 3,
    kQuimica = 4,
    kEspecialidad = 5, // the specialty menu
    kBuscar = 6, // opens the search panel
    kImprimir = 7, // opens the print panel
    kInforme = 8,
    kRecetas = 9,
    kNuevo = 10, // the record commands, on a double click
    kEliminar = 11,
    kGuardar = 12, // on the save bar
    kCancelar = 13,
    kBuscarAhora = 14, // the search panel's commands
    kCerrarBusqueda = 15,
    kImprimirFicha = 16, // the print panel's command
    kListarTodos = 17, // the search panel: every patient
    kFactura = 18, // the personal sheet's invoice button
};

} // namespace menu
