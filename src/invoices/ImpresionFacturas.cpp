#include "invoices/ImpresionFacturas.h"

#include "invoices/TextosConsultas.h"
#include "platform/text/Formats.h"

namespace facturas {

namespace {

const QString Crlf = QStringLiteral("\r\n");
const QString Separa = QStringLiteral("    "); // four blanks between a title and its value

// A stored date in the long form; any other text as it is.
QString fechaLarga(const QString &texto)
{
    const std::optional<QDate> fecha = formats::leerFecha(texto);
    return fecha ? formats::fechaLarga(*fecha) : texto;
}

} // namespace

QStringList pasosFactura(const FacturaImpresa &f)
{
    const QString &s = SangriaCuerpo;
    return {
        s + TituloPaciente + Separa + f.paciente + Crlf,
        s + TituloTelefono + Separa + f.telefono + Crlf,
        s + TituloFecha + Separa + fechaLarga(f.fecha) + Crlf,
        s + TituloNumero + Separa + f.numero + Crlf,
        s + TituloConcepto + Crlf,
        s + f.concepto + Crlf,
        s + TituloTotal + Separa + f.total,
    };
}

QStringList pasosResumen(const CifrasResumen &c)
{
    const QString &s = SangriaCuerpo;
    const QString fin = Crlf + Crlf;
    return {
        s + TitResumen + fin,
        s + TitFiguras[0] + Separa + c[0] + fin,
        s + TitFiguras[1] + Separa + c[1] + fin,
        s + TitFiguras[2] + Separa + c[2] + fin,
        s + TitFiguras[3] + Separa + c[3] + fin,
        // Five blanks on this line, as the printed summary always had.
        s + TitFiguras[4] + QStringLiteral("     ") + c[4] + fin,
        s + TitFiguras[5] + Separa + c[5],
    };
}

void imprimirFactura(PrinterDevice &impresora, const Hoja &hoja, const FacturaImpresa &f)
{
    imprimirHoja(impresora, hoja, hoja.fuenteFactura, pasosFactura(f));
}

void imprimirResumen(PrinterDevice &impresora, const Hoja &hoja, const CifrasResumen &cifras, const PrinterFont &fuente)
{
    imprimirHoja(impresora, hoja, fuente, pasosResumen(cifras));
}

} // namespace facturas
