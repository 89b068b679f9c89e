#pragma once
// Where the agenda window's controls stand, in twips: one table for the window and
// the purge panel (whose controls are placed relative to the panel), the cells of
// the month grid, and the names of the window's pictures in the program folder.
#include "platform/ui/ImageButtons.h"
#include "platform/ui/Layout.h"

namespace agenda {

const Layout &disenoAgenda();

// The place of an image button of the table as ImageButtons takes it.
TwipsRect lugarBoton(int index);

// The cell `celda` (0..36) of the month grid: seven per row, Monday first.
TwipsRect lugarCelda(int celda);

// The window's size in twips.
inline constexpr int AnchoAgenda = 12900;
inline constexpr int AltoAgenda = 9300;

// Pictures, in the folder "Imagenes" of the program folder.
inline constexpr const char *FondoAgenda = "agenda_fondo.png"; // the window, with icons and captions
inline constexpr const char *FondoBorrar = "agenda_borrar.png"; // the purge panel
inline constexpr const char *BannerNoDatos = "agenda_nodatos.png"; // the table is empty
inline constexpr const char *BannerNoCitas = "agenda_nocitas.png"; // the day is empty
inline constexpr const char *FlechaMas = "agenda_mas.png"; // next month
inline constexpr const char *FlechaMenos = "agenda_menos.png"; // previous month

// Paints a background picture at the widget's top left corner, or the plain window
// colour when there is no picture.
void pintarFondo(QWidget &widget, const QPixmap &fondo);

} // namespace agenda
