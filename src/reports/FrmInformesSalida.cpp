// The report window's two commands: saving the report shown as a text file, and
// printing it. Both take the report from the window as it shows it, what the user typed
// into its boxes included, never from the record.
#include "core/AppState.h"
#include "core/ImprimirCopias.h"
#include "letterhead/TextosMembrete.h"
#include "platform/print/PrinterDevice.h"
#include "platform/text/TextFile.h"
#include "platform/ui/DesignFont.h"
#include "platform/ui/Dialogs.h"
#include "reports/FrmInformes.h"
#include "reports/ImpresionInforme.h"
#include "reports/TextoInforme.h"

#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>

using namespace informe;

namespace {

const QString kNoSePuedeGuardar = QStringLiteral("No se puede guardar");

// The look of the letterhead and footer texts on paper: the text boxes' font, in dark
// blue.
PrinterFont aspectoMembrete()
{
    PrinterFont look;
    look.name = designFont(true).family();
    look.size = kDesignFontPoints;
    look.bold = true;
    look.color = QColor(0, 0, 128);
    return look;
}

} // namespace

// --- Saving --------------------------------------------------------------------------

// The save dialog opens in "Informes" and proposes today's date and the patient's name;
// it adds no extension. A file of that name is replaced only when the user says so, and
// then whole (through a temporary file, so a failed write leaves it as it was).
void FrmInformes::Guardar()
{
    Dialogs &dialogos = app_.dialogs();
    const Contenido c = contenido();
    const std::optional<QString> ruta = dialogos.saveFile(
        {QStringLiteral("Guardar informe..."), QStringLiteral("Documentos de texto|*.txt"),
         app_.RutaApp + QStringLiteral("Informes"), nombrePropuesto(app_.clock().hoy(), c.valores[kPaciente])});
    if (!ruta || ruta->isEmpty())
        return;
    if (QFileInfo::exists(*ruta)
        && !dialogos.question(kNoSePuedeGuardar,
                              QStringLiteral("Ya existe un informe con ese nombre.\r\r¿Desea reemplazarlo?")))
        return;
    if (!textfile::escribir(*ruta, textoInforme(c)))
        dialogos.message(kNoSePuedeGuardar, QStringLiteral("No se ha podido guardar el informe en:\r") + *ruta);
}

// --- Printing ------------------------------------------------------------------------

void FrmInformes::Imprimir()
{
    // The letterhead question is asked in the first copy; the others print as it said.
    std::optional<bool> conMembrete;
    const QString paciente = contenido().valores[kPaciente].section(QChar('\r'), 0, 0);
    ImprimirCopias(app_, {QStringLiteral("Informe"), paciente, app_.clock().hoy()},
                   [&] { ImprimirInforme(conMembrete); });
}

// One copy of the report, left in the printer as an open document.
void FrmInformes::ImprimirInforme(std::optional<bool> &conMembrete)
{
    PrinterDevice &impresora = app_.printer();
    impresora.setOrientation(PrinterDevice::Portrait);
    impresora.paintPictureInside(foto_, kFotoX, kFotoY, kFotoLado, kFotoLado);
    impresora.setCurrentY(kPrimeraLinea);
    imprimirPiezas(impresora, cuerpoInforme(contenido()));

    if (!conMembrete) {
        conMembrete = app_.dialogs().question(QStringLiteral("Completar informe a imprimir"),
                                              QStringLiteral("¿Desea incluir en el informe el membrete y el pie "
                                                             "definido\rpara las recetas (datos del doctor, "
                                                             "clínica, etc.)?"));
    }
    if (!*conMembrete)
        return;
    // The texts that prescriptions and invoices keep; a missing file prints as an
    // empty text and stays missing.
    using membrete::Texto;
    imprimirPiezas(impresora, membreteInforme(membrete::leerTexto(app_.RutaApp, Texto::Encabezado).value_or(QString()),
                                              membrete::leerTexto(app_.RutaApp, Texto::Pie).value_or(QString())));
}

// Each piece in the look of the control that shows it in the window.
void FrmInformes::imprimirPiezas(PrinterDevice &impresora, const QList<PiezaInforme> &piezas) const
{
    for (const PiezaInforme &pieza : piezas) {
        switch (pieza.aspecto) {
        case Aspecto::Titulo: impresora.copyFont(*LblTitDatos[pieza.indice]); break;
        case Aspecto::Valor: impresora.copyFont(*LblDatos[pieza.indice]); break;
        case Aspecto::Texto: impresora.copyFont(*TxtDatos[pieza.indice]); break;
        case Aspecto::Membrete: impresora.copyFont(aspectoMembrete()); break;
        }
        impresora.print(pieza.texto);
    }
}
