/*
 * Lists months oldest first, bounded below by PrimerMes and above by the start-up month.
 */
#include "invoices/RecorridoMeses.h"

namespace facturas {

std::vector<Mes> mesesBusqueda(Mes inicio)
{
    std::vector<Mes> meses;
    Mes m = PrimerMes;
    // Do-while, so March 2012 is always listed: start-up {2013, 2} gives 12 months, and start-up
    // {2011, 5} gives March 2012 alone.
    do {
        if (m.anho == inicio.anho && m.mes > inicio.mes)
            break;
        meses.push_back(m);
        if (++m.mes == 13)
            m = {m.anho + 1, 1};
    } while (m.anho <= inicio.anho);
    return meses;
}

std::vector<Mes> mesesAnho(int anho, Mes inicio)
{
    std::vector<Mes> meses;
    const int primero = inicio.anho == PrimerMes.anho ? PrimerMes.mes : 1;
    for (int mes = primero; mes <= 12; ++mes) {
        if (anho == inicio.anho && mes > inicio.mes)
            break;
        meses.push_back({anho, mes});
    }
    return meses;
}

} // namespace facturas
