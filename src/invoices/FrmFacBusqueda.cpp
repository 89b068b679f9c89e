// The search and summary panels of the invoice window: opening and closing them. Their
// other commands (the search, cancelling and restoring, the summary, printing what they
// show) are not built yet and do nothing.
#include "invoices/FrmFac.h"
#include "invoices/PanelFBuscar.h"
#include "invoices/PanelResumen.h"

void FrmFac::AbrirBusqueda()
{
    PicFBuscar->abrir();
}

void FrmFac::CerrarBusqueda()
{
    PicFBuscar->cerrar();
}

void FrmFac::BuscarFacturas()
{ }

void FrmFac::AnularFactura()
{ }

void FrmFac::ImprimirBuscada()
{ }

void FrmFac::AbrirResumen()
{
    PicResumen->abrir();
}

void FrmFac::ImprimirResumen()
{ }
