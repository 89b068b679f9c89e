#pragma once
// A day's load against the daily limit of appointments ([Doctor] NCitas): the colour
// of the day in the month grid (CeldaDia.h) and the legend beside it.
#include <QColor>
#include <QString>

namespace agenda {

inline constexpr int LimitePorDefecto = 6;
inline constexpr int LimiteMinimo = 2;

// The daily limit from the settings value: a missing, blank or non-numeric value
// gives 6, a number below 2 gives 2.
int limiteDiario(const QString &valorNCitas);

enum class Carga {
    Libre, // no appointment: green
    Parcial, // 1 to the limit less one: orange
    Llena, // the limit or more: red
};
Carga cargaDelDia(int citas, int limite);
// The colour of a day of that load in the grid and of its square in the legend. The
// day's number is written on it in the ink that reads best (readableInk), at a
// contrast of at least 4.5:1.
QColor colorCarga(Carga carga);

// The legend's captions: "Libre - Free", "01 - " and the limit less one in (at
// least) two digits, ">= " and the limit in two digits.
QString leyendaLibre();
QString leyendaParcial(int limite);
QString leyendaLlena(int limite);

// A new appointment (in general mode) warns that the day is full only when the day
// holds exactly the limit, not more.
bool avisarLimiteAlcanzado(int citasDelDia, int limite);

} // namespace agenda
