#pragma once
// Where the invoice window's controls stand, in twips: one table for the invoice panel
// (the window's own surface) and its four panels, whose controls are placed relative to
// the panel (the settings panel's, relative to their frame), and the window's pictures.
#include "platform/ui/ImageButtons.h"
#include "platform/ui/Layout.h"

#include <QImage>

namespace facturas {

const Layout &disenoFacturas();

// The place of an image button of the table as ImageButtons takes it.
TwipsRect lugarBoton(int index);

// The window's client area, and every panel's.
inline constexpr int AnchoFac = 7575;
inline constexpr int AltoFac = 10320;

// The top of the footer box in the window: the footer prints 600 twips below it.
inline constexpr double ArribaPie = 9240;

// The print slots of the pictures (twips): the letterhead picture is painted at its own
// size at (980, 460), the background centred by the slot's size in the left half of the
// page; a picture larger than its slot is fitted into it.
inline constexpr double AnchoRanura = 6045;
inline constexpr double AltoRanuraMembrete = 1725;
inline constexpr double AltoRanuraFondo = 8280;

// Pictures, in the folder "Imagenes" of the program folder.
inline constexpr const char *FondoVentana = "factura_fondo.png"; // the sheet and the command strip
inline constexpr const char *MembretePredefinido = "factura_membrete.jpg"; // 401 x 113
inline constexpr const char *FondoPredefinido = "factura_marca.jpg"; // 401 x 550
inline constexpr const char *BotonAceptar = "Pacientes/selec_aceptar.png";
inline constexpr const char *BotonCancelar = "Pacientes/selec_cancelar.png";
inline constexpr const char *BotonVolver = "Pacientes/volver.png";

// The pictures made from the window's background: the panels' sheet, the command strip
// faded above a blank sheet, and the cover of the command strip (ImgFMenu, 7500 x 1215 twips) with the
// icons of the commands it blocks (1, 3 and 4) faded.
QImage hojaAtenuada(const QImage &fondo);
QImage menuAtenuado(const QImage &fondo);

} // namespace facturas
