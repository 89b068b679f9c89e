/*
 * Places the search panel from the layout's PicFBuscar entry over its background, hidden; abrir
 * shows and raises it, cerrar hides it.
 */
#include "invoices/PanelFBuscar.h"

#include "invoices/DisenoFacturas.h"

namespace facturas {

PanelFBuscar::PanelFBuscar(const QImage &fondo, QWidget *parent) : PicturePanel(parent)
{
    setObjectName(QStringLiteral("PicFBuscar"));
    setPicture(fondo);
    disenoFacturas().place(this, "PicFBuscar");
    hide();
}

void PanelFBuscar::abrir()
{
    show();
    raise();
}

void PanelFBuscar::cerrar()
{
    hide();
}

} // namespace facturas
