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
        d.place(boton, "CmdSeleccionar", i);
    }
    CmdSeleccionar.on(&QPushButton::clicked, [this](int index, bool) { CmdSeleccionar_Click(index); });

    TmrBorrar = new QTimer(this);
    TmrBorrar->setObjectName(QStringLiteral("TmrBorrar"));
    TmrBorrar->setInterval(1000);
    connect(TmrBorrar, &QTimer::timeout, this, &PanelBorrar::TmrBorrar_Timer);

    hide();
}

void PanelBorrar::paintEvent(QPaintEvent *)
{
    pintarFondo(*this, fondo_);
}

void PanelBorrar::abrir()
{
    show();
    raise();
    setTimerEnabled(TmrBorrar, true);
    LstBorrar->clear();
}

void PanelBorrar::llenar(const QList<CitaListada> &citas)
{
    for (const CitaListada &c : citas)
        LstBorrar->add(c.texto, c.id);
    setTimerEnabled(TmrBorrar, false);
    LblBorrar->setText(QStringLiteral("T: ") + QString::number(LstBorrar->count()));
    CmdSeleccionar_Click(0);
}

QList<qint64> PanelBorrar::seleccionadas() const
{
    QList<qint64> filas;
    for (int i = 0; i < LstBorrar->count(); ++i) {
        if (LstBorrar->item(i)->isSelected())
            filas.append(LstBorrar->id(i));
    }
    return filas;
}

void PanelBorrar::CmdSeleccionar_Click(int Index)
{
    for (int i = LstBorrar->count() - 1; i >= 0; --i)
        LstBorrar->item(i)->setSelected(Index == 0);
}

void PanelBorrar::TmrBorrar_Timer()
{
    LblBorrar->setText(LblBorrar->text() != Buscando ? Buscando : Searching);
}

} // namespace agenda
