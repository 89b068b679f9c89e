/*
 * Builds the main window's controls in the constructor; Form_Load then opens the database, loads
 * the pictures, places the panels and starts the clock timer, and the window is shown only when
 * that step returns true. Form_Activate recentres the menu picture and refreshes the day's
 * appointments at each showing. The terminado_ flag, set by TerminarPrograma, stops activation,
 * closing and the return from a modeless window from doing anything after the end. The close box
 * goes through closeEvent to Form_Unload, which hides an open panel and keeps the window, or else
 * ends the program. A modeless window replaces this one through AbrirVentanaNoModal, and its
 * destruction brings this window back through ventanaCerrada.
 */
#include "app/FrmMain.h"

#include "app/Arranque.h"
#include "app/CopiasSeguridad.h"
#include "app/FrmMainDiseno.h"
#include "app/PanelAutor.h"
#include "app/PanelCitas.h"
#include "app/PanelMenu.h"
#include "app/PanelOpciones.h"
#include "core/AppState.h"
#include "core/BaseDatos.h"
#include "patients/window/FrmPacientes.h"
#include "platform/text/Formats.h"
#include "platform/ui/FixedWindows.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Pictures.h"
#include "platform/ui/Timers.h"
#include "platform/ui/Twips.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QTimer>

using namespace frmmain;

namespace {

// The program's major and minor version as plain whole numbers: "1.0", "3.20".
QString versionPrograma()
{
    // value() and toInt() turn a missing or non-numeric part into 0, and toInt drops leading
    // zeros, so "3.05.1" gives "3.5".
    const QStringList partes = QStringLiteral(NUBROVEL_VERSION).split(QChar('.'));
    return QString::number(partes.value(0).toInt()) + QChar('.') + QString::number(partes.value(1).toInt());
}

} // namespace

FrmMain::FrmMain(AppState &app, QWidget *parent) : QWidget(parent), app_(app)
{
    setUpFixedWindow(this, QStringLiteral("FrmMain"), kTitulo, kDiseno.rect("Form").size());
    setWindowFlag(Qt::WindowMinimizeButtonHint, true);
    centreOnScreenWhenShown(this);

    PicMain = new QLabel(this);
    PicMain->setObjectName(QStringLiteral("PicMain"));
    PicMain->resize(kDiseno.rect("PicMain").size());
    PicMenu = new PanelMenu(PicMain);
    PicAutor = new PanelAutor(PicMain);
    PicOpciones = new PanelOpciones(app_, PicMain);
    // Each panel takes the menu panel's size and is handed to ImgSel before CrearBotones puts the
    // hot areas on these same panels.
    for (QWidget *panel :
         {static_cast<QWidget *>(PicMenu), static_cast<QWidget *>(PicAutor), static_cast<QWidget *>(PicOpciones)}) {
        panel->resize(kDiseno.rect("PicMenu").size());
        ImgSel.addBackground(panel);
    }
    CrearBotones();

    // The appointments panel is given the options panel's tick box, so PicOpciones must already
    // exist here.
    Citas = new PanelCitas(app_, PicOpciones->ChkMCitas, this);
    Citas->resize(kDiseno.rect("PicCitas").size());
    connect(Citas, &PanelCitas::pacientePedido, this, [this](const Criteria &paciente) { AbrirPacientes(paciente); });

    PicReloj = new PictureBox(this);
    PicReloj->setObjectName(QStringLiteral("PicReloj"));
    PicReloj->setBackColor(Qt::white);
    PicReloj->setForeColor(QColor(0, 0, 128));
    kDiseno.place(PicReloj, "PicReloj");
    LblAmPm = new QLabel(this);
    LblAmPm->setObjectName(QStringLiteral("LblAmPm"));
    kDiseno.place(LblAmPm, "LblAmPm");
    TmrReloj = new QTimer(this);
    // The period is under one second, so every second of the clock gets at least one tick; the
    // timer starts only at the end of Form_Load.
    TmrReloj->setInterval(900);
    connect(TmrReloj, &QTimer::timeout, this, &FrmMain::TmrReloj_Timer);
}

FrmMain::~FrmMain()
{
    // A modeless window still open when the program ends goes with this window,
    // without handing back to it.
    if (ventanaAbierta_) {
        // Disconnected first, so the deletion's destroyed signal does not reach ventanaCerrada and
        // show this window again while it is being destroyed.
        disconnect(ventanaAbierta_, nullptr, this, nullptr);
        delete ventanaAbierta_;
    }
}

