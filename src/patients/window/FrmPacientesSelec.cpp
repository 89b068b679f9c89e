// The catalogue picker of the clinical history sheet: a list of diseases or medicines
// whose chosen entries go into the history boxes.
#include "patients/window/FrmPacientes.h"

#include "patients/window/PanelSelec.h"

void FrmPacientes::CmdCancelar_Click()
{
    PicSelec->hide();
}
