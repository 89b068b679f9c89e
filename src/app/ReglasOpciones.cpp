/*
 * Widget-free rules of the options panel: the appointments-per-day value when typing, leaving the
 * box, saving and showing it, the folder label cut, and reading the backup history. Each number
 * rule goes through numero, so text that is not a number counts as 0.
 */
#include "app/ReglasOpciones.h"

namespace opciones {

namespace {

// The whole number of the box; text that is not a number counts as 0.
int numero(const QString &texto)
{
    bool ok = false;
    const int n = texto.toInt(&ok);
    return ok ? n : 0;
}

} // namespace

bool TeclaCitasAdmitida(const QString &texto, QChar tecla)
{
    // Backspace is admitted even when the box already holds two characters.
    if (tecla == QChar(8))
        return true;
    return texto.size() < 2 && tecla >= QChar('0') && tecla <= QChar('9');
}

QString CitasAlSalir(const QString &texto)
{
    QString t = texto;
    if (t.isEmpty())
        t = QStringLiteral("02");
    else if (t.size() == 1)
        t = QStringLiteral("%1").arg(numero(t), 2, 10, QChar('0'));
    // Two-character texts below 2, such as "01" or "ab", also become "02".
    if (numero(t) < 2)
        t = QStringLiteral("02");
    return t;
}

QString CitasAlGuardar(const QString &texto)
{
    // "1" becomes "2" here, not the "02" of CitasAlSalir.
    if (texto.isEmpty() || numero(texto) < 2)
        return QStringLiteral("2");
    return texto;
}

QString CitasMostradas(const QString &valor)
{
    return QStringLiteral("%1").arg(numero(valor), 2, 10, QChar('0'));
}

TextoCarpeta MostrarCarpeta(const QString &carpeta)
{
    if (carpeta.size() <= 50)
        return {carpeta, QString()};
    return {carpeta.left(50) + QStringLiteral("..."), carpeta};
}

QString TextoUltimaCopia(const QString &valor)
{
    if (valor == QLatin1String("Ninguna") || valor.startsWith(QLatin1String("No ex")))
        return QStringLiteral("No existe ninguna copia de seguridad");
    return valor;
}

QString TextoUltimaRestauracion(const QString &valor)
{
    if (valor == QLatin1String("Ninguna") || valor.startsWith(QLatin1String("No se")))
        return QStringLiteral("No se restauró ninguna copia de seguridad");
    return valor;
}

bool HayCopiaRegistrada(const QString &textoUltimaCopia)
{
    // Compares the first five characters, so the label TextoUltimaCopia writes for no backup reads
    // as none.
    return textoUltimaCopia.left(5) != QLatin1String("No ex");
}

} // namespace opciones
