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
#include "patients/window/FrmPacientes.h"
#include "platform/ui/Dialogs.h"

using namespace frmmain;

void FrmMain::CrearBotones()
{
    ImgSel.setFrameColor(kColorMarco);
    for (const Boton &b : kBotones) {
        QWidget *panel = b.panel == Panel::Menu    ? static_cast<QWidget *>(PicMenu)
                         : b.panel == Panel::Autor ? static_cast<QWidget *>(PicAutor)
                                                   : static_cast<QWidget *>(PicOpciones);
        ImageButton *boton = ImgSel.add(b.indice, panel, b.lugar, QString::fromUtf8(b.pista));
        boton->setObjectName(QStringLiteral("ImgSel%1").arg(b.indice));
    }
    connect(&ImgSel, &ImageButtons::clicked, this, &FrmMain::ImgSel_Click);
    connect(&ImgSel, &ImageButtons::doubleClicked, this, &FrmMain::ImgSel_DblClick);
}

template <typename Ventana>
void FrmMain::AbrirModal()
{
    app_.Operacion.clear();
    {
        Ventana ventana(app_, this);
        ventana.exec();
    }
    Form_Activate();
}

void FrmMain::ImgSel_Click(int Index)
{
    ImgSel.hideFrame(Index);
    switch (Index) {
    case 0: AbrirPacientes(); break;
    case 2:
        // The day's appointments panel closes (with its countdown) before the agenda opens.
        if (!Citas->PicCitas->isHidden())
            Citas->CmdVolver_Click();
        AbrirModal<FrmAgenda>();
        break;
    case 4: AbrirModal<FrmVademecum>(); break;
    case 5: AbrirModal<FrmPatologias>(); break;
    case 7: app_.dialogs().help(); break;
    case 8: PicOpciones->AbrirOpciones(); break;
    case 9:
        PicAutor->MostrarUsuario(app_.NombreDoctor);
        PicAutor->show();
        break;
    case 12: PicAutor->hide(); break;
    case 13: PicOpciones->GuardarOpciones(); break;
    case 14:
        if (const ResultadoCopia r = GenerarCopia(app_); r.hecha())
            PicOpciones->RegistrarCopia(r);
        break;
    case 15:
        if (!opciones::HayCopiaRegistrada(PicOpciones->LblDtBkUp[0]->text())) {
            app_.dialogs().message(QStringLiteral("Imposible restaurar copia"),
                                   QStringLiteral("No existe ninguna copia de seguridad\rpara poder restaurarla..."));
        } else if (const ResultadoCopia r = RestaurarCopia(app_); r.hecha()) {
            PicOpciones->RegistrarRestauracion(r);
        }
        break;
    default:
        // 6: the lock takes a double click. The reports (1), prescriptions (3) and
        // invoices (17) open here once their windows exist.
        break;
    }
}

void FrmMain::ImgSel_DblClick(int Index)
{
    ImgSel.hideFrame(Index);
    if (Index == 6)
        Bloquear();
}

void FrmMain::AbrirPacientes()
{
    auto *pacientes = new FrmPacientes(app_);
    // Its load step may have ended the program (no default specialty).
    if (terminado_) {
        delete pacientes;
        return;
    }
    // Its first activation finds the patient that an appointment asks for.
    AbrirVentanaNoModal(pacientes, [pacientes] { pacientes->Mostrar(); });
}
