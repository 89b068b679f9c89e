// The work of the appointments of the day: listing a day, the offer to list it at
// every activation, the month and today commands, opening an appointment's patient,
// closing the panel and the two timers.
#include "agenda/PacienteCita.h"
#include "agenda/TablaAgenda.h"
#include "app/PanelCitas.h"
#include "core/AppState.h"
#include "core/BaseDatosDanada.h"
#include "core/NoGuardado.h"
#include "platform/text/Formats.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EditColors.h"
#include "platform/ui/Timers.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QTimer>
#include <QToolButton>

namespace {

// The two items of a day without appointments; their item data tells them from an
// appointment whose text happened to read the same.
const QString kNoHayCitas = QStringLiteral("NO HAY CITAS");
const QString kNoAppointments = QStringLiteral("No appointments found");
constexpr int kMarcador = Qt::UserRole + 1;

} // namespace

void PanelCitas::ListarAlActivar()
{
    RecordSet *pacientes = app_.RsPacientes.get();
    if (!pacientes || pacientes->RecordCount() <= 0)
        return;
    if (!PicCitas->isHidden() || ChkMCitas_->isChecked())
        Calendario_Click();
}

void PanelCitas::Calendario_Click()
{
    oscurecerHoy();
    ofrecerMostrarAlInicio();

    RecordSet *agenda = app_.RsAgenda.get();
    if (!agenda)
        return;
    if (agenda->RecordCount() == 0) {
        app_.dialogs().message(QStringLiteral("Imposible mostrar citas programadas"),
                               QStringLiteral("No existen datos en la agenda."));
        return;
    }

    PicCitas->show();
    setTimerEnabled(TmrCitas, true);
    // A countdown left by an earlier day without appointments must not close this one.
    setTimerEnabled(TmrVolver, false);
    const QDate dia = Calendario->selectedDate();
    LblFecha->setText(formats::diaMesAnho(dia));
    LstCitas->clear();

    agenda->MoveFirst();
    agenda->MoveLast();
    const auto citas = agenda::citasDelDia(app_, formats::fecha(dia));
    if (!citas) {
        // Not "no appointments": the list stays empty, and the message says why.
        setTimerEnabled(TmrCitas, false);
        LblTCitas->clear();
        AvisarLecturaFallida(app_, QStringLiteral("las citas de ese día"));
        return;
    }
    for (const agenda::CitaListada &cita : *citas)
        LstCitas->addItem(cita.texto);
    LblTCitas->setText(QStringLiteral("T: ") + QString::number(LstCitas->count()));
    setTimerEnabled(TmrCitas, false);

    if (LstCitas->count() == 0) {
        ponerMarcadores();
        setTimerEnabled(TmrVolver, true);
    }
}

void PanelCitas::ponerMarcadores()
{
    for (const QString &texto : {kNoHayCitas, kNoAppointments}) {
        auto *item = new QListWidgetItem(texto, LstCitas);
        item->setData(kMarcador, true);
    }
}

// The offer is made while [Ayuda] MCitas reads exactly "Si" and the tick box is off.
// Accepted, the box is ticked and [Doctor] MCitas stored; declined twice, [Ayuda]
// MCitas becomes "No" and it never comes again.
void PanelCitas::ofrecerMostrarAlInicio()
{
    if (app_.LeerIni(QStringLiteral("Ayuda"), QStringLiteral("MCitas"), QStringLiteral("Si")) != QLatin1String("Si")
        || ChkMCitas_->isChecked())
        return;
    Dialogs &dialogos = app_.dialogs();
    if (dialogos.question(QStringLiteral("Mostrar citas al inicio"),
                          QStringLiteral("Puede activar desde las opciones del programa que se muestren\r"
                                         "automáticamente las citas programadas para el día actual.\r\r"
                                         "¿Desea activar esta opción?"))) {
        ChkMCitas_->setChecked(true);
        escribirIniAvisando(app_, QStringLiteral("Doctor"), QStringLiteral("MCitas"), QStringLiteral("1"));
    } else if (!dialogos.question(QStringLiteral("Mostrar ayuda"),
                                  QStringLiteral("¿Desea que el programa le vuelva a recordar esta opción?"))) {
        // A reminder not stored only comes once more; that costs the user nothing.
        (void)app_.EscribirIni(QStringLiteral("Ayuda"), QStringLiteral("MCitas"), QStringLiteral("No"));
    }
}

void PanelCitas::CmdMes_Click(int Index)
{
    oscurecerHoy();
    Calendario->setSelectedDate(Calendario->selectedDate().addMonths(Index == 0 ? -1 : 1));
}

void PanelCitas::LblHoy_Click()
{
    Calendario->setSelectedDate(app_.clock().hoy());
    setForeColor(LblHoy, kHoyClaro);
    if (!PicCitas->isHidden())
        CmdVolver_Click();
}

void PanelCitas::oscurecerHoy()
{
    if (foreColor(LblHoy) != kHoyOscuro)
        setForeColor(LblHoy, kHoyOscuro);
}

void PanelCitas::LstCitas_Click()
{
    const QListWidgetItem *item = LstCitas->currentItem();
    if (!item)
        return;
    if (item->data(kMarcador).toBool()) {
        LstCitas->clear();
        PicCitas->hide();
        return;
    }

    LblFecha->setText(QStringLiteral("Buscando (searching)..."));
    setTimerEnabled(TmrCitas, true);
    // The patient is looked for by the two names as values, blanks around them
    // dropped; a text without a comma is all surnames and finds nobody.
    emit pacientePedido(agenda::criterioPaciente(agenda::partirPaciente(item->text()).recortados()));

    setTimerEnabled(TmrCitas, false);
    LblFecha->show();
    LblFecha->setText(formats::diaMesAnho(Calendario->selectedDate()));
}

void PanelCitas::CmdVolver_Click()
{
    PicCitas->hide();
    setTimerEnabled(TmrVolver, false);
}

void PanelCitas::TmrCitas_Timer()
{
    LblFecha->setVisible(LblFecha->isHidden());
}

void PanelCitas::TmrVolver_Timer()
{
    CmdVolver_Click();
    setTimerEnabled(TmrVolver, false);
}

bool PanelCitas::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == LblHoy && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
        LblHoy_Click();
    return QWidget::eventFilter(watched, event);
}
