/*
 * Keeps the agenda's placement table as a function-local static built on the first call. Button
 * and grid-cell rectangles are derived from it or from the grid constants. pintarFondo paints a
 * widget's background picture, or its palette colour when there is none.
 */
#include "agenda/DisenoAgenda.h"

#include <QPainter>

namespace agenda {

namespace {
// Given as the index of the table's controls that stand alone rather than in an array.
constexpr int kNo = Layout::kNoIndex;

// The month grid: its first cell and the size of a cell.
constexpr int RejillaIzquierda = 6600;
// A cell's place is these origins plus its column and row times the cell size. Cell 9 is column 2
// and row 1, so it lies at left 6600 + 2 × 870 = 8340 and top 1110 + 420 = 1530. The last cell,
// 36, is in row 5 and ends at 1110 + 6 × 420 = 3630, above the legend at 4230.
constexpr int RejillaArriba = 1110;
constexpr int AnchoCelda = 870;
constexpr int AltoCelda = 420;
} // namespace

const Layout &disenoAgenda()
{
    // Each entry is a control name, its array index and then its left, top, width and height in
    // twips. The static is built once, and the returned reference stays valid for the program's
    // life.
    static const Layout diseno = {
        // The date leaf.
        {"LblFecha", 1, 240, 600, 2040, 1260},
        {"LblFecha", 2, 2490, 690, 3600, 1050},
        {"LblFecha", 0, 240, 2100, 5880, 360},
        // The appointment's boxes and their captions.
        {"LblDatos", 0, 360, 3660, 5580, 240},
        {"TxtDatos", 0, 360, 3915, 5580, 360},
        {"LblDatos", 1, 360, 4395, 5580, 240},
        {"TxtDatos", 1, 360, 4650, 5580, 360},
        {"LblDatos", 2, 360, 5130, 5580, 240},
        {"TxtDatos", 2, 360, 5385, 5580, 360},
        {"LblDatos", 3, 360, 5865, 5580, 240},
        {"TxtDatos", 3, 360, 6120, 3300, 360},
        {"LblDatos", 4, 360, 6600, 5580, 240},
        {"TxtDatos", 4, 360, 6855, 5580, 1170},
        {"ImgSel", 0, 2970, 8160, 1380, 900},
        {"ImgSel", 1, 4530, 8160, 1380, 900},
        // The banners over the detail area (ImgNoCitas stands 40 twips above ImgNoDatos).
        {"ImgNoDatos", kNo, 0, 4140, 6300, 3450},
        // The month grid.
        {"CmdMenos", kNo, 6660, 240, 420, 420},
        {"LblMes", kNo, 7170, 210, 3210, 480},
        {"LblAnho", kNo, 10500, 210, 1620, 480},
        {"CmdMas", kNo, 12210, 240, 420, 420},
        {"LblSemana", kNo, 6600, 780, 6090, 300},
        // The legend.
        {"Shape1", kNo, 6660, 4260, 210, 210},
        {"LblLeyenda", 0, 6960, 4230, 1650, 270},
        {"Shape3", kNo, 8760, 4260, 210, 210},
        {"LblLeyenda", 2, 9060, 4230, 1440, 270},
        {"Shape2", kNo, 10680, 4260, 210, 210},
        {"LblLeyenda", 1, 10980, 4230, 1650, 270},
        // The day's appointments and the commands.
        {"LstCitas", kNo, 6600, 5010, 6090, 2160},
        {"LblTotal", kNo, 6600, 7230, 3000, 270},
        {"ImgSel", 3, 6630, 7650, 1440, 1500},
        {"ImgSel", 4, 8160, 7650, 1440, 1500},
        {"ImgSel", 2, 9690, 7650, 1440, 1500},
        {"ImgSel", 5, 11220, 7650, 1440, 1500},
        // The purge panel, and its controls relative to it.
        {"PicBorrar", kNo, 0, 3480, 6300, 5820},
        {"ImgSel", 6, 5730, 150, 390, 390},
        {"LstBorrar", kNo, 240, 1290, 4380, 3690},
        {"LblBorrar", kNo, 240, 5070, 4380, 270},
        {"LblSeleccionar", kNo, 4770, 1290, 1350, 480},
        {"CmdSeleccionar", 0, 4770, 1830, 1350, 390},
        {"CmdSeleccionar", 1, 4770, 2310, 1350, 390},
        {"ImgSel", 7, 4830, 3780, 1230, 1290},
    };
    // Every caller gets this same table.
    return diseno;
}

TwipsRect lugarBoton(int index)
{
    // The place is looked up by name and index. Buttons 6 and 7 come out relative to the purge
    // panel, not to the window.
    const Place &p = disenoAgenda().at("ImgSel", index);
    return {double(p.left), double(p.top), double(p.width), double(p.height)};
}

TwipsRect lugarCelda(int celda)
{
    // celda % 7 gives the column and celda / 7 the row.
    return {double(RejillaIzquierda + AnchoCelda * (celda % 7)), double(RejillaArriba + AltoCelda * (celda / 7)),
            double(AnchoCelda), double(AltoCelda)};
}

void pintarFondo(QWidget &widget, const QPixmap &fondo)
{
    QPainter p(&widget);
    // A null pixmap, such as a picture that could not be loaded, gives the window colour. A
    // picture is drawn at its own size, unscaled.
    if (fondo.isNull())
        p.fillRect(widget.rect(), widget.palette().window());
    else
        p.drawPixmap(0, 0, fondo);
}

} // namespace agenda
