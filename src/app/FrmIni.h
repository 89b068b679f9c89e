#pragma once
// The start-up window: the program's start-up object and the last window to go.
//
// Its load step sets the paths and the start-up date, makes sure of the databases
// and folders (a first start copies the pristine main database; each new month gets
// its invoice database) and reads the user's specialty and name. The window then
// fades in over the presentation picture, shows five loading steps and hands over
// to the main window (Continuar), or, when the user's start-up lock is on, uncovers
// its lock screen and waits for the password. The first start also takes the user's
// identity there: a specialty from a fixed list and a name. The main window shows this
// window again to lock the program (Bloquear).
//
// While the window fades in and shows its loading steps, every page of the main
// database is read and authenticated in the background (ComprobarPaginas); a damaged
// database stops the start at the last step (or at the load step, when it does not
// even open) with the offer to restore a backup. Backups and restores check their
// copies whole.
//
//   FrmIni ini(app);
//   QObject::connect(&ini, &FrmIni::programaTerminado, ... leave the event loop ...);
//   if (!ini.Form_Load())      // the start cannot go on: the user has been told
//       return 1;
//   ini.Mostrar();              // centred, shown, activated; the fade runs
//
// The window owns the main window, which its first hand-over loads and shows.
// Tests call the timer handlers directly instead of waiting for the timers.
#include "app/ClaveInicio.h"
#include "app/Rutas.h"
#include "platform/db/Integridad.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/ImageButtons.h"

#include <QLockFile>
#include <QWidget>
#include <memory>

class AppState;
class CuadroCarga;
class FrmMain;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

class FrmIni : public QWidget {
    Q_OBJECT
public:
    explicit FrmIni(AppState &app, QWidget *parent = nullptr);
    ~FrmIni() override;

    // The load step, once per run. CargarRutas takes the data folder and the folder of
    // the program's own files (the defaults in the program, temporary ones in tests).
    // False when the start cannot go on: the message has been shown, nothing else is
    // to be done but to end.
    bool Form_Load(const QString &carpetaDatos = QString(), const QString &carpetaRecursos = CarpetaRecursos());
    // The first showing after the load step: centred on the screen, shown, activated.
    void Mostrar();
    // The activation step: at the first showing and at each showing by the lock.
    void Form_Activate();

    // --- Fade-in and loading steps ------------------------------------------------
    void TmrTrans_Timer();
    // The sixth loading tick first takes the result of the check of the main
    // database that the load step began (BaseDatosSana).
    void TmrCargando_Timer();
    // The hand-over: shows the main window (its load step runs at the first one) and
    // hides this window, which stays loaded.
    void Continuar();
    // The result of the check of the main database's pages begun by the load step,
    // waited for when it is still running; taken once. A damaged database stops the
    // start here with the offer to restore a backup (arranque::OfrecerRestaurar);
    // refused, the program ends and this gives false. True when the start may go on.
    bool BaseDatosSana();

    // --- Lock screen ---------------------------------------------------------------
    void CmbEspecialidad_Click();
    void ImgSel_Click(int Index);
    void CmdPass_Click(int Index);
    void ChkPass_MouseUp();
    // The start command: the checks of the lock screen, then the hand-over.
    void Iniciar();

    // Locks the program: this window is shown again and activated (the main window
    // asks for it and hides itself).
    void Bloquear();

    // The program end that code elsewhere asks for (Dialogs::endProgram): the main
    // window's normal shutdown when it is loaded; otherwise the database is closed and
    // the program ends.
    void TerminarPrograma();

    // The main window, once the first hand-over has loaded it; nullptr before.
    FrmMain *frmMain() const { return frmMain_.get(); }

    // --- Controls (named as in the window's design) ------------------------------------
    QLabel *PicPresentacion = nullptr;
    QLabel *LblCargando = nullptr;
    ControlArray<CuadroCarga> ShCargando{"ShCargando"};
    QTimer *TmrTrans = nullptr;
    QTimer *TmrCargando = nullptr;
    ImageButtons ImgSel{"ImgSel"};
    QLineEdit *TxtUser = nullptr;
    QLabel *LblEspecialidad = nullptr;
    QComboBox *CmbEspecialidad = nullptr;
    ControlArray<QLineEdit> TxtPass{"TxtPass"};
    QCheckBox *ChkPass = nullptr;
    ControlArray<QLabel> LblTit{"LblTit"};
    QGroupBox *FraPass = nullptr;
    ControlArray<QPushButton> CmdPass{"CmdPass"};

    // Fade level, then the number of loading steps done.
    qint16 Progreso = 0;

signals:
    // Everything the program holds is closed: the program must end now.
    void programaTerminado();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void crearPresentacion();
    void crearBloqueo();
    void crearPanelClave();
    void cargarDibujos();
    // The user's identity in the settings (load steps 7 and 8).
    void leerIdentidad();
    // Closing this window ends the program at once: the database is closed and the
    // main window's close step, with its automatic backup, is skipped.
    void terminarSinCopia();
    void enfocarClave();

    AppState &app_;
    // The password as read at the last activation: every check compares against it.
    bloqueo::ClaveGuardada ClaveGuardada;
    QLabel *fondo_ = nullptr; // the window's background picture
    // Held for the whole run: a second Nubrovel stops at once.
    std::unique_ptr<QLockFile> candado_;
    std::unique_ptr<FrmMain> frmMain_;
    bool terminado_ = false;
    ComprobacionEnSegundoPlano comprobacion_;
};
