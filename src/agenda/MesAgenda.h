#pragma once
// The agenda's month grid: 37 cells, seven per row, Monday first. Day 1 stands in
// the cell of its weekday (Monday 0 .. Sunday 6) and the other days follow it, so
// the last day of a month falls at most on cell 36. Also the texts around the grid:
// the month's title and the date leaf of the selected day.
#include <QDate>
#include <QString>
#include <QStringList>

namespace agenda {

inline constexpr int CeldasMes = 37;

// Days of a month of the Gregorian calendar (February 29 in leap years).
int diasDelMes(int mes, int anho);

// The cell of day 1: its weekday counted from Monday = 0.
int celdaDiaUno(int mes, int anho);

// The cell that shows a day of the month, or -1 for a day outside it.
int celdaDelDia(int dia, int mes, int anho);

// The day a cell shows, or 0 for a cell outside the month (a click there does nothing).
int diaDeCelda(int celda, int mes, int anho);

// The 37 cell captions: the day numbers, "" outside the month.
QStringList textosCeldas(int mes, int anho);

// The month buttons: December is followed by January of the next year and January
// preceded by December of the year before.
void mesSiguiente(int &mes, int &anho);
void mesAnterior(int &mes, int &anho);

// The grid's month title: the month's Spanish name in capitals ("MARZO").
QString tituloMes(int mes);

// The date leaf of a day: its long date, its day in two digits, and its month's
// name, a line break and its four-digit year.
struct HojaFecha {
    QString larga; // "jueves, 15 de marzo de 2012"
    QString dia; // "15"
    QString mesAnho; // "marzo\n2012"
};
HojaFecha hojaFecha(const QDate &dia);

} // namespace agenda
