#pragma once
// Where the invoice window's controls stand, in twips: one table for the invoice panel
// (the window's own surface), the patient picker and the settings panel, whose controls
// are placed relative to the panel (the settings panel's, relative to their frame), and
// the window's pictures. The search and summary panels have their own tables
// (DisenoConsultas.h).
#include "platform/ui/ImageButtons.h"
#include "platform/ui/Layout.h"

#include <QImage>

namespace facturas {

const Layout &disenoFacturas();

// A place of a table (this one, or the search and summary panels') as ImageButtons
// takes it.
TwipsRect lugarEn(const Layout &diseno, const char *name, int index = Layout::kNoIndex);

// The window's client area, and every panel's.
inline constexpr int AnchoFac = 7575;
inline constexpr int AltoFac = 10320;

// Pictures, in the folder "Imagenes" of the program folder.
inline constexpr const char *FondoVentana = "factura_fondo.png"; // the sheet and the command strip
inline constexpr const char *MembretePredefinido = "factura_membrete.jpg"; // 401 x 113
inline constexpr const char *FondoPredefinido = "factura_marca.jpg"; // 401 x 550
inline constexpr const char *BotonAceptar = "Pacientes/selec_aceptar.png";
inline constexpr const char *BotonCancelar = "Pacientes/selec_cancelar.png";

// The pictures made from the window's background: the panels' sheet, the command strip
// faded above a blank sheet, and the cover of the command strip (ImgFMenu, 7500 x 1215 twips) with the
// icons of the commands it blocks (1, 3 and 4) faded.
QImage hojaAtenuada(const QImage &fondo);
QImage menuAtenuado(const QImage &fondo);

} // namespace facturas
