/*
 * Sends the search and summary panels' image-button commands to the panel that owns each one, and
 * leaves every other command to the window.
 */
#include "invoices/EnlaceConsultas.h"

#include "invoices/ComandosFacturas.h"
#include "invoices/PanelBuscarFacturas.h"
#include "invoices/PanelResumen.h"

namespace facturas {

bool ejecutarConsulta(int comando, PanelBuscarFacturas &buscar, PanelResumen &resumen)
{
    switch (comando) {
    case kBuscarFactura: buscar.abrir(); return true;
    case kResumen: resumen.abrir(); return true;
    case kImprimirResumen: resumen.imprimir(); return true;
    case kAnularFactura: buscar.anularRestaurar(); return true;
    case kVolverBuscar: buscar.volver(); return true;
    case kIniciarBusqueda: buscar.buscar(); return true;
    case kImprimirBuscada: buscar.imprimir(); return true;
    // False lets the window's ImgSel_Click run its own commands instead.
    default: return false;
    }
}

} // namespace facturas
