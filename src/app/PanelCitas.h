#pragma once
// The appointments of the day on the main window: the month calendar Calendario with
// its month buttons CmdMes(0) (previous) and CmdMes(1) (next) in its title bar, the
// date label LblHoy ("Hoy es: " and the start-up date) and the day's panel PicCitas,
// which lies over the calendar (same top-left corner and size) and stays hidden until
// a day is listed. The panel shows the listed day (LblFecha), that day's appointments
// as the agenda writes their patients, "<surnames>, <first name>" (LstCitas), their
// count (LblTCitas) and the button that closes it (CmdVolver).
//
//   auto *Citas = new PanelCitas(app, PicOpciones->ChkMCitas, this);
//   connect(Citas, &PanelCitas::pacientePedido, this, [this](const Criteria &c) { AbrirPacientes(c); });
//   Citas->ListarAlActivar();   // in the main window's activation step
//   Citas->CmdVolver_Click();   // closes the panel (the menu does, before the agenda)
//
// A click on a day lists it (Calendario_Click), first offering, while [Ayuda] MCitas
// is "Si", to list the day at every activation (the tick box ChkMCitas of the options
// panel, [Doctor] MCitas). A click on a listed appointment emits pacientePedido() with
// the criteria of the patient's two names: the main window opens the patient window on
// that patient and hides; the panel stays open on it. A day without appointments shows
// two placeholder items and closes by itself 8 seconds later, unless another listing
// comes first.
#include "platform/db/Criteria.h"
#include "platform/ui/ControlArray.h"

#include <QCalendarWidget>
#include <QFrame>
#include <QLabel>
#include <QWidget>

class AppState;
class QCheckBox;
class QListWidget;
class QTimer;
class QToolButton;

class PanelCitas : public QWidget {
    Q_OBJECT
public:
    // ChkMCitas: the options panel's tick box "list the day at every activation".
    PanelCitas(AppState &app, QCheckBox *ChkMCitas, QWidget *parent = nullptr);

    // The main window's activation step: with patients in the file, lists the
    // calendar's day when the panel is open or ChkMCitas is ticked.
    void ListarAlActivar();

    // --- Handlers ----------------------------------------------------------------------
    // Lists the calendar's day.
    void Calendario_Click();
    // 0: the previous month; any other index: the next one. Lists nothing.
    void CmdMes_Click(int Index);
    // The calendar back on today's date (read now); closes the panel.
    void LblHoy_Click();
    // The selected item: a placeholder closes the panel, an appointment opens its patient.
    void LstCitas_Click();
    // Closes the panel and stops its self-closing countdown.
    void CmdVolver_Click();
    void TmrCitas_Timer();
    void TmrVolver_Timer();

    // --- Controls (named as in the window's design) --------------------------------------
    QCalendarWidget *Calendario = nullptr;
    ControlArray<QToolButton> CmdMes{"CmdMes"};
    QLabel *LblHoy = nullptr;
    QFrame *PicCitas = nullptr;
    QLabel *LblFecha = nullptr;
    QListWidget *LstCitas = nullptr;
    QLabel *LblTCitas = nullptr;
    QToolButton *CmdVolver = nullptr;
    QTimer *TmrCitas = nullptr; // 500 ms: blinks LblFecha while a listing or an opening runs
    QTimer *TmrVolver = nullptr; // 8000 ms: closes the panel after a day without appointments

    // The colours of LblHoy: the calendar on today (light) or moved since (dark).
    static const QColor kHoyClaro;
    static const QColor kHoyOscuro;

signals:
    // The patient window must open on the patient named by `paciente` (Nombre and
    // Apellidos).
    void pacientePedido(const Criteria &paciente);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void construirCalendario();
    void construirPanel();
    void oscurecerHoy();
    void ofrecerMostrarAlInicio();
    void ponerMarcadores();

    AppState &app_;
    QCheckBox *ChkMCitas_;
};
