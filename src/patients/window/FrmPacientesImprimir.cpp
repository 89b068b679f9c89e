// The patient window's print panel and print command: the panel opens from the side
// menu; the command checks that something is ticked, shows the print dialog and prints
// the patient file once per copy chosen (patients/printout/ImprimirFicha.h).
#include "patients/window/FrmPacientes.h"

#include "core/AppState.h"
#include "core/ImprimirCopias.h"
#include "patients/printout/ImprimirFicha.h"
#include "patients/record/CamposPaciente.h"
#include "patients/window/LeerFicha.h"
#include "patients/window/PanelImprimir.h"
#include "patients/window/PanelVacunas.h"
#include "platform/ui/BoxText.h"
#include "platform/ui/Dialogs.h"

void FrmPacientes::AbrirPanelImprimir()
{
    PicImprimir->show();
    PicImprimir->raise();
}

void FrmPacientes::ImprimirPaciente()
{
    if (!PicImprimir->opciones().algunaMarcada()) {
        app_.dialogs().message(QStringLiteral("No se puede imprimir"),
                               QStringLiteral("Seleccione qué datos desea imprimir."));
        return;
    }
    const Impreso impreso{
        QStringLiteral("Ficha"),
        pacienteImpreso(boxText(TxtDatos[ficha::caja::Apellidos]), boxText(TxtDatos[ficha::caja::Nombre])),
        app_.clock().hoy()};
    if (ImprimirCopias(app_, impreso, [this] { ImprimirFicha(); }).completo())
        PicImprimir->hide();
}

void FrmPacientes::ImprimirFicha()
{
    // The gender is the one value taken from the record: the stored gender of the patient
    // shown, wherever another window may have moved RsPacientes since it was loaded.
    impresion::ImprimirFicha(app_.printer(), impresion::LeerFicha(*this, *PicVacunas, GeneroMostrado),
                             PicImprimir->opciones(), app_.clock().hoy());
}
