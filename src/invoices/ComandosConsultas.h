#pragma once
// The invoice window's image-button commands ImgSel(i) that open, run and close its
// search and summary panels, by index; the window's one click handler runs them.
namespace facturas {

enum ComandoConsulta : int {
    kBuscarFactura = 3, // open the search panel (invoice panel)
    kResumen = 4, // open the summary panel (invoice panel)
    kImprimirResumen = 5, // print the summary (summary panel)
    kAnularFactura = 6, // cancel or restore the shown invoice (search panel)
    kVolverBuscar = 7, // close the search panel (search panel)
    kIniciarBusqueda = 8, // search by number or name (search panel)
    kImprimirBuscada = 9, // print the shown invoice (search panel)
};

} // namespace facturas
