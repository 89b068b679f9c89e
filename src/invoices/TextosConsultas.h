#pragma once
// The captions of the invoice search and summary panels that their printed pages repeat,
// and the messages of both panels.
#include <QString>

namespace facturas {

// Titles of the found invoice's data (LblTitDatos 20 to 25).
inline const QString TitPaciente = QStringLiteral("Paciente:");
inline const QString TitTelefono = QStringLiteral("Teléfono:");
inline const QString TitFecha = QStringLiteral("Fecha de la factura:");
inline const QString TitNumero = QStringLiteral("Número de factura:");
inline const QString TitConcepto = QStringLiteral("Concepto y descripción de la factura:");
inline const QString TitTotal = QStringLiteral("Total factura:");

// Titles of the summary figures (LblTitDatos 12 to 18).
inline const QString TitResumen = QStringLiteral("RESUMEN DE FACTURACIÓN:");
inline const QString TitFiguras[6] = {
    QStringLiteral("Periodo:"),
    QStringLiteral("Número de facturas emitidas:"),
    QStringLiteral("Total facturado:"),
    QStringLiteral("Número de facturas anuladas:"),
    QStringLiteral("Total de facturas anuladas:"),
    QStringLiteral("TOTAL (total facturado - t.anulado):"),
};

// The search.
inline const QString TituloBuscar = QStringLiteral("Imposible buscar...");
inline const QString SinCondicion = QStringLiteral("Por favor, introduzca una condición de búsqueda.");
inline const QString TituloResultado = QStringLiteral("Resultado de la búsqueda.");
inline const QString NoEncontradas = QStringLiteral("No se encontraron facturas.");
inline const QString SinDatos = QStringLiteral("No existen datos guardados...");
inline const QString SinFacturasDia = QStringLiteral("No existen facturas para el ");
inline const QString TituloAnular = QStringLiteral("Imposible anular o restaurar.");
inline const QString SinFacturaMostrada = QStringLiteral("Debe estar mostrando los datos de una factura.");
inline const QString TituloOperacion = QStringLiteral("Imposible realizar operación.");
inline const QString FacturaNoEncontrada = QStringLiteral("Debe hacer clic sobre la fatura en el cuadro\r"
                                                          "donde se está mostrando el resultado de la búsqueda.");
inline const QString TituloImprimir = QStringLiteral("Imposible imprimir");
inline const QString ElegirEncontrada = QStringLiteral("Seleccione la factura encontrada en el\r"
                                                       "cuadro con el resultado de la búsqueda.");
inline const QString SinBusqueda = QStringLiteral("Por favor realice alguna búsqueda.\r"
                                                  "Teclee una condición de búsqueda y haga\r"
                                                  "clic en «Buscar» o seleccione una fecha.");
inline const QString AnularFactura = QStringLiteral("Anular factura - Cancel invoice");
inline const QString RestaurarFactura = QStringLiteral("Restaurar factura - Restore invoice");
inline const QString SinFecha = QStringLiteral("00/00/0000");

// The summary.
inline const QString TituloInformacion = QStringLiteral("Información al usuario.");
inline const QString EsperandoResumen = QStringLiteral("Esperando resumen...");
inline const QString SinResumen = QStringLiteral("Por favor, seleccione -tipo de resumen- y haga\r"
                                                 "clic en -iniciar resumen- para mostrar los datos.");

} // namespace facturas
