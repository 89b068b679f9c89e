#include "invoices/DisenoFacturas.h"

#include "invoices/ComandosFacturas.h"

#include "platform/ui/Twips.h"

#include <QPainter>

namespace facturas {

namespace {

constexpr int kNo = Layout::kNoIndex;

// The background's pixel column and row that the icons leave clear: the strip between the
// print and patients icons, and a row of the sheet between the save icon and the first
// rule; the sheet's rows below its rounded top corners and above its lower ones.
constexpr int ColumnaLibreTira = 116;
constexpr int FilaLibreHoja = 180;
constexpr int DesdeFila = 96;
constexpr int MargenInferior = 12;

// Fades the icons within a zone into the background behind them: each row goes most of
// the way towards its clear pixel in the column given.
void atenuar(QImage &imagen, const QRect &zona, int columnaLibre)
{
    const QRect dentro = zona & imagen.rect();
    QPainter p(&imagen);
    p.setOpacity(0.7);
    for (int y = dentro.top(); y <= dentro.bottom(); ++y)
        p.fillRect(QRect(dentro.left(), y, dentro.width(), 1), imagen.pixelColor(columnaLibre, y));
}

} // namespace

const Layout &disenoFacturas()
{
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
    return diseno;
}

TwipsRect lugarEn(const Layout &diseno, const char *name, int index)
{
    const Place &p = diseno.at(name, index);
    return {double(p.left), double(p.top), double(p.width), double(p.height)};
}

QImage hojaAtenuada(const QImage &fondo)
{
    const QSize tamano(twips::toPx(AnchoFac), twips::toPx(AltoFac));
    if (fondo.size() != tamano)
        return fondo;
    QImage hoja = fondo.convertToFormat(QImage::Format_RGB32);
    atenuar(hoja, disenoFacturas().rect("ImgFMenu"), ColumnaLibreTira);
    // The sheet without the save icon and the rules: every row a clear one.
    const QImage fila = hoja.copy(0, FilaLibreHoja, hoja.width(), 1);
    QPainter p(&hoja);
    for (int y = DesdeFila; y < hoja.height() - MargenInferior; ++y)
        p.drawImage(0, y, fila);
    return hoja;
}

QImage menuAtenuado(const QImage &fondo)
{
    const QRect tira = disenoFacturas().rect("ImgFMenu");
    if (!fondo.rect().contains(tira))
        return fondo;
    QImage menu = fondo.copy(tira).convertToFormat(QImage::Format_RGB32);
    for (Comando i : {kBuscarPaciente, kBuscarFactura, kResumen})
        atenuar(menu, disenoFacturas().rect("ImgSel", i), ColumnaLibreTira);
    return menu;
}

} // namespace facturas
