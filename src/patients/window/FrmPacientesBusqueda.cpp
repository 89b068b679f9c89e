// The search panel: finding patients of every specialty by a part of the record number,
// of the surnames or of the telephone, the list of every patient, and opening the patient
// of a line within its own specialty.
//
// The search texts are values of the criteria, never part of their text, so a quote or
// any other character is just looked for. Each line keeps the row id of its patient:
// opening one goes straight to that row, whatever the line says.
#include "patients/window/FrmPacientes.h"

#include "core/AppState.h"
#include "core/BaseDatosDanada.h"
#include "patients/record/DerivadosPaciente.h"
#include "patients/window/ComandosMenu.h"
#include "patients/window/PanelBuscar.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EditColors.h"
#include "platform/ui/SortedList.h"
#include "platform/ui/TextBoxes.h"

#include <QAction>
#include <QLineEdit>

namespace {

// The fields searched by the three boxes, in box order.
const char *const kCamposBuscados[] = {"Registro", "Apellidos", "Telefono"};

} // namespace

void FrmPacientes::ConectarBusqueda()
{
    PanelBuscar *panel = PicBuscar;
    panel->TxtBuscar.on(&QLineEdit::textChanged, [this](int i, const QString &) { TxtBuscar_Change(i); });
    for (auto [i, caja] : panel->TxtBuscar)
        onEnter(caja, [this] { ImgSel_Click(menu::kBuscarAhora); });
    connect(panel->LstBuscar, &QAbstractItemView::doubleClicked, this, [this] { LstBuscar_DblClick(); });
    connect(panel->LstTodos, &QAbstractItemView::doubleClicked, this, [this] { LstTodos_DblClick(); });
    onEnter(panel->LstBuscar, [this] { LstBuscar_DblClick(); });
    onEnter(panel->LstTodos, [this] { LstTodos_DblClick(); });
}

// --- The panel's commands -----------------------------------------------------------------------

void FrmPacientes::AbrirBusqueda()
{
    for (auto [i, caja] : PicBuscar->TxtBuscar) {
        caja->clear();
        setBoxColor(caja, PanelBuscar::kSinTexto);
        caja->show();
    }
    PosicionGuardada = app_.RsPacientes->AbsolutePosition();
    ImgSel.hideFrame(menu::kBuscar);
    PicBuscar->LstBuscar->clear();
    PicBuscar->show();
    PicBuscar->raise();
    PicBuscar->TxtBuscar[0]->setFocus();
}

// One box holds the search text at a time: typing into one hides the other two, and
// emptying it shows the three again.
void FrmPacientes::TxtBuscar_Change(int Index)
{
    QLineEdit *escrita = PicBuscar->TxtBuscar[Index];
    if (!escrita->text().isEmpty()) {
        setBoxColor(escrita, PanelBuscar::kConTexto);
        for (auto [i, caja] : PicBuscar->TxtBuscar) {
            if (i != Index)
                caja->hide();
        }
        return;
    }
    for (auto [i, caja] : PicBuscar->TxtBuscar) {
        caja->show();
        setBoxColor(caja, PanelBuscar::kSinTexto);
    }
}

// Every patient whose number, surnames or telephone contains the text typed, whatever
// the specialty, in table order, read in one query.
void FrmPacientes::Buscar()
{
    if (esVisible(PicBuscar->LstTodos))
        PicBuscar->LstTodos->hide();
    int caja = -1;
    for (auto [i, txt] : PicBuscar->TxtBuscar) {
        if (!esVisible(txt))
            continue;
        if (txt->text().isEmpty()) {
            app_.dialogs().message(QStringLiteral("No se puede buscar"),
                                   QStringLiteral("Escriba la condición de búsqueda."));
            return;
        }
        caja = i;
        break;
    }
    if (caja < 0)
        return;
    const Criteria contiene = Criteria::instr(QLatin1String(kCamposBuscados[caja]), PicBuscar->TxtBuscar[caja]->text());

    IdList *lista = PicBuscar->LstBuscar;
    // Each line made straight from the bytes read into the list's storage, sized for
    // every patient (the most the search can find).
    ListLines lineas;
    lineas.reserve(app_.RsPacientes->RecordCount());
    ficha::RegistroEscrito registro;
    const DbStatus leidas = app_.RsPacientes->ReadRows(
        contiene, {QStringLiteral("Registro"), QStringLiteral("Apellidos"), QStringLiteral("Nombre")},
        [&](const RecordSet::ListedBytes &fila) {
            lineas.append(fila.id(), {ficha::RegistroMostrado(fila.value(0), registro), " | ", fila.value(1), ", ",
                                      fila.value(2)});
        });
    if (!leidas) {
        // Not "not found": the list stays empty, and says why.
        lista->clear();
        AvisarLecturaFallida(app_, QStringLiteral("los pacientes buscados"));
        return;
    }
    lista->setLines(std::move(lineas));
    if (lista->count() == 0)
        app_.dialogs().message(QStringLiteral("Resultado de la búsqueda"),
                               QStringLiteral("No se ha encontrado el paciente."));
}