bool FrmMain::Form_Load()
{
    LblAmPm->setText(QString());
    Reloj.NewLCD(PicReloj);
    Citas->Calendario->setSelectedDate(app_.clock().hoy());
    Citas->LblHoy->setText(QStringLiteral("Hoy es: ") + formats::fechaLarga(app_.fechaInicio()));
    // The title repeats the date label's text, so the label must be set first.
    setWindowTitle(kTitulo + QStringLiteral("  |  ") + Citas->LblHoy->text());
    for (auto [i, etiqueta] : PicAutor->LblVer)
        etiqueta->setText(versionPrograma());

    // On failure no panel has been placed and the clock timer has not started.
    if (const DbStatus abierta = AbrirBaseDatos(app_); !abierta) {
        arranque::AvisarFalloBaseDatos(app_, abierta);
        return false;
    }

    kDiseno.place(PicMain, "PicMain");
    PicMain->setPixmap(windowPixmap(app_.RutaApp, kDibujoPrincipal));
    PicMenu->setPicture(windowPicture(app_.RutaApp, kDibujoMenu));
    PicAutor->setPicture(windowPicture(app_.RutaApp, kDibujoAutor));
    PicOpciones->setPicture(windowPicture(app_.RutaApp, kDibujoOpciones));
    for (QWidget *panel :
         {static_cast<QWidget *>(PicMenu), static_cast<QWidget *>(PicAutor), static_cast<QWidget *>(PicOpciones)})
        kDiseno.place(panel, "PicMenu");
    kDiseno.place(Citas, "PicCitas");

    PicOpciones->CargarOpciones();
    setTimerEnabled(TmrReloj, true);
    return true;
}

void FrmMain::Mostrar()
{
    show();
}

namespace {

// Centres the menu picture in the window, in twips as the design counts, when both its
// left and its top are off; when only one of them is, it stays where it is.
void centrarMenu(QWidget *imagen, const QWidget *ventana)
{
    // For example, a window 18600 twips wide and a picture 15360 wide give x = (18600 - 15360) / 2
    // = 1620.
    const double x = (twips::fromPx(ventana->width()) - twips::fromPx(imagen->width())) / 2;
    const double y = (twips::fromPx(ventana->height()) - twips::fromPx(imagen->height())) / 2;
    if (x != twips::fromPx(imagen->x()) && y != twips::fromPx(imagen->y()))
        twips::move(imagen, x, y);
}

} // namespace

void FrmMain::Form_Activate()
{
    // After the end of the program, the activation step does nothing.
    if (terminado_)
        return;
    centrarMenu(PicMain, this);
    Citas->ListarAlActivar();
    emit activado();
}

bool FrmMain::Form_Unload()
{
    // The about panel is checked before the options panel; only when neither is open does the
    // close end the program.
    if (!PicAutor->isHidden()) {
        PicAutor->hide();
        return true;
    }
    if (!PicOpciones->isHidden()) {
        ImgSel_Click(kVolverOpciones);
        return true;
    }
    TerminarPrograma();
    // False lets the close go ahead.
    return false;
}

void FrmMain::TerminarPrograma()
{
    if (terminado_)
        return;
    // Set before any work, so a second call, or a close box pressed while the backup's messages
    // are shown, returns at once.
    terminado_ = true;
    setTimerEnabled(TmrReloj, false);
    // The database is closed before the backup copies it.
    CerrarBaseDatos(app_);
    // The automatic monthly backup, with the database closed; a failure is shown
    // before the program ends.
    if (PicOpciones->CopiaAutomaticaElegida())
        CopiaAutomatica(app_, PicOpciones->CarpetaAutomatica());
    emit programaTerminado();
}

void FrmMain::TmrReloj_Timer()
{
    const QString hora = TextoHoraSistema(app_.clock().ahora().time());
    // When no AM/PM text comes back, the label keeps its last text.
    if (const std::optional<QString> ampm = AmPmReloj(hora))
        LblAmPm->setText(*ampm);
    Reloj.Caption(HoraReloj(hora));
}

void FrmMain::Bloquear()
{
    emit bloqueoPedido();
    hide();
}

void FrmMain::AbrirVentanaNoModal(QWidget *ventana, const std::function<void()> &mostrar)
{
    // Closing deletes the window; its destroyed signal then runs ventanaCerrada and clears the
    // QPointer ventanaAbierta_.
    ventana->setAttribute(Qt::WA_DeleteOnClose);
    ventanaAbierta_ = ventana;
    connect(ventana, &QObject::destroyed, this, &FrmMain::ventanaCerrada);
    // Hidden first: the two windows are never shown together, not even behind a
    // message that the other window's first activation shows.
    hide();
    if (mostrar)
        mostrar();
    else
        ventana->show();
}

void FrmMain::ventanaCerrada()
{
    if (terminado_)
        return;
    show();
    Form_Activate();
}

void FrmMain::closeEvent(QCloseEvent *event)
{
    // Once the program has ended, the close is accepted without running the close step again.
    if (!terminado_ && Form_Unload())
        event->ignore();
    else
        event->accept();
}

void FrmMain::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // A vertical gradient from a light top to a darker bottom, over the whole window.
    QLinearGradient degradado(0, 0, 0, height());
    degradado.setColorAt(0, QColor(0xF6, 0xF9, 0xFC));
    degradado.setColorAt(1, QColor(0xDC, 0xE6, 0xF0));
    p.fillRect(rect(), degradado);
}
