#pragma once
// Where the report window's controls stand, in twips: one table for the window and for
// the controls inside its two data panels (placed relative to their panel), and the
// names of the window's pictures in the program folder's "Imagenes".
#include "platform/ui/ImageButtons.h"
#include "platform/ui/Layout.h"

namespace informe {

const Layout &disenoInformes();

// The place of a control of the table as ImageButtons takes it.
TwipsRect lugar(const char *name, int index = Layout::kNoIndex);

// The window's inner size in twips.
inline constexpr int kAncho = 7545;
inline constexpr int kAlto = 10560;

// Pictures, in the folder "Imagenes" of the program folder.
inline constexpr const char *kFondo = "Informes/fondo.png"; // the window: printer, disk, faded page
inline constexpr const char *kCamara = "Informes/camara.png"; // no picture to show
inline constexpr const char *kBuscar = "Informes/buscar.png";
inline constexpr const char *kAnterior = "Informes/anterior.png";
inline constexpr const char *kSiguiente = "Informes/siguiente.png";
inline constexpr const char *kCancelar = "Informes/cancelar.png";

} // namespace informe
