#include "prescriptions/DisenoRecetas.h"

#include <QPushButton>

namespace recetas {

namespace {
constexpr int kNo = Layout::kNoIndex;
} // namespace

const Layout &disenoRecetas()
{
    static const Layout diseno = {
        // The commands, hot areas over the icons down the left of the window's picture.
        {"ImgSel", 0, 210, 45, 465, 495},
        {"ImgSel", 1, 240, 720, 510, 560},
        {"ImgSel", 2, 240, 1440, 465, 495},
        {"ShapeSel", 0, 210, 40, 520, 570},
        {"ShapeSel", 1, 210, 720, 520, 580},
        {"ShapeSel", 2, 210, 1440, 525, 520},
        // The letterhead.
        {"LblTitDatos", 0, 1080, 120, 6375, 300},
        {"TxtDatos", 0, 1080, 480, 6375, 1245},
        // The patient line: the record's name, or the typed name with its choices.
        {"LblTitDatos", 1, 120, 2040, 900, 285},
        {"LblPaciente", kNo, 1080, 2040, 4100, 285},
        {"TxtPaciente", kNo, 1080, 2020, 3975, 285},
        {"ChkAdulto", kNo, 5280, 2040, 975, 255},
        {"OptGenero", 0, 6360, 2060, 495, 195},
        {"OptGenero", 1, 6960, 2060, 495, 195},
        // The body and its composing buttons.
        {"LblTitDatos", 2, 120, 2520, 3900, 300},
        {"CmdAngulitos", kNo, 4080, 2480, 375, 315},
        {"CmdQPosologia", kNo, 4545, 2480, 2655, 315},
        {"TxtDatos", 1, 120, 2880, 7335, 5835},
        // The footer.
        {"LblTitDatos", 3, 120, 8880, 7335, 300},
        {"TxtDatos", 2, 120, 9240, 7335, 885},

        // The medicine search panel over the body and the footer (8010 twips high in
        // the design: the window's bottom edge cuts it at 7920).
        {"PicBuscar", kNo, 0, 2400, 7500, 7920},
        {"LblTitDatos", 4, 120, 240, 7260, 300},
        {"LstMedicinas", kNo, 120, 720, 7335, 6000},
        {"LblTitDatos", 5, 720, 7320, 4400, 285},
        {"CmdAceptar", kNo, 5280, 7080, 855, 675},
        {"CmdCancelar", kNo, 6480, 7080, 855, 675},

        // The pictures panel over the whole window.
        {"PicCfg", kNo, 0, 0, 7575, 10320},
        // The letterhead frame (a check box takes clicks on its caption: each is as wide
        // as its caption).
        {"FraMembrete", kNo, 120, 120, 7335, 2895},
        {"ChkOpciones", 0, 120, 360, 3600, 285},
        {"ChkOpciones", 1, 120, 840, 4800, 285},
        {"ImgAyuda", kNo, 6840, 840, 240, 240},
        {"LblOpciones", 0, 120, 1320, 7095, 285},
        {"ImgMembrete", 0, 120, 1680, 1455, 735},
        {"ImgMembrete", 1, 1920, 1680, 1455, 735},
        {"ImgMembrete", 2, 3720, 1680, 1455, 735},
        {"ImgMembrete", 3, 5640, 1680, 1455, 735},
        {"LblOpciones", 4, 120, 2460, 1755, 285},
        {"LblOpciones", 5, 1920, 2460, 1755, 285},
        {"LblOpciones", 6, 3720, 2460, 1755, 285},
        {"LblOpciones", 7, 5580, 2460, 1740, 285},
        // The page background.
        {"FraFondo", kNo, 120, 3160, 7335, 4215},
        {"ChkOpciones", 2, 120, 480, 2400, 285},
        {"ChkOpciones", 3, 120, 960, 4800, 285},
        {"LblOpciones", 2, 120, 1560, 7095, 285},
        {"ImgFondo", 0, 120, 1920, 1455, 1815},
        {"ImgFondo", 1, 1920, 1920, 1455, 1815},
        {"ImgFondo", 2, 3720, 1920, 1455, 1815},
        {"ImgFondo", 3, 5640, 1920, 1455, 1815},
        {"LblOpciones", 8, 120, 3780, 1755, 285},
        {"LblOpciones", 9, 1920, 3780, 1755, 285},
        {"LblOpciones", 10, 3720, 3780, 1755, 285},
        {"LblOpciones", 11, 5580, 3780, 1740, 285},
        // The chosen configuration: the page drawing with the previews, accept, restore.
        {"FraCfg", kNo, 120, 7560, 7335, 2655},
        {"LblFlecha", 0, 120, 480, 3240, 285},
        {"LblFlecha", 1, 120, 1440, 3240, 285},
        {"Shape1", kNo, 3480, 360, 1935, 2175},
        {"ImgMuestra", 0, 120, 60, 1695, 375},
        {"ImgMuestra", 1, 120, 600, 1695, 1215},
        {"LblPagina", 0, 120, 135, 1695, 225},
        {"LblPagina", 1, 120, 1080, 1695, 225},
        {"LblPagina", 2, 120, 1890, 1695, 225},
        {"CmdCfgOk", kNo, 6120, 960, 855, 675},
        {"CmdRestaurar", kNo, 120, 2160, 360, 330},
        {"LblOpciones", 1, 540, 2180, 2880, 285},
    };
    return diseno;
}

TwipsRect lugar(const char *name, int index)
{
    const Place &p = disenoRecetas().at(name, index);
    return {double(p.left), double(p.top), double(p.width), double(p.height)};
}

QPushButton *botonIcono(QWidget *parent, const char *name, const QPixmap &icono, const QString &ayuda)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setIcon(icono);
    b->setToolTip(ayuda);
    b->setAccessibleName(ayuda);
    b->setAutoDefault(false);
    b->setCursor(Qt::PointingHandCursor);
    disenoRecetas().place(b, name);
    b->setIconSize(b->size() - QSize(10, 6));
    return b;
}

TwipsRect lugarMarco(int index)
{
    return lugar("ShapeSel", index);
}

} // namespace recetas
