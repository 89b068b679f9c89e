#pragma once
// Builds the sheets of the patient window and every control on them: placed from the
// sheets' layout tables (LayoutFichas.h), captioned and filled from the field map
// (patients/record/CamposPaciente.h), in the fonts and colours of the window design,
// with the window's own pictures (Imagenes/Pacientes/ in the program folder). Every
// control is named as the window calls it ("TxtDatos(4)", "PicFamilia"), so tests
// find it with findChild.
#include "patients/window/ControlesFicha.h"

#include <QString>

// The sheets go on `PicMain`, each hidden; the field controls show their empty view look.
void ConstruirFicha(ControlesFicha &c, QWidget *PicMain, const QString &rutaApp);
