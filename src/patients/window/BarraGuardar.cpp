/*
 * Creates the hidden save bar as a picture panel on the main panel, named, placed from the main
 * layout and pictured.
 */
#include "patients/window/BarraGuardar.h"

#include "patients/record/LayoutFichas.h"
#include "platform/ui/Pictures.h"

BarraGuardar::BarraGuardar(QWidget *PicMain, const QString &rutaApp) : PicturePanel(PicMain)
{
    setObjectName(QStringLiteral("PicGuardar"));
    fichas::LayoutPrincipal().place(this, "PicGuardar");
    setPicture(windowPicture(rutaApp, "Pacientes/barra_guardar.png"));
    hide();
}
