#include "agenda/FrmAgenda.h"

#include "agenda/CargaDiaria.h"
#include "agenda/DisenoAgenda.h"
#include "agenda/ImprimirCita.h"
#include "agenda/MesAgenda.h"
#include "agenda/PacienteCita.h"
#include "agenda/TablaAgenda.h"
#include "app/AppState.h"
#include "app/ImprimirCopias.h"
#include "platform/text/Formats.h"
#include "platform/ui/BoxText.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EditColors.h"
#include "platform/ui/TextBoxes.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace agenda;

namespace {

const QString CitaNueva = QStringLiteral("CitaNueva");
const QString ResultadoCancelar = QStringLiteral("Cancelar");
const QString SeleccioneFecha = QStringLiteral("Seleccione una fecha...");
const QString SeleccioneNuevaFecha = QStringLiteral("Seleccione la nueva fecha...");
const QString NoSePuedeGuardar = QStringLiteral("No se puede guardar");
const QString NoSePuedenEliminar = QStringLiteral("No se pueden eliminar las citas.");
const QColor ColorEnlace(0, 0, 255);

QString total(int n)
{
    return QStringLiteral("Total: ") + QString::number(n);
}

} // namespace

FrmAgenda::FrmAgenda(AppState &app, QWidget *parent) : QDialog(parent), app(app)
{
    setModal(true);
    modoCitaNueva_ = app.Operacion == CitaNueva;
    construirControles();
    Form_Load();
}

// --- Opening and closing -------------------------------------------------------------

void FrmAgenda::Form_Load()
{
    PicBorrar->LblSeleccionar->setText(QStringLiteral("Seleccionar\nSelect"));
    CitasDiarias = limiteDiario(app.LeerIni(QStringLiteral("Doctor"), QStringLiteral("NCitas"), QStringLiteral("6")));
    LblLeyenda[1]->setText(leyendaLlena(CitasDiarias));
    LblLeyenda[2]->setText(leyendaParcial(CitasDiarias));

    ModoNueva = false;
    PrepararCampos();

    // The agenda's today is the computer's date now, not the program's start-up date.
    const QDate hoy = app.clock().hoy();
    FechaSel = formats::fecha(hoy);
    MesVista = hoy.month();
    AnhoVista = hoy.year();

    RecordSet &rs = *app.RsAgenda;
    if (rs.RecordCount() == 0) {
        ocultarDetalle();
        ImgNoDatos->show();
        LblTotal->setText(total(0));
    } else {
        rs.MoveLast();
        rs.MoveFirst();
        CargarCitasDia();
    }
    DibujarMes();
    MarcarDias();
}

void FrmAgenda::Form_Activate()
{
    if (!modoCitaNueva_)
        return;
    ImgSel_Click(3);
    LblFecha[0]->setText(SeleccioneFecha);
    ponerTexto(0, app.Parametro1);
    ponerTexto(1, app.Parametro2);
    TxtDatos[0]->setEnabled(false);
    TxtDatos[1]->setEnabled(false);
    ponerTexto(2, app.Parametro3);
    ponerTexto(3, app.Parametro4);
}

bool FrmAgenda::Form_Unload()
{
    if (enEdicion()) {
        app.dialogs().message(QStringLiteral("Imposible continuar."),
                              QStringLiteral("Termine la operación de modificar\ro añadir una nueva cita."));
        return false;
    }
    if (modoCitaNueva_ && app.ResultadoCita != ResultadoCancelar)
        app.ResultadoCita = FechaSel;
    return true;
}

void FrmAgenda::Descargar()
{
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
    const QStringList textos = textosCeldas(MesVista, AnhoVista);
    for (auto [i, celda] : LblDias) {
        celda->setText(textos[i]);
        setForeColor(celda, colorCarga(Carga::Libre));
    }
    LblMes->setText(tituloMes(MesVista));
    LblAnho->setText(QString::number(AnhoVista));
    const QString antes = LblFecha[0]->text();
    mostrarHoja(FechaSel);
    // In new-appointment mode the prompt stays until a day is picked: today is not
    // the appointment's day just because the month changed.
    if (modoCitaNueva_ && !diaElegido_ && antes == SeleccioneFecha)
        LblFecha[0]->setText(SeleccioneFecha);
}

void FrmAgenda::MarcarDias()
{
    for (auto [i, celda] : LblDias) {
        if (!celda->text().isEmpty())
            setForeColor(celda, colorCarga(Carga::Libre));
    }
    RecordSet &rs = *app.RsAgenda;
    const qint64 fila = rs.Bookmark();
    for (int dia = 1; dia <= diasDelMes(MesVista, AnhoVista); ++dia) {
        const int n = contarCitasDelDia(app, formats::fecha(QDate(AnhoVista, MesVista, dia)));
        setForeColor(LblDias[celdaDelDia(dia, MesVista, AnhoVista)], colorCarga(cargaDelDia(n, CitasDiarias)));
    }
    if (fila != 0)
        rs.SetBookmark(fila);
}

