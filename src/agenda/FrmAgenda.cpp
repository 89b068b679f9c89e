/*
 * Builds and drives the agenda dialog. Every constructor delegates to one that stores the optional
 * requested patient, builds the controls and runs Form_Load, which reads the daily limit, selects
 * today and fills the grid. Clicking a day sets FechaSel and reloads its list through
 * CargarCitasDia. Clicking a list row moves RsAgenda to the row's bookmark, and MostrarCita fills
 * the five boxes and records CitaMostrada. Every way of closing goes through Form_Unload, which
 * refuses while an appointment is edited.
 */
#include "agenda/FrmAgenda.h"

#include "agenda/CargaDiaria.h"
#include "agenda/ComandosAgenda.h"
#include "agenda/DisenoAgenda.h"
#include "agenda/ImprimirCita.h"
#include "agenda/MesAgenda.h"
#include "agenda/PacienteCita.h"
#include "agenda/TablaAgenda.h"
#include "agenda/TextosAgenda.h"
#include "core/AppState.h"
#include "core/BaseDatosDanada.h"
#include "core/ImprimirCopias.h"
#include "platform/text/Formats.h"
#include "platform/ui/BoxText.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EditColors.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace agenda;

namespace {

// Used with an underline in aspectoEnlace; without the link look, LblFecha[0] goes back to black.
const QColor ColorEnlace(0, 0, 255); // the date leaf's link look

// total(3) gives "Total: 3".
QString total(int n)
{
    return QStringLiteral("Total: ") + QString::number(n);
}

} // namespace

FrmAgenda::FrmAgenda(AppState &estado, QWidget *parent) : FrmAgenda(estado, std::nullopt, parent)
{ }

FrmAgenda::FrmAgenda(AppState &estado, const CitaPedida &cita, QWidget *parent)
        : FrmAgenda(estado, std::optional<CitaPedida>(cita), parent)
{ }

// pedida_ is const and is set only here, so the window's mode is fixed for its whole life.
FrmAgenda::FrmAgenda(AppState &estado, std::optional<CitaPedida> cita, QWidget *parent)
        : QDialog(parent), app(estado), pedida_(std::move(cita))
{
    setModal(true);
    // The controls must exist before Form_Load writes captions and texts into them.
    construirControles();
    Form_Load();
}

// --- Opening and closing -------------------------------------------------------------

void FrmAgenda::Form_Load()
{
    PicBorrar->LblSeleccionar->setText(QStringLiteral("Seleccionar\nSelect"));
    // When the setting is absent, the default "6" is passed to limiteDiario. The legends are then
    // worded from the resulting limit.
    CitasDiarias = limiteDiario(app.LeerIni(QStringLiteral("Doctor"), QStringLiteral("NCitas"), QStringLiteral("6")));
    LblLeyenda[1]->setText(leyendaLlena(CitasDiarias));
    LblLeyenda[2]->setText(leyendaParcial(CitasDiarias));

    // ModoNueva must be false before PrepararCampos, so the boxes follow the table's content
    // rather than a new appointment.
    ModoNueva = false;
    PrepararCampos();

    // The agenda's today is the computer's date now, not the program's start-up date.
    const QDate hoy = app.clock().hoy();
    FechaSel = formats::fecha(hoy);
    MesVista = hoy.month();
    AnhoVista = hoy.year();

    RecordSet &rs = *app.RsAgenda;
    // An empty table gets no query: the boxes are hidden, the no-data banner shows and the total
    // is 0.
    if (rs.RecordCount() == 0) {
        ocultarDetalle();
        ImgNoDatos->show();
        LblTotal->setText(total(0));
    } else {
        rs.MoveLast();
        rs.MoveFirst();
        CargarCitasDia();
    }
    // DibujarMes resets every cell to the free colour, so MarcarDias must come after it to colour
    // each day by its load.
    DibujarMes();
    MarcarDias();
}

void FrmAgenda::Form_Activate()
{
    // General mode does nothing here.
    if (!pedida_)
        return;
    // Goes through ImgSel_Click's guards like a real click. The prompt then replaces the date
    // until a day is picked. The names are filled into boxes that are disabled; contact and
    // telephone stay editable.
    ImgSel_Click(kNuevaCita);
    LblFecha[0]->setText(SeleccioneFecha);
    ponerTexto(0, pedida_->nombre);
    ponerTexto(1, pedida_->apellidos);
    TxtDatos[0]->setEnabled(false);
    TxtDatos[1]->setEnabled(false);
    ponerTexto(2, pedida_->contacto);
    ponerTexto(3, pedida_->telefono);
}

bool FrmAgenda::Form_Unload()
{
    if (enEdicion()) {
        app.dialogs().message(QStringLiteral("Imposible continuar."),
                              QStringLiteral("Termine la operación de modificar\ro añadir una nueva cita."));
        return false;
    }
    return true;
}

