/*
 * Runs the one window logic for either catalogue over a DescripcionCatalogo, working directly on
 * the program-wide record set whose current record is the entry shown. FilaMostrada keeps that
 * entry's bookmark, and volverAlMostrado puts the cursor back on it after every step that moves
 * it. Edit mode lives in the data boxes' colour: a key in a box turns it on, and a save or cancel
 * turns it off through PrepararCampos; while it is on, browsing, other commands and closing are
 * refused.
 */
#include "catalogues/FrmCatalogo.h"

#include "core/AppState.h"
#include "core/BaseDatosDanada.h"
#include "platform/db/RecordSet.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EditColors.h"
#include "platform/ui/SortedList.h"
#include "platform/ui/TextBoxes.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>

using namespace catalogo;

namespace {

const QColor kColorBusqueda(255, 224, 192); // LstTodas showing search results
const QColor kColorTodas(255, 192, 192); // LstTodas showing every name

} // namespace

FrmCatalogo::FrmCatalogo(AppState &app, const DescripcionCatalogo &descripcion, Modo modo, QWidget *parent)
        : QDialog(parent), app_(app), d_(descripcion), modo_(modo)
{
    construir();
    Form_Load();
}

RecordSet &FrmCatalogo::rs() const
{
    // registros points to an AppState member, so every window over the same description works on
    // one shared record set and its current record.
    return *(app_.*d_.registros);
}

// The lines of LstTodas: the entries' names, in Spanish order (the table's index on
// them hands them in that order).
schema::Line FrmCatalogo::lineaNombres() const
{
    return {{d_.campos[0].columna}, {}};
}

bool FrmCatalogo::enEdicion() const
{
    return hasEditColor(TxtDatos[0]);
}

bool FrmCatalogo::modoSeleccion() const
{
    // Only Form_Activate shows the select button, at the first showing; before that the window
    // does not count as in select mode.
    return !ImgSel[kSeleccionar]->isHidden();
}

void FrmCatalogo::mostrarRechazo(const Rechazo &r, const QString &detalle)
{
    mostrar(app_.dialogs(), detalle.isEmpty() ? r : Rechazo{r.titulo, r.texto + QChar('\r') + detalle});
}

// --- Opening, select mode and closing -------------------------------------------------

void FrmCatalogo::Form_Load()
{
    ElementoNuevo = false;
    PrepararCampos();
    ShapeRojo->move(ShapeRojo->x(), ImgSel.frame(kSeleccionar)->y());
    if (rs().RecordCount() > 0) {
        rs().MoveLast();
        rs().MoveFirst();
        MostrarElemento();
    }
}

void FrmCatalogo::Form_Activate()
{
    if (modo_ != Modo::Seleccion)
        return;
    ImgSel[kSeleccionar]->show();
    ShapeRojo->show();
}

bool FrmCatalogo::Form_Unload()
{
    if (enEdicion()) {
        mostrarRechazo(d_.textos.edicionEnCurso);
        return false;
    }
    // seleccionar sets elegido_ before calling here, so the question is only asked when closing
    // without a choice.
    if (modoSeleccion() && !elegido_)
        return app_.dialogs().question(d_.textos.cerrarSinElegir.titulo, d_.textos.cerrarSinElegir.texto);
    return true;
}

void FrmCatalogo::reject()
{
    if (Form_Unload())
        QDialog::reject();
}

void FrmCatalogo::closeEvent(QCloseEvent *e)
{
    // The close box takes the same way as Esc; reject() closes when it may.
    e->ignore();
    reject();
}

void FrmCatalogo::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    if (!activada_) {
        activada_ = true;
        Form_Activate();
    }
}

// --- The data area ---------------------------------------------------------------------

void FrmCatalogo::PrepararCampos()
{
    TxtBuscar->clear();
    // A new entry shows the boxes even in an empty catalogue, so its first entry can be typed.
    const bool hayDatos = rs().RecordCount() > 0 || ElementoNuevo;
    for (auto [i, caja] : TxtDatos) {
        ponerTexto(i, QString());
        setEditColor(caja, false);
        caja->setVisible(hayDatos);
        LblDatos[i]->setVisible(hayDatos);
    }
    TxtBuscar->setVisible(hayDatos);
    ImgNoDatos->setVisible(!hayDatos);
    if (!hayDatos) {
        ImgNoDatos->raise();
        LblTotal->setText(QStringLiteral("Total: 0"));
        FilaMostrada = 0;
    }
}

// An entry that cannot be read shows empty boxes and says why; it can be neither
// chosen nor deleted, and a save over it is refused (RecordSet::Edit reads it first).
void FrmCatalogo::MostrarElemento()
{
    // The bookmark is taken before the read, so even an unreadable entry is the one the window
    // returns to.
    FilaMostrada = rs().Bookmark();
    // AbsolutePosition counts from 0: the third of 10 entries reads "3 de 10".
    LblTotal->setText(QStringLiteral("%1 de %2").arg(rs().AbsolutePosition() + 1).arg(rs().RecordCount()));
    const DbRead<RecordSet::Row> fila = rs().CurrentRow();
    ilegible_ = !fila;
    for (int i = 0; i < int(d_.campos.size()); ++i)
        ponerTexto(i, fila ? fila->field(d_.campos[i].columna) : QString());
    if (ilegible_)
        AvisarLecturaFallida(app_, QStringLiteral("los datos de esta entrada del catálogo"));
}

