/*
 * Holds the report window's placement table, built once and shared by every later call, and turns
 * its entries into the rectangle type that ImageButtons uses. Each entry gives a control name, an
 * index or kNo, then left, top, width and height in twips.
 */
#include "reports/DisenoInformes.h"

namespace informe {

namespace {
// Marks the entries for controls that are not part of an indexed array.
constexpr int kNo = Layout::kNoIndex;
} // namespace

const Layout &disenoInformes()
{
    // Built on the first call and returned as the same table afterwards. The photo sits 30 twips
    // inside its 1440-twip frame on each side (30 + 1380 + 30), and the two data panels share one
    // rectangle, one over the other.
    static const Layout diseno = {
        {"Form", kNo, 0, 0, kAncho, kAlto},
        // The commands over the printer and the disk of the picture, with their frames.
        {"ImgSel", 0, 40, 20, 735, 735},
        {"ImgSel", 1, 80, 940, 735, 615},
        {"ShapeSel", 0, 40, 20, 735, 750},
        {"ShapeSel", 1, 100, 940, 660, 600},
        // The photo and its frame; the photo's place is inside the frame.
        {"ShapeFoto", kNo, 1050, 90, 1440, 1440},
        {"ImgFoto", kNo, 30, 30, 1380, 1380},
        // Titles and values of the upper area.
        {"LblTitDatos", 0, 2880, 120, 700, 240},
        {"LblDatos", 0, 3600, 120, 3885, 240},
        {"LblTitDatos", 15, 2880, 480, 2000, 240},
        {"LblDatos", 9, 4920, 480, 2565, 240},
        {"LblTitDatos", 1, 2880, 840, 940, 240},
        {"LblDatos", 7, 3840, 840, 3645, 240},
        {"LblDatos", 1, 2880, 1200, 4095, 480},
        {"LblTitDatos", 4, 120, 1800, 820, 240},
        {"LblDatos", 4, 960, 1800, 5460, 240},
        {"LblTitDatos", 2, 6480, 1800, 1005, 240},
        {"LblDatos", 2, 6435, 2040, 1050, 240},
        {"LblTitDatos", 5, 120, 2200, 2500, 240},
        {"LblDatos", 5, 2640, 2200, 3780, 240},
        {"LblTitDatos", 3, 6555, 2400, 930, 240},
        {"LblDatos", 3, 6420, 2640, 1065, 240},
        {"LblTitDatos", 6, 120, 2600, 2020, 240},
        {"LblDatos", 6, 2160, 2600, 4200, 240},
        {"LblTitDatos", 14, 120, 3000, 940, 240},
        {"LblDatos", 8, 1080, 3000, 4260, 240},
        // Position, stepping and search.
        {"LblTotal", kNo, 6120, 3000, 1335, 225},
        {"CmdBuscar", kNo, 5400, 3045, 450, 450},
        {"CmdMenos", kNo, 6120, 3240, 615, 255},
        {"CmdMas", kNo, 6840, 3240, 615, 255},
        {"TxtBuscar", kNo, 2880, 1200, 4095, 360},
        {"CmdCancelar", kNo, 7080, 1220, 435, 330},
        {"LstTodos", kNo, 120, 3680, 5205, 6750},
        // The two data panels, one over the other, and the controls inside them.
        {"PicDatos", 0, 0, 3240, 7500, 7230},
        {"PicDatos", 1, 0, 3240, 7500, 7230},
        {"LblTitDatos", 7, 120, 120, 7335, 300},
        {"TxtDatos", 0, 120, 480, 7335, 6645},
        {"LblTitDatos", 9, 120, 120, 7335, 300},
        {"TxtDatos", 2, 120, 480, 7335, 1005},
        {"LblTitDatos", 10, 120, 1560, 7335, 300},
        {"TxtDatos", 3, 120, 1920, 7335, 1005},
        {"LblTitDatos", 11, 120, 3000, 7335, 300},
        {"TxtDatos", 4, 120, 3360, 7335, 885},
        {"LblTitDatos", 12, 120, 4320, 7335, 300},
        {"TxtDatos", 5, 120, 4680, 7335, 1005},
        {"LblTitDatos", 13, 120, 5760, 7335, 300},
        {"TxtDatos", 6, 120, 6120, 7335, 1005},
    };
    return diseno;
}

TwipsRect lugar(const char *name, int index)
{
    // Looks up the entry by name and index; kNoIndex is the default for single controls.
    const Place &p = disenoInformes().at(name, index);
    // The integer twips become doubles for TwipsRect, in the same order: left, top, width, height.
    return {double(p.left), double(p.top), double(p.width), double(p.height)};
}

} // namespace informe
