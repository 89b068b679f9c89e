/*
 * Holds the fixed places of the patient window's controls, in twips, as one static Layout table
 * per panel. Each entry names a control, its index in a control array (Layout::kNoIndex for a lone
 * control) and its left, top, width and height within the panel the table is for. Every table is
 * built on its function's first call and handed out by reference, so all callers share the one
 * copy. LayoutHoja picks the table of a sheet from ficha::Hoja; the other tables are reached
 * through their own functions.
 */
#include "patients/record/LayoutFichas.h"

namespace fichas {

// The window and what lies directly on the main panel PicMain (places within PicMain;
// FrmPacientes is the window's own size, PicMain and PicReloj are places in the window).
const Layout &LayoutPrincipal()
{
    // The eight sheet panels and ImgNoDatos all take one place, 1680,1040 and 13590 by 8470.
    // PicCrecimiento starts lower, at 4520, yet its bottom meets theirs (4520 + 4990 = 1040 + 8470
    // = 9510), leaving the top 3480 twips of the sheet uncovered. ImgSel 0 to 4 stand in a column
    // 660 apart, 5 to 10 in two columns at 210 and 870 with 960 between rows, and 11 sits at 540,
    // midway between those columns. The six header labels form three columns of two rows 300
    // apart, CabecerasPaciente's texts in index order.
    static const Layout kLayout = {
        {"FrmPacientes", Layout::kNoIndex, 0, 0, 16110, 10950},
        {"PicMain", Layout::kNoIndex, 360, 240, 15390, 9630},
        {"PicReloj", Layout::kNoIndex, 13770, 60, 2280, 510},
        {"PicPaciente", Layout::kNoIndex, 1680, 1040, 13590, 8470},
        {"PicFamilia", Layout::kNoIndex, 1680, 1040, 13590, 8470},
        {"PicResumen", Layout::kNoIndex, 1680, 1040, 13590, 8470},
        {"PicOrientacion", Layout::kNoIndex, 1680, 1040, 13590, 8470},
        {"PicHematologia", Layout::kNoIndex, 1680, 1040, 13590, 8470},
        {"PicQuimica", Layout::kNoIndex, 1680, 1040, 13590, 8470},
        {"ImgNoDatos", Layout::kNoIndex, 1680, 1040, 13590, 8470},
        {"PicCrecimiento", Layout::kNoIndex, 1680, 4520, 13590, 4990},
        {"ImgSel", 0, 60, 1160, 1620, 600},
        {"ImgSel", 1, 60, 1820, 1620, 600},
        {"ImgSel", 2, 60, 2480, 1620, 600},
        {"ImgSel", 3, 60, 3140, 1620, 600},
        {"ImgSel", 4, 60, 3800, 1620, 600},
        {"ImgSel", 5, 210, 4620, 600, 600},
        {"ImgSel", 6, 870, 4620, 600, 600},
        {"ImgSel", 7, 210, 5580, 600, 600},
        {"ImgSel", 8, 870, 5580, 600, 600},
        {"ImgSel", 9, 210, 6540, 600, 600},
        {"ImgSel", 10, 870, 6540, 600, 600},
        {"ImgSel", 11, 540, 7500, 600, 600},
        {"ImgOrientIco", Layout::kNoIndex, 1290, 2630, 300, 300},
        {"LblDatosPaciente", 0, 1920, 330, 4800, 210},
        {"LblDatosPaciente", 1, 1920, 630, 4800, 210},
        {"LblDatosPaciente", 2, 6960, 330, 3000, 210},
        {"LblDatosPaciente", 3, 6960, 630, 3000, 210},
        {"LblDatosPaciente", 4, 10200, 330, 3000, 210},
        {"LblDatosPaciente", 5, 10200, 630, 3000, 210},
        {"PicGuardar", Layout::kNoIndex, 9600, 135, 3360, 780},
        {"CmdMenos", Layout::kNoIndex, 13140, 300, 390, 390},
        {"LblTotal", Layout::kNoIndex, 13560, 390, 1230, 240},
        {"CmdMas", Layout::kNoIndex, 14820, 300, 390, 390},
        {"PicImprimir", Layout::kNoIndex, 1680, 1040, 7680, 4260},
        {"PicBuscar", Layout::kNoIndex, 1650, 1040, 7680, 7440},
        {"PicCalendario", Layout::kNoIndex, 0, 2925, 3780, 3780},
        {"PicImgInfo", Layout::kNoIndex, 0, 0, 270, 270},
        {"TxtLupa", Layout::kNoIndex, 2280, 1440, 10695, 6615},
    };
    // The counter row lines up with 30 twips between its parts: CmdMenos ends at 13530, LblTotal
    // runs from 13560 to 14790, CmdMas starts at 14820. PicImprimir and PicBuscar open at the
    // sheets' top left, and TxtLupa lies over the sheet area.
    return kLayout;
}

// The save bar PicGuardar (places within the bar): save and cancel are its two tiles,
// each its icon with the caption and "doble clic" painted on the bar beside it. The
// icon's place is within its tile.
const Layout &LayoutGuardar()
{
    // Both tiles are 1590 wide, at 60 and 1710, a 60 gap between them and 60 left at the right end
    // of the 3360 bar; their height 690 at 45 leaves 45 above and below in the 780 bar. The one
    // Icono entry, with no index, is the same place inside either tile.
    static const Layout kLayout = {
        {"ImgSel", 12, 60, 45, 1590, 690},
        {"ImgSel", 13, 1710, 45, 1590, 690},
        {"Icono", Layout::kNoIndex, 60, 45, 600, 600},
    };
    // Returned by reference like the others; a caller copies entries it wants to change.
    return kLayout;
}

// The search panel PicBuscar (places within the panel).
const Layout &LayoutBuscar()
{
    // The three search buttons stand at 6840, 840 apart, and end 240 short of the 7680 panel's
    // edge; ImgSel 16 is not here but on the print panel. The three search boxes are 720 apart at
    // 810, and LstBuscar and LstTodos share the one place 810,3360, 5760 by 3840.
    static const Layout kLayout = {
        {"ImgSel", 14, 6840, 240, 600, 600},
        {"ImgSel", 15, 6840, 1080, 600, 600},
        {"ImgSel", 17, 6840, 1920, 600, 600},
        {"TxtBuscar", 0, 810, 960, 3600, 315},
        {"TxtBuscar", 1, 810, 1680, 3600, 315},
        {"TxtBuscar", 2, 810, 2400, 3600, 315},
        {"LstBuscar", Layout::kNoIndex, 810, 3360, 5760, 3840},
        {"LstTodos", Layout::kNoIndex, 810, 3360, 5760, 3840},
    };
    // Indexes 14, 15 and 17 of ImgSel are the ones this panel owns; their tops follow the panel's,
    // not PicMain's.
    return kLayout;
}

// The print panel PicImprimir (places within the panel).
const Layout &LayoutImprimir()
{
    // Six check boxes with their labels run down from 1080 in steps of 360, each 200 check at 720
    // and its label at 1080. ChkImpSolo sits lower, at 240,3600, with LblImprimir(6) beside it:
    // 450 high, twice the other labels' height, and starting 120 above the check so its two lines
    // centre on it.
    static const Layout kLayout = {
        {"ImgSel", 16, 6840, 240, 600, 600},
        {"ImgVolver", 1, 6840, 3600, 480, 480},
        {"ChkImprimir", 0, 720, 1080, 200, 200},
        {"LblImprimir", 0, 1080, 1080, 5400, 210},
        {"ChkImprimir", 1, 720, 1440, 200, 200},
        {"LblImprimir", 1, 1080, 1440, 5400, 210},
        {"ChkImprimir", 2, 720, 1800, 200, 200},
        {"LblImprimir", 2, 1080, 1800, 5400, 210},
        {"ChkImprimir", 3, 720, 2160, 200, 200},
        {"LblImprimir", 3, 1080, 2160, 5400, 210},
        {"ChkImprimir", 4, 720, 2520, 200, 200},
        {"LblImprimir", 4, 1080, 2520, 5400, 210},
        {"ChkImprimir", 5, 720, 2880, 200, 200},
        {"LblImprimir", 5, 1080, 2880, 5400, 210},
        {"ChkImpSolo", Layout::kNoIndex, 240, 3600, 200, 200},
        {"LblImprimir", 6, 600, 3480, 5880, 450},
    };
    // ImgVolver(1) sits at 6840,3600 in the same column as the print button above it.
    return kLayout;
}

// The personal sheet PicPaciente.
const Layout &LayoutPaciente()
{
    // Each caption lies 240 above its box, and the rows start at 120, 960, 1800, 2640, 3480 and
    // 4320, 840 apart. The calendar buttons follow the date boxes: box 6 ends at 5775 with
    // ImgFecha(1) at 5880, box 3 ends at 7590 with ImgFecha(0) at 7680. CmdEliminarFoto fills the
    // photo's top right corner, both ending at 1500. The three tall boxes 7, 15 and 16 run from
    // 4560 to 8280 within the 8470 sheet, and both gender pictures share one place.
    static const Layout kLayout = {
        {"ImgFoto", Layout::kNoIndex, 120, 120, 1380, 1380},
        {"CmdEliminarFoto", Layout::kNoIndex, 1260, 120, 240, 240},
        {"LblDatos", 1, 1680, 120, 3360, 195},
        {"TxtDatos", 1, 1680, 360, 3360, 285},
        {"LblDatos", 2, 5160, 120, 5040, 195},
        {"TxtDatos", 2, 5160, 360, 5040, 285},
        {"LblDatos", 4, 1680, 960, 2520, 195},
        {"TxtDatos", 4, 1680, 1200, 2520, 285},
        {"LblDatos", 6, 4320, 960, 1740, 195},
        {"TxtDatos", 6, 4320, 1200, 1455, 285},
        {"ImgFecha", 1, 5880, 1200, 285, 285},
        {"LblDatos", 3, 6240, 960, 1455, 195},
        {"TxtDatos", 3, 6240, 1200, 1350, 285},
        {"ImgFecha", 0, 7680, 1200, 285, 285},
        {"LblDatos", 5, 8040, 960, 2160, 195},
        {"TxtDatos", 5, 8040, 1200, 2160, 285},
        {"LblCmbDatos", 0, 120, 1800, 3240, 195},
        {"CmbDatos", 0, 120, 2040, 3240, 315},
        {"LblDatos", 0, 3480, 1800, 3480, 195},
        {"TxtDatos", 0, 3480, 2040, 3480, 285},
        {"LblDatos", 9, 7080, 1800, 3120, 195},
        {"TxtDatos", 9, 7080, 2040, 3120, 285},
        {"LblDatos", 8, 120, 2640, 3240, 195},
        {"TxtDatos", 8, 120, 2880, 3240, 285},
        {"LblCmbDatos", 1, 3480, 2640, 1800, 195},
        {"CmbDatos", 1, 3480, 2880, 1800, 315},
        {"LblDatos", 10, 5400, 2640, 1920, 195},
        {"TxtDatos", 10, 5400, 2880, 1920, 285},
        {"LblDatos", 11, 7440, 2640, 2760, 195},
        {"TxtDatos", 11, 7440, 2880, 2760, 285},
        {"LblDatos", 12, 120, 3480, 4920, 195},
        {"TxtDatos", 12, 120, 3720, 4920, 285},
        {"LblDatos", 13, 5160, 3480, 2400, 195},
        {"TxtDatos", 13, 5160, 3720, 2400, 285},
        {"LblDatos", 14, 7680, 3480, 2520, 195},
        {"TxtDatos", 14, 7680, 3720, 2520, 285},
        {"LblDatos", 7, 120, 4320, 4320, 195},
        {"TxtDatos", 7, 120, 4560, 4320, 3720},
        {"LblDatos", 15, 4560, 4320, 4320, 195},
        {"TxtDatos", 15, 4560, 4560, 4320, 3720},
        {"LblDatos", 16, 9000, 4320, 4470, 195},
        {"TxtDatos", 16, 9000, 4560, 4470, 3720},
        {"ImgGenero", 0, 11160, 120, 630, 615},
        {"ImgGenero", 1, 11160, 120, 630, 615},
        {"LblTitEdad", Layout::kNoIndex, 11910, 150, 1440, 195},
        {"LblEdad", Layout::kNoIndex, 11910, 390, 1560, 240},
        {"ImgCrecimiento", Layout::kNoIndex, 10680, 1860, 720, 720},
        {"ImgSel", 18, 12240, 1860, 720, 720},
    };
    // ImgCrecimiento and ImgSel(18) sit side by side at 1860, 720 square each, level with the
    // third row of boxes.
    return kLayout;
}

// The growth panel PicCrecimiento, over the lower part of the personal sheet.
const Layout &LayoutCrecimiento()
{
    // Places within the growth panel. Four columns at 240, 2400, 4560 and 6720, 2160 apart, each
    // with rows at 600, 1440, 2280 and 3120; the third column's last pair is index 115. ImgInfo(0)
    // starts at 6480, right where box 25 ends (4560 + 1920), at its height. The two large boxes 32
    // and 114 fill the right at 9000, box 114 ending at 4800 inside the 4990 panel, and
    // ImgVolver(0) ends at 13440.
    static const Layout kLayout = {
        {"ImgVolver", 0, 13020, 60, 420, 420},    {"LblDatos", 17, 240, 600, 1920, 195},
        {"TxtDatos", 17, 240, 840, 1920, 285},    {"LblDatos", 18, 240, 1440, 1920, 195},
        {"TxtDatos", 18, 240, 1680, 1920, 285},   {"LblDatos", 19, 240, 2280, 1920, 195},
        {"TxtDatos", 19, 240, 2520, 1920, 285},   {"LblDatos", 20, 240, 3120, 1920, 195},
        {"TxtDatos", 20, 240, 3360, 1920, 285},   {"LblDatos", 21, 2400, 600, 1920, 195},
        {"TxtDatos", 21, 2400, 840, 1920, 285},   {"LblDatos", 22, 2400, 1440, 1920, 195},
        {"TxtDatos", 22, 2400, 1680, 1920, 285},  {"LblDatos", 23, 2400, 2280, 1920, 195},
        {"TxtDatos", 23, 2400, 2520, 1920, 285},  {"LblDatos", 24, 2400, 3120, 1920, 195},
        {"TxtDatos", 24, 2400, 3360, 1920, 285},  {"LblDatos", 25, 4560, 600, 1920, 195},
        {"TxtDatos", 25, 4560, 840, 1920, 285},   {"LblDatos", 26, 4560, 1440, 1920, 195},
        {"TxtDatos", 26, 4560, 1680, 1920, 285},  {"LblDatos", 27, 4560, 2280, 1920, 195},
        {"TxtDatos", 27, 4560, 2520, 1920, 285},  {"LblDatos", 115, 4560, 3120, 1920, 195},
        {"TxtDatos", 115, 4560, 3360, 1920, 285}, {"LblDatos", 28, 6720, 600, 1920, 195},
        {"TxtDatos", 28, 6720, 840, 1920, 285},   {"LblDatos", 29, 6720, 1440, 1920, 195},
        {"TxtDatos", 29, 6720, 1680, 1920, 285},  {"LblDatos", 30, 6720, 2280, 1920, 195},
        {"TxtDatos", 30, 6720, 2520, 1920, 285},  {"LblDatos", 31, 6720, 3120, 1920, 195},
        {"TxtDatos", 31, 6720, 3360, 1920, 285},  {"ImgInfo", 0, 6480, 862, 240, 240},
        {"LblDatos", 32, 9000, 600, 4350, 195},   {"TxtDatos", 32, 9000, 840, 4350, 1320},
        {"LblDatos", 114, 9000, 2400, 4350, 195}, {"TxtDatos", 114, 9000, 2640, 4350, 2160},
    };
    // The caption of each pair keeps the 240 gap above its box used on the personal sheet.
    return kLayout;
}

// The family sheet PicFamilia.
const Layout &LayoutFamilia()
{
    // The three large boxes 33, 42 and 34 run down the left, each with its ImgEditar at the right
    // end of its caption (6360 + 240 = 6600 = 120 + 6480). The editor frames are 7680 by 4440;
    // FraEditar(0) and (2) share 2640,120 and FraEditar(1) sits lower, at 3840. ImgInfo(1) follows
    // box 41, which ends at 12840, and LblLimite sits under that box, below its bottom at 3285.
    static const Layout kLayout = {
        {"LblDatos", 33, 120, 120, 6480, 195},
        {"TxtDatos", 33, 120, 360, 6480, 2280},
        {"ImgEditar", 0, 6360, 120, 240, 240},
        {"LblDatos", 42, 120, 2880, 6480, 195},
        {"TxtDatos", 42, 120, 3120, 6480, 2280},
        {"ImgEditar", 1, 6360, 2880, 240, 240},
        {"LblDatos", 34, 120, 5640, 6480, 195},
        {"TxtDatos", 34, 120, 5880, 6480, 2400},
        {"ImgEditar", 2, 6360, 5640, 240, 240},
        {"LblDatos", 36, 6840, 120, 3240, 195},
        {"TxtDatos", 36, 6840, 360, 3240, 285},
        {"LblCmbDatos", 2, 10200, 120, 3270, 195},
        {"CmbDatos", 2, 10200, 360, 3270, 315},
        {"LblCmbDatos", 3, 6840, 960, 3240, 195},
        {"CmbDatos", 3, 6840, 1200, 3240, 315},
        {"LblDatos", 43, 10200, 960, 3270, 195},
        {"TxtDatos", 43, 10200, 1200, 3270, 285},
        {"LblDatos", 44, 6840, 1800, 6630, 195},
        {"TxtDatos", 44, 6840, 2040, 6630, 285},
        {"LblDatos", 38, 6840, 2760, 1440, 195},
        {"TxtDatos", 38, 6840, 3000, 1200, 285},
        {"LblDatos", 39, 8280, 2760, 1440, 195},
        {"TxtDatos", 39, 8280, 3000, 1200, 285},
        {"LblDatos", 40, 9720, 2760, 1800, 195},
        {"TxtDatos", 40, 9720, 3000, 1200, 285},
        {"LblDatos", 41, 11640, 2760, 1560, 195},
        {"TxtDatos", 41, 11640, 3000, 1200, 285},
        {"ImgInfo", 1, 12900, 3022, 240, 240},
        {"LblLimite", Layout::kNoIndex, 11640, 3360, 1830, 195},
        {"LblDatos", 37, 6840, 3840, 6630, 195},
        {"TxtDatos", 37, 6840, 4080, 6630, 1800},
        {"LblDatos", 35, 6840, 6120, 6630, 195},
        {"TxtDatos", 35, 6840, 6360, 6630, 1920},
        {"FraEditar", 0, 2640, 120, 7680, 4440},
        {"FraEditar", 1, 2640, 3840, 7680, 4440},
        {"FraEditar", 2, 2640, 120, 7680, 4440},
    };
    // The right-hand column at 6840 holds the short fields in rows 840 apart, then the taller
    // boxes 37 and 35 to the foot of the sheet.
    return kLayout;
}

// The summary editors, inside the frames FraEditar(0) to (2), below their title bands
// (TitledFrame, 540 twips); the perinatal choices inside their own frames FraEmbarazo
// and FraLloro.
const Layout &LayoutEditores()
{
    // Places within the frame each control lies in; every first row starts at 660 or 720, just
    // under the 540 band. The perinatal label and box pairs are 720 apart; FraEmbarazo holds four
    // options in two columns (240, 2400) and two rows (360, 780); FraLloro holds OptSi and OptNo
    // 720 apart beside LblPerinatal(4), with pair 3 below, its box ending at 1305 in the 1500
    // frame. The DPsico ten and the Personal seven share one grid: columns 240 and 3720, rows 600
    // apart.
    static const Layout kLayout = {
        {"LblPerinatal", 0, 240, 720, 2580, 195},
        {"TxtPerinatal", 0, 240, 960, 2400, 285},
        {"LblPerinatal", 1, 240, 1440, 2580, 195},
        {"TxtPerinatal", 1, 240, 1680, 2400, 285},
        {"LblPerinatal", 2, 240, 2160, 2580, 195},
        {"TxtPerinatal", 2, 240, 2400, 2400, 285},
        {"FraEmbarazo", Layout::kNoIndex, 2940, 660, 4500, 1320},
        {"OptEmbarazo", 0, 240, 360, 1920, 255},
        {"OptEmbarazo", 1, 240, 780, 1920, 255},
        {"OptEmbarazo", 2, 2400, 360, 1920, 255},
        {"OptEmbarazo", 3, 2400, 780, 1920, 255},
        {"FraLloro", Layout::kNoIndex, 2940, 2100, 4500, 1500},
        {"LblPerinatal", 4, 240, 390, 2520, 195},
        {"OptSi", Layout::kNoIndex, 2880, 360, 720, 255},
        {"OptNo", Layout::kNoIndex, 3600, 360, 720, 255},
        {"LblPerinatal", 3, 240, 780, 4020, 195},
        {"TxtPerinatal", 3, 240, 1020, 4020, 285},
        {"LblDPsico", 0, 240, 660, 3240, 195},
        {"TxtDPsico", 0, 240, 900, 3240, 285},
        {"LblDPsico", 1, 240, 1260, 3240, 195},
        {"TxtDPsico", 1, 240, 1500, 3240, 285},
        {"LblDPsico", 2, 240, 1860, 3240, 195},
        {"TxtDPsico", 2, 240, 2100, 3240, 285},
        {"LblDPsico", 3, 240, 2460, 3240, 195},
        {"TxtDPsico", 3, 240, 2700, 3240, 285},
        {"LblDPsico", 4, 240, 3060, 3240, 195},
        {"TxtDPsico", 4, 240, 3300, 3240, 285},
        {"LblDPsico", 5, 3720, 660, 3240, 195},
        {"TxtDPsico", 5, 3720, 900, 3240, 285},
        {"LblDPsico", 6, 3720, 1260, 3240, 195},
        {"TxtDPsico", 6, 3720, 1500, 3240, 285},
        {"LblDPsico", 7, 3720, 1860, 3240, 195},
        {"TxtDPsico", 7, 3720, 2100, 3240, 285},
        {"LblDPsico", 8, 3720, 2460, 3240, 195},
        {"TxtDPsico", 8, 3720, 2700, 3240, 285},
        {"LblDPsico", 9, 3720, 3060, 3240, 195},
        {"TxtDPsico", 9, 3720, 3300, 3240, 285},
        {"LblPersonal", 0, 240, 660, 3240, 195},
        {"TxtPersonal", 0, 240, 900, 3240, 285},
        {"LblPersonal", 1, 240, 1260, 3240, 195},
        {"TxtPersonal", 1, 240, 1500, 3240, 285},
        {"LblPersonal", 2, 240, 1860, 3240, 195},
        {"TxtPersonal", 2, 240, 2100, 3240, 285},
        {"LblPersonal", 3, 240, 2460, 3240, 195},
        {"TxtPersonal", 3, 240, 2700, 3240, 285},
        {"LblPersonal", 4, 240, 3060, 3240, 195},
        {"TxtPersonal", 4, 240, 3300, 3240, 285},
        {"LblPersonal", 5, 3720, 660, 3240, 195},
        {"TxtPersonal", 5, 3720, 900, 3240, 285},
        {"LblPersonal", 6, 3720, 1260, 3240, 195},
        {"TxtPersonal", 6, 3720, 1500, 3240, 285},
        {"CmdEditar", 0, 6240, 3720, 480, 480},
        {"CmdNoEditar", 0, 6840, 3720, 480, 480},
        {"CmdEditar", 1, 6240, 3720, 480, 480},
        {"CmdNoEditar", 1, 6840, 3720, 480, 480},
        {"CmdEditar", 2, 6240, 3720, 480, 480},
        {"CmdNoEditar", 2, 6840, 3720, 480, 480},
    };
    // Each frame's CmdEditar and CmdNoEditar take 6240 and 6840 at 3720, so the pair ends at 7320
    // and 4200 inside the 7680 by 4440 frame.
    return kLayout;
}

// The clinical-history summary sheet PicResumen, with the places of the vaccination
// panel and the catalogue picker that open over it.
const Layout &LayoutResumen()
{
    // A grid of three columns at 120, 4620 and 9120 (4500 apart) and four rows at 120, 2160, 4200
    // and 6240 (2040 apart), boxes 4350 by 1680. The last slot holds the short date box 56
    // instead, ending at 10575 with ImgFecha(2) at 10680. The three icons below stand 1440 apart
    // at 7080, and PicVacunas and PicSelec take places within this sheet.
    static const Layout kLayout = {
        {"LblDatos", 45, 120, 120, 4350, 195},
        {"TxtDatos", 45, 120, 360, 4350, 1680},
        {"LblDatos", 46, 4620, 120, 4350, 195},
        {"TxtDatos", 46, 4620, 360, 4350, 1680},
        {"LblDatos", 47, 9120, 120, 4350, 195},
        {"TxtDatos", 47, 9120, 360, 4350, 1680},
        {"LblDatos", 48, 120, 2160, 4350, 195},
        {"TxtDatos", 48, 120, 2400, 4350, 1680},
        {"LblDatos", 49, 4620, 2160, 4350, 195},
        {"TxtDatos", 49, 4620, 2400, 4350, 1680},
        {"LblDatos", 50, 9120, 2160, 4350, 195},
        {"TxtDatos", 50, 9120, 2400, 4350, 1680},
        {"LblDatos", 51, 120, 4200, 4350, 195},
        {"TxtDatos", 51, 120, 4440, 4350, 1680},
        {"LblDatos", 52, 4620, 4200, 4350, 195},
        {"TxtDatos", 52, 4620, 4440, 4350, 1680},
        {"LblDatos", 53, 9120, 4200, 4350, 195},
        {"TxtDatos", 53, 9120, 4440, 4350, 1680},
        {"LblDatos", 54, 120, 6240, 4350, 195},
        {"TxtDatos", 54, 120, 6480, 4350, 1680},
        {"LblDatos", 55, 4620, 6240, 4350, 195},
        {"TxtDatos", 55, 4620, 6480, 4350, 1680},
        {"LblDatos", 56, 9120, 6240, 2400, 195},
        {"TxtDatos", 56, 9120, 6480, 1455, 285},
        {"ImgFecha", 2, 10680, 6480, 285, 285},
        {"ImgPatologia", Layout::kNoIndex, 9240, 7080, 600, 600},
        {"ImgMedicinas", Layout::kNoIndex, 10680, 7080, 600, 600},
        {"ImgVacunas", Layout::kNoIndex, 12120, 7080, 600, 600},
        {"PicVacunas", Layout::kNoIndex, 240, 120, 9840, 7560},
        {"PicSelec", Layout::kNoIndex, 4080, 240, 5400, 6720},
    };
    // PicVacunas, 9840 by 7560 at 240,120, covers most of the sheet; PicSelec, 5400 by 6720, is
    // placed further right at 4080,240.
    return kLayout;
}

// The behaviour sheet PicOrientacion (the specialty "Orientación").
const Layout &LayoutOrientacion()
{
    // The summary sheet's grid again, but the middle column below the first row holds the short
    // boxes 105 and 106, 840 apart, then 109 and the ImgMasDatos button with its caption, where
    // the summary has tall boxes. The entries are not in index order: 105, 106 and 109 come last.
    static const Layout kLayout = {
        {"LblDatos", 101, 120, 120, 4350, 195},
        {"TxtDatos", 101, 120, 360, 4350, 1680},
        {"LblDatos", 102, 4620, 120, 4350, 195},
        {"TxtDatos", 102, 4620, 360, 4350, 1680},
        {"LblDatos", 103, 9120, 120, 4350, 195},
        {"TxtDatos", 103, 9120, 360, 4350, 1680},
        {"LblDatos", 104, 120, 2160, 4350, 195},
        {"TxtDatos", 104, 120, 2400, 4350, 1680},
        {"LblDatos", 107, 9120, 2160, 4350, 195},
        {"TxtDatos", 107, 9120, 2400, 4350, 1680},
        {"LblDatos", 108, 120, 4200, 4350, 195},
        {"TxtDatos", 108, 120, 4440, 4350, 1680},
        {"LblDatos", 110, 9120, 4200, 4350, 195},
        {"TxtDatos", 110, 9120, 4440, 4350, 1680},
        {"LblDatos", 111, 120, 6240, 4350, 195},
        {"TxtDatos", 111, 120, 6480, 4350, 1680},
        {"LblDatos", 112, 4620, 6240, 4350, 195},
        {"TxtDatos", 112, 4620, 6480, 4350, 1680},
        {"LblDatos", 113, 9120, 6240, 4350, 195},
        {"TxtDatos", 113, 9120, 6480, 4350, 1680},
        {"LblDatos", 105, 4620, 2160, 4350, 195},
        {"TxtDatos", 105, 4620, 2400, 4350, 285},
        {"LblDatos", 106, 4620, 3000, 4350, 195},
        {"TxtDatos", 106, 4620, 3240, 4350, 285},
        {"LblDatos", 109, 4620, 4200, 4350, 195},
        {"TxtDatos", 109, 4620, 4440, 4350, 285},
        {"ImgMasDatos", Layout::kNoIndex, 4620, 5160, 480, 480},
        {"LblMasDatos", Layout::kNoIndex, 5220, 5310, 1440, 195},
    };
    // LblMasDatos starts 120 right of the 480 wide button and 150 lower, level with its middle.
    return kLayout;
}

// The vaccination panel PicVacunas: row r at 1080 + 360 r, titles LblVacunas(4r), the
// dose boxes TxtVacunas(4r + c) in four columns, "OTRAS:" below the table.
const Layout &LayoutVacunas()
{
    // Dose columns at 3240, 4920, 6600 and 8280, 1680 apart, boxes 1275 wide. Row 12's top is 1080
    // + 360·12 = 5400, where LblVacunas(48) stands, so title index 4r and box index 4r + c hold to
    // the last row. The "OTRAS:" caption LblVacunas(52) sits at 5880, below the table, and its box
    // TxtVacunas(52) runs from 6120 to 7365 inside the 7560 panel.
    static const Layout kLayout = {
        {"ImgVolver", 2, 9240, 120, 480, 480},     {"LblVacunas", 0, 240, 1080, 2880, 285},
        {"TxtVacunas", 0, 3240, 1080, 1275, 285},  {"TxtVacunas", 1, 4920, 1080, 1275, 285},
        {"TxtVacunas", 2, 6600, 1080, 1275, 285},  {"TxtVacunas", 3, 8280, 1080, 1275, 285},
        {"LblVacunas", 4, 240, 1440, 2880, 285},   {"TxtVacunas", 4, 3240, 1440, 1275, 285},
        {"TxtVacunas", 5, 4920, 1440, 1275, 285},  {"TxtVacunas", 6, 6600, 1440, 1275, 285},
        {"TxtVacunas", 7, 8280, 1440, 1275, 285},  {"LblVacunas", 8, 240, 1800, 2880, 285},
        {"TxtVacunas", 8, 3240, 1800, 1275, 285},  {"TxtVacunas", 9, 4920, 1800, 1275, 285},
        {"TxtVacunas", 10, 6600, 1800, 1275, 285}, {"TxtVacunas", 11, 8280, 1800, 1275, 285},
        {"LblVacunas", 12, 240, 2160, 2880, 285},  {"TxtVacunas", 12, 3240, 2160, 1275, 285},
        {"TxtVacunas", 13, 4920, 2160, 1275, 285}, {"TxtVacunas", 14, 6600, 2160, 1275, 285},
        {"TxtVacunas", 15, 8280, 2160, 1275, 285}, {"LblVacunas", 16, 240, 2520, 2880, 285},
        {"TxtVacunas", 16, 3240, 2520, 1275, 285}, {"TxtVacunas", 17, 4920, 2520, 1275, 285},
        {"TxtVacunas", 18, 6600, 2520, 1275, 285}, {"TxtVacunas", 19, 8280, 2520, 1275, 285},
        {"LblVacunas", 20, 240, 2880, 2880, 285},  {"TxtVacunas", 20, 3240, 2880, 1275, 285},
        {"TxtVacunas", 21, 4920, 2880, 1275, 285}, {"TxtVacunas", 22, 6600, 2880, 1275, 285},
        {"TxtVacunas", 23, 8280, 2880, 1275, 285}, {"LblVacunas", 24, 240, 3240, 2880, 285},
        {"TxtVacunas", 24, 3240, 3240, 1275, 285}, {"TxtVacunas", 25, 4920, 3240, 1275, 285},
        {"TxtVacunas", 26, 6600, 3240, 1275, 285}, {"TxtVacunas", 27, 8280, 3240, 1275, 285},
        {"LblVacunas", 28, 240, 3600, 2880, 285},  {"TxtVacunas", 28, 3240, 3600, 1275, 285},
        {"TxtVacunas", 29, 4920, 3600, 1275, 285}, {"TxtVacunas", 30, 6600, 3600, 1275, 285},
        {"TxtVacunas", 31, 8280, 3600, 1275, 285}, {"LblVacunas", 32, 240, 3960, 2880, 285},
        {"TxtVacunas", 32, 3240, 3960, 1275, 285}, {"TxtVacunas", 33, 4920, 3960, 1275, 285},
        {"TxtVacunas", 34, 6600, 3960, 1275, 285}, {"TxtVacunas", 35, 8280, 3960, 1275, 285},
        {"LblVacunas", 36, 240, 4320, 2880, 285},  {"TxtVacunas", 36, 3240, 4320, 1275, 285},
        {"TxtVacunas", 37, 4920, 4320, 1275, 285}, {"TxtVacunas", 38, 6600, 4320, 1275, 285},
        {"TxtVacunas", 39, 8280, 4320, 1275, 285}, {"LblVacunas", 40, 240, 4680, 2880, 285},
        {"TxtVacunas", 40, 3240, 4680, 1275, 285}, {"TxtVacunas", 41, 4920, 4680, 1275, 285},
        {"TxtVacunas", 42, 6600, 4680, 1275, 285}, {"TxtVacunas", 43, 8280, 4680, 1275, 285},
        {"LblVacunas", 44, 240, 5040, 2880, 285},  {"TxtVacunas", 44, 3240, 5040, 1275, 285},
        {"TxtVacunas", 45, 4920, 5040, 1275, 285}, {"TxtVacunas", 46, 6600, 5040, 1275, 285},
        {"TxtVacunas", 47, 8280, 5040, 1275, 285}, {"LblVacunas", 48, 240, 5400, 2880, 285},
        {"TxtVacunas", 48, 3240, 5400, 1275, 285}, {"TxtVacunas", 49, 4920, 5400, 1275, 285},
        {"TxtVacunas", 50, 6600, 5400, 1275, 285}, {"TxtVacunas", 51, 8280, 5400, 1275, 285},
        {"LblVacunas", 52, 240, 5880, 1440, 195},  {"TxtVacunas", 52, 240, 6120, 6735, 1245},
    };
    // ImgVolver(2) ends at 9720, 120 short of the panel's width of 9840.
    return kLayout;
}

// The haematology and urine sheet PicHematologia. The patient-file printout puts
// every filled pair at these places.
const Layout &LayoutHematologia()
{
    // The first column holds boxes 57 to 64 at 2280, starting at 240 and 840 apart; box 57, one of
    // the record's date boxes, ends at 3735 with ImgFecha(3) at 3840. The combo boxes take the
    // column at 9720 from 240 to 5520, with box 69 below them, and combos 4 and 5 stand low in the
    // column at 6120. Boxes 67 and 68 are the tall ones, 1125 high at 4800.
    static const Layout kLayout = {
        {"LblDatos", 57, 2280, 240, 1455, 195},   {"TxtDatos", 57, 2280, 480, 1455, 285},
        {"LblDatos", 58, 2280, 1080, 1455, 195},  {"TxtDatos", 58, 2280, 1320, 1455, 285},
        {"LblDatos", 59, 2280, 1920, 1455, 195},  {"TxtDatos", 59, 2280, 2160, 1455, 285},
        {"LblDatos", 60, 2280, 2760, 1455, 195},  {"TxtDatos", 60, 2280, 3000, 1455, 285},
        {"LblDatos", 61, 2280, 3600, 1455, 195},  {"TxtDatos", 61, 2280, 3840, 1455, 285},
        {"LblDatos", 62, 2280, 4440, 1455, 195},  {"TxtDatos", 62, 2280, 4680, 1455, 285},
        {"LblDatos", 63, 2280, 5280, 1455, 195},  {"TxtDatos", 63, 2280, 5520, 1455, 285},
        {"LblDatos", 64, 2280, 6120, 1455, 195},  {"TxtDatos", 64, 2280, 6360, 1455, 285},
        {"ImgFecha", 3, 3840, 480, 285, 285},     {"LblDatos", 65, 6120, 240, 2400, 195},
        {"TxtDatos", 65, 6120, 480, 2400, 285},   {"LblDatos", 66, 6120, 1080, 2400, 195},
        {"TxtDatos", 66, 6120, 1320, 2400, 285},  {"LblCmbDatos", 4, 6120, 5280, 2400, 195},
        {"CmbDatos", 4, 6120, 5520, 2400, 315},   {"LblCmbDatos", 5, 6120, 6120, 2400, 195},
        {"CmbDatos", 5, 6120, 6360, 2400, 315},   {"LblCmbDatos", 6, 9720, 240, 2400, 195},
        {"CmbDatos", 6, 9720, 480, 2400, 315},    {"LblCmbDatos", 7, 9720, 1080, 2400, 195},
        {"CmbDatos", 7, 9720, 1320, 2400, 315},   {"LblCmbDatos", 8, 9720, 1920, 2400, 195},
        {"CmbDatos", 8, 9720, 2160, 2400, 315},   {"LblCmbDatos", 9, 9720, 2760, 2400, 195},
        {"CmbDatos", 9, 9720, 3000, 2400, 315},   {"LblCmbDatos", 10, 9720, 3600, 2400, 195},
        {"CmbDatos", 10, 9720, 3840, 2400, 315},  {"LblCmbDatos", 11, 9720, 4440, 2400, 195},
        {"CmbDatos", 11, 9720, 4680, 2400, 315},  {"LblCmbDatos", 12, 9720, 5280, 2400, 195},
        {"CmbDatos", 12, 9720, 5520, 2400, 315},  {"LblDatos", 69, 9720, 6120, 2400, 195},
        {"TxtDatos", 69, 9720, 6360, 2400, 285},  {"LblDatos", 67, 4800, 1920, 4095, 195},
        {"TxtDatos", 67, 4800, 2160, 4095, 1125}, {"LblDatos", 68, 4800, 3600, 4095, 195},
        {"TxtDatos", 68, 4800, 3840, 4095, 1125},
    };
    // Boxes 65 and 66 share the 6120 column with combos 4 and 5, in its top rows.
    return kLayout;
}

// The blood chemistry sheet PicQuimica. The patient-file printout puts every filled
// pair at these places.
const Layout &LayoutQuimica()
{
    // Four columns at 2520, 5160, 7800 and 10440, 2640 apart, rows from 360 in steps of 840. The
    // third column's sixth row is split into boxes 92 and 93 at 6960 and 8640; the fourth column's
    // sixth row holds CmbDatos(13) instead of a text box. Box 100 spans the lower right, 4935 by
    // 885 at 6960,6120.
    static const Layout kLayout = {
        {"LblDatos", 70, 2520, 360, 1575, 195},      {"TxtDatos", 70, 2520, 600, 1575, 285},
        {"LblDatos", 71, 2520, 1200, 1575, 195},     {"TxtDatos", 71, 2520, 1440, 1575, 285},
        {"LblDatos", 72, 2520, 2040, 1575, 195},     {"TxtDatos", 72, 2520, 2280, 1575, 285},
        {"LblDatos", 73, 2520, 2880, 1575, 195},     {"TxtDatos", 73, 2520, 3120, 1575, 285},
        {"LblDatos", 74, 2520, 3720, 1575, 195},     {"TxtDatos", 74, 2520, 3960, 1575, 285},
        {"LblDatos", 75, 2520, 4560, 1575, 195},     {"TxtDatos", 75, 2520, 4800, 1575, 285},
        {"LblDatos", 76, 2520, 5400, 1575, 195},     {"TxtDatos", 76, 2520, 5640, 1575, 285},
        {"LblDatos", 77, 2520, 6240, 1575, 195},     {"TxtDatos", 77, 2520, 6480, 1575, 285},
        {"LblDatos", 78, 5160, 360, 1575, 195},      {"TxtDatos", 78, 5160, 600, 1575, 285},
        {"LblDatos", 79, 5160, 1200, 1575, 195},     {"TxtDatos", 79, 5160, 1440, 1575, 285},
        {"LblDatos", 80, 5160, 2040, 1575, 195},     {"TxtDatos", 80, 5160, 2280, 1575, 285},
        {"LblDatos", 81, 5160, 2880, 1575, 195},     {"TxtDatos", 81, 5160, 3120, 1575, 285},
        {"LblDatos", 82, 5160, 3720, 1575, 195},     {"TxtDatos", 82, 5160, 3960, 1575, 285},
        {"LblDatos", 83, 5160, 4560, 1575, 195},     {"TxtDatos", 83, 5160, 4800, 1575, 285},
        {"LblDatos", 84, 5160, 5400, 1575, 195},     {"TxtDatos", 84, 5160, 5640, 1575, 285},
        {"LblDatos", 85, 5160, 6240, 1575, 195},     {"TxtDatos", 85, 5160, 6480, 1575, 285},
        {"LblDatos", 86, 7800, 360, 1575, 195},      {"TxtDatos", 86, 7800, 600, 1575, 285},
        {"LblDatos", 87, 7800, 1200, 1575, 195},     {"TxtDatos", 87, 7800, 1440, 1575, 285},
        {"LblDatos", 88, 7800, 2040, 1575, 195},     {"TxtDatos", 88, 7800, 2280, 1575, 285},
        {"LblDatos", 89, 7800, 2880, 1575, 195},     {"TxtDatos", 89, 7800, 3120, 1575, 285},
        {"LblDatos", 90, 7800, 3720, 1575, 195},     {"TxtDatos", 90, 7800, 3960, 1575, 285},
        {"LblDatos", 91, 7800, 4560, 1575, 195},     {"TxtDatos", 91, 7800, 4800, 1575, 285},
        {"LblDatos", 92, 6960, 5400, 1575, 195},     {"TxtDatos", 92, 6960, 5640, 1575, 285},
        {"LblDatos", 93, 8640, 5400, 1575, 195},     {"TxtDatos", 93, 8640, 5640, 1575, 285},
        {"LblDatos", 94, 10440, 360, 1575, 195},     {"TxtDatos", 94, 10440, 600, 1575, 285},
        {"LblDatos", 95, 10440, 1200, 1575, 195},    {"TxtDatos", 95, 10440, 1440, 1575, 285},
        {"LblDatos", 96, 10440, 2040, 1575, 195},    {"TxtDatos", 96, 10440, 2280, 1575, 285},
        {"LblDatos", 97, 10440, 2880, 1575, 195},    {"TxtDatos", 97, 10440, 3120, 1575, 285},
        {"LblDatos", 98, 10440, 3720, 1575, 195},    {"TxtDatos", 98, 10440, 3960, 1575, 285},
        {"LblCmbDatos", 13, 10440, 4560, 1575, 195}, {"CmbDatos", 13, 10440, 4800, 1575, 315},
        {"LblDatos", 99, 10440, 5400, 1575, 195},    {"TxtDatos", 99, 10440, 5640, 1575, 285},
        {"LblDatos", 100, 6960, 6120, 4935, 195},    {"TxtDatos", 100, 6960, 6360, 4935, 885},
    };
    // The caption-to-box gap is 240 here as on the other sheets.
    return kLayout;
}

// The table of a sheet: places inside that sheet's panel, growth and vaccination panels included.
const Layout &LayoutHoja(ficha::Hoja hoja)
{
    switch (hoja) {
    // The personal sheet's table, the one the default below also gives.
    case ficha::Hoja::PicPaciente: return LayoutPaciente();
    // PicCrecimiento's table places within that panel, not within the personal sheet it covers.
    case ficha::Hoja::PicCrecimiento: return LayoutCrecimiento();
    case ficha::Hoja::PicFamilia: return LayoutFamilia();
    case ficha::Hoja::PicResumen: return LayoutResumen();
    // The vaccination panel gets its own table, though its place is in the summary sheet's.
    case ficha::Hoja::PicVacunas: return LayoutVacunas();
    case ficha::Hoja::PicHematologia: return LayoutHematologia();
    case ficha::Hoja::PicQuimica: return LayoutQuimica();
    case ficha::Hoja::PicOrientacion: return LayoutOrientacion();
    }
    // A Hoja value none of the cases lists falls through to the personal sheet's table, so the
    // function always returns a table.
    return LayoutPaciente();
}

} // namespace fichas
