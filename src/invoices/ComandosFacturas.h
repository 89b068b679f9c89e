#pragma once
// The commands of the invoice window's image buttons ImgSel(i), by index: hot areas over
// the icons of the command strip (0 to 4) and the save icon (10) of the invoice panel,
// of the summary panel (5) and of the search panel (6 to 9). The window's one click
// handler, ImgSel_Click(i), runs them all.
namespace facturas {

enum Comando : int {
    kImprimir = 0, // check, print and store the new invoice
    kBuscarPaciente = 1, // the patient picker (covered in patient mode)
    kConfiguracion = 2, // the settings panel
    kBuscarFactura = 3, // the search panel (covered in patient mode)
    kResumen = 4, // the summary panel (covered in patient mode)
    kImprimirResumen = 5, // the summary panel: print the summary
    kAnularFactura = 6, // the search panel: cancel or restore the invoice shown,
    kVolverBuscar = 7, // close the panel,
    kIniciarBusqueda = 8, // search by number or name,
    kImprimirBuscada = 9, // print the invoice shown
    kGuardar = 10, // check and store the new invoice
};

} // namespace facturas