void FrmCatalogo::ActivarEdicion()
{
    for (auto [i, caja] : TxtDatos)
        setEditColor(caja, true);
    LstTodas->hide();
}

DbStatus FrmCatalogo::GuardarElemento()
{
    for (int i = 0; i < int(d_.campos.size()); ++i) {
        // The first failing column stops the write, and its status goes back to guardarEn, which
        // cancels the update.
        if (DbStatus s = rs().SetField(d_.campos[i].columna, texto(i)); !s)
            return s;
    }
    if (DbStatus s = rs().Update(); !s)
        return s;
    return rs().SetBookmark(rs().LastModified());
}

void FrmCatalogo::volverAlMostrado()
{
    // A bookmark that no longer leads to a record falls back to the first entry.
    if (FilaMostrada == 0 || !rs().SetBookmark(FilaMostrada))
        rs().MoveFirst();
}

// --- Browsing ----------------------------------------------------------------------------

bool FrmCatalogo::puedeNavegar()
{
    if (!ImgNoDatos->isHidden())
        return false;
    if (enEdicion()) {
        mostrarRechazo(d_.textos.edicionEnCurso);
        return false;
    }
    volverAlMostrado();
    return true;
}

void FrmCatalogo::CmdMas_Click()
{
    if (!puedeNavegar())
        return;
    // Wraps around: with 5 entries, CmdMas at position 4 goes to position 0.
    if (rs().AbsolutePosition() == rs().RecordCount() - 1)
        rs().MoveFirst();
    else
        rs().MoveNext();
    MostrarElemento();
}

void FrmCatalogo::CmdMenos_Click()
{
    if (!puedeNavegar())
        return;
    if (rs().AbsolutePosition() == 0)
        rs().MoveLast();
    else
        rs().MovePrevious();
    MostrarElemento();
}

// --- Commands ------------------------------------------------------------------------------

void FrmCatalogo::ImgSel_Click(int Index)
{
    // Save and cancel act only on a double click; select only in select mode.
    if (Index == kGuardar || Index == kCancelar || (Index == kSeleccionar && !modoSeleccion()))
        return;
    // With no entries only a new entry can be started.
    if (!ImgNoDatos->isHidden() && Index != kNuevo)
        return;
    if (enEdicion()) {
        mostrarRechazo(d_.textos.edicionEnCurso);
        return;
    }
    LstTodas->hide();
    // An entry whose data were not read can be neither deleted nor handed back.
    if (ilegible_ && (Index == kEliminar || Index == kSeleccionar)) {
        AvisarLecturaFallida(app_, QStringLiteral("los datos de esta entrada del catálogo"));
        return;
    }
    switch (Index) {
    case kNuevo: nuevo(); break;
    case kEliminar: eliminar(); break;
    case kBuscar: buscar(); break;
    case kSeleccionar: seleccionar(); break;
    case kVerTodos: listarTodas(); break;
    default: break;
    }
}

void FrmCatalogo::ImgSel_DblClick(int Index)
{
    if (!enEdicion())
        return;
    if (Index == kGuardar)
        guardar();
    else if (Index == kCancelar)
        cancelar();
}

void FrmCatalogo::nuevo()
{
    ElementoNuevo = true;
    PrepararCampos();
    ActivarEdicion();
    TxtDatos[0]->setFocus();
}

void FrmCatalogo::eliminar()
{
    const Pregunta &pregunta = d_.textos.eliminar;
    // The entry's name follows the question after two line breaks; No shows noEliminado and
    // deletes nothing.
    if (!app_.dialogs().question(pregunta.titulo, pregunta.texto + QStringLiteral("\r\r") + texto(0))) {
        mostrarRechazo(d_.textos.noEliminado);
        return;
    }
    // The cursor may rest where a search or list left it; the entry deleted must be the one shown.
    volverAlMostrado();
    if (DbStatus s = rs().Delete(); !s) {
        mostrarRechazo(d_.textos.noEliminado, s.message);
        volverAlMostrado();
        return;
    }
    PrepararCampos();
    if (rs().RecordCount() > 0) {
        rs().MoveFirst();
        MostrarElemento();
    }
}

