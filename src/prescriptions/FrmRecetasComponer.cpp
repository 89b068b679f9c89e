// Composing the prescription body: the medicine search panel, the posology placeholder
// and the posology toggle. The typing rule of the body (no « nor ») is set where the
// box is built.
#include "core/AppState.h"
#include "core/BaseDatosDanada.h"
#include "platform/ui/BoxText.h"
#include "platform/ui/Dialogs.h"
#include "prescriptions/CuerpoReceta.h"
#include "prescriptions/FrmRecetas.h"
#include "prescriptions/PanelMedicinas.h"
#include "prescriptions/TextosRecetas.h"

#include <QPlainTextEdit>
#include <QPushButton>

using namespace recetas;

void FrmRecetas::anadirAlCuerpo(const QString &texto)
{
    setBoxText(TxtDatos[1], boxText(TxtDatos[1]) + texto);
    TxtDatos[1]->moveCursor(QTextCursor::End);
}

// --- The medicine search ---------------------------------------------------------------------

void FrmRecetas::AbrirBusqueda()
{
    RecordSet &vademecum = *app.RsVademecum;
    if (vademecum.RecordCount() == 0) {
        app.dialogs().message(QStringLiteral("Imposible buscar"), QStringLiteral("No existen medicamentos guardados."));
        return;
    }
    if (CmdAngulitos->isHidden())
        CmdQPosologia_Click();
    PicBuscar->show();
    PicBuscar->raise();
    if (PicBuscar->vacia() && !PicBuscar->llenar(vademecum)) {
        PicBuscar->hide();
        AvisarLecturaFallida(app, QStringLiteral("los medicamentos del catálogo"));
        return;
    }
    PicBuscar->desmarcar();
}

// Each ticked medicine, in the list's order, goes to the end of the body with its
// posology, unless its name already stands in the body (letter case counts). A medicine
// that cannot be read is left out, and the window says so.
void FrmRecetas::CmdAceptar_Click()
{
    RecordSet &vademecum = *app.RsVademecum;
    bool ilegibles = false;
    for (const qint64 fila : PicBuscar->marcados()) {
        if (!vademecum.SetBookmark(fila))
            continue;
        const DbRead<RecordSet::Row> medicina = vademecum.CurrentRow();
        if (!medicina) {
            ilegibles = true;
            continue;
        }
        const QString nombre = medicina->field(QStringLiteral("Medicamento"));
        if (!boxText(TxtDatos[1]).contains(nombre, Qt::CaseSensitive))
            anadirAlCuerpo(entradaMedicamento(nombre, medicina->field(QStringLiteral("Posologia"))));
    }
    PicBuscar->hide();
    if (ilegibles)
        AvisarLecturaFallida(app, QStringLiteral("algunos de los medicamentos elegidos"));
}

void FrmRecetas::CmdCancelar_Click()
{
    PicBuscar->hide();
}

// --- Placeholder and posology toggle ------------------------------------------------------------

void FrmRecetas::CmdAngulitos_Click()
{
    anadirAlCuerpo(marcadorPosologia());
}

// Takes every posology out of the body, keeping the whole body to put back; the second
// click puts back exactly that body (what was typed meanwhile goes).
void FrmRecetas::CmdQPosologia_Click()
{
    const QString cuerpo = boxText(TxtDatos[1]);
    if (cuerpo.isEmpty())
        return;
    if (CmdQPosologia->text() == kQuitarPosologia) {
        TextoCompleto = cuerpo;
        setBoxText(TxtDatos[1], sinPosologia(TextoCompleto));
        CmdQPosologia->setText(kIncluirPosologia);
        CmdAngulitos->hide();
    } else {
        setBoxText(TxtDatos[1], TextoCompleto);
        CmdQPosologia->setText(kQuitarPosologia);
        CmdAngulitos->show();
    }
}
