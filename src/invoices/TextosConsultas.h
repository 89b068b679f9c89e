/*
 * Holds the fixed Spanish texts of the invoice search and summary panels as inline QString
 * constants. The summary panel and its printed page share the same title texts, so both always
 * show the same wording. Messages with several lines separate them with \r.
 */
#pragma once
// The captions of the invoice search and summary panels that their printed pages repeat,
// and the messages of both panels (the titles of an invoice's data, and the print
// refusal's title, are the window's: TextosFacturas.h).
#include "invoices/TextosFacturas.h"

#include <QString>

namespace facturas {

// Titles of the summary figures (LblTitDatos 12 to 18).
inline const QString TitResumen = QStringLiteral("RESUMEN DE FACTURACIÓN:");
// Indexed like LblResumen and CifrasResumen: entry i titles figure i and goes into LblTitDatos 13
// + i. Only the last entry is shown in bold.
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
inline const QString ElegirEncontrada = QStringLiteral("Seleccione la factura encontrada en el\r"
                                                       "cuadro con el resultado de la búsqueda.");
inline const QString SinBusqueda = QStringLiteral("Por favor realice alguna búsqueda.\r"
                                                  "Teclee una condición de búsqueda y haga\r"
                                                  "clic en «Buscar» o seleccione una fecha.");
inline const QString AnularFactura = QStringLiteral("Anular factura - Cancel invoice");
inline const QString RestaurarFactura = QStringLiteral("Restaurar factura - Restore invoice");
// The dd/mm/yyyy shape of an invoice date, with every digit zero.
inline const QString SinFecha = QStringLiteral("00/00/0000");

// The summary.
inline const QString TituloInformacion = QStringLiteral("Información al usuario.");
// Also a marker: PanelResumen writes it into figure 0 on opening and refuses to print while it is
// still there. Both checks read this one constant, so changing its text keeps them in step.
inline const QString EsperandoResumen = QStringLiteral("Esperando resumen...");
// Shown under TituloImprimir when printing is refused before any summary.
inline const QString SinResumen = QStringLiteral("Por favor, seleccione -tipo de resumen- y haga\r"
                                                 "clic en -iniciar resumen- para mostrar los datos.");

} // namespace facturas
