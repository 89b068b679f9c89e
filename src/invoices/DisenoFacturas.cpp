/*
 * Holds the invoice window's placement tables, one static Layout per panel. Each entry gives a
 * control name, an index (or kNo for a control without one) and a left, top, width and height in
 * twips. Each table is built on the first call and returned by reference, so a caller may keep the
 * reference. lugarEn looks up one entry and gives it as a TwipsRect of doubles.
 */
#include "invoices/DisenoFacturas.h"

namespace facturas {

namespace {
// kNo stands in the index column of controls that are looked up by name alone.
constexpr int kNo = Layout::kNoIndex;
} // namespace

const Layout &disenoFacturas()
{
    // A control is a name and index pair. LblTitDatos 0 to 10 belong to this table, and
    // OptConcepto 0 to 4 sit in FraTxt while 5 to 9 sit beside the concepts label. LblPaciente and
    // TxtPaciente share one place (1080, 3360, 6135 × 315). Entries listed under a frame use small
    // offsets such as 240, 270, measured inside that frame.
    static const Layout diseno = {
        // The command strip and the cover that blocks three of its commands.
        {"ImgSel", 0, 360, 240, 1200, 960},
        {"ImgSel", 1, 1920, 120, 1200, 1080},
        {"ImgSel", 2, 3280, 120, 1200, 1080},
        {"ImgSel", 3, 4800, 120, 1200, 1080},
        {"ImgSel", 4, 6240, 240, 1200, 960},
        {"ImgFMenu", kNo, 0, 0, 7500, 1215},
        {"ImgSel", 10, 285, 1455, 750, 750},
        // The invoice.
        {"LblTitDatos", 0, 1080, 1440, 6375, 285},
        {"TxtDatos", 0, 1080, 1800, 6375, 1245},
        {"LblTitDatos", 1, 120, 3360, 900, 285},
        {"LblPaciente", kNo, 1080, 3360, 6135, 315},
        {"TxtPaciente", kNo, 1080, 3360, 6135, 315},
        {"LblTitDatos", 9, 120, 3960, 900, 285},
        {"TxtTelefono", kNo, 1080, 3960, 3735, 315},
        {"LblTitDatos", 6, 120, 4560, 1860, 285},
        {"LblFecha", kNo, 2040, 4560, 5415, 285},
        {"LblTitDatos", 7, 120, 5160, 1860, 285},
        {"LblNumFac", kNo, 2040, 5160, 2400, 285},
        {"LblTitDatos", 2, 120, 5760, 3360, 285},
        {"OptConcepto", 5, 3600, 5640, 375, 375},
        {"OptConcepto", 6, 4440, 5640, 375, 375},
        {"OptConcepto", 7, 5280, 5640, 375, 375},
        {"OptConcepto", 8, 6120, 5640, 375, 375},
        {"OptConcepto", 9, 6960, 5640, 375, 375},
        {"TxtDatos", 1, 120, 6120, 7335, 1875},
        {"LblTitDatos", 8, 120, 8280, 1500, 285},
        {"TxtTotal", kNo, 1680, 8280, 1575, 315},
        {"LblTitDatos", 10, 3480, 8300, 900, 285},
        {"LblTitDatos", 3, 120, 8880, 3600, 285},
        {"TxtDatos", 2, 120, 9240, 7335, 885},
        // The patient picker and the settings panel, each over the whole window.
        {"PicBuscar", kNo, 0, 0, AnchoFac, AltoFac},
        {"PicCfg", kNo, 0, 0, AnchoFac, AltoFac},
        // The patient picker, on PicBuscar.
        {"LblTitDatos", 4, 1200, 1800, 3480, 570},
        {"CmdAceptar", kNo, 4860, 1560, 855, 675},
        {"CmdCancelar", kNo, 6320, 1560, 855, 675},
        {"LblTitDatos", 5, 720, 2640, 6135, 285},
        {"LstPacientes", kNo, 720, 3000, 6135, 6540},
        // The settings, on PicCfg: three frames and the accept button.
        {"FraMembrete", kNo, 240, 1320, 7095, 1800},
        {"FraFondo", kNo, 240, 3240, 7095, 2700},
        {"FraTxt", kNo, 240, 6060, 7095, 3420},
        {"CmdCfgOk", kNo, 6480, 9540, 855, 675},
        // In FraMembrete.
        {"ChkOpciones", 0, 240, 270, 4200, 285},
        {"ImgMembrete", 0, 240, 600, 3900, 1100},
        {"LblOpciones", 0, 4380, 600, 2500, 285},
        {"LblOpciones", 2, 4380, 1020, 2500, 570},
        // In FraFondo.
        {"ChkOpciones", 1, 240, 270, 4200, 285},
        {"ImgFondo", 0, 240, 600, 1440, 1975},
        {"LblOpciones", 1, 1920, 600, 4500, 285},
        {"LblOpciones", 3, 1920, 1020, 4500, 570},
        // In FraTxt.
        {"OptConcepto", 0, 240, 300, 375, 375},
        {"OptConcepto", 1, 720, 300, 375, 375},
        {"OptConcepto", 2, 1200, 300, 375, 375},
        {"OptConcepto", 3, 1680, 300, 375, 375},
        {"OptConcepto", 4, 2160, 300, 375, 375},
        {"TxtDatos", 3, 240, 780, 6615, 1500},
        {"LblOpciones", 5, 240, 2460, 2000, 285},
        {"TxtDatos", 4, 2280, 2445, 1500, 315},
        {"LblOpciones", 4, 240, 2880, 2000, 285},
        {"TxtDatos", 5, 2280, 2865, 900, 315},
    };
    // The one static table, shared by every caller.
    return diseno;
}

// at(name, index) finds the entry; for example ImgSel 10 gives {285, 1455, 750, 750}. The doubles
// let callers scale twips without integer rounding.
TwipsRect lugarEn(const Layout &diseno, const char *name, int index)
{
    const Place &p = diseno.at(name, index);
    return {double(p.left), double(p.top), double(p.width), double(p.height)};
}

const Layout &disenoBuscarFacturas()
{
    // This panel is the size of the window. ImgRestaurar (4950 to 5925 across, 0 to 1350 down)
    // covers most of ImgSel 6 (4920 to 5955, 240 to 1275). LstBuscar ends at 2960 + 1950 = 4910,
    // above ImgAnulada's top at 5280. SelecFecha (1320, 1800, 4200 × 3000) lies over the list's
    // area.
    static const Layout diseno = {
        {"PicFBuscar", kNo, 0, 0, AnchoFac, AltoFac},
        // The conditions: number, name, date.
        {"LblTitDatos", 26, 840, 600, 2295, 240},
        {"TxtBuscar", 0, 840, 840, 2295, 315},
        {"LblTitDatos", 27, 840, 1340, 3855, 240},
        {"TxtBuscar", 1, 840, 1580, 3855, 315},
        {"LblTitDatos", 28, 840, 2070, 1935, 240},
        {"LblBFecha", kNo, 2880, 2040, 1335, 285},
        {"SelecFecha", kNo, 1320, 1800, 4200, 3000},
        // The commands, hot areas over the icons of the panel's picture; the restore
        // picture shows through the cancel command.
        {"ImgRestaurar", kNo, 4950, 0, 975, 1350},
        {"ImgSel", 6, 4920, 240, 1035, 1035},
        {"ImgSel", 7, 6390, 400, 780, 780},
        {"ImgSel", 8, 4920, 1640, 1035, 1035},
        {"ImgSel", 9, 6260, 1640, 1035, 1035},
        // The results.
        {"LstBuscar", kNo, 840, 2960, 5655, 1950},
        // The shown invoice, over the pink sheet of a cancelled one.
        {"ImgAnulada", kNo, 0, 5280, 6960, 4530},
        {"LblTitDatos", 20, 840, 5520, 900, 285},
        {"LblBuscar", 0, 1800, 5520, 5040, 285},
        {"LblTitDatos", 21, 840, 6120, 900, 285},
        {"LblBuscar", 1, 1800, 6120, 5040, 285},
        {"LblTitDatos", 22, 840, 6720, 1860, 285},
        {"LblBuscar", 2, 2760, 6720, 4080, 285},
        {"LblTitDatos", 23, 840, 7320, 1860, 285},
        {"LblBuscar", 3, 2760, 7320, 4080, 285},
        {"LblTitDatos", 24, 840, 7920, 5655, 285},
        {"TxtBuscar", 2, 840, 8280, 5655, 765},
        {"LblTitDatos", 25, 840, 9240, 1260, 285},
        {"LblBuscar", 4, 2160, 9240, 4680, 285},
    };
    // The one static search-panel table.
    return diseno;
}

const Layout &disenoResumen()
{
    // Figures LblResumen 0 to 4 sit at left 4320, level with titles LblTitDatos 13 to 17 at 720,
    // on rows 720 twips apart from 4440 to 7320. Line2 at 7920 sets off the total row at 8160,
    // where LblTitDatos 19 at 6720 follows LblResumen 5 (4320 + 2295 = 6615).
    static const Layout diseno = {
        {"PicResumen", kNo, 0, 0, AnchoFac, AltoFac},
        // The print command over the icon of the panel's picture, and the back button.
        {"ImgSel", 5, 360, 240, 1035, 1035},
        {"CmdVolver", kNo, 6480, 360, 855, 675},
        // The kind of summary.
        {"LblTitDatos", 11, 720, 1680, 4000, 285},
        {"OptTResumen", 0, 720, 2160, 1215, 315},
        {"CmbMes", kNo, 2040, 2160, 2055, 315},
        {"CmbAnho", kNo, 4200, 2160, 1095, 315},
        {"OptTResumen", 1, 720, 2640, 1215, 315},
        {"CmdIniciar", kNo, 6000, 2040, 855, 675},
        {"Line1", kNo, 720, 3360, 6135, 15},
        // The figures.
        {"LblTitDatos", 12, 720, 3720, 4000, 285},
        {"LblTitDatos", 13, 720, 4440, 3495, 285},
        {"LblResumen", 0, 4320, 4440, 2295, 285},
        {"LblTitDatos", 14, 720, 5160, 3495, 285},
        {"LblResumen", 1, 4320, 5160, 2295, 285},
        {"LblTitDatos", 15, 720, 5880, 3495, 285},
        {"LblResumen", 2, 4320, 5880, 2295, 285},
        {"LblTitDatos", 16, 720, 6600, 3495, 285},
        {"LblResumen", 3, 4320, 6600, 2295, 285},
        {"LblTitDatos", 17, 720, 7320, 3495, 285},
        {"LblResumen", 4, 4320, 7320, 2295, 285},
        {"Line2", kNo, 720, 7920, 6135, 15},
        {"LblTitDatos", 18, 720, 8160, 3495, 285},
        {"LblResumen", 5, 4320, 8160, 2295, 285},
        {"LblTitDatos", 19, 6720, 8160, 480, 285},
        {"Line3", kNo, 720, 8640, 6135, 15},
    };
    // The one static summary-panel table.
    return diseno;
}

} // namespace facturas
