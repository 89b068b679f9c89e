// The new invoice of the invoice window: the billed person typed, picked or fixed, the
// predefined concepts, the total, the checks of the print and save commands, storing it
// once under a free number of the month, and what follows: the next invoice (general
// mode) or the stored one locked (patient mode).
#include "core/AppState.h"
#include "core/BaseDatosDanada.h"
#include "core/ImprimirCopias.h"
#include "invoices/FrmFac.h"
#include "invoices/ImporteFactura.h"
#include "invoices/PanelCfg.h"
#include "invoices/PanelPacientes.h"
#include "invoices/RegistroFactura.h"
#include "invoices/TextosFacturas.h"
#include "platform/text/Formats.h"
#include "platform/ui/BoxText.h"
#include "platform/ui/Dialogs.h"

using namespace facturas;

// The invoice date: the start-up date, in the long form and as stored.
void FrmFac::PonerFecha()
{
    LblFecha->setText(formats::fechaLarga(app.fechaInicio()));
    FechaAux = formats::fecha(app.fechaInicio());
}

// Option 5 + i puts concept i and its price into the invoice, replacing what was there.
void FrmFac::OptConcepto_Click(int Index)
{
    const ConceptoPredef &c = PicCfg->concepto(Index - 5);
    setBoxText(TxtDatos[1], c.TextoConcepto);
    TxtTotal->setText(textoImporte(c.PrecioConcepto));
}

void FrmFac::TxtTotal_LostFocus()
{
    TxtTotal->setText(textoImporte(TxtTotal->text()));
}

// The checks of the print and save commands, in order; a refusal puts the focus in the
// box concerned.
bool FrmFac::Comprobar()
{
    if (!TxtPaciente->isHidden() && TxtPaciente->text().isEmpty()) {
        app.dialogs().message(TituloImprimir, QStringLiteral("Por favor introduzca el nombre del paciente."));
        TxtPaciente->setFocus();
        return false;
    }
    if (TxtDatos[1]->toPlainText().isEmpty()) {
        app.dialogs().message(TituloImprimir, QStringLiteral("Por favor, escriba un concepto para la factura"));
        TxtDatos[1]->setFocus();
        return false;
    }
    TxtDatos[1]->setFocus();
    TxtTotal_LostFocus();
    // Typing and leaving the box give an amount or nothing; a total that still cannot be
    // read (pasted text, or more digits than an amount holds) is never stored.
    if (!TxtTotal->text().trimmed().isEmpty() && !centimos(TxtTotal->text())) {
        app.dialogs().message(TituloImprimir, QStringLiteral("El total de la factura debe ser una cantidad:\r"
                                                             "escriba sólo cifras y, para los céntimos, una coma."));
        TxtTotal->setFocus();
        return false;
    }
    return true;
}

// Command 0: checked, printed with as many copies as chosen, then stored once. A new
// invoice whose number was taken meanwhile goes out with the next free one, before
// anything prints. It is stored only when a whole copy exists: Cancel prints and stores
// nothing; once a copy has come out on paper, the invoice is stored even if a later copy
// fails; a PDF file that could not be written whole holds no copy.
void FrmFac::ImprimirNueva()
{
    if (!Comprobar())
        return;
    if (!guardada_ && !NumeroLibre())
        return;
    const Hoja hoja = PrepararHoja();
    const FacturaImpresa factura = FacturaMostrada();
    const Impreso impreso{QStringLiteral("Factura"), factura.paciente, app.clock().hoy()};
    const CopiasImpresas impresas = ImprimirCopias(app, impreso,
                                                   [&] { imprimirFactura(app.printer(), hoja, factura); });
    if (impresas.hayCopia() && !guardada_)
        GuardarFactura();
}

// Command 10: checked and stored without printing.
void FrmFac::GuardarNueva()
{
    if (!Comprobar() || guardada_ || !NumeroLibre())
        return;
    GuardarFactura();
}

// The number the new invoice goes out with, into LblNumFac. False, said, when the
// month's numbers cannot be read: the invoice is neither printed nor stored under a
// number that may be taken.
bool FrmFac::NumeroLibre()
{
    const DbRead<QString> numero = numeroLibre(Actividad.rs(), LblNumFac->text());
    if (!numero) {
        AvisarNumerosIlegibles();
        return false;
    }
    LblNumFac->setText(*numero);
    return true;
}

