// The patient window's shell: loading, activation (what another window hands back),
// closing, the side menu with its common steps and guards, the sheets and their
// backgrounds, the growth, back and more-data buttons, and the clock.
#include "patients/window/FrmPacientes.h"

#include "catalogues/ListaEspecialidades.h"
#include "core/AppState.h"
#include "patients/record/LayoutFichas.h"
#include "patients/window/BarraGuardar.h"
#include "patients/window/ComandosMenu.h"
#include "patients/window/PanelBuscar.h"
#include "patients/window/PanelCalendario.h"
#include "patients/window/PanelImprimir.h"
#include "patients/window/PanelSelec.h"
#include "patients/window/PanelVacunas.h"
#include "platform/db/BackToRow.h"
#include "platform/text/Formats.h"
#include "platform/ui/BoxText.h"
#include "platform/ui/ComboBoxes.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/PicturePanel.h"
#include "platform/ui/Pictures.h"
#include "platform/ui/Twips.h"
#include "prescriptions/FrmRecetas.h"
#include "reports/FrmInformes.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTimer>

namespace {

const QString kTituloVentana = QStringLiteral("Nubrovel - Pacientes - Patients");

// The background of each sheet of the side menu, in the program folder.
const char *const kFondos[] = {"fpaciente.nvl", "ffamilia.nvl", "fhistorial.nvl", "fhematologia.nvl", "fquimica.nvl"};

} // namespace

using namespace menu;

FrmPacientes::FrmPacientes(AppState &app, std::optional<Criteria> pacienteCita, QWidget *parent)
        : QWidget(parent, Qt::Window), app_(app), pacienteCita_(std::move(pacienteCita))
{
    setObjectName(QStringLiteral("FrmPacientes"));
    setWindowTitle(kTituloVentana);
    ConstruirMarco();
    ConectarEventos();
    Form_Load();
}

FrmPacientes::~FrmPacientes() = default;

int FrmPacientes::BotonResaltado() const
{
    return ImgSel.highlighted();
}

void FrmPacientes::Mostrar()
{
    if (terminando_)
        return;
    show();
    Form_Activate();
}

// --- Loading -------------------------------------------------------------------------------

void FrmPacientes::Form_Load()
{
    // The caption keeps the start-up date for the whole life of the window.
    setWindowTitle(kTituloVentana + QStringLiteral("   |   Hoy es: ") + formats::fechaLarga(app_.fechaInicio()));

    Reloj.NewLCD(PicReloj);

    const QImage fondo = windowPictureAt(app_.RutaApp + QLatin1String(kFondos[kPaciente]));
    if (!fondo.isNull())
        PicMain->setPicture(fondo);

    ImgSel.setHighlighted(6);

    for (auto [i, linea] : LblDatosPaciente)
        linea->clear();
    OcultarFichas();
    PicPaciente->show();

    ImgFoto->setPicture(ImgCamara->picture());
    CmbDatos[0]->addItem(ficha::placeholderEspecialidad());
    PosicionPaciente = 1;

    MostrarAyudaTexto = app_.LeerIni(QStringLiteral("Ayuda"), QStringLiteral("Texto"), QStringLiteral("Si"))
                        == QLatin1String("Si");

    TmrReloj->start();
    CargarEspecialidades();
    if (terminando_)
        return;

    if (!app_.RsPacientes || app_.RsPacientes->RecordCount() == 0)
        LimpiarFicha();
}

// --- Activation ------------------------------------------------------------------------------

// The first activation centres the main panel in the window and puts the clock at its
// top right corner and the calendar at the panel's left edge; a window that is resized
// afterwards keeps them so.
void FrmPacientes::ColocarPaneles()
{
    const int x = std::max(0, (width() - PicMain->width()) / 2);
    const int y = std::max(0, (height() - PicMain->height()) / 2);
    PicMain->move(x, y);
    PicReloj->move(width() - PicReloj->width() - twips::toPx(60), twips::toPx(60));
    PicReloj->raise();
    PicCalendario->move(0, (PicMain->height() - PicCalendario->height()) / 2);
}

void FrmPacientes::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    if (colocado_)
        ColocarPaneles();
}

