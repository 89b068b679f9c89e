// The report window's search by surname (browse mode): the list of every patient, the
// search of the surnames typed or of a line's patient, its questions when several
// patients match and its message when none does.
//
// The text typed is a value of the criteria, never part of their text, so a surname
// with a quote is looked for like any other; it is compared as every search of the
// program compares, without regard to letter case.
#include "core/AppState.h"
#include "core/BaseDatosDanada.h"
#include "platform/db/BackToRow.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/PicturePanel.h"
#include "platform/ui/SortedList.h"
#include "reports/FrmInformes.h"

#include <QLineEdit>
#include <QToolButton>
#include <optional>

namespace {

const QString kIndicacion = QStringLiteral("Escriba los apellidos del paciente a buscar...");
const QString kTituloVarios = QStringLiteral("Resultado de la búsqueda.");

} // namespace

bool FrmInformes::buscando() const
{
    return !TxtBuscar->isHidden();
}

void FrmInformes::CmdBuscar_Click()
{
    if (buscando())
        Buscar();
    else
        AbrirBusqueda();
}

// The search box and the list of every patient, "surnames, first name", in
// alphabetical order, over the disabled data panels.
void FrmInformes::AbrirBusqueda()
{
    for (auto [i, panel] : PicDatos)
        panel->setEnabled(false);
    for (QWidget *c :
         {static_cast<QWidget *>(TxtBuscar), static_cast<QWidget *>(CmdCancelar), static_cast<QWidget *>(LstTodos)}) {
        c->show();
        c->raise();
    }
    LstTodos->clear();
    RecordSet &rs = *app_.RsPacientes;
    FilaGuardada = rs.Bookmark();
    TxtBuscar->setText(kIndicacion);

    // A list that cannot be read stays empty, and says why; the search by surname
    // still works. The lines come in the list's order from the index on them.
    auto lineas = rs.SortedLines(schema::LineaPaciente());
    if (lineas)
        LstTodos->setInOrder(std::move(*lineas));
    else
        AvisarLecturaFallida(app_, QStringLiteral("los nombres de los pacientes"));

    if (LstTodos->count() > 0)
        LstTodos->setFocus();
    else
        TxtBuscar->setFocus();
}

// Every patient whose surnames contain the text of the search box: one is shown at
// once; of several, the user picks one by one; none is said.
void FrmInformes::Buscar()
{
    if (TxtBuscar->text() == kIndicacion) {
        TxtBuscar->setFocus();
        return;
    }
    RecordSet &rs = *app_.RsPacientes;
    Dialogs &dialogos = app_.dialogs();
    FilaGuardada = rs.Bookmark();
    const Criteria apellidos = Criteria::instr(QStringLiteral("Apellidos"), TxtBuscar->text());

    if (!rs.FindFirst(apellidos)) {
        dialogos.message(QStringLiteral("Resultado de buscar"),
                         QStringLiteral("No se ha encontrado el paciente.\r"
                                        "Asegúrese de haber escrito correctamente\r"
                                        "los apellidos, tal como están guardados\r"
                                        "en la ficha del paciente que busca."));
        TxtBuscar->setFocus();
        VolverAPosicionGuardada();
        return;
    }
    if (!rs.FindNext(apellidos)) {
        rs.FindFirst(apellidos);
        CerrarBusqueda();
        MostrarInforme();
        return;
    }

    dialogos.message(kTituloVarios, QStringLiteral("Existen más de un paciente con esos apellidos."));
    for (bool hay = rs.FindFirst(apellidos); hay; hay = rs.FindNext(apellidos)) {
        const DbRead<RecordSet::Row> ficha = rs.CurrentRow();
        if (!ficha) {
            // A candidate that cannot be read is not offered under an empty name: the
            // search ends on the patient shown before.
            AvisarLecturaFallida(app_, QStringLiteral("los nombres de los pacientes encontrados"));
            VolverAPosicionGuardada();
            return;
        }
        const QString candidato = ficha->field(QStringLiteral("Apellidos")) + QStringLiteral(", ")
                                  + ficha->field(QStringLiteral("Nombre"));
        if (dialogos.question(kTituloVarios,
                              QStringLiteral("¿Es este paciente el que estaba buscando?\r\r") + candidato)) {
            CerrarBusqueda();
            MostrarInforme();
            return;
        }
    }
    // Every candidate declined: the search stays open on the patient shown before;
    // Cancel goes back to it.
}

// The line's patient, searched by the surnames of its record (the line keeps the
// patient's row id): other patients whose surnames hold the same text are offered too.
void FrmInformes::LstTodos_DblClick()
{
    const int linea = LstTodos->currentRow();
    if (linea < 0 || !LstTodos->isSelected(linea))
        return;
    std::optional<DbRead<QString>> apellidos;
    {
        RecordSet &rs = *app_.RsPacientes;
        const BackToRow vuelta(rs);
        if (!rs.SetBookmark(LstTodos->id(linea)))
            return; // gone meanwhile
        apellidos = rs.Field(QStringLiteral("Apellidos"));
    }
    if (!apellidos->ok()) {
        AvisarLecturaFallida(app_, QStringLiteral("los apellidos de este paciente"));
        return;
    }
    TxtBuscar->setText(apellidos->value());
    Buscar();
    TxtBuscar->clear();
}

void FrmInformes::CmdCancelar_Click()
{
    CerrarBusqueda();
    VolverAPosicionGuardada();
}

void FrmInformes::CerrarBusqueda()
{
    for (QWidget *c :
         {static_cast<QWidget *>(TxtBuscar), static_cast<QWidget *>(CmdCancelar), static_cast<QWidget *>(LstTodos)})
        c->hide();
    for (auto [i, panel] : PicDatos)
        panel->setEnabled(true);
}

// Back to the patient current when the search opened or last searched. The view was
// not changed meanwhile: it still shows that patient.
void FrmInformes::VolverAPosicionGuardada()
{
    if (FilaGuardada != 0)
        (void)app_.RsPacientes->SetBookmark(FilaGuardada); // a row gone meanwhile: nothing to go back to
}