void FrmFac::AvisarNumerosIlegibles()
{
    AvisarLecturaFallida(app, QStringLiteral("los números de las facturas de este mes"),
                         archivoMes(app, Actividad.mes()));
}

void FrmFac::GuardarFactura()
{
    Factura f;
    f.ffact = FechaAux;
    f.nfact = LblNumFac->text();
    f.nomFact = LblPaciente->text();
    f.nRegistro = NRegistro;
    f.telFact = TxtTelefono->text();
    f.concepto = boxText(TxtDatos[1]);
    f.total = textoImporte(TxtTotal->text().trimmed());
    if (const DbStatus s = guardarFactura(Actividad, f); !s) {
        // The invoice stays on the panel, to be stored again.
        app.dialogs().message(QStringLiteral("No se puede guardar"),
                              QStringLiteral("No se pudo guardar la factura.\r\r") + s.message);
        return;
    }
    if (!modo_.esPaciente()) {
        if (app.dialogs().question(QStringLiteral("Emisión de factura nueva."),
                                   QStringLiteral("Factura guardada en el sistema.\r\r"
                                                  "¿Desea emitir otra factura nueva?")))
            FacturaNueva();
        else
            Descargar();
        return;
    }
    app.dialogs().message(QStringLiteral("Resultado de emitir factura."),
                          QStringLiteral("Factura guardada en el sistema."));
    Bloquear();
}

// General mode, after storing: an empty invoice with the month's next number and
// concept 1. The letterhead and footer stay.
void FrmFac::FacturaNueva()
{
    TxtPaciente->clear();
    TxtPaciente->show();
    TxtTelefono->clear();
    TxtTotal->clear();
    TxtDatos[1]->clear();
    LblPaciente->clear();
    PonerFecha();
    NRegistro = QStringLiteral("0");
    // Without its number when the month's numbers cannot be read: the print and save
    // commands look for one again.
    const DbRead<QString> numero = siguienteNumero(Actividad.rs());
    LblNumFac->setText(numero ? *numero : QString());
    if (!numero)
        AvisarNumerosIlegibles();
    OptConcepto[5]->setChecked(true);
    OptConcepto_Click(5);
    TxtPaciente->setFocus();
}

// Patient mode, after storing: the invoice stays as stored. Its telephone, concept and
// total can no longer change, nor the settings; a reprint prints what was stored.
void FrmFac::Bloquear()
{
    guardada_ = true;
    TxtTelefono->setReadOnly(true);
    TxtDatos[1]->setReadOnly(true);
    TxtTotal->setReadOnly(true);
    LblFecha->setEnabled(false);
    ImgSel[2]->setEnabled(false);
    for (auto [i, opcion] : OptConcepto)
        opcion->setEnabled(false);
}

// --- The patient picker ----------------------------------------------------------------------

void FrmFac::AbrirSelector()
{
    RecordSet *pacientes = app.RsPacientes.get();
    if (!pacientes || pacientes->RecordCount() == 0) {
        app.dialogs().message(QStringLiteral("Imposible buscar"),
                              QStringLiteral("No existen nombres de pacientes guardados."));
        return;
    }
    PicBuscar->show();
    PicBuscar->raise();
    if (PicBuscar->LstPacientes->count() == 0 && !PicBuscar->llenar(*pacientes)) {
        PicBuscar->hide();
        AvisarLecturaFallida(app, QStringLiteral("los nombres de los pacientes"));
    }
}

// The patient of the selected line becomes the billed person and the program's current
// patient; nothing happens until a line is selected.
void FrmFac::CmdAceptar_Click()
{
    SortedList *lista = PicBuscar->LstPacientes;
    const int fila = lista->currentRow();
    if (fila < 0 || !lista->isSelected(fila))
        return;
    RecordSet &pacientes = *app.RsPacientes;
    if (!pacientes.SetBookmark(lista->id(fila)))
        return; // gone meanwhile: nothing is billed to it
    // A patient who cannot be read is not billed: the invoice stays as it was.
    const DbRead<RecordSet::Row> ficha = pacientes.CurrentRow();
    PicBuscar->hide();
    if (!ficha) {
        AvisarLecturaFallida(app, QStringLiteral("los datos de este paciente"));
        return;
    }
    TxtPaciente->setText(lista->text(fila));
    TxtPaciente->hide();
    LblPaciente->show();
    NRegistro = ficha->field(QStringLiteral("Registro"));
    TxtTelefono->setText(ficha->field(QStringLiteral("Telefono")));
}
