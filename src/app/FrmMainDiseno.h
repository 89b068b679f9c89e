#pragma once
// The design of the main window: the place of each control in twips, the title and
// the background picture.
#include "platform/ui/ImageButtons.h"
#include "platform/ui/Layout.h"

#include <QString>

namespace frmmain {

// The design title; the load step adds "  |  " and the date label's text.
inline const QString kTitulo = QStringLiteral(
    "Nubrovel - Gestión de consulta médica -  Management of medical consultation");

inline const QString kDibujoPrincipal = QStringLiteral("fondoprincipal.png");
// The three panels' pictures, 800 x 500, with their icons and captions painted on.
inline const QString kDibujoMenu = QStringLiteral("panelmenu.png");
inline const QString kDibujoAutor = QStringLiteral("panelautor.png");
inline const QString kDibujoOpciones = QStringLiteral("panelopciones.png");

inline const Layout kDiseno = {
    {"Form", Layout::kNoIndex, 0, 0, 18600, 10800},
    {"PicReloj", Layout::kNoIndex, 3360, 330, 2280, 510},
    {"LblAmPm", Layout::kNoIndex, 5700, 450, 600, 270},
    // The menu picture, and inside it the place of the menu panel, which the about
    // and options panels take when the menu shows them.
    {"PicMain", Layout::kNoIndex, 1680, 1050, 15360, 8700},
    {"PicMenu", Layout::kNoIndex, 1680, 1050, 12000, 7500},
    // The appointments of the day: the calendar, the date label and, over the
    // calendar, the day's panel PicCitas, whose corner is this place.
    {"PicCitas", Layout::kNoIndex, 8770, 120, 9750, 1920},
};

// The menu's commands: transparent hot areas (ImgSel) over the icons painted on the
// panels' pictures, in twips inside their panel, with their tooltips. The places
// follow the drawings panelmenu.svg, panelautor.svg and panelopciones.svg.
enum class Panel { Menu, Autor, Opciones };

// The commands of the image buttons ImgSel(i), by index. ImgSel_Click(i) runs a click,
// ImgSel_DblClick(i) a double click.
enum Comando : int {
    kPacientes = 0,
    kInformes = 1,
    kAgenda = 2,
    kRecetas = 3,
    kVademecum = 4,
    kPatologias = 5,
    kBloquear = 6, // on a double click
    kAyuda = 7,
    kOpciones = 8,
    kAcercaDe = 9,
    kVolverAutor = 12, // the about panel: back
    kVolverOpciones = 13, // the options panel: store the options and go back
    kCrearCopia = 14, // the options panel: make a backup
    kRestaurarCopia = 15, // the options panel: restore the last backup
    kFacturas = 17,
};

struct Boton {
    int indice;
    Panel panel;
    TwipsRect lugar;
    const char *pista; // UTF-8
};

inline constexpr Boton kBotones[] = {
    {kPacientes, Panel::Menu, {600, 450, 2475, 2700}, "Pacientes - Patients"},
    {kAgenda, Panel::Menu, {3375, 450, 2475, 2700}, "Agenda - Schedule"},
    {kRecetas, Panel::Menu, {6150, 450, 2475, 2700}, "Recetas - Recipes"},
    {kFacturas, Panel::Menu, {8925, 450, 2475, 2700}, "Facturas - Invoices"},
    {kInformes, Panel::Menu, {600, 3375, 2475, 2700}, "Informes - Reports"},
    {kVademecum, Panel::Menu, {3375, 3375, 2475, 2700}, "Vademécum - Medicines"},
    {kPatologias, Panel::Menu, {6150, 3375, 2475, 2700}, "Patologías - Pathology"},
    {kBloquear, Panel::Menu, {8925, 3375, 2475, 2700}, "Bloquear - Lock"},
    {kAyuda, Panel::Menu, {9600, 6600, 600, 600}, "Ayuda - Help"},
    {kOpciones, Panel::Menu, {10425, 6600, 600, 600}, "Opciones del programa - Options"},
    {kAcercaDe, Panel::Menu, {11250, 6600, 600, 600}, "Acerca de... - About"},
    {kVolverAutor, Panel::Autor, {600, 6000, 900, 900}, "Volver - Back"},
    {kVolverOpciones, Panel::Opciones, {600, 6000, 900, 900}, "Volver y guardar - Back & Save"},
    {kCrearCopia, Panel::Opciones, {6810, 4650, 1800, 2025}, "Crear copia - Make BackUp"},
    {kRestaurarCopia, Panel::Opciones, {9210, 4650, 1800, 2025}, "Restaurar - Restore"},
};

// The colour of the hover frames around the hot areas.
inline const QColor kColorMarco = QColor(29, 90, 156);

} // namespace frmmain
