#include "core/ImprimirCopias.h"

#include "core/AppState.h"
#include "platform/files/ArchivoLibre.h"
#include "platform/files/CopiaSegura.h"
#include "platform/files/NombreArchivo.h"
#include "platform/print/PrinterDevice.h"
#include "platform/ui/Dialogs.h"

namespace {

// A name too long for a file name is cut; the day and the extension stay.
constexpr qsizetype kMaxSujeto = 80;

// Where the dialog proposes to write a PDF file of the printout.
QString propuestaPdf(AppState &app, const Impreso &impreso)
{
    const QString carpeta = app.RutaApp + QStringLiteral("Informes");
    CrearCarpetaPrivada(carpeta); // made at start-up; made again if it has gone since
    return rutaLibre(carpeta, nombrePdf(impreso));
}

// "Imposible imprimir", with why when the printer says so.
void avisarFallo(AppState &app, const PrinterDevice &printer, bool aArchivo)
{
    QString texto;
    if (aArchivo)
        texto = QStringLiteral("No se ha podido guardar el documento en el archivo PDF.");
    else
        texto = QStringLiteral("No se ha podido imprimir el documento.\r"
                               "Compruebe que la impresora está preparada.");
    if (!printer.failureReason().isEmpty())
        texto += QStringLiteral("\r\r") + printer.failureReason();
    app.dialogs().message(QStringLiteral("Imposible imprimir"), texto);
}

} // namespace

QString pacienteImpreso(const QString &apellidos, const QString &nombre)
{
    QStringList partes;
    for (const QString &parte : {apellidos.trimmed(), nombre.trimmed()}) {
        if (!parte.isEmpty())
            partes << parte;
    }
    return partes.join(QStringLiteral(", "));
}

QString nombrePdf(const Impreso &impreso)
{
    QStringList partes;
    for (const QString &parte : {impreso.documento.simplified(), impreso.sujeto.simplified().left(kMaxSujeto)}) {
        if (!parte.isEmpty())
            partes << parte;
    }
    if (impreso.fecha.isValid())
        partes << impreso.fecha.toString(QStringLiteral("dd-MM-yyyy"));
    if (partes.isEmpty())
        partes << QStringLiteral("Impreso");
    return nombreArchivoSeguro(partes.join(QStringLiteral(" - ")) + QStringLiteral(".pdf"));
}

CopiasImpresas ImprimirCopias(AppState &app, const Impreso &impreso, const std::function<void()> &documento)
{
    CopiasImpresas impresas;
    const std::optional<PrintChoice> choice = app.dialogs().printDialog(propuestaPdf(app, impreso));
    if (!choice)
        return impresas;
    PrinterDevice &printer = app.printer();
    PrintTarget target = choice->target;
    target.documents = choice->copies; // printed to a PDF file, the copies make one file
    printer.setTarget(target);
    impresas.pedidas = choice->copies;
    const bool aArchivo = !target.outputFile.isEmpty();
    for (int copia = 1; copia <= impresas.pedidas; ++copia) {
        documento();
        if (!printer.endDoc()) {
            avisarFallo(app, printer, aArchivo);
            break;
        }
        ++impresas.terminadas;
    }
    // The copies of a PDF file are its pages: a file never written holds none of them.
    if (aArchivo && !impresas.completo())
        impresas.terminadas = 0;
    return impresas;
}
