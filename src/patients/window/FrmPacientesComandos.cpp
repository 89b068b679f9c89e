// The record commands of the patient window, on a double click: new (10) and delete
// (11) in view mode, save (12) and cancel (13) on the save bar in edit mode. The save
// command makes its checks here and stores through GuardarPaciente
// (FrmPacientesGuardar.cpp). The invoice button (18) bills the patient shown.
#include "core/AppState.h"
#include "core/BaseDatosDanada.h"
#include "invoices/FrmFac.h"
#include "patients/record/CamposPaciente.h"
#include "patients/record/CartillaVacunas.h"
#include "patients/record/ComandosFicha.h"
#include "patients/record/FechasPaciente.h"
#include "patients/record/LayoutFichas.h"
#include "patients/record/ReglasGuardado.h"
#include "patients/window/BarraGuardar.h"
#include "patients/window/ComandosMenu.h"
#include "patients/window/FrmPacientes.h"
#include "patients/window/PanelBuscar.h"
#include "patients/window/PanelSelec.h"
#include "patients/window/PanelVacunas.h"
#include "platform/ui/BoxText.h"
#include "platform/ui/ComboBoxes.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/MenuItems.h"
#include "platform/ui/Twips.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>

using namespace ficha;

using namespace menu;

void FrmPacientes::ImgSel_DblClick(int Index)
{
    if (esVisible(PicBuscar))
        return;
    if (esVisible(PicSelec))
        CmdCancelar_Click();

    // New and delete lie under the save bar, save and cancel on it: each acts only in
    // its own mode.
    const bool editando = esVisible(PicGuardar);
    switch (Index) {
    case kNuevo:
        if (!editando)
            NuevoPaciente();
        break;
    case kEliminar:
        if (!editando)
            EliminarPaciente();
        break;
    case kGuardar:
        if (editando)
            GuardarFicha();
        break;
    case kCancelar:
        if (editando)
            CancelarEdicion();
        break;
    default: break;
    }
}

// --- New ---------------------------------------------------------------------------------------

void FrmPacientes::NuevoPaciente()
{
    ImgSel.hideFrame(kNuevo);
    PicGuardar->show();
    if (esVisible(ImgNoDatos))
        ImgNoDatos->hide();
    LimpiarFicha();
    PacienteNuevo = true;
    ActivarEdicion();

    RecordSet *rs = app_.RsPacientes.get();
    if (rs && rs->AbsolutePosition() >= 0)
        PosicionGuardada = rs->AbsolutePosition();
    ImgSel_Click(kPaciente);

    // The next record number: the last record's plus one (RecordSet::NextNumber). When
    // the numbers cannot be read the box stays empty, for the user to type one.
    const DbRead<qint64> siguiente = rs ? rs->NextNumber(QStringLiteral("Registro"), kRegistroMaximo) : qint64(1);
    if (!siguiente)
        AvisarLecturaFallida(app_, QStringLiteral("los números de registro de los pacientes"));
    const ValoresNuevo v = ValoresPacienteNuevo(app_.NombreDoctor, siguiente ? TextoRegistro(*siguiente) : QString(),
                                                app_.fechaInicio(),
                                                app_.LeerIni(kSeccionPaciente, kClaveCiudad, kClaveCiudad),
                                                app_.LeerIni(kSeccionPaciente, kClaveEstado, kClaveEstado));

    setBoxText(TxtDatos[caja::Doctor], v.doctor);
    TxtDatos[caja::Nombre]->setFocus();
    setBoxText(TxtDatos[caja::Registro], v.registro);
    if (const int marcada = EspecialidadMarcada(); marcada >= 0)
        setListText(CmbDatos[caja::Especialidad], itemName(mnuTipoPaciente[marcada]));
    setBoxText(TxtDatos[caja::FIngreso], v.ingreso);
    setBoxText(TxtDatos[caja::Ciudad], v.ciudad);
    setBoxText(TxtDatos[caja::Estado], v.estado);
}

// --- Delete ------------------------------------------------------------------------------------

// Deletes the patient the window shows, by its row, wherever RsPacientes stands.
void FrmPacientes::EliminarPaciente()
{
    Dialogs &dialogs = app_.dialogs();
    RecordSet *rs = app_.RsPacientes.get();
    if (esVisible(ImgNoDatos) || !MuestraPaciente() || FilaMostrada == 0) {
        dialogs.message(kNoSePuedeEliminar.titulo, kNoSePuedeEliminar.texto);
        return;
    }
    const Mensaje pregunta = PreguntaEliminar(boxText(TxtDatos[caja::Nombre]), boxText(TxtDatos[caja::Apellidos]));
    if (!dialogs.question(pregunta.titulo, pregunta.texto)) {
        dialogs.message(kEliminacionCancelada.titulo, kEliminacionCancelada.texto);
        return;
    }
    DbStatus estado = rs->SetBookmark(FilaMostrada);
    if (estado)
        estado = rs->Delete();
    if (!estado)
        dialogs.message(kNoSePuedeEliminar.titulo, estado.message);
    // The specialty again: its first patient, or the no-data state when none is left.
    mnuTipoPaciente_Click(EspecialidadMarcada());
}

