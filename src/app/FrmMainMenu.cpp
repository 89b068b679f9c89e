// The main window's menu: the hot areas of the three panels and what each entry does.
#include "agenda/FrmAgenda.h"
#include "app/CopiasSeguridad.h"
#include "app/FrmMain.h"
#include "app/FrmMainDiseno.h"
#include "app/PanelAutor.h"
#include "app/PanelCitas.h"
#include "app/PanelMenu.h"
#include "app/PanelOpciones.h"
#include "app/ReglasOpciones.h"
#include "catalogues/FrmPatologias.h"
#include "catalogues/FrmVademecum.h"
#include "core/AppState.h"
#include "invoices/FrmFac.h"
#include "patients/window/FrmPacientes.h"
#include "platform/ui/Dialogs.h"
#include "prescriptions/FrmRecetas.h"
#include "reports/FrmInformes.h"

using namespace frmmain;

// Adds one hot area for each entry of kBotones on the panel that its Panel value names, then sends
// clicks and double clicks to the two handlers; it runs from the constructor, after the three
// panels exist.
void FrmMain::CrearBotones()
{
    ImgSel.setFrameColor(kColorMarco);
    for (const Boton &b : kBotones) {
        QWidget *panel = b.panel == Panel::Menu    ? static_cast<QWidget *>(PicMenu)
                         : b.panel == Panel::Autor ? static_cast<QWidget *>(PicAutor)
                                                   : static_cast<QWidget *>(PicOpciones);
        ImgSel.add(b.indice, panel, b.lugar, QString::fromUtf8(b.pista));
    }
    connect(&ImgSel, &ImageButtons::clicked, this, &FrmMain::ImgSel_Click);
    connect(&ImgSel, &ImageButtons::doubleClicked, this, &FrmMain::ImgSel_DblClick);
}

template <typename Ventana, typename... Modo>
void FrmMain::AbrirModal(const Modo &...modo)
{
    {
        // The inner block destroys the modal window before Form_Activate runs.
        Ventana ventana(app_, modo..., this);
        ventana.exec();
    }
    Form_Activate();
}

void FrmMain::ImgSel_Click(int Index)
{
    // The hover frame is hidden before the command runs, so it is gone before any window opens
    // over the panel.
    ImgSel.hideFrame(Index);
    switch (Index) {
    case kPacientes: AbrirPacientes(); break;
    case kInformes:
        // Reports needs the patient record set open and holding at least one record.
        if (!app_.RsPacientes || app_.RsPacientes->RecordCount() == 0)
            app_.dialogs().message(QStringLiteral("No se puede abrir «Informes»"),
                                   QStringLiteral("No existen datos guardados."));
        else
            AbrirModal<FrmInformes>(ModoPaciente::general());
        break;
    case kAgenda:
        // The day's appointments panel closes (with its countdown) before the agenda opens.
        if (!Citas->PicCitas->isHidden())
            Citas->CmdVolver_Click();
        AbrirModal<FrmAgenda>();
        break;
    case kRecetas: AbrirModal<FrmRecetas>(ModoPaciente::general()); break;
    case kVademecum: AbrirModal<FrmVademecum>(catalogo::Modo::General); break;
    case kPatologias: AbrirModal<FrmPatologias>(catalogo::Modo::General); break;
    case kFacturas: AbrirModal<FrmFac>(ModoPaciente::general()); break;
    case kAyuda: app_.dialogs().help(); break;
    case kOpciones: PicOpciones->AbrirOpciones(); break;
    case kAcercaDe:
        PicAutor->MostrarUsuario(app_.NombreDoctor);
        PicAutor->show();
        break;
    case kVolverAutor: PicAutor->hide(); break;
    case kVolverOpciones: PicOpciones->GuardarOpciones(); break;
    // The backup history shows the new record before the result message comes.
    case kCrearCopia: GenerarCopia(app_, [this](const ResultadoCopia &r) { PicOpciones->RegistrarCopia(r); }); break;
    case kRestaurarCopia:
        // Only the first backup-date label is checked for a registered backup.
        if (!opciones::HayCopiaRegistrada(PicOpciones->LblDtBkUp[0]->text()))
            app_.dialogs().message(QStringLiteral("Imposible restaurar copia"),
                                   QStringLiteral("No existe ninguna copia de seguridad\rpara poder restaurarla..."));
        else
            RestaurarCopia(app_, [this](const ResultadoCopia &r) { PicOpciones->RegistrarRestauracion(r); });
        break;
    // A single click on kBloquear ends here and does nothing.
    default:
        // The lock takes a double click.
        break;
    }
}

void FrmMain::ImgSel_DblClick(int Index)
{
    ImgSel.hideFrame(Index);
    if (Index == kBloquear)
        Bloquear();
}

void FrmMain::AbrirPacientes(const std::optional<Criteria> &pacienteCita)
{
    // The window gets the appointment's criteria, if any, and runs its load step in the
    // constructor.
    auto *pacientes = new FrmPacientes(app_, pacienteCita);
    // Its load step may have ended the program (no default specialty).
    if (terminado_) {
        // Deleted without ever being shown, and this window is not hidden.
        delete pacientes;
        return;
    }
    // Its first activation finds the patient that an appointment asks for.
    AbrirVentanaNoModal(pacientes, [pacientes] { pacientes->Mostrar(); });
}
