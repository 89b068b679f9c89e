#include "invoices/PanelResumen.h"

#include "invoices/BotonesFacturas.h"
#include "invoices/DisenoFacturas.h"
#include "platform/ui/Pictures.h"

namespace facturas {

PanelResumen::PanelResumen(const QImage &fondo, const QString &rutaApp, QWidget *parent) : PicturePanel(parent)
{
    setObjectName(QStringLiteral("PicResumen"));
    setPicture(fondo);
    disenoFacturas().place(this, "PicResumen");
    CmdVolver = botonImagen(this, "CmdVolver", windowPixmap(rutaApp, BotonVolver), QStringLiteral("Volver - Back"));
    connect(CmdVolver, &QPushButton::clicked, this, [this] { CmdVolver_Click(); });
    hide();
}

void PanelResumen::abrir()
{
    show();
    raise();
}

void PanelResumen::CmdVolver_Click()
{
    hide();
}

} // namespace facturas
