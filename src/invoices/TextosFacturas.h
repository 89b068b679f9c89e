#pragma once
// The invoice window's fixed texts that more than one place uses: the captions of an
// invoice's titles (shown on the invoice panel and on the search panel, and printed on
// the page of either invoice), the refusal title of the print commands, and the default
// letterhead and footer texts.
#include <QString>

namespace facturas {

// Titles of an invoice's data (LblTitDatos 1, 9, 6, 7, 2, 8 on the invoice panel, 20 to
// 25 on the search panel).
inline const QString TituloPaciente = QStringLiteral("Paciente:");
inline const QString TituloTelefono = QStringLiteral("Teléfono:");
inline const QString TituloFecha = QStringLiteral("Fecha de la factura:");
inline const QString TituloNumero = QStringLiteral("Número de factura:");
inline const QString TituloConcepto = QStringLiteral("Concepto y descripción de la factura:");
inline const QString TituloTotal = QStringLiteral("Total factura:");

// The title of every refused print command.
inline const QString TituloImprimir = QStringLiteral("Imposible imprimir");

// The letterhead's default: the user's name, then these two lines; the footer's.
inline const QString EncabezadoPorDefecto = QStringLiteral(
    "Escriba aquí el encabezado de la factura...\r\nSe guardará para las próximas facturas.");
inline const QString PiePorDefecto = QStringLiteral(
    "Escriba aquí el pie de la factura...\r\nSe guardará para las próximas facturas.");

// The currency when none is stored.
inline const QString MonedaPorDefecto = QStringLiteral("€");

} // namespace facturas
