/*
 * Builds the patient picker's controls, each placed from the layout entry of its name, and fills
 * its list from a record set. llenar starts the busy label's timer before reading and stops it
 * after, then hides the label whether or not the read succeeded. TmrCargando_Timer toggles that
 * label on each tick.
 */
#include "invoices/PanelPacientes.h"

#include "invoices/BotonesFacturas.h"
#include "invoices/DisenoFacturas.h"
#include "platform/db/RecordSet.h"
#include "platform/ui/DesignFont.h"
#include "platform/ui/Labels.h"
#include "platform/ui/Pictures.h"
#include "platform/ui/Timers.h"

namespace facturas {

PanelPacientes::PanelPacientes(const QImage &fondo, const QString &rutaApp, QWidget *parent) : PicturePanel(parent)
{
    setObjectName(QStringLiteral("PicBuscar"));
    setPicture(fondo);
    const Layout &d = disenoFacturas();
    d.place(this, "PicBuscar");

    // Only labels 4 and 5 exist here; their indices match their layout entries.
    LblTitDatos.add(4, newLabel(this, designFont(true, 9.75), QColor(0x2c, 0x3e, 0x50),
                                QStringLiteral("Seleccione el nombre\ndel paciente."), Qt::AlignCenter));
    LblTitDatos.add(
        5, newLabel(this, designFont(), QColor(0, 0, 128), QStringLiteral("Cargando datos, por favor espere...")));
    for (auto [i, l] : LblTitDatos)
        d.place(l, "LblTitDatos", i);

    CmdAceptar = botonImagen(this, "CmdAceptar", windowPixmap(rutaApp, BotonAceptar),
                             QStringLiteral("Aceptar - Acept"));
    CmdCancelar = botonImagen(this, "CmdCancelar", windowPixmap(rutaApp, BotonCancelar),
                              QStringLiteral("Cancelar - Cancel"));

    LstPacientes = new SortedList(this);
    LstPacientes->setObjectName(QStringLiteral("LstPacientes"));
    LstPacientes->setFont(designFont(true, 9.75));
    // Only one patient can be selected at a time.
    LstPacientes->setSelectionMode(QAbstractItemView::SingleSelection);
    d.place(LstPacientes, "LstPacientes");

    TmrCargando = new QTimer(this);
    TmrCargando->setObjectName(QStringLiteral("TmrCargando"));
    // The timer fires every 2000 ms, so the busy label blinks at that rate.
    TmrCargando->setInterval(2000);
    connect(TmrCargando, &QTimer::timeout, this, [this] { TmrCargando_Timer(); });

    hide();
}

DbStatus PanelPacientes::llenar(RecordSet &pacientes)
{
    setTimerEnabled(TmrCargando, true);
    // Read in the list's order from the index on the lines: nothing sorts them here.
    auto lineas = pacientes.SortedLines(schema::LineaPaciente());
    // The list is replaced only when the lines were read; the status is returned whether the read
    // succeeded or failed.
    if (lineas)
        LstPacientes->setInOrder(std::move(*lineas));
    setTimerEnabled(TmrCargando, false);
    // The label is hidden after the read, because the timer may have left it shown.
    LblTitDatos[5]->hide();
    return lineas.status();
}

void PanelPacientes::TmrCargando_Timer()
{
    LblTitDatos[5]->setVisible(LblTitDatos[5]->isHidden());
}

} // namespace facturas