// --- Save --------------------------------------------------------------------------------------

// The save command's checks, in order; a refusal leaves the window in edit mode with
// the user's entries (a rejected date is emptied and the save goes on without it).
void FrmPacientes::GuardarFicha()
{
    for (int i : kCajasFecha)
        ValidarFecha(i);
    for (int b = 0; b < kCajasDosis; ++b)
        ValidarFechaVacuna(b);

    const bool ambosGeneros = esVisible(ImgGenero[0]) && esVisible(ImgGenero[1]);
    const EntradaGuardado entrada{
        PacienteNuevo, boxText(TxtDatos[caja::Registro]), boxText(CmbDatos[caja::Especialidad]),
        !ambosGeneros, boxText(TxtDatos[caja::Nombre]),   boxText(TxtDatos[caja::Apellidos])};
    const auto comprobado = ComprobarGuardado(entrada);
    const auto *rechazo = std::get_if<RechazoGuardado>(&comprobado);

    // A stored patient whose gender was not picked keeps the stored one.
    const bool generoComprobado = !rechazo || rechazo->foco == FocoRechazo::Nombre
                                  || rechazo->foco == FocoRechazo::Apellidos;
    if (generoComprobado && !PacienteNuevo && ambosGeneros) {
        const bool mujer = GeneroMostrado == QLatin1String("Mujer");
        twips::move(ImgGenero[0], fichas::kGeneroVista, fichas::LayoutPaciente().at("ImgGenero", 0).top);
        ImgGenero[mujer ? 1 : 0]->hide();
    }
    if (rechazo) {
        RechazarGuardado(*rechazo);
        return;
    }
    CalcularIMC();
    GuardarPaciente(std::get<ClavesPaciente>(comprobado));
}

// A refusal of the save: its message, the personal sheet (which holds every box
// concerned and the gender pictures) and the focus in the offending box.
void FrmPacientes::RechazarGuardado(const RechazoGuardado &rechazo)
{
    app_.dialogs().message(rechazo.mensaje.titulo, rechazo.mensaje.texto);
    if (!esVisible(PicPaciente))
        ImgSel_Click(kPaciente);
    switch (rechazo.foco) {
    case FocoRechazo::Registro: TxtDatos[caja::Registro]->setFocus(); break;
    case FocoRechazo::Especialidad: CmbDatos[caja::Especialidad]->setFocus(); break;
    case FocoRechazo::Nombre: TxtDatos[caja::Nombre]->setFocus(); break;
    case FocoRechazo::Apellidos: TxtDatos[caja::Apellidos]->setFocus(); break;
    case FocoRechazo::Ninguno: break;
    }
}

// --- Cancel ------------------------------------------------------------------------------------

// Leaves edit mode and shows the stored patient again: every typed change lived only
// in the boxes. After a save this shows the saved patient.
void FrmPacientes::CancelarEdicion()
{
    ImgSel.hideFrame(kCancelar);
    PicGuardar->hide();
    for (auto [i, icono] : ImgFecha)
        icono->hide();
    // Every summary form closes, the personal-history one too: its button hides with
    // the others, and a form left open could write into a box no longer edited.
    for (auto [i, marco] : FraEditar) {
        if (esVisible(marco))
            CmdNoEditar_Click(i);
    }
    for (auto [i, icono] : ImgEditar)
        icono->hide();
    CmdEliminarFoto->hide();
    PacienteNuevo = false;
    LimpiarFicha();

    RecordSet *rs = app_.RsPacientes.get();
    const bool hayPacientes = rs && rs->RecordCount() > 0;
    // No patient at all, or none of the ticked specialty: the no-data state.
    if (!hayPacientes || (EspecialidadMarcada() >= 0 && TotalPacientes == 0)) {
        ImgSel_Click(kPaciente);
        PicPaciente->hide();
        ImgNoDatos->show();
        return;
    }
    if (FilaMostrada != 0 && rs->SetBookmark(FilaMostrada))
        CargarPaciente();
    else if (const int marcada = EspecialidadMarcada(); marcada >= 0)
        mnuTipoPaciente_Click(marcada); // the patient is gone: the specialty's first one
}

// --- Invoice -----------------------------------------------------------------------------------

// The side menu has refused already when no saved patient is shown or one is being
// edited: the patient shown is a stored row, and the invoice window bills it.
void FrmPacientes::AbrirFacturas()
{
    if (FilaMostrada == 0 || !app_.RsPacientes->SetBookmark(FilaMostrada)) {
        app_.dialogs().message(QStringLiteral("No se puede continuar"), QStringLiteral("No existen datos guardados."));
        return;
    }
    {
        FrmFac facturas(app_, ModoPaciente::paciente(FilaMostrada), this);
        facturas.exec();
    }
    Form_Activate();
}
