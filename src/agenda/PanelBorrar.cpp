/*
 * Sets up the purge panel's controls from the layout table, then hides the panel. abrir shows it
 * and starts the busy timer. llenar stops the timer, fills the list, shows the count and selects
 * every entry. seleccionadas reads the rows kept by the selected entries, and cerrar hides the
 * panel and empties it.
 */
#include "agenda/PanelBorrar.h"

#include "agenda/DisenoAgenda.h"
#include "platform/ui/DesignFont.h"
#include "platform/ui/Labels.h"
#include "platform/ui/Timers.h"

namespace agenda {

namespace {
const QString Buscando = QStringLiteral("Buscando...");
const QString Searching = QStringLiteral("Searching...");
} // namespace

PanelBorrar::PanelBorrar(const QImage &fondo, QWidget *parent) : QWidget(parent), fondo_(QPixmap::fromImage(fondo))
{
    setObjectName(QStringLiteral("PicBorrar"));
    const Layout &d = disenoAgenda();
    d.place(this, "PicBorrar");

    LstBorrar = new SortedList(this);
    LstBorrar->setObjectName(QStringLiteral("LstBorrar"));
    LstBorrar->setSelectionMode(QAbstractItemView::MultiSelection);
    d.place(LstBorrar, "LstBorrar");

    LblBorrar = new QLabel(this);
    LblBorrar->setObjectName(QStringLiteral("LblBorrar"));
    d.place(LblBorrar, "LblBorrar");

    LblSeleccionar = newLabel(this, designFont(true, 9), QColor(), QString(), Qt::AlignCenter);
    LblSeleccionar->setObjectName(QStringLiteral("LblSeleccionar"));
    d.place(LblSeleccionar, "LblSeleccionar");

    const QString textos[] = {QStringLiteral("Todas"), QStringLiteral("Ninguna")};
    const QString ayudas[] = {QStringLiteral("Todas - all"), QStringLiteral("Ninguna - nothing")};
    for (int i = 0; i < 2; ++i) {
        auto *boton = CmdSeleccionar.add(i, new QPushButton(textos[i], this));
        boton->setToolTip(ayudas[i]);
        boton->setCursor(Qt::PointingHandCursor);
        boton->setAutoDefault(false);
        // Both buttons share the layout key "CmdSeleccionar" and are told apart by index: 0
        // selects all, 1 none.
        d.place(boton, "CmdSeleccionar", i);
    }
    CmdSeleccionar.on(&QPushButton::clicked, [this](int index, bool) { CmdSeleccionar_Click(index); });

    TmrBorrar = new QTimer(this);
    TmrBorrar->setObjectName(QStringLiteral("TmrBorrar"));
    // At 1000 ms the busy text alternates once per second.
    TmrBorrar->setInterval(1000);
    connect(TmrBorrar, &QTimer::timeout, this, &PanelBorrar::TmrBorrar_Timer);

    // The panel starts hidden; abrir shows it.
    hide();
}

void PanelBorrar::paintEvent(QPaintEvent *)
{
    pintarFondo(*this, fondo_);
}

void PanelBorrar::abrir()
{
    show();
    // Raising it puts it above the detail area's controls that it covers.
    raise();
    setTimerEnabled(TmrBorrar, true);
    LstBorrar->clear();
}

void PanelBorrar::cerrar()
{
    hide();
    LstBorrar->clear();
}

void PanelBorrar::llenar(ListLines citas)
{
    LstBorrar->setInOrder(std::move(citas));
    setTimerEnabled(TmrBorrar, false);
    LblBorrar->setText(QStringLiteral("T: ") + QString::number(LstBorrar->count()));
    // Each listed appointment starts selected.
    CmdSeleccionar_Click(0);
}

QList<qint64> PanelBorrar::seleccionadas() const
{
    QList<qint64> filas;
    for (const int i : LstBorrar->selectedRows())
        filas.append(LstBorrar->id(i));
    return filas;
}

// Every entry at once, in one selection range: as fast for 50,000 entries as for 5.
void PanelBorrar::CmdSeleccionar_Click(int Index)
{
    if (Index == 0)
        LstBorrar->selectAll();
    else
        LstBorrar->clearSelection();
}

void PanelBorrar::TmrBorrar_Timer()
{
    // Any text other than the Spanish one, including the empty text at the start, switches to the
    // Spanish one. The two texts then alternate on each tick.
    LblBorrar->setText(LblBorrar->text() != Buscando ? Buscando : Searching);
}

} // namespace agenda
