/*
 * Builds the start-up window and drives the start: the constructor creates the lock controls under
 * a white presentation panel, and Form_Load checks paths, folders and databases, starts the
 * background check of the main database and starts the fade timer. TmrTrans then raises the
 * opacity, TmrCargando marks the loading squares, and its last tick takes the check result through
 * BaseDatosSana. After that it either hands over to the main window or leaves the lock screen
 * uncovered. terminarSinCopia is the single ending path that stops both timers, closes the
 * database and emits programaTerminado.
 */
#include "app/FrmIni.h"

#include "app/Arranque.h"
#include "app/CuadroCarga.h"
#include "app/FrmIniDiseno.h"
#include "app/FrmMain.h"
#include "app/Transparencia.h"
#include "catalogues/AlmacenEspecialidades.h"
#include "core/AppState.h"
#include "core/BaseDatos.h"
#include "core/NoGuardado.h"
#include "platform/ui/FixedWindows.h"
#include "platform/ui/Pictures.h"
#include "platform/ui/Timers.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

using namespace frmini;

FrmIni::FrmIni(AppState &app, QWidget *parent) : QWidget(parent), app_(app)
{
    setUpFixedWindow(this, QStringLiteral("FrmIni"), QStringLiteral("Nubrovel - Bloqueado - Locked"),
                     kDiseno.rect("Form").size());
    centreOnScreenWhenShown(this);
    // Created empty because the picture paths are known only after CargarRutas; it must exist
    // before crearBloqueo, which hands it to ImgSel.addBackground.
    fondo_ = addBackgroundPicture(this, QImage());
    // Order matters: crearPanelClave uses TxtUser and TxtPass[0] from crearBloqueo, and the
    // presentation panel is built last so that its raise() covers every other control.
    crearBloqueo();
    crearPanelClave();
    crearPresentacion();
}

FrmIni::~FrmIni() = default;

// The presentation panel covers the whole window until the loading steps end; it
// holds the loading label, the five squares and the two timers.
void FrmIni::crearPresentacion()
{
    PicPresentacion = new QLabel(this);
    PicPresentacion->setObjectName(QStringLiteral("PicPresentacion"));
    PicPresentacion->setScaledContents(true);
    PicPresentacion->setStyleSheet(QStringLiteral("QLabel#PicPresentacion { background: white; }"));
    kDiseno.place(PicPresentacion, "PicPresentacion");

    LblCargando = new QLabel(QStringLiteral("Por favor, espere (please wait)"), PicPresentacion);
    LblCargando->setObjectName(QStringLiteral("LblCargando"));
    LblCargando->setStyleSheet(QStringLiteral("color: #1f4e79;"));
    kDiseno.place(LblCargando, "LblCargando");

    for (int i = 0; i < kCuadros; ++i) {
        auto *cuadro = ShCargando.add(i, new CuadroCarga(kGrisCuadro[i], PicPresentacion));
        kDiseno.place(cuadro, "ShCargando", i);
    }

    TmrTrans = new QTimer(PicPresentacion);
    // With steps of 5 up to 260, the fade takes 52 ticks of 10 ms, about 0.5 s.
    TmrTrans->setInterval(10);
    TmrTrans->setTimerType(Qt::PreciseTimer);
    connect(TmrTrans, &QTimer::timeout, this, &FrmIni::TmrTrans_Timer);
    TmrCargando = new QTimer(PicPresentacion);
    // Six ticks of 500 ms: five mark the squares and the sixth takes the check result.
    TmrCargando->setInterval(500);
    connect(TmrCargando, &QTimer::timeout, this, &FrmIni::TmrCargando_Timer);

    ImgSel.addBackground(PicPresentacion);
    PicPresentacion->raise();
}

// The pictures live in the program's folder, known once CargarRutas has run.
void FrmIni::cargarDibujos()
{
    fondo_->setPixmap(windowPixmap(app_.RutaApp, kDibujoFondo));
    PicPresentacion->setPixmap(windowPixmap(app_.RutaApp, kDibujoPresentacion));
    ImgSel[kIniciar]->setPicture(windowPixmap(app_.RutaApp, kDibujoIniciar));
    ImgSel[kCambiarClave]->setPicture(windowPixmap(app_.RutaApp, kDibujoClave));
}