void FrmPacientes::Form_Activate()
{
    if (terminando_)
        return;
    if (!colocado_) {
        ColocarPaneles();
        colocado_ = true;
    }
    // Opened for the patient of an appointment of the day: that patient is looked for
    // once, at the first activation.
    if (pacienteCita_) {
        const Criteria paciente = std::move(*pacienteCita_);
        pacienteCita_.reset();
        EncontrarPacienteCita(paciente);
    }
}

// The patient of an appointment of the day, named by first name and surnames. Empty
// criteria find nobody.
void FrmPacientes::EncontrarPacienteCita(const Criteria &paciente)
{
    RecordSet *rs = app_.RsPacientes.get();
    if (!rs || rs->RecordCount() == 0)
        return;

    PosicionGuardada = rs->AbsolutePosition();
    BackToRow vuelta(*rs); // a patient not found leaves the one shown current
    rs->MoveLast();
    if (!rs->FindFirst(paciente)) {
        app_.dialogs().message(QStringLiteral("No se puede mostrar la ficha."),
                               QStringLiteral("No se encuentra la ficha del paciente.\r"
                                              "Es posible que haya concertado una cita\r"
                                              "con este paciente sin haber añadido la\r"
                                              "ficha antes de crear la cita en la agenda."));
        return;
    }
    vuelta.keepNewRow();
    MostrarPacienteEncontrado();
}

// --- Closing -----------------------------------------------------------------------------------

void FrmPacientes::Form_Unload(bool &Cancel)
{
    if (terminando_)
        return;
    if (esVisible(PicGuardar)) {
        app_.dialogs().message(QStringLiteral("Imposible cerrar"),
                               QStringLiteral("No se puede cerrar la sección «Pacientes».\r"
                                              "Guarde las modificaciones o cancele operación."));
        Cancel = true;
        return;
    }
    if (esVisible(PicBuscar)) {
        ImgSel_Click(kCerrarBusqueda);
        Cancel = true;
        return;
    }
    TmrReloj->stop();
    emit cerrada();
}

void FrmPacientes::closeEvent(QCloseEvent *e)
{
    bool cancel = false;
    Form_Unload(cancel);
    if (cancel)
        e->ignore();
    else
        e->accept();
}

// The fatal specialty message: the program ends through its normal shutdown.
void FrmPacientes::TerminarPrograma()
{
    terminando_ = true;
    TmrReloj->stop();
    app_.dialogs().endProgram();
}

// --- Side menu -----------------------------------------------------------------------------------

template <typename Ventana>
void FrmPacientes::AbrirVentanaDelPaciente()
{
    if (FilaMostrada == 0 || !app_.RsPacientes->SetBookmark(FilaMostrada))
        return;
    Ventana(app_, ModoPaciente::paciente(FilaMostrada), this).exec();
    Form_Activate();
}

void FrmPacientes::ImgSel_Click(int Index)
{
    Dialogs &dialogs = app_.dialogs();

    // Common steps: close what is open; refuse what cannot be done now.
    if (Index != kPaciente && esVisible(PicCalendario))
        PicCalendario->hide();
    if (esVisible(PicBuscar) && Index != kBuscarAhora && Index != kCerrarBusqueda && Index != kListarTodos)
        return;
    if (Index != kImprimirFicha && esVisible(PicImprimir))
        PicImprimir->hide();
    if (esVisible(PicSelec))
        CmdCancelar_Click();
    for (QWidget *panel :
         {static_cast<QWidget *>(PicVacunas), static_cast<QWidget *>(TxtLupa), static_cast<QWidget *>(PicImgInfo)}) {
        if (esVisible(panel))
            panel->hide();
    }
    if (Index != kEspecialidad && Index != kNuevo && esVisible(ImgNoDatos)) {
        dialogs.message(QStringLiteral("No se puede continuar"), QStringLiteral("No existen datos guardados."));
        return;
    }
    if ((Index >= kBuscar && Index <= kRecetas) || Index == kFactura) {
        if (!app_.RsPacientes || app_.RsPacientes->RecordCount() == 0) {
            dialogs.message(QStringLiteral("No se puede continuar..."), QStringLiteral("No existen datos almacenados"));
            return;
        }
        if (esVisible(PicGuardar)) {
            dialogs.message(QStringLiteral("No se puede contitunar..."),
                            QStringLiteral("Guarde los nuevos datos o cancele los cambios"));
            return;
        }
    }

    switch (Index) {
    case kPaciente:
    case kFamilia:
    case kHistorial:
    case kHematologia:
    case kQuimica: MostrarHoja(Index); break;
    case kEspecialidad:
        if (esVisible(PicGuardar)) {
            dialogs.message(QStringLiteral("No se puede cambiar de especialidad"),
                            QStringLiteral("Guarde los datos nuevos o cancele los cambios"));
            break;
        }
        mnuMenu->popup(QCursor::pos());
        break;
    case kBuscar: AbrirBusqueda(); break;
    case kImprimir: AbrirPanelImprimir(); break;
    case kInforme: AbrirVentanaDelPaciente<FrmInformes>(); break;
    case kRecetas: AbrirVentanaDelPaciente<FrmRecetas>(); break;
    case kNuevo:
    case kEliminar:
    case kGuardar:
    case kCancelar:
        // The record commands act on a double click.
        break;
    case kBuscarAhora: Buscar(); break;
    case kCerrarBusqueda: CerrarBusqueda(); break;
    case kImprimirFicha: ImprimirPaciente(); break;
    case kListarTodos: ListarTodos(); break;
    case kFactura: AbrirFacturas(); break;
    default: break;
    }
}

