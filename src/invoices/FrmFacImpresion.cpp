// The page of the invoice window's print commands (the new invoice, and through their
// link the found invoice and the summary): the letterhead and footer boxes cut, the
// stored pictures that could not be read named (the built-in ones print instead), then
// what the page takes from the window as it stands.
#include "core/AppState.h"
#include "invoices/DisenoFacturas.h"
#include "invoices/FrmFac.h"
#include "invoices/PanelCfg.h"
#include "platform/ui/BoxText.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Pictures.h"

using namespace facturas;

Hoja FrmFac::PrepararHoja()
{
    Membrete->recortar();
    if (const QStringList rutas = PicCfg->imagenesNoLeidas(); !rutas.isEmpty())
        app.dialogs().message(kTituloImagenNoLeida,
                              textoImagenesNoLeidas(rutas, QStringLiteral("Se imprime la imagen predeterminada.")));
    Hoja hoja;
    hoja.encabezado = TxtDatos[0];
    hoja.pie = TxtDatos[2];
    hoja.fuenteVentana = font();
    hoja.arribaPie = disenoFacturas().at("TxtDatos", 2).top;
    hoja.marco = ajustada(PicCfg->membreteImpreso(), membrete::AnchoFondo, AltoRanuraMembrete);
    hoja.fondo = ajustada(PicCfg->fondoImpreso(), membrete::AnchoFondo, membrete::AltoFondo);
    hoja.fuenteFactura = PrinterDevice::fontOf(*TxtDatos[1]);
    return hoja;
}

FacturaImpresa FrmFac::FacturaMostrada() const
{
    return {
        LblPaciente->text(), TxtTelefono->text(),  FechaAux,
        LblNumFac->text(),   boxText(TxtDatos[1]), TxtTotal->text() + QStringLiteral("   ") + LblTitDatos[10]->text()};
}