void FrmCatalogo::buscar()
{
    const QString buscado = TxtBuscar->text();
    if (buscado.isEmpty()) {
        mostrarRechazo(d_.textos.busquedaVacia);
        return;
    }
    auto filas = rs().SortedLines(lineaNombres(), Criteria::instr(d_.campos[0].columna, buscado));
    if (!filas) {
        AvisarListaIlegible();
        return;
    }
    setBoxColor(LstTodas, kColorBusqueda);
    // No match: the empty list is shown behind the message, then the shown entry is redisplayed
    // and the list hidden again.
    if (filas->empty()) {
        LstTodas->clear();
        LstTodas->show();
        mostrarRechazo(d_.textos.sinResultados);
        volverAlMostrado();
        MostrarElemento();
        LstTodas->hide();
        return;
    }
    mostrarLista(std::move(*filas));
    TxtBuscar->setFocus();
    selectAll(TxtBuscar);
}

void FrmCatalogo::listarTodas()
{
    auto filas = rs().SortedLines(lineaNombres());
    if (!filas) {
        AvisarListaIlegible();
        return;
    }
    setBoxColor(LstTodas, kColorTodas);
    mostrarLista(std::move(*filas));
    LstTodas->setFocus();
}

// A list that cannot be read is not shown as an empty one.
void FrmCatalogo::AvisarListaIlegible()
{
    volverAlMostrado();
    AvisarLecturaFallida(app_, QStringLiteral("las entradas del catálogo"));
}

// The names of these entries in LstTodas, each line with the row id of its entry, read
// in one query in the list's order. The current record stays the entry shown.
void FrmCatalogo::mostrarLista(ListLines lineas)
{
    LstTodas->setInOrder(std::move(lineas));
    LstTodas->show();
    volverAlMostrado();
}

void FrmCatalogo::LstTodas_DblClick(int row)
{
    const qint64 fila = LstTodas->id(row);
    // A line with no row id (0), or a row that can no longer be reached, leaves the window as it
    // is.
    if (fila == 0 || !rs().SetBookmark(fila))
        return;
    MostrarElemento();
    LstTodas->hide();
    TxtBuscar->clear();
}

void FrmCatalogo::seleccionar()
{
    // elegido_ is set first so that Form_Unload does not ask the close-without-choice question.
    elegido_ = Elegido{texto(0), texto(d_.campoElegido)};
    if (Form_Unload())
        QDialog::accept();
}

// --- Editing ---------------------------------------------------------------------------------

void FrmCatalogo::TxtDatos_KeyUp(int)
{
    // The first key released in a data box starts edit mode; later keys change nothing.
    if (!enEdicion())
        ActivarEdicion();
}

void FrmCatalogo::guardar()
{
    const QString nombre = texto(0);
    if (nombre.isEmpty()) {
        mostrarRechazo(d_.textos.nombreVacio);
        return;
    }
    const Criteria mismoNombre = Criteria::eq(d_.campos[0].columna, nombre);
    if (ElementoNuevo) {
        // The name is taken; FindFirst may have moved the cursor, so it goes back to the shown
        // entry.
        if (rs().FindFirst(mismoNombre)) {
            mostrarRechazo(d_.textos.nombreNuevoExiste);
            volverAlMostrado();
            return;
        }
        guardarEn(true);
        return;
    }
    // The stored name is read from the entry shown, which a search may have moved the cursor away
    // from.
    volverAlMostrado();
    const DbRead<QString> guardado = rs().Field(d_.campos[0].columna);
    if (!guardado) {
        mostrarRechazo({QStringLiteral("No se puede guardar"), guardado.status().message});
        return;
    }
    // A match that is the shown entry itself, as when only the letter case changes ("gripe" to
    // "Gripe"), does not block the save.
    if (nombre != *guardado && rs().FindFirst(mismoNombre) && rs().Bookmark() != FilaMostrada) {
        // Another entry has this name, in any letter case.
        mostrarRechazo(d_.textos.nombreOtroExiste);
        volverAlMostrado();
        // The box gets its stored name back and the window stays in edit mode for another try.
        ponerTexto(0, *guardado);
        TxtDatos[0]->setFocus();
        return;
    }
    guardarEn(false);
}

// Stores the boxes as a new entry or into the entry shown. A write that fails stores
// nothing and leaves the window editing, with what was typed.
void FrmCatalogo::guardarEn(bool nueva)
{
    // The cursor must be on the shown entry for Edit to change it, and so that a failed add can
    // return to it.
    volverAlMostrado();
    DbStatus s = nueva ? rs().AddNew() : rs().Edit();
    if (s)
        s = GuardarElemento();
    if (!s) {
        // CancelUpdate drops the fields already set.
        rs().CancelUpdate();
        volverAlMostrado();
        mostrarRechazo({QStringLiteral("No se puede guardar"), s.message});
        return;
    }
    if (nueva)
        rs().MoveLast();
    ElementoNuevo = false;
    PrepararCampos();
    MostrarElemento();
}

void FrmCatalogo::cancelar()
{
    // Cleared before PrepararCampos so an empty catalogue shows its no-data picture again;
    // otherwise the shown entry is redisplayed from the table, dropping what was typed.
    ElementoNuevo = false;
    PrepararCampos();
    if (rs().RecordCount() > 0) {
        volverAlMostrado();
        MostrarElemento();
    }
}
