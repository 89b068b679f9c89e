#pragma once
// Where the invoice window's controls stand, in twips: the invoice panel (the window's
// own surface), the patient picker and the settings panel in one table, whose controls
// are placed relative to their panel (the settings panel's, relative to their frame);
// the search panel (PicFBuscar) and the summary panel (PicResumen) in one table each,
// from the panel's top-left corner (each panel covers the window's client area). And the
// names of the window's and the panels' pictures.
#include "platform/ui/ImageButtons.h"
#include "platform/ui/Layout.h"

namespace facturas {

const Layout &disenoFacturas();
const Layout &disenoBuscarFacturas();
const Layout &disenoResumen();

// A place of one of these tables as ImageButtons takes it.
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
inline constexpr const char *FondoBuscarFacturas = "fbuscar_fondo.png"; // with the four commands' icons
inline constexpr const char *ImagenAnulada = "fbuscar_anulada.png"; // the pink sheet of a cancelled invoice
inline constexpr const char *ImagenRestaurar = "fbuscar_restaurar.png"; // over the cancel command
inline constexpr const char *FondoResumen = "resumen_fondo.png"; // with the print command's icon
inline constexpr const char *IconoIniciarResumen = "resumen_iniciar.png";
inline constexpr const char *IconoVolverResumen = "resumen_volver.png";

} // namespace facturas
