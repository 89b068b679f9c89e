/*
 * Builds the medicine search panel from the prescription layout table and fills its checkable
 * sorted list from the catalogue on request. While llenar runs, a repeating timer toggles the busy
 * label, which is hidden once loading ends. Accept and cancel are passed straight out as signals,
 * and marcados turns the ticked rows into catalogue ids.
 */
#include "prescriptions/PanelMedicinas.h"

#include "platform/db/RecordSet.h"
#include "platform/ui/DesignFont.h"
#include "platform/ui/Labels.h"
#include "platform/ui/Pictures.h"
#include "platform/ui/SortedList.h"
#include "platform/ui/Timers.h"
#include "prescriptions/DisenoRecetas.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace recetas {

namespace {
const QColor kRojoOscuro(128, 0, 0);
} // namespace

PanelMedicinas::PanelMedicinas(const QString &rutaApp, QWidget *parent) : PicturePanel(parent)
{
    const Layout &d = disenoRecetas();
    setObjectName(QStringLiteral("PicBuscar"));
    setBackColor(Qt::white);
    setPicture(windowPicture(rutaApp, QLatin1String(FondoBuscar)));
    d.place(this, "PicBuscar");

    d.place(LblTitDatos.add(4, newLabel(this, designFont(false, 9.75), kRojoOscuro,
                                        QStringLiteral("Seleccione los medicamentos que quiere añadir a la receta:"))),
            "LblTitDatos", 4);
    d.place(LblTitDatos.add(
                5, newLabel(this, designFont(true), QColor(), QStringLiteral("Cargando datos, por favor espere..."))),
            "LblTitDatos", 5);

    LstMedicinas = new SortedList(this);
    LstMedicinas->setCheckable(true);
    LstMedicinas->setObjectName(QStringLiteral("LstMedicinas"));
    LstMedicinas->setSelectionMode(QAbstractItemView::SingleSelection);
    d.place(LstMedicinas, "LstMedicinas");

    CmdAceptar = botonIcono(this, "CmdAceptar", windowPixmap(rutaApp, QLatin1String(IconoAceptar)),
                            QStringLiteral("Aceptar - Accept"));
    CmdCancelar = botonIcono(this, "CmdCancelar", windowPixmap(rutaApp, QLatin1String(IconoCancelar)),
                             QStringLiteral("Cancelar - Cancel"));
    connect(CmdAceptar, &QPushButton::clicked, this, &PanelMedicinas::aceptar);
    connect(CmdCancelar, &QPushButton::clicked, this, &PanelMedicinas::cancelar);

    TmrCargando = new QTimer(this);
    TmrCargando->setObjectName(QStringLiteral("TmrCargando"));
    // Every 2000 ms the busy label's visibility flips, so it blinks while the timer runs.
    TmrCargando->setInterval(2000);
    connect(TmrCargando, &QTimer::timeout, this, &PanelMedicinas::TmrCargando_Timer);
    hide();
}

bool PanelMedicinas::vacia() const
{
    return LstMedicinas->count() == 0;
}

DbStatus PanelMedicinas::llenar(RecordSet &vademecum)
{
    setTimerEnabled(TmrCargando, true);
    // SortedLines gives back the lines or a failure; only a success replaces the list's contents.
    auto medicinas = vademecum.SortedLines(schema::LineaMedicamento());
    if (medicinas)
        LstMedicinas->setInOrder(std::move(*medicinas)); // every line unticked
    setTimerEnabled(TmrCargando, false);
    // Hidden after the timer stops, so a last blink cannot leave it showing.
    LblTitDatos[5]->hide();
    // The status is returned whether or not lines came back.
    return medicinas.status();
}

void PanelMedicinas::desmarcar()
{
    LstMedicinas->uncheckAll();
}

QList<qint64> PanelMedicinas::marcados() const
{
    QList<qint64> filas;
    // Checked rows map to catalogue ids through the list's id for each row.
    for (int row : LstMedicinas->checkedRows())
        filas << LstMedicinas->id(row);
    return filas;
}

void PanelMedicinas::TmrCargando_Timer()
{
    LblTitDatos[5]->setVisible(LblTitDatos[5]->isHidden());
}

} // namespace recetas
