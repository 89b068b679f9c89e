// The page of the new invoice: what the invoice panel shows, on the invoice window's page
// with its letterhead, background and footer.
#include "core/AppState.h"
#include "invoices/DisenoFacturas.h"
#include "invoices/FrmFac.h"
#include "invoices/PaginaFactura.h"
#include "platform/print/PrinterDevice.h"
#include "platform/ui/BoxText.h"

using namespace facturas;

void FrmFac::ImprimirFactura()
{
    DatosFactura datos;
    datos.paciente = LblPaciente->text();
    datos.telefono = TxtTelefono->text();
    datos.fecha = LblFecha->text();
    datos.numero = LblNumFac->text();
    datos.concepto = boxText(TxtDatos[1]);
    datos.total = TxtTotal->text() + QStringLiteral("   ") + LblTitDatos[10]->text();
    const Pagina pagina{TxtDatos[0],
                        TxtDatos[2],
                        font(),
                        ajustada(ranuraMembrete_, AnchoRanura, AltoRanuraMembrete),
                        ajustada(ranuraFondo_, AnchoRanura, AltoRanuraFondo),
                        PrinterDevice::fontOf(*TxtDatos[1]),
                        pasosFactura(datos)};
    imprimirPagina(app.printer(), pagina);
}
