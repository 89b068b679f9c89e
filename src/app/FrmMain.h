#pragma once
// The main window: it holds the program's one main database connection from its
// load step to the end of the program, the clock, the date, and the menu picture
// PicMain with its three panels (menu PicMenu, about PicAutor, options PicOpciones),
// and beside it the appointments of the day (calendar, date label and the day's
// panel PicCitas).
//
// The start-up window's first hand-over creates it, runs Form_Load (false: the
// database did not open, the user has been told, and the program ends) and shows it
// with Mostrar(); every showing is followed by Form_Activate(), run explicitly:
// at the first showing, after the lock, and when a modeless window that it opened
// has closed. Modal windows are opened from the menu with exec(), and then
// Form_Activate() runs again.
//
// The close box runs Form_Unload(): an open about panel is hidden, an open options
// panel saved and hidden (the window stays); otherwise TerminarPrograma() closes the
// database, makes the automatic backup when it is chosen and ends the program
// (programaTerminado). Every other program end goes through TerminarPrograma() too.
#include "core/mcLCD.h"
#include "platform/db/Criteria.h"
#include "platform/ui/ImageButtons.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

class AppState;
class PanelAutor;
class PanelCitas;
class PanelMenu;
class PanelOpciones;
class PictureBox;
class QLabel;
class QTimer;

class FrmMain : public QWidget {
    Q_OBJECT
public:
    explicit FrmMain(AppState &app, QWidget *parent = nullptr);
    ~FrmMain() override;

    // The load step, once per run: clock, date, title, version, the main database
    // with its four record sets, the panels' places and the options. False when the
    // database could not be opened (the message has been shown); the window must not
    // be shown then.
    bool Form_Load();
    // The first showing: centred on the screen.
    void Mostrar();
    // The activation step. Runs at every showing: the first one, the end of a lock,
    // and the return from any window this one opened.
    void Form_Activate();
    // The close step; true (Cancel) when the window stays open.
    bool Form_Unload();
    // The end of the program: closes the database, makes the automatic backup when
    // that mode is chosen, and emits programaTerminado. Runs once.
    void TerminarPrograma();

    // The menu's commands (the image buttons of the three panels): opening the
    // windows, help, the options and about panels, saving the options, the backup and
    // the restore (FrmMainMenu.cpp). A double click on the lock (6) locks.
    void ImgSel_Click(int Index);
    void ImgSel_DblClick(int Index);
    void TmrReloj_Timer();

    // Locks the program: the start-up window is shown again (bloqueoPedido) and this
    // window hides until the user unlocks it.
    void Bloquear();
    // Opens a modeless window (the patient window) in place of this one: shows it
    // (with `mostrar` when given, else show()) and hides this window. The window is
    // deleted when it closes; then this window is shown again and its activation step
    // runs.
    void AbrirVentanaNoModal(QWidget *ventana, const std::function<void()> &mostrar = {});
    // Opens the patient window through AbrirVentanaNoModal; with `pacienteCita`, on the
    // patient of an appointment of the day.
    void AbrirPacientes(const std::optional<Criteria> &pacienteCita = std::nullopt);

    // --- Controls (named as in the window's design) ------------------------------------
    PictureBox *PicReloj = nullptr;
    QLabel *LblAmPm = nullptr;
    QTimer *TmrReloj = nullptr;
    mcLCD Reloj;
    QLabel *PicMain = nullptr;
    PanelMenu *PicMenu = nullptr;
    PanelAutor *PicAutor = nullptr;
    PanelOpciones *PicOpciones = nullptr;
    // The appointments of the day: Citas->Calendario, Citas->LblHoy, Citas->PicCitas.
    PanelCitas *Citas = nullptr;
    // The commands of the three panels: transparent hot areas with hover frames.
    ImageButtons ImgSel{"ImgSel"};

signals:
    // The start-up window must be shown again to lock the program.
    void bloqueoPedido();
    // Everything the program holds is closed: the program must end now.
    void programaTerminado();
    // The activation step has run.
    void activado();

protected:
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // The hot areas of the three panels, with their hover frames.
    void CrearBotones();
    // Opens a catalogue, the agenda or another window modally in its general mode, given
    // to its constructor as `modo` where the window has modes; the activation step runs
    // when it closes.
    template <typename Ventana, typename... Modo>
    void AbrirModal(const Modo &...modo);
    void ventanaCerrada();

    AppState &app_;
    QPointer<QWidget> ventanaAbierta_;
    bool terminado_ = false;
};