// --- Sheets ---------------------------------------------------------------------------------------

void FrmPacientes::OcultarFichas()
{
    for (QWidget *hoja : {PicPaciente, static_cast<QWidget *>(PicCrecimiento), PicFamilia, PicResumen, PicOrientacion,
                          PicHematologia, PicQuimica})
        hoja->hide();
}

// Sheet Index 0..4 of the side menu, with its background. A background that cannot be
// loaded is reported and the sheet shown before stays.
bool FrmPacientes::MostrarHoja(int Index)
{
    const QImage fondo = windowPictureAt(app_.RutaApp + QLatin1String(kFondos[Index]));
    if (fondo.isNull()) {
        app_.dialogs().message(
            QStringLiteral("Error al cargar"),
            QStringLiteral("No se ha encontrado la imagen de fondo\rConsulte la ayuda del programa."), Dialogs::Help);
        return false;
    }
    PicMain->setPicture(fondo);
    OcultarFichas();
    QWidget *const hojas[] = {PicPaciente, PicFamilia, esVisible(ImgOrientIco) ? PicOrientacion : PicResumen,
                              PicHematologia, PicQuimica};
    hojas[Index]->show();
    return true;
}

void FrmPacientes::ImgCrecimiento_Click()
{
    for (QWidget *panel : {static_cast<QWidget *>(PicImgInfo), static_cast<QWidget *>(PicImprimir)}) {
        if (esVisible(panel))
            panel->hide();
    }
    PicCrecimiento->show();
}

void FrmPacientes::ImgVolver_Click(int Index)
{
    if (esVisible(PicImgInfo))
        PicImgInfo->hide();
    switch (Index) {
    case 0: PicCrecimiento->hide(); break;
    case 1: PicImprimir->hide(); break;
    case 2:
        PicVacunas->hide();
        if (esVisible(PicCalendario))
            PicCalendario->hide();
        break;
    default: break;
    }
}

void FrmPacientes::ImgMasDatos_Click()
{
    for (QWidget *panel : {static_cast<QWidget *>(PicImgInfo), static_cast<QWidget *>(PicImprimir)}) {
        if (esVisible(panel))
            panel->hide();
    }
    PicOrientacion->hide();
    PicResumen->show();
}

// Any combo box: the "Orientación" icon follows the specialty box.
void FrmPacientes::CmbDatos_Click(int)
{
    ImgOrientIco->setVisible(CmbDatos[0]->currentText() == especialidades::Orientacion);
}

// --- Pointer and clock ---------------------------------------------------------------------------

void FrmPacientes::mouseMoveEvent(QMouseEvent *e)
{
    if (esVisible(TxtLupa))
        TxtLupa->hide();
    QWidget::mouseMoveEvent(e);
}

// The clock shows the time as hours, minutes and seconds of the 24-hour day.
void FrmPacientes::TmrReloj_Timer()
{
    Reloj.Caption(HoraReloj(app_.clock().ahora().time().toString(QStringLiteral("HH:mm:ss"))));
}
