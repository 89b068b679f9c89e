/*
 * Prints one copy of a prescription. The body's lines, as the box wraps them, are split into pages
 * by paginarCuerpo. Each page repeats the background, letterhead, date and patient lines, then
 * prints its share of body lines and the footer.
 */
#include "prescriptions/ImpresionReceta.h"

#include "letterhead/ImpresionMembrete.h"
#include "platform/print/PrinterDevice.h"
#include "platform/text/Formats.h"
#include "platform/ui/DisplayLines.h"
#include "prescriptions/PaginasReceta.h"

#include <QPlainTextEdit>

namespace recetas {

namespace {

const QString kSangriaFecha = QStringLiteral("       "); // seven blanks
const QString kSangriaCuerpo = QStringLiteral("        "); // eight blanks

void imprimirCabecera(PrinterDevice &impresora, const Receta &receta)
{
    membrete::imprimirFondo(impresora, receta.fondo);
    membrete::imprimirEncabezado(impresora, *receta.encabezado, receta.fuenteVentana, receta.marco);
    imprimirFechaPaciente(impresora, receta);
}

} // namespace

void imprimirFechaPaciente(PrinterDevice &impresora, const Receta &receta)
{
    // The date line starts at the same fixed y on every page, whatever the letterhead's height.
    impresora.setCurrentY(kInicioFechaPaciente);
    impresora.setCurrentX(0);
    impresora.copyFont(*receta.etiquetaPaciente);
    impresora.print(kSangriaFecha + QStringLiteral("Fecha: ") + formats::fechaLarga(receta.fecha)
                    + QStringLiteral("\r\n"));
    impresora.print(kSangriaFecha + QStringLiteral("Paciente: ") + receta.paciente + QStringLiteral("\r\n"));
    // After the two lines, the body's font is set with italic and underline cleared, so the body
    // lines print plainly.
    impresora.copyFont(*receta.cuerpo);
    impresora.setFontItalic(false);
    impresora.setFontUnderline(false);
}

void imprimirReceta(PrinterDevice &impresora, const Receta &receta)
{
    impresora.setOrientation(PrinterDevice::Landscape);
    // These are the lines as displayed, so the print breaks where the box shows its breaks.
    const QStringList lineas = displayLineTexts(receta.cuerpo);
    int linea = 0;
    bool primera = true;
    for (const int enPagina : paginarCuerpo(lineas)) {
        // The first page uses the page the document already has open, so a new page is started
        // only between pages.
        if (!primera)
            impresora.newPage();
        primera = false;
        imprimirCabecera(impresora, receta);
        for (int i = 0; i < enPagina; ++i)
            impresora.print(kSangriaCuerpo + lineas.at(linea++));
        membrete::imprimirPie(impresora, *receta.pie, receta.arribaPie, receta.fuenteVentana);
    }
}

} // namespace recetas
