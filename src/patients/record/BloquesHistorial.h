#pragma once
// The two texts of the record that grow at every save, newest block first: the
// cumulative clinical history (box 16, Historial) and the growth log (box 114,
// CrecimientoAcumulativo). Each block is headed "Modificado el: " and the long date,
// and closed by a rule of hyphens; the previous text follows it unchanged. A save
// that brings nothing new adds no block. Line breaks are CR LF.
#include <QDate>
#include <QString>
#include <array>

namespace ficha {

// The consultation boxes whose texts go into the history, in block order:
// 45 ExamenGral, 46 Sintomas, 51 Enfermedad, 53 Diagnostico, 54 Tratamiento.
inline constexpr std::array<int, 5> kCajasConsulta{45, 46, 51, 53, 54};
// The growth boxes 17 to 24 whose captions and values go into the growth log.
inline constexpr int kNumMedidas = 8;

// "Modificado el: ", the long date, CR LF, CR LF.
QString CabeceraModificado(const QDate &fecha);

// The history after a save, from the history before it and the texts of the
// consultation boxes (kCajasConsulta order). A box adds its section when its text
// is not empty and does not yet occur in the history; an empty history always gets
// a block, even a bare one.
QString NuevoHistorial(const QString &anterior, const std::array<QString, 5> &consulta, const QDate &fecha);

// The growth log after a save, from the log before it and the texts of boxes 17 to
// 24. A block lists every filled measure as caption, space, value; it is added when
// it holds more than blanks and does not already occur in the log.
QString NuevoCrecimiento(const QString &anterior, const std::array<QString, kNumMedidas> &medidas, const QDate &fecha);

} // namespace ficha
