#pragma once
// The invoice window's fixed texts that more than one place uses: the captions of the
// invoice's titles (shown on the panel and printed on the page) and the default
// letterhead and footer texts.
#include <QString>

namespace facturas {

inline const QString TituloPaciente = QStringLiteral("Paciente:");
inline const QString TituloTelefono = QStringLiteral("Teléfono:");
inline const QString TituloFecha = QStringLiteral("Fecha de la factura:");
inline const QString TituloNumero = QStringLiteral("Número de factura:");
inline const QString TituloConcepto = QStringLiteral("Concepto y descripción de la factura:");
inline const QString TituloTotal = QStringLiteral("Total factura:");

// The letterhead's default: the user's name, then these two lines; the footer's.
inline const QString EncabezadoPorDefecto = QStringLiteral(
    "Escriba aquí el encabezado de la factura...\r\nSe guardará para las próximas facturas.");
inline const QString PiePorDefecto = QStringLiteral(
    "Escriba aquí el pie de la factura...\r\nSe guardará para las próximas facturas.");

// The currency when none is stored.
inline const QString MonedaPorDefecto = QStringLiteral("€");

} // namespace facturas
