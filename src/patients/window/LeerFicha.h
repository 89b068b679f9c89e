#pragma once
// Fills the printout's FichaImpresa from the patient window's controls as they stand:
// every caption and box with its look, the vaccination panel, the photo frame's
// picture. The gender is the stored one, which the caller reads from the record.
#include "patients/printout/FichaImpresa.h"

struct ControlesFicha;
class PanelVacunas;

namespace impresion {

FichaImpresa LeerFicha(const ControlesFicha &controles, const PanelVacunas &vacunas, const QString &genero);

} // namespace impresion
