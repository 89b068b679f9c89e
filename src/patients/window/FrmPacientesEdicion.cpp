// Edit mode of the patient window: the switch into it. The field triggers, the save and
// the record commands live beside it.
#include "patients/window/BarraGuardar.h"
#include "patients/window/FrmPacientes.h"
#include "patients/window/LayoutFichas.h"
#include "patients/window/PanelVacunas.h"
#include "platform/ui/EditColors.h"
#include "platform/ui/Twips.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

void FrmPacientes::ActivarEdicion()
{
    PicGuardar->show();
    FraEditar[0]->hide();
    FraEditar[1]->hide();
    for (auto [i, icono] : ImgEditar)
        icono->show();
    for (auto [i, icono] : ImgFecha)
        icono->show();
    CmdEliminarFoto->show();

    for (auto [i, box] : TxtDatos)
        setEditColor(box, true);
    for (auto [j, box] : CmbDatos)
        setEditColor(box, true);
    for (auto [k, box] : PicVacunas->TxtVacunas)
        setEditColor(box, true);

    // Both gender pictures side by side until one is picked.
    twips::move(ImgGenero[0], fichas::kGeneroEdicion, fichas::LayoutPaciente().at("ImgGenero", 0).top);
    for (auto [i, genero] : ImgGenero) {
        genero->show();
        genero->setEnabled(true);
    }

    LblLimite->clear();
    for (auto [i, linea] : LblDatosPaciente)
        linea->clear();
    LblEdad->clear();

    if (PacienteNuevo)
        CargarVacunasPorDefecto();
}
