#include "patients/window/EntradasHistoria.h"

#include "platform/text/Formats.h"

namespace historia {

namespace {

const QString FinLinea = QStringLiteral("\r\n");

// Starts the day in the box: when the box lacks the day's date line, its text
// becomes that line alone. Returns whether the day was started now.
bool empezarDia(QString &caja, const QDate &dia)
{
    const QString fecha = lineaFecha(dia);
    if (caja.contains(fecha))
        return false;
    caja = fecha + FinLinea;
    return true;
}

QString cerrada(const QString &linea)
{
    return linea + FinLinea + regla() + FinLinea;
}

} // namespace

QString regla()
{
    return QString(30, QChar('-'));
}

QString lineaFecha(const QDate &dia)
{
    return formats::fechaLarga(dia);
}

QString anadirEntrada(const QString &caja, const QString &texto, const QDate &dia)
{
    QString nueva = caja;
    if (empezarDia(nueva, dia) || !nueva.contains(texto))
        nueva += cerrada(texto);
    return nueva;
}

QString anadirMedicina(const QString &caja, const QString &medicina, const QString &posologia, const QDate &dia)
{
    QString nueva = caja;
    const bool diaNuevo = empezarDia(nueva, dia);
    if (diaNuevo || !nueva.contains(medicina))
        nueva += medicina + FinLinea;
    if (diaNuevo || !nueva.contains(posologia))
        nueva += cerrada(QStringLiteral("«") + posologia + QStringLiteral("»"));
    return nueva;
}

} // namespace historia
