#include "agenda/CargaDiaria.h"

#include "platform/text/Formats.h"

#include <algorithm>

namespace agenda {

int limiteDiario(const QString &valorNCitas)
{
    bool ok = false;
    const int limite = valorNCitas.trimmed().toInt(&ok);
    if (!ok)
        return LimitePorDefecto;
    return std::max(limite, LimiteMinimo);
}

Carga cargaDelDia(int citas, int limite)
{
    if (citas <= 0)
        return Carga::Libre;
    return citas >= limite ? Carga::Llena : Carga::Parcial;
}

// Green, orange and red from the lightest to the darkest, so the three loads stand
// apart by their lightness as well, for eyes that tell green from red poorly.
QColor colorCarga(Carga carga)
{
    switch (carga) {
    case Carga::Libre: return QColor(0xb4, 0xec, 0xc0);
    case Carga::Parcial: return QColor(0xff, 0xb3, 0x47);
    case Carga::Llena: break;
    }
    return QColor(0xd3, 0x2f, 0x2f);
}

QString leyendaLibre()
{
    return QStringLiteral("Libre - Free");
}

QString leyendaParcial(int limite)
{
    return QStringLiteral("01 - ") + formats::ceros(limite - 1, 2);
}

QString leyendaLlena(int limite)
{
    return QStringLiteral(">= ") + formats::ceros(limite, 2);
}

bool avisarLimiteAlcanzado(int citasDelDia, int limite)
{
    return citasDelDia == limite;
}

} // namespace agenda