bool FrmIni::Form_Load(const QString &carpetaDatos, const QString &carpetaRecursos)
{
    // An empty text means the paths were set; any other text is the message to show.
    const QString rutas = CargarRutas(app_, carpetaDatos, carpetaRecursos);
    if (!rutas.isEmpty()) {
        arranque::AvisarFallo(app_, rutas);
        return false;
    }
    // Kept in candado_ so the lock lasts the whole run; a null lock ends the start.
    candado_ = arranque::TomarCandado(app_);
    if (!candado_)
        return false;
    arranque::LimpiarCopiasSinTerminar(app_);
    app_.TomarFechaHoy();

    kDiseno.place(FraPass, "FraPass");
    kDiseno.place(CmbEspecialidad, "CmbEspecialidad");
    kDiseno.place(PicPresentacion, "PicPresentacion");
    cargarDibujos();

    // All three calls run while the list is built, before the loop looks at any result; only the
    // first failure in list order is shown.
    for (const QString &fallo : {arranque::CrearBaseDatosPrincipal(app_), arranque::CrearCarpeta(app_, "Datos"),
                                 arranque::CrearFacturasDelMes(app_)}) {
        if (!fallo.isEmpty()) {
            arranque::AvisarFallo(app_, fallo);
            return false;
        }
    }
    // A database that cannot be opened, or one that a running Nubrovel holds, ends the
    // start here, before the user is asked for anything; a damaged one may be restored
    // from a backup first.
    if (const DbStatus prueba = arranque::ProbarBaseDatos(app_); !prueba) {
        // Failures that are not damage (including a database held elsewhere) end the start. A
        // damaged database ends it only when the restore offer is refused.
        if (!arranque::BaseDatosDanada(prueba)) {
            arranque::AvisarFalloBaseDatos(app_, prueba);
            return false;
        }
        if (!arranque::OfrecerRestaurar(app_, prueba))
            return false;
    }

    leerIdentidad();

    // Unlike the list above, each folder is created inside the loop, so a failure stops before the
    // next folder is tried.
    for (const char *carpeta : {"Fotografias", "BackUp", "Informes"}) {
        if (const QString fallo = arranque::CrearCarpeta(app_, QString::fromLatin1(carpeta)); !fallo.isEmpty()) {
            arranque::AvisarFallo(app_, fallo);
            return false;
        }
    }

    // Every page of the database is read and authenticated while the window fades in and
    // shows its loading steps (about 1.3 s for a file of 100,000 patients, against
    // 3.5 s of fade and steps); the last step takes the result.
    comprobacion_.empezar(ArchivoBaseDatos(app_), ClaveBaseDatos(app_), schema::tablasPrincipales());

    Progreso = 0;
    // Opacity 0 keeps the window invisible until the fade ticks raise it.
    AplicarTransparencia(this, Progreso);
    setTimerEnabled(TmrTrans, true);
    return true;
}

bool FrmIni::BaseDatosSana()
{
    // With no check begun, there is nothing to wait for and the start goes on.
    if (!comprobacion_.empezada())
        return true;
    const DbStatus comprobada = comprobacion_.resultado();
    if (comprobada || arranque::OfrecerRestaurar(app_, comprobada))
        return true;
    hide();
    terminarSinCopia();
    return false;
}