void FrmAgenda::CmdMas_Click()
{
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
    LstCitas->clear();
    ImgNoCitas->hide();
    mostrarHoja(FechaSel);
    if (app.RsAgenda->RecordCount() > 0) {
        for (const CitaListada &c : citasDelDia(app, FechaSel))
            LstCitas->add(c.texto, c.id);
        // A disabled list (edit mode, purge panel) is only refilled: the boxes keep
        // what they show.
        if (LstCitas->isEnabled()) {
            if (LstCitas->count() > 0) {
                LstCitas->setCurrentRow(0);
                if (isVisible())
                    LstCitas->setFocus();
            } else {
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
    const int fila = LstCitas->currentRow();
    if (fila < 0)
        return;
    PrepararCampos();
    if (app.RsAgenda->SetBookmark(LstCitas->id(fila)))
        MostrarCita();
}

void FrmAgenda::MostrarCita()
{
    RecordSet &rs = *app.RsAgenda;
    const Cita cita = leerCita(rs);
    FechaSel = cita.fcita;
    const NombresPaciente nombres = partirPaciente(cita.paciente);
    ponerTexto(0, nombres.nombre);
    ponerTexto(1, nombres.apellidos);
    ponerTexto(2, cita.contacto);
    ponerTexto(3, cita.telefono);
    ponerTexto(4, cita.observaciones);
    CitaMostrada = rs.Bookmark();
}

// --- Editing ---------------------------------------------------------------------------------

bool FrmAgenda::enEdicion() const
{
    return hasEditColor(TxtDatos[0]);
}

void FrmAgenda::ActivarEdicion()
{
    for (auto [i, caja] : TxtDatos)
        setEditColor(caja, true);
    LstCitas->setEnabled(false);
}

void FrmAgenda::TxtDatos_KeyUp(int)
{
    // Under the purge panel the boxes only show the appointment.
    if (!PicBorrar->isHidden())
        return;
    if (!enEdicion()) {
        ActivarEdicion();
        CitaGuardada = CitaMostrada;
    }
}

void FrmAgenda::TxtDatos_DblClick(int Index)
{
    selectAll(TxtDatos[Index]);
}

void FrmAgenda::LblFecha_Click(int Index)
{
    if (Index != 0 || !ImgNoDatos->isHidden() || !ImgNoCitas->isHidden() || ModoNueva || !PicBorrar->isHidden()
        || CitaMostrada == 0)
        return;
    LblFecha[0]->setText(SeleccioneNuevaFecha);
    aspectoEnlace(false);
    if (!enEdicion()) {
        ActivarEdicion();
        CitaGuardada = CitaMostrada;
    }
    LstCitas->setEnabled(false);
}

void FrmAgenda::LblFecha_MouseMove(int Index)
{
    if (Index != 0 || LblFecha[0]->font().underline() || LblFecha[0]->text() == SeleccioneNuevaFecha
        || !ImgNoDatos->isHidden() || !ImgNoCitas->isHidden() || enEdicion() || !PicBorrar->isHidden())
        return;
    aspectoEnlace(true);
}

void FrmAgenda::Form_MouseMove()
{
    if (LblFecha[0]->font().underline())
        aspectoEnlace(false);
}

void FrmAgenda::NuevaCita()
{
    if (!modoCitaNueva_ && avisarLimiteAlcanzado(LstCitas->count(), CitasDiarias)) {
        app.dialogs().message(QStringLiteral("Va a sobre pasar el número de citas diaria"),
                              QStringLiteral("Aunque puede crear el número de citas que desee para cada\r"
                                             "día, el que ha seleccionado ya ha alcanzado el número\r"
                                             "total de citas diarias. Pulse «Aceptar» y continue."));
    }
    const qint64 mostrada = CitaMostrada;
    ModoNueva = true;
    PrepararCampos();
    CitaGuardada = mostrada;
    ActivarEdicion();
    TxtDatos[0]->setFocus();
}

void FrmAgenda::ImgSel_DblClick(int Index)
{
    if (!enEdicion())
        return;
    if (Index == 0)
        Guardar();
    else if (Index == 1)
        Cancelar();
}

void FrmAgenda::Guardar()
{
    const QString nombre = texto(0);
    const QString apellidos = texto(1);
    if (nombre.isEmpty() || apellidos.isEmpty()) {
        app.dialogs().message(NoSePuedeGuardar, QStringLiteral("Introduzca el nombre y apellidos del paciente."));
        TxtDatos[nombre.isEmpty() ? 0 : 1]->setFocus();
        return;
    }
    if (modoCitaNueva_ && !diaElegido_) {
        app.dialogs().message(QStringLiteral("No se puede crear la cita"),
                              QStringLiteral("Seleccione una fecha para la cita."));
        return;
    }
    if (LblFecha[0]->text() == SeleccioneNuevaFecha)
        mostrarHoja(FechaSel);

    const QString paciente = textoPaciente(apellidos, nombre);
    qint64 escrita = 0;
    if (ModoNueva) {
        if (otraCitaDelPaciente(app, FechaSel, paciente) != 0) {
            app.dialogs().message(NoSePuedeGuardar, QStringLiteral("Ya existe una cita para ese paciente,\r"
                                                                   "programada para el día seleccionado."));
            return;
        }
        if (!GuardarCita(0, escrita))
            return;
        if (modoCitaNueva_) {
            setEditColor(TxtDatos[0], false);
            Descargar();
            return;
        }
        CitaGuardada = escrita;
        FinEdicion();
        return;
    }

    // An existing appointment: the same patient may not have another one that day.
    // The appointment itself is no conflict, even with its letter case changed.
    RecordSet &rs = *app.RsAgenda;
    rs.SetBookmark(CitaGuardada);
    const Cita guardada = leerCita(rs);
    const bool igual = guardada.fcita == FechaSel && guardada.paciente == paciente;
    if (!igual && otraCitaDelPaciente(app, FechaSel, paciente, CitaGuardada) != 0) {
        app.dialogs().message(NoSePuedeGuardar, QStringLiteral("Ya existe una cita para ese paciente\r"
                                                               "programada para el día seleccionado."));
        rs.SetBookmark(CitaGuardada);
        const NombresPaciente nombres = partirPaciente(guardada.paciente);
        ponerTexto(0, nombres.nombre);
        ponerTexto(1, nombres.apellidos);
        FechaSel = guardada.fcita;
        mostrarHoja(FechaSel);
        return;
    }
    if (!GuardarCita(CitaGuardada, escrita))
        return;
    FinEdicion();
}

bool FrmAgenda::GuardarCita(qint64 fila, qint64 &escrita)
{
    const Cita cita{FechaSel, textoPaciente(texto(1), texto(0)), texto(2), texto(3), texto(4)};
    const DbStatus s = guardarCita(app, ModoNueva ? 0 : fila, cita, NombresPaciente{texto(1), texto(0)}, &escrita);
    if (!s) {
        app.dialogs().message(NoSePuedeGuardar, s.message);
        return false;
    }
    LstCitas->add(cita.paciente, escrita);
    return true;
}

void FrmAgenda::Cancelar()
{
    if (modoCitaNueva_) {
        setEditColor(TxtDatos[0], false);
        app.ResultadoCita = ResultadoCancelar;
        Descargar();
        return;
    }
    FinEdicion();
}

void FrmAgenda::FinEdicion()
{
    ModoNueva = false;
    setEditColor(TxtDatos[0], false);
    // Back to the appointment just stored, or to the one shown before: its day is
    // listed again with it selected. Without one, the selected day is listed again.
    RecordSet &rs = *app.RsAgenda;
    const bool hayGuardada = CitaGuardada != 0 && rs.SetBookmark(CitaGuardada).ok();
    if (hayGuardada)
        FechaSel = rs.Field(QStringLiteral("FCita"));
    LstCitas->setEnabled(true);
    CargarCitasDia();
    if (hayGuardada) {
        const int fila = LstCitas->rowOfId(CitaGuardada);
        if (fila > 0)
            LstCitas->setCurrentRow(fila);
    }
    if (const auto dia = formats::leerFecha(FechaSel)) {
        MesVista = dia->month();
        AnhoVista = dia->year();
    }
    DibujarMes();
    MarcarDias();
}

// --- Commands -------------------------------------------------------------------------------------

void FrmAgenda::ImgSel_Click(int Index)
{
    if (!ImgNoDatos->isHidden() && Index != 3)
        return;
    if (enEdicion() && Index >= 2) {
        app.dialogs().message(QStringLiteral("Imposible continuar"),
                              QStringLiteral("Termine la operación de añadir\ro modificar una cita previa."));
        return;
    }
    if (!PicBorrar->isHidden() && Index <= 5)
        return;
    switch (Index) {
    case 2: ImprimirCita(); break;
    case 3: NuevaCita(); break;
    case 4: EliminarCita(); break;
    case 5: AbrirBorrar(); break;
    case 6: CerrarBorrar(); break;
    case 7: BorrarAntiguas(); break;
    default: break; // save and cancel act on a double click
    }
}

void FrmAgenda::EliminarCita()
{
    if (!ImgNoCitas->isHidden() || CitaMostrada == 0)
        return;
    const QString pregunta = QStringLiteral("La operación de eliminar una cita programada no\r"
                                            "se puede deshacer, es decir, perderá los datos de\r"
                                            "esa cita programada que elimine.\r\r"
                                            "¿Desea eliminar esta cita previa?:\r\r")
                             + FechaSel + QChar('\r') + texto(1) + QStringLiteral(", ") + texto(0);
    if (!app.dialogs().question(QStringLiteral("Eliminar cita programada"), pregunta)) {
        app.dialogs().message(QStringLiteral("Operación cancelada"), QStringLiteral("No se ha eliminado la cita programada."));
        return;
    }
    const DbStatus s = borrarCita(app, CitaMostrada, NombresPaciente{texto(1), texto(0)});
    if (!s) {
        app.dialogs().message(QStringLiteral("No se puede eliminar la cita"), s.message);
        return;
    }
    CitaMostrada = 0;
    CargarCitasDia();
    const auto dia = formats::leerFecha(FechaSel);
    if (dia && dia->month() == MesVista && dia->year() == AnhoVista)
        setForeColor(LblDias[celdaDelDia(dia->day(), MesVista, AnhoVista)],
                     colorCarga(cargaDelDia(LstCitas->count(), CitasDiarias)));
}

void FrmAgenda::ImprimirCita()
{
    if (LstCitas->count() == 0) {
        app.dialogs().message(QStringLiteral("No se puede imprimir..."), QStringLiteral("No se está mostrando ninguna cita."));
        return;
    }
    AspectoImpresion aspecto;
    aspecto.fecha = LblFecha[0];
    QStringList valores;
    for (int i = 0; i < 5; ++i) {
        aspecto.etiquetas[i] = LblDatos[i];
        aspecto.valores[i] = TxtDatos[i];
        valores << texto(i);
    }
    const QList<PiezaImpresion> piezas = impresionCita(app.NombreDoctor, LblFecha[0]->text(), valores);
    ImprimirCopias(app, [&] { imprimirCita(app.printer(), piezas, aspecto); });
}

// --- The purge panel -----------------------------------------------------------------------------

void FrmAgenda::AbrirBorrar()
{
    PicBorrar->abrir();
    PicBorrar->llenar(citasAntiguas(app, app.clock().hoy()));
    LstCitas->setEnabled(false);
    ponerCajasSoloLectura(true);
}

void FrmAgenda::CerrarBorrar()
{
    PicBorrar->hide();
    ponerCajasSoloLectura(false);
    LstCitas->setEnabled(true);
    // The selected day again (a day clicked meanwhile was only listed), with the
    // appointment that was shown when it is still among them.
    const qint64 mostrada = CitaMostrada;
    CargarCitasDia();
    const int fila = LstCitas->rowOfId(mostrada);
    if (fila > 0)
        LstCitas->setCurrentRow(fila);
}

void FrmAgenda::BorrarAntiguas()
{
    if (PicBorrar->LstBorrar->count() == 0) {
        app.dialogs().message(NoSePuedenEliminar, QStringLiteral("No se han encontrado citas antiguas."));
        return;
    }
    if (app.dialogs().question(QStringLiteral("Confirme eliminar citas."),
                               QStringLiteral("Esta operación de eliminar citas antiguas no\r"
                                              "se puede deshacer, perderá las citas que elimine.\r\r"
                                              "¿Está seguro de continuar?"))) {
        if (const DbStatus s = borrarCitas(app, PicBorrar->seleccionadas()); !s) {
            app.dialogs().message(NoSePuedenEliminar, s.message);
            return;
        }
    }
    PicBorrar->hide();
    ponerCajasSoloLectura(false);
    LstCitas->setEnabled(true);
    volverAHoy();
}

void FrmAgenda::volverAHoy()
{
    const QDate hoy = app.clock().hoy();
    FechaSel = formats::fecha(hoy);
    MesVista = hoy.month();
    AnhoVista = hoy.year();
    CargarCitasDia();
    DibujarMes();
    MarcarDias();
}

// --- Helpers ------------------------------------------------------------------------------------------

QString FrmAgenda::texto(int Index) const
{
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
    CitaMostrada = 0;
}

void FrmAgenda::ponerCajasSoloLectura(bool soloLectura)
{
    for (auto [i, caja] : TxtDatos) {
        if (auto *varias = qobject_cast<QPlainTextEdit *>(caja))
            varias->setReadOnly(soloLectura);
        else
            static_cast<QLineEdit *>(caja)->setReadOnly(soloLectura);
    }
}

void FrmAgenda::aspectoEnlace(bool enlace)
{
    QFont f = LblFecha[0]->font();
    f.setUnderline(enlace);
    LblFecha[0]->setFont(f);
    setForeColor(LblFecha[0], enlace ? ColorEnlace : QColor(Qt::black));
}
