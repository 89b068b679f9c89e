// The summary editors of the family sheet: small forms whose answers go, as one braced
// block, to the top of the perinatal, psychomotor-development and personal-history
// boxes. Their buttons show only in edit mode, so the boxes they write are being edited.
#include "patients/window/FrmPacientes.h"

#include "patients/window/BloquesResumen.h"
#include "platform/ui/BoxText.h"
#include "platform/ui/ImageButtons.h"

#include <QGroupBox>
#include <QLineEdit>

namespace {

// The box that form i writes: Perinatal, DesarrolloPsicomotor, Personal.
constexpr int kCajaDestino[] = {33, 42, 34};

} // namespace

void FrmPacientes::ConectarResumen()
{
    for (auto [i, boton] : ImgEditar)
        connect(boton, &ImageButton::clicked, this, &FrmPacientes::ImgEditar_Click);
    for (auto [i, boton] : Editores.CmdEditar)
        connect(boton, &ImageButton::clicked, this, &FrmPacientes::CmdEditar_Click);
    for (auto [i, boton] : Editores.CmdNoEditar)
        connect(boton, &ImageButton::clicked, this, &FrmPacientes::CmdNoEditar_Click);
}

// Opens form Index (closing the others) with empty boxes and the default choices:
// nothing is read back from the box.
void FrmPacientes::ImgEditar_Click(int Index)
{
    if (esVisible(PicImgInfo))
        PicImgInfo->hide();
    for (auto [i, marco] : FraEditar)
        marco->hide();
    FraEditar[Index]->show();
    FraEditar[Index]->raise();
    Editores.vaciar(Index);
    Editores.cajas(Index)[0]->setFocus();
}

// Writes the form's block at the top of its box, in place of the block written there
// before, and closes the form.
void FrmPacientes::CmdEditar_Click(int Index)
{
    QWidget *caja = TxtDatos[kCajaDestino[Index]];
    setBoxText(caja, resumen::ponerBloque(boxText(caja), Editores.bloque(Index)));
    FraEditar[Index]->hide();
}

void FrmPacientes::CmdNoEditar_Click(int Index)
{
    FraEditar[Index]->hide();
}
