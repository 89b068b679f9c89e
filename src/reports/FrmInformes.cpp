// The report window's shell: opening and closing, stepping from patient to patient,
// showing the current patient, and its two commands.
#include "reports/FrmInformes.h"

#include "core/AppState.h"
#include "core/BaseDatosDanada.h"
#include "platform/ui/BoxText.h"
#include "platform/ui/PicturePanel.h"
#include "platform/ui/SortedList.h"
#include "reports/ComandosInformes.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

using namespace informe;

FrmInformes::FrmInformes(AppState &app, ModoPaciente modo, QWidget *parent) : QDialog(parent), app_(app), modo_(modo)
{
    setModal(true);
    construirControles();
    Form_Load();
}

FrmInformes::~FrmInformes() = default;

// --- Opening and closing -------------------------------------------------------------

void FrmInformes::Form_Load()
{
    RecordSet *rs = app_.RsPacientes.get();
    if (!rs || rs->RecordCount() == 0)
        return;
    if (modo_.esPaciente()) {
        for (QWidget *c : {static_cast<QWidget *>(CmdMas), static_cast<QWidget *>(CmdMenos),
                           static_cast<QWidget *>(CmdBuscar), static_cast<QWidget *>(LblTotal)})
            c->hide();
        // Opened for one patient who is not there or cannot be read, it has nothing to
        // show: it says so and does not open.
        if (!rs->SetBookmark(modo_.fila())) {
            ilegible_ = true;
            AvisarIlegible();
            return;
        }
    } else {
        // Browse mode starts at the first patient, whatever patient was current.
        rs->MoveFirst();
    }
    MostrarInforme();
}

// Opened for one patient who could not be read, there is nothing to show: it does not
// open.
int FrmInformes::exec()
{
    if (modo_.esPaciente() && ilegible_)
        return QDialog::Rejected;
    return QDialog::exec();
}

// Esc presses the search's cancel button while it shows; otherwise it closes.
void FrmInformes::reject()
{
    if (buscando()) {
        CmdCancelar_Click();
        return;
    }
    QDialog::reject();
}

// The close box closes the window, while the search shows too (the record set stays
// where the search left it).
void FrmInformes::closeEvent(QCloseEvent *e)
{
    if (buscando())
        CerrarBusqueda();
    QDialog::closeEvent(e); // through reject()
}

// --- Stepping ------------------------------------------------------------------------

// The next patient of the whole table; after the last one, the first.
void FrmInformes::CmdMas_Click()
{
    RecordSet *rs = app_.RsPacientes.get();
    if (buscando() || !rs || rs->RecordCount() == 0)
        return;
    if (rs->AbsolutePosition() + 1 >= rs->RecordCount() || !rs->MoveNext())
        rs->MoveFirst();
    MostrarInforme();
}

// The previous patient; before the first one, the last.
void FrmInformes::CmdMenos_Click()
{
    RecordSet *rs = app_.RsPacientes.get();
    if (buscando() || !rs || rs->RecordCount() == 0)
        return;
    if (rs->AbsolutePosition() <= 0 || !rs->MovePrevious())
        rs->MoveLast();
    MostrarInforme();
}

void FrmInformes::escribirTotal()
{
    RecordSet *rs = app_.RsPacientes.get();
    if (rs)
        LblTotal->setText(posicion(rs->AbsolutePosition() + 1, rs->RecordCount()));
}

// --- The view ------------------------------------------------------------------------

// Every control is written from the current patient alone: nothing of the patient
// shown before can stay behind to be saved or printed as this one's. A patient whose
// record cannot be read shows nothing at all, says so, and cannot be saved or printed.
void FrmInformes::MostrarInforme()
{
    RecordSet *rs = app_.RsPacientes.get();
    if (!rs || rs->Bookmark() == 0)
        return;
    escribirTotal();
    const DbRead<Ficha> ficha = leerFicha(*rs);
    ilegible_ = !ficha;
    if (ilegible_) {
        mostrar(Contenido());
        RutaFoto.clear();
        mostrarFoto(camara_);
        AvisarIlegible();
        return;
    }
    const Contenido c = contenidoDe(*ficha, app_.fechaInicio(), app_.clock().hoy());
    mostrar(c);
    const Imagen imagen = imagenDe(app_.RutaApp, ficha->fotografia, c.valores[kEdad], ficha->genero);
    RutaFoto = imagen.ruta;
    mostrarFoto(imagen.imagen.isNull() ? camara_ : imagen.imagen);
}

void FrmInformes::AvisarIlegible()
{
    AvisarLecturaFallida(app_, QStringLiteral("los datos de este paciente"));
}

void FrmInformes::mostrar(const Contenido &c)
{
    for (auto [i, etiqueta] : LblDatos) {
        // A label shows a line break as "\n"; the split name keeps its carriage return
        // in what is saved and printed (contenido()).
        etiqueta->setText(toBoxText(c.valores[i]));
    }
    PicDatos[c.historial ? 0 : 1]->show();
    PicDatos[c.historial ? 1 : 0]->hide();
    for (auto [i, caja] : TxtDatos)
        setBoxText(caja, c.textos[i]);
}

// The picture whole in its frame, keeping its proportions.
void FrmInformes::mostrarFoto(const QImage &imagen)
{
    foto_ = imagen;
    if (imagen.isNull()) {
        ImgFoto->clear();
        return;
    }
    ImgFoto->setPixmap(QPixmap::fromImage(
        imagen.scaled(ImgFoto->size() * devicePixelRatioF(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

Contenido FrmInformes::contenido() const
{
    Contenido c;
    for (auto [i, etiqueta] : LblDatos)
        c.valores[i] = etiqueta->text();
    c.valores[kPaciente].replace(QChar('\n'), QChar('\r'));
    c.historial = !PicDatos[0]->isHidden();
    for (auto [i, caja] : TxtDatos)
        c.textos[i] = boxText(caja);
    return c;
}

// --- Commands ------------------------------------------------------------------------

void FrmInformes::ImgSel_Click(int Index)
{
    ImgSel.hideFrame(Index);
    if (ilegible_) {
        AvisarIlegible(); // no empty report is saved or printed in its place
        return;
    }
    if (Index == kImprimir)
        Imprimir();
    else if (Index == kGuardar)
        Guardar();
}