void FrmIni::leerIdentidad()
{
    const QString especialidad = app_.LeerIni(QStringLiteral("Doctor"), QStringLiteral("Especialidad"), kNinguna);
    // The kNinguna default means no specialty is stored (first run). The combo stays on its
    // "select" item, and a default active specialty is saved at position 1, with any failed save
    // reported.
    if (especialidad == kNinguna) {
        CmbEspecialidad->setCurrentIndex(0);
        NoGuardado fallos;
        fallos.anotar(especialidades::guardarActiva(app_, 1, QStringLiteral("Orientación")), NoGuardado::Ini);
        fallos.avisar(app_.dialogs());
    } else {
        LblEspecialidad->setText(especialidad);
        // Index -1 leaves the hidden combo with empty text, so Iniciar's "select" check passes.
        CmbEspecialidad->setCurrentIndex(-1);
        CmbEspecialidad->hide();
    }

    app_.NombreDoctor = app_.LeerIni(QStringLiteral("Doctor"), QStringLiteral("Nombre"), kSinNombre);
    TxtUser->setText(app_.NombreDoctor);
    // Once a real name is stored, it cannot be edited on the lock screen.
    if (TxtUser->text() != kSinNombre)
        TxtUser->setReadOnly(true);
}

void FrmIni::Mostrar()
{
    show();
    Form_Activate();
}

void FrmIni::TmrTrans_Timer()
{
    Progreso = qint16(Progreso + 5);
    // Levels 5 to 250 are applied. The tick that reaches 260 ends the fade and resets Progreso to
    // count loading steps.
    if (Progreso < 255)
        AplicarTransparencia(this, Progreso);
    if (Progreso == 260) {
        setTimerEnabled(TmrTrans, false);
        Progreso = 0;
        setTimerEnabled(TmrCargando, true);
    }
}

void FrmIni::TmrCargando_Timer()
{
    if (Progreso <= kCuadros - 1) {
        // With five squares, the label reads 0, 25, 50, 75 and 100 %.
        LblCargando->setText(QStringLiteral("Cargando (loading)... %1 %").arg(Progreso * 25));
        ShCargando[Progreso]->setMarcado(true);
        Progreso = qint16(Progreso + 1);
        return;
    }
    setTimerEnabled(TmrCargando, false);
    if (!BaseDatosSana())
        return;
    PicPresentacion->hide();
    // With the start-up lock off, the hand-over follows at once; otherwise the uncovered lock
    // screen waits for the password.
    if (bloqueo::leerBloqueo(app_.userStore()) == 0) {
        Continuar();
        return;
    }
    if (TxtUser->isReadOnly() && !TxtPass[0]->isHidden())
        TxtPass[0]->setFocus();
}

void FrmIni::Continuar()
{
    // Also reached from Iniciar, so the check result is taken here as well.
    if (!BaseDatosSana())
        return;
    if (!frmMain_) {
        auto principal = std::make_unique<FrmMain>(app_);
        // Connected before its Form_Load, so a lock or program end requested during that load is
        // already handled.
        connect(principal.get(), &FrmMain::bloqueoPedido, this, &FrmIni::Bloquear);
        connect(principal.get(), &FrmMain::programaTerminado, this, &FrmIni::programaTerminado);
        // The main window is kept only when its load succeeds; a failed load ends the program
        // without the backup.
        if (!principal->Form_Load()) {
            hide();
            terminarSinCopia();
            return;
        }
        frmMain_ = std::move(principal);
        frmMain_->Mostrar();
    } else {
        frmMain_->show();
    }
    hide();
    frmMain_->Form_Activate();
}

void FrmIni::Bloquear()
{
    show();
    raise();
    activateWindow();
    // Form_Activate rereads the stored password and lock state and clears the password boxes.
    Form_Activate();
}

void FrmIni::TerminarPrograma()
{
    if (frmMain_)
        frmMain_->TerminarPrograma();
    else
        terminarSinCopia();
}

void FrmIni::terminarSinCopia()
{
    // The guard matters because closing, a refused restore and a failed main load can all arrive
    // here; programaTerminado is emitted once.
    if (terminado_)
        return;
    terminado_ = true;
    setTimerEnabled(TmrTrans, false);
    setTimerEnabled(TmrCargando, false);
    CerrarBaseDatos(app_);
    emit programaTerminado();
}

void FrmIni::closeEvent(QCloseEvent *event)
{
    // Closing this window always ends the program.
    event->accept();
    terminarSinCopia();
}