void FrmAgenda::Descargar()
{
    // Once the checks pass, descargado_ stays true, so reject and closeEvent let the window go
    // later without asking again.
    if (descargado_ || Form_Unload()) {
        descargado_ = true;
        QDialog::done(QDialog::Accepted);
    }
}

void FrmAgenda::reject()
{
    if (descargado_ || Form_Unload()) {
        descargado_ = true;
        QDialog::reject();
    }
}

void FrmAgenda::closeEvent(QCloseEvent *e)
{
    // A close on a hidden window, or after the checks have passed, goes through without asking.
    if (!descargado_ && isVisible() && !Form_Unload()) {
        e->ignore();
        return;
    }
    descargado_ = true;
    QDialog::closeEvent(e);
}

void FrmAgenda::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // activado_ makes Form_Activate run on the first show only, not on each later show.
    if (!activado_) {
        activado_ = true;
        Form_Activate();
    }
}

void FrmAgenda::paintEvent(QPaintEvent *)
{
    pintarFondo(*this, fondo_);
}

bool FrmAgenda::eventFilter(QObject *watched, QEvent *event)
{
    // The remarks box gets its double clicks on its viewport.
    if (event->type() == QEvent::MouseButtonDblClick
        && watched == static_cast<QPlainTextEdit *>(TxtDatos[4])->viewport()) {
        TxtDatos_DblClick(4);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// --- The month grid -------------------------------------------------------------------

void FrmAgenda::DibujarMes()
{
    // textosCeldas gives one text per grid cell, indexed like LblDias, with empty texts for cells
    // outside the month.
    const QStringList textos = textosCeldas(MesVista, AnhoVista);
    for (auto [i, celda] : LblDias) {
        celda->setText(textos[i]);
        setForeColor(celda, colorCarga(Carga::Libre));
    }
    LblMes->setText(tituloMes(MesVista));
    LblAnho->setText(QString::number(AnhoVista));
    // The prompt is saved because mostrarHoja overwrites LblFecha[0] with the long date of
    // FechaSel.
    const QString antes = LblFecha[0]->text();
    mostrarHoja(FechaSel);
    // In new-appointment mode the prompt stays until a day is picked: today is not
    // the appointment's day just because the month changed.
    if (pedida_ && !diaElegido_ && antes == SeleccioneFecha)
        LblFecha[0]->setText(SeleccioneFecha);
    marcarDiaElegido();
}

void FrmAgenda::MarcarDias()
{
    // Only cells that hold a day are reset, so the cells outside the month keep drawing nothing.
    for (auto [i, celda] : LblDias) {
        if (!celda->text().isEmpty())
            setForeColor(celda, colorCarga(Carga::Libre));
    }
    // Runs one count query per day, 30 for a 30-day month, and stops at the first failed read.
    for (int dia = 1; dia <= diasDelMes(MesVista, AnhoVista); ++dia) {
        const DbRead<int> n = contarCitasDelDia(app, formats::fecha(QDate(AnhoVista, MesVista, dia)));
        if (!n) {
            // The days not marked yet keep the free colour: the message says why.
            AvisarLecturaFallida(app, QStringLiteral("las citas de este mes"));
            return;
        }
        // cargaDelDia turns the day's count and the daily limit into a load, and celdaDelDia finds
        // the day's cell.
        setForeColor(LblDias[celdaDelDia(dia, MesVista, AnhoVista)], colorCarga(cargaDelDia(*n, CitasDiarias)));
    }
}

void FrmAgenda::CmdMas_Click()
{
    // Both month and year are updated through references before the grid is redrawn and
    // recoloured.
    mesSiguiente(MesVista, AnhoVista);
    DibujarMes();
    MarcarDias();
}

void FrmAgenda::CmdMenos_Click()
{
    mesAnterior(MesVista, AnhoVista);
    DibujarMes();
    MarcarDias();
}

void FrmAgenda::LblDias_Click(int Index)
{
    const int dia = diaDeCelda(Index, MesVista, AnhoVista);
    // diaDeCelda returns 0 for a cell outside the month.
    if (dia == 0)
        return; // a cell outside the month
    FechaSel = formats::fecha(QDate(AnhoVista, MesVista, dia));
    diaElegido_ = true;
    if (enEdicion())
        LblFecha[0]->setText(formats::fechaLarga(QDate(AnhoVista, MesVista, dia)));
    CargarCitasDia();
}

// --- The selected day ---------------------------------------------------------------------

void FrmAgenda::CargarCitasDia()
{
    // The list and the no-appointments banner are cleared first, so a failed read leaves neither
    // behind.
    LstCitas->clear();
    ImgNoCitas->hide();
    mostrarHoja(FechaSel);
    marcarDiaElegido();
    // With an empty table no query is made.
    if (app.RsAgenda->RecordCount() > 0) {
        const DbRead<QList<CitaListada>> citas = citasDelDia(app, FechaSel);
        if (!citas) {
            // Not "no appointments": the list and the boxes stay empty, and say why.
            ocultarDetalle();
            LblTotal->clear();
            AvisarLecturaFallida(app, QStringLiteral("las citas de ese día"));
            return;
        }
        // Each line keeps its row's id, which LstCitas_Click later passes to SetBookmark.
        std::vector<IdList::Line> lineas;
        for (const CitaListada &c : *citas)
            lineas.push_back({c.texto, c.id});
        LstCitas->setAll(std::move(lineas));
        // A disabled list (edit mode, purge panel) is only refilled: the boxes keep
        // what they show.
        if (LstCitas->isEnabled()) {
            if (LstCitas->count() > 0) {
                LstCitas->setCurrentRow(0);
                // Focus is taken only when the window shows; during Form_Load it is not yet
                // visible.
                if (isVisible())
                    LstCitas->setFocus();
            } else {
                // The banner must show before PrepararCampos, whose general-mode branch then hides
                // the boxes instead of emptying them.
                ImgNoCitas->show();
                PrepararCampos();
            }
        }
        LblTotal->setText(total(LstCitas->count()));
    } else {
        // While a first appointment is being entered its boxes stay as they are.
        if (!enEdicion()) {
            ocultarDetalle();
            ImgNoDatos->show();
        }
        LblTotal->setText(total(0));
    }
}

void FrmAgenda::PrepararCampos()
{
    // There are three cases. With the no-appointments banner up outside new mode, the boxes are
    // hidden. Otherwise, with rows or in new mode, the boxes show empty and no appointment counts
    // as shown. With no rows outside new mode, the no-data banner shows over today's leaf.
    if (app.RsAgenda->RecordCount() > 0 || ModoNueva) {
        if (!ModoNueva && !ImgNoCitas->isHidden()) {
            ocultarDetalle();
        } else {
            mostrarDetalle(true);
            for (auto [i, caja] : TxtDatos) {
                ponerTexto(i, QString());
                setEditColor(caja, false);
            }
            ImgNoDatos->hide();
            ImgNoCitas->hide();
            CitaMostrada = 0;
        }
    } else {
        ImgNoDatos->show();
        LstCitas->clear();
        ocultarDetalle();
        mostrarHoja(formats::fecha(app.clock().hoy()));
    }
}

void FrmAgenda::LstCitas_Click()
{
    // currentRow is -1 when no row is selected.
    const int fila = LstCitas->currentRow();
    if (fila < 0)
        return;
    // Clearing first means a failed SetBookmark leaves the boxes empty with CitaMostrada at 0.
    PrepararCampos();
    if (app.RsAgenda->SetBookmark(LstCitas->id(fila)))
        MostrarCita();
}

// An appointment that cannot be read is not shown: its boxes stay empty and no
// appointment counts as shown, so nothing can be changed or deleted in its name.
void FrmAgenda::MostrarCita()
{
    RecordSet &rs = *app.RsAgenda;
    const DbRead<Cita> cita = leerCita(rs);
    if (!cita) {
        CitaMostrada = 0;
        AvisarLecturaFallida(app, QStringLiteral("los datos de esta cita"));
        return;
    }
    // FechaSel follows the shown appointment's own stored day.
    FechaSel = cita->fcita;
    const NombresPaciente nombres = partirPaciente(cita->paciente);
    ponerTexto(0, nombres.nombre);
    ponerTexto(1, nombres.apellidos);
    ponerTexto(2, cita->contacto);
    ponerTexto(3, cita->telefono);
    ponerTexto(4, cita->observaciones);
    // The bookmark is recorded only after every field has been shown.
    CitaMostrada = rs.Bookmark();
}

// --- Commands -------------------------------------------------------------------------------------

void FrmAgenda::ImgSel_Click(int Index)
{
    // The guards run in order. The no-data banner lets only a new appointment through. Editing
    // lets only save and cancel through, and those do nothing on a single click. An open purge
    // panel lets only its own two commands through.
    if (!ImgNoDatos->isHidden() && Index != kNuevaCita)
        return;
    if (enEdicion() && Index != kGuardar && Index != kCancelar) {
        app.dialogs().message(QStringLiteral("Imposible continuar"),
                              QStringLiteral("Termine la operación de añadir\ro modificar una cita previa."));
        return;
    }
    // While the purge panel shows, only its own commands act.
    if (!PicBorrar->isHidden() && Index != kCerrarBorrar && Index != kEliminarAntiguas)
        return;
    switch (Index) {
    case kImprimir: ImprimirCita(); break;
    case kNuevaCita: NuevaCita(); break;
    case kEliminarCita: EliminarCita(); break;
    case kBorrarAntiguas: AbrirBorrar(); break;
    case kCerrarBorrar: CerrarBorrar(); break;
    case kEliminarAntiguas: BorrarAntiguas(); break;
    default: break; // save and cancel act on a double click
    }
}

void FrmAgenda::ImprimirCita()
{
    // Printing needs a listed appointment; an empty list stops here with a message.
    if (LstCitas->count() == 0) {
        app.dialogs().message(QStringLiteral("No se puede imprimir..."),
                              QStringLiteral("No se está mostrando ninguna cita."));
        return;
    }
    AspectoImpresion aspecto;
    aspecto.fecha = LblFecha[0];
    QStringList valores;
    for (int i = 0; i < 5; ++i) {
        aspecto.etiquetas[i] = LblDatos[i];
        aspecto.valores[i] = TxtDatos[i];
        // The values are taken as stored through texto, so the remarks carry CR LF line breaks.
        valores << texto(i);
    }
    const QList<PiezaImpresion> piezas = impresionCita(app.NombreDoctor, LblFecha[0]->text(), valores);
    // An unreadable FechaSel gives a null QDate.
    const Impreso cita{QStringLiteral("Cita"), pacienteImpreso(texto(1), texto(0)),
                       formats::leerFecha(FechaSel).value_or(QDate())};
    // The lambda captures piezas and aspecto by reference, so it must run before this method
    // returns.
    ImprimirCopias(app, cita, [&] { imprimirCita(app.printer(), piezas, aspecto); });
}

// --- Helpers ------------------------------------------------------------------------------------------

QString FrmAgenda::texto(int Index) const
{
    // Only the remarks box, index 4, is a QPlainTextEdit; its line breaks are converted by
    // fromBoxText.
    if (auto *varias = qobject_cast<QPlainTextEdit *>(TxtDatos[Index]))
        return fromBoxText(varias->toPlainText());
    return static_cast<QLineEdit *>(TxtDatos[Index])->text();
}

void FrmAgenda::ponerTexto(int Index, const QString &texto)
{
    if (auto *varias = qobject_cast<QPlainTextEdit *>(TxtDatos[Index]))
        varias->setPlainText(toBoxText(texto));
    else
        static_cast<QLineEdit *>(TxtDatos[Index])->setText(texto);
}

void FrmAgenda::mostrarHoja(const QString &fecha)
{
    const auto dia = formats::leerFecha(fecha);
    // Text that is not a date, such as the prompt, is shown as given, and the day and month leaves
    // are cleared.
    if (!dia) {
        LblFecha[0]->setText(fecha);
        LblFecha[1]->clear();
        LblFecha[2]->clear();
        return;
    }
    const HojaFecha hoja = hojaFecha(*dia);
    LblFecha[0]->setText(hoja.larga);
    LblFecha[1]->setText(hoja.dia);
    LblFecha[2]->setText(hoja.mesAnho);
}

void FrmAgenda::marcarDiaElegido()
{
    const std::optional<QDate> dia = formats::leerFecha(FechaSel);
    // The ring needs the day's month and year to match the month on view.
    const bool enVista = dia && dia->month() == MesVista && dia->year() == AnhoVista;
    // In new-appointment mode there is no ring until a day is picked. The value -1 matches no
    // cell, so every ring is removed.
    const int elegida = enVista && (diaElegido_ || !pedida_) ? celdaDelDia(dia->day(), MesVista, AnhoVista) : -1;
    for (auto [i, celda] : LblDias)
        celda->setElegida(i == elegida);
}

void FrmAgenda::mostrarDetalle(bool visible)
{
    for (int i = 0; i < 5; ++i) {
        TxtDatos[i]->setVisible(visible);
        LblDatos[i]->setVisible(visible);
    }
}

void FrmAgenda::ocultarDetalle()
{
    mostrarDetalle(false);
    for (auto [i, caja] : TxtDatos)
        setEditColor(caja, false);
    // With the boxes hidden, no appointment counts as shown, so no command can act on one.
    CitaMostrada = 0;
}

void FrmAgenda::ponerCajasSoloLectura(bool soloLectura)
{
    for (auto [i, caja] : TxtDatos) {
        // The cast depends on the box's type: index 4 is a QPlainTextEdit, the others are
        // QLineEdit.
        if (auto *varias = qobject_cast<QPlainTextEdit *>(caja))
            varias->setReadOnly(soloLectura);
        else
            static_cast<QLineEdit *>(caja)->setReadOnly(soloLectura);
    }
}

void FrmAgenda::aspectoEnlace(bool enlace)
{
    // Only the underline changes; the label keeps its other font settings.
    QFont f = LblFecha[0]->font();
    f.setUnderline(enlace);
    LblFecha[0]->setFont(f);
    setForeColor(LblFecha[0], enlace ? ColorEnlace : QColor(Qt::black));
}
