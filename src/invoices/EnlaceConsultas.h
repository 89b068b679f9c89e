#pragma once
// What the invoice window lends its search and summary panels, and the commands of its
// image buttons that those panels run.
#include "invoices/HojaFactura.h"

#include <QString>
#include <functional>

namespace facturas {

struct EnlaceConsultas {
    // The page of a print command (see HojaFactura.h): the window cuts its letterhead
    // and footer boxes and gives them, its pictures as its options choose them, its
    // own font and the look of its concept box.
    PrepararHoja prepararHoja;
    // The currency symbol of the settings, as LblTitDatos(10) shows it.
    std::function<QString()> moneda;
};

class PanelBuscarFacturas;
class PanelResumen;

// Runs the command of image button ImgSel(comando) when it is one of the search or
// summary panels' (opening either, and the commands on them); false for the others,
// which the window runs itself.
bool ejecutarConsulta(int comando, PanelBuscarFacturas &buscar, PanelResumen &resumen);

} // namespace facturas
