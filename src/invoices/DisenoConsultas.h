#pragma once
// Where the controls of the invoice window's search panel (PicFBuscar) and summary
// panel (PicResumen) stand, in twips from the panel's top-left corner (each panel
// covers the window's client area), and the names of their pictures.
#include "invoices/DisenoFacturas.h"

namespace facturas {

const Layout &disenoBuscarFacturas();
const Layout &disenoResumen();

// Pictures, in the folder "Imagenes" of the program folder.
inline constexpr const char *FondoBuscarFacturas = "fbuscar_fondo.png"; // with the four commands' icons
inline constexpr const char *ImagenAnulada = "fbuscar_anulada.png"; // the pink sheet of a cancelled invoice
inline constexpr const char *ImagenRestaurar = "fbuscar_restaurar.png"; // over the cancel command
inline constexpr const char *FondoResumen = "resumen_fondo.png"; // with the print command's icon
inline constexpr const char *IconoIniciarResumen = "resumen_iniciar.png";
inline constexpr const char *IconoVolverResumen = "resumen_volver.png";

} // namespace facturas
