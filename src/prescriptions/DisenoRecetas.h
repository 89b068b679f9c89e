#pragma once
// Where the prescription window's controls stand, in twips: the window, the medicine
// search panel and the pictures panel (their controls relative to the panel or frame
// that holds them), and the names of the window's pictures.
#include "platform/ui/ImageButtons.h"
#include "platform/ui/Layout.h"

class QPushButton;

namespace recetas {

const Layout &disenoRecetas();

// A place of the table as a rectangle.
TwipsRect lugar(const char *name, int index = Layout::kNoIndex);
// The hover frame ShapeSel(index) around image button index.
TwipsRect lugarMarco(int index);

inline constexpr int AnchoRecetas = 7575;
inline constexpr int AltoRecetas = 10320;

// A push button of the table that shows an icon only, named and placed; its tooltip is
// its accessible name.
QPushButton *botonIcono(QWidget *parent, const char *name, const QPixmap &icono, const QString &ayuda);

// Window pictures, in the folder "Imagenes" of the program folder.
inline constexpr const char *FondoRecetas = "recetas_fondo.png"; // the window, with the commands' icons
inline constexpr const char *FondoBuscar = "recetas_buscar.png"; // the medicine search panel
inline constexpr const char *IconoAceptar = "recetas_aceptar.png";
inline constexpr const char *IconoCancelar = "recetas_cancelar.png";
inline constexpr const char *IconoRestaurar = "recetas_restaurar.png";
inline constexpr const char *IconoAyuda = "recetas_ayuda.png";

} // namespace recetas
