/*
 * Computes the month grid from QDate: the cell of day 1 is its weekday counted from Monday = 0,
 * and each later day follows it. For March 2012, day 1 is a Thursday, so it goes in cell 3; day 15
 * lands in cell 17, and cell 17 gives back 17 - 3 + 1 = 15.
 */
#include "agenda/MesAgenda.h"

#include "platform/text/Formats.h"

namespace agenda {

int diasDelMes(int mes, int anho)
{
    return QDate(anho, mes, 1).daysInMonth();
}

int celdaDiaUno(int mes, int anho)
{
    return QDate(anho, mes, 1).dayOfWeek() - 1;
}

int celdaDelDia(int dia, int mes, int anho)
{
    if (dia < 1 || dia > diasDelMes(mes, anho))
        return -1;
    return celdaDiaUno(mes, anho) + dia - 1;
}

int diaDeCelda(int celda, int mes, int anho)
{
    const int dia = celda - celdaDiaUno(mes, anho) + 1;
    // Both ends are checked: cells before day 1 give a day below 1, and cells past the month's end
    // give a day above its length.
    if (celda < 0 || celda >= CeldasMes || dia < 1 || dia > diasDelMes(mes, anho))
        return 0;
    return dia;
}

QStringList textosCeldas(int mes, int anho)
{
    QStringList textos;
    for (int celda = 0; celda < CeldasMes; ++celda) {
        const int dia = diaDeCelda(celda, mes, anho);
        textos << (dia > 0 ? QString::number(dia) : QString());
    }
    return textos;
}

void mesSiguiente(int &mes, int &anho)
{
    if (++mes > 12) {
        mes = 1;
        ++anho;
    }
}

void mesAnterior(int &mes, int &anho)
{
    if (--mes < 1) {
        mes = 12;
        --anho;
    }
}

QString tituloMes(int mes)
{
    return formats::nombreMes(mes).toUpper();
}

HojaFecha hojaFecha(const QDate &dia)
{
    return {formats::fechaLarga(dia), formats::ceros(dia.day(), 2),
            formats::nombreMes(dia.month()) + QChar('\n') + QString::number(dia.year())};
}

} // namespace agenda
