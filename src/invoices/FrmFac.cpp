#include "invoices/FrmFac.h"

#include "core/AppState.h"
#include "core/BaseDatosDanada.h"
#include "invoices/ComandosFacturas.h"
#include "invoices/EnlaceConsultas.h"
#include "invoices/PanelBuscarFacturas.h"
#include "invoices/PanelCfg.h"
#include "invoices/PanelPacientes.h"
#include "invoices/PanelResumen.h"
#include "invoices/RegistroFactura.h"
#include "invoices/TextosFacturas.h"
#include "platform/ui/Dialogs.h"

#include <QCloseEvent>
#include <optional>

using namespace facturas;

FrmFac::FrmFac(AppState &estado, ModoPaciente modo, QWidget *parent) : QDialog(parent), app(estado), modo_(modo)
{
    setModal(true);
    construirControles();
    Form_Load();
}

FrmFac::~FrmFac()
{
    // The boxes outlive the window's own members while QWidget deletes them.
    TxtTotal->removeEventFilter(this);
    ImgFMenu->removeEventFilter(this);
}

// --- Opening and closing -------------------------------------------------------------------

void FrmFac::Form_Load()
{
    PonerFecha();

    // Patient mode bills the patient, read whole first: a patient who cannot be read is
    // said so and the window does not open, so no invoice goes out without the
    // patient's data.
    std::optional<DbRead<RecordSet::Row>> paciente;
    if (modo_.esPaciente()) {
        paciente = LeerPaciente(app, modo_);
        if (!paciente->ok()) {
            AvisarLecturaFallida(app, QStringLiteral("los datos de este paciente"));
            return;
        }
    }

    DbStatus abierta;
    Actividad = abrirMesInicio(app, abierta);
    if (!abierta) {
        app.dialogs().message(QStringLiteral("No se puede abrir «Facturas»"), abierta.message);
        return;
    }
    const DbRead<QString> numero = siguienteNumero(Actividad.rs());
    if (!numero) {
        AvisarNumerosIlegibles();
        Actividad.cerrar();
        return;
    }
    cargada_ = true;
    LblNumFac->setText(*numero);

    Membrete->cargar(app.RutaApp, {app.NombreDoctor + QStringLiteral("\r\n") + EncabezadoPorDefecto, PiePorDefecto},
                     app.dialogs());
    // The currency, the pictures and the concepts. (The summary panel has set its figures
    // to "0", its options' colours and its month and year lists when it was built.)
    PicCfg->CargarConfiguracion();

    if (!paciente) {
        TxtPaciente->show();
        NRegistro = QStringLiteral("0");
    } else {
        ImgFMenu->show();
        const RecordSet::Row &ficha = paciente->value();
        LblPaciente->setText(ficha.field(QStringLiteral("Apellidos")) + QStringLiteral(", ")
                             + ficha.field(QStringLiteral("Nombre")));
        TxtTelefono->setText(ficha.field(QStringLiteral("Telefono")));
        NRegistro = ficha.field(QStringLiteral("Registro"));
    }
    OptConcepto[5]->setChecked(true);
    OptConcepto_Click(5);
}

int FrmFac::exec()
{
    if (!cargada_)
        return QDialog::Rejected;
    return QDialog::exec();
}

bool FrmFac::Form_Unload()
{
    // An open panel closes instead of the window.
    if (!PicCfg->isHidden()) {
        PicCfg->CmdCfgOk_Click();
        return false;
    }
    if (PicFBuscar->mostrado()) {
        ImgSel_Click(kVolverBuscar);
        return false;
    }
    if (PicResumen->mostrado()) {
        PicResumen->CmdVolver_Click();
        return false;
    }
    // Texts that cannot be saved keep the window open with them, unless the user
    // chooses to close without saving.
    if (cargada_ && !Membrete->guardarAlCerrar(app.RutaApp, app.dialogs()))
        return false;
    Actividad.cerrar();
    return true;
}

void FrmFac::Descargar()
{
    if (Form_Unload())
        QDialog::done(QDialog::Accepted);
}

void FrmFac::reject()
{
    if (Form_Unload())
        QDialog::reject();
}

void FrmFac::closeEvent(QCloseEvent *e)
{
    // The close box takes the same way as Esc; reject() closes when it may.
    e->ignore();
    reject();
}

// --- Commands -------------------------------------------------------------------------------

void FrmFac::ImgSel_Click(int Index)
{
    // While the patient picker is shown, no command acts.
    if (!PicBuscar->isHidden())
        return;
    ImgSel.hideFrame(Index);
    if (ejecutarConsulta(Index, *PicFBuscar, *PicResumen))
        return;
    switch (Index) {
    case kImprimir: ImprimirNueva(); break;
    case kBuscarPaciente: AbrirSelector(); break;
    case kConfiguracion: PicCfg->abrir(); break;
    case kGuardar: GuardarNueva(); break;
    default: break;
    }
}

// Patient mode: the cover over the commands that would change the billed person.
void FrmFac::ImgFMenu_Click()
{
    app.dialogs().message(QStringLiteral("Opciones bloqueadas"),
                          QStringLiteral("Algunas opciones como la búsqueda de pacientes, de facturas, etc.\r"
                                         "están bloqueadas si accede a emitir facturas desde la ficha de un\r"
                                         "paciente. Para activar todo el menú acceda a esta sección desde\r"
                                         "la ventana principal del programa."));
}