// Every patient of the table, "surnames, first name", in alphabetical order.
void FrmPacientes::ListarTodos()
{
    bool conTexto = false;
    for (auto [i, caja] : PicBuscar->TxtBuscar)
        conTexto = conTexto || boxColor(caja) == PanelBuscar::kConTexto;
    if (conTexto) {
        for (auto [i, caja] : PicBuscar->TxtBuscar)
            caja->clear();
    }

    SortedList *lista = PicBuscar->LstTodos;
    // Read in the list's order from the index on the lines: nothing sorts them here.
    auto lineas = app_.RsPacientes->SortedLines(schema::LineaPaciente());
    if (!lineas) {
        AvisarLecturaFallida(app_, QStringLiteral("los nombres de los pacientes"));
        return;
    }
    lista->show();
    lista->raise();
    lista->setInOrder(std::move(*lineas));
    lista->setFocus();
}

// Back to the patient shown when the panel opened, which the window still shows.
void FrmPacientes::CerrarBusqueda()
{
    ImgSel.hideFrame(menu::kCerrarBusqueda);
    if (esVisible(PicBuscar->LstTodos))
        PicBuscar->LstTodos->hide();
    PicBuscar->hide();
    VolverAPosicionGuardada();
}

// --- Opening the patient of a line ----------------------------------------------------------------

void FrmPacientes::LstBuscar_DblClick()
{
    AbrirLineaActual(PicBuscar->LstBuscar);
}

void FrmPacientes::LstTodos_DblClick()
{
    AbrirLineaActual(PicBuscar->LstTodos);
}

// The patient of the current line, when that line is selected.
void FrmPacientes::AbrirLineaActual(const IdList *lista)
{
    const int linea = lista->currentRow();
    if (linea >= 0 && lista->isSelected(linea))
        AbrirPacienteBuscado(lista->id(linea));
}

// Shows the patient of row `fila` within its specialty and closes the panel; a patient
// whose specialty is no longer in the menu is refused and the panel stays open.
void FrmPacientes::AbrirPacienteBuscado(qint64 fila)
{
    RecordSet *rs = app_.RsPacientes.get();
    if (!rs || !rs->SetBookmark(fila))
        return;
    const DbRead<QString> tipo = rs->Field(QStringLiteral("TipoPaciente"));
    if (!tipo) {
        // The panel stays open; the window still shows the patient it showed.
        AvisarLecturaFallida(app_, QStringLiteral("los datos de este paciente"));
        return;
    }
    bool activa = false;
    for (const QAction *item : mnuTipoPaciente)
        activa = activa || (item->isVisible() && item->text() == *tipo);
    if (!activa) {
        app_.dialogs().message(QStringLiteral("No se puede seleccionar ese paciente"),
                               QStringLiteral("La especialidad (tipo de paciente) a la que pertenecía esta persona\r"
                                              "ha sido eliminada por el usuario. Al eliminar una especialidad se\r"
                                              "conservan las fichas de los pacientes agregados a dicha especialidad.\r"
                                              "\r"
                                              "Para poder ver la ficha de este paciente deberá restaurar en la\r"
                                              "Gestión de especialidades (clic en el botón -Tipo-) la siguiente:\r"
                                              "\r"
                                              "«")
                                   + *tipo + QStringLiteral("»"));
        return;
    }
    if (esVisible(PicBuscar->LstTodos))
        PicBuscar->LstTodos->hide();
    PicBuscar->hide();
    MostrarPacienteEncontrado();
}
