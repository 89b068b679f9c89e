#pragma once
// The catalogue picker PicSelec of the patient window: a list of the diseases or the
// medicines of a catalogue, opened over the clinical history sheet. The side menu and
// the record commands close it (CmdCancelar_Click) before they act.
#include "platform/ui/PicturePanel.h"

class PanelSelec : public PicturePanel {
public:
    // Placed on the clinical history sheet `PicResumen`, hidden.
    explicit PanelSelec(QWidget *PicResumen);
};
