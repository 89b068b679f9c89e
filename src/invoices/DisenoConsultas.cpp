#include "invoices/DisenoConsultas.h"

namespace facturas {

namespace {
constexpr int kNo = Layout::kNoIndex;
} // namespace

const Layout &disenoBuscarFacturas()
{
    static const Layout diseno = {
        {"PicFBuscar", kNo, 0, 0, 7575, 10320},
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
    return diseno;
}

const Layout &disenoResumen()
{
    static const Layout diseno = {
        {"PicResumen", kNo, 0, 0, 7575, 10320},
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
    return diseno;
}

} // namespace facturas
