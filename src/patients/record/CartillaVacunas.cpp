#include "patients/record/CartillaVacunas.h"

#include <optional>

namespace ficha {

namespace {

const QString kBarras = QStringLiteral("\\\\");
const QString kMarcaOtras = QStringLiteral("|52|");

QString dosCifras(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QChar('0'));
}

// The two ASCII digits at `pos` as a number, or nothing.
std::optional<int> leerDosCifras(const QString &t, qsizetype pos)
{
    if (pos + 2 > t.size())
        return std::nullopt;
    int n = 0;
    for (qsizetype i = pos; i < pos + 2; ++i) {
        const char16_t c = t.at(i).unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        n = n * 10 + (c - u'0');
    }
    return n;
}

struct Registro {
    int numero; // the row (title record) or the box (dose record)
    QString texto;
    qsizetype fin; // where the next record starts
};

// A title record at `pos` for a row not before `filaMinima`.
std::optional<Registro> leerTitulo(const QString &t, qsizetype pos, int filaMinima)
{
    if (t.mid(pos, 2) != kBarras || t.mid(pos + 4, 2) != kBarras)
        return std::nullopt;
    const auto etiqueta = leerDosCifras(t, pos + 2);
    const auto largo = leerDosCifras(t, pos + 6);
    if (!etiqueta || !largo || *etiqueta % kDosisPorFila != 0)
        return std::nullopt;
    const int fila = *etiqueta / kDosisPorFila;
    const qsizetype inicio = pos + 8;
    if (fila < filaMinima || fila >= kFilasVacunas || inicio + *largo > t.size())
        return std::nullopt;
    return Registro{fila, t.mid(inicio, *largo), inicio + *largo};
}

// A dose record at `pos` for a box not before `cajaMinima`. The date runs to the
// next record, which starts with "|", or to the end of the text.
std::optional<Registro> leerDosis(const QString &t, qsizetype pos, int cajaMinima)
{
    if (pos + 4 > t.size() || t.at(pos) != QChar('|') || t.at(pos + 3) != QChar('|'))
        return std::nullopt;
    const auto caja = leerDosCifras(t, pos + 1);
    if (!caja || *caja < cajaMinima || *caja >= kCajasDosis)
        return std::nullopt;
    const qsizetype inicio = pos + 4;
    qsizetype fin = t.indexOf(QChar('|'), inicio);
    if (fin < 0)
        fin = t.size();
    return Registro{*caja, t.mid(inicio, fin - inicio), fin};
}

} // namespace

const TitulosVacunas &titulosPorDefecto()
{
    static const TitulosVacunas titulos{
        QStringLiteral("BCG"),
        QStringLiteral("DTP"),
        QStringLiteral("FIEBRE AMARILLA"),
        QStringLiteral("HAEMOPHILUS"),
        QStringLiteral("HEPATITIS A"),
        QStringLiteral("HEPATITIS B"),
        QStringLiteral("LECHINA"),
        QStringLiteral("NEUMOCOCO"),
        QStringLiteral("NEUMOCOCO A + E"),
        QStringLiteral("POLIO"),
        QStringLiteral("ROTAVIRUS"),
        QStringLiteral("SARAMPIÓN"),
        QStringLiteral("TRIVALENTE VIRAL"),
    };
    return titulos;
}

CartillaVacunas cartillaPorDefecto()
{
    CartillaVacunas c;
    c.titulos = titulosPorDefecto();
    return c;
}

QString EmpaquetarVacunas(const CartillaVacunas &cartilla)
{
    QString t;
    for (int fila = 0; fila < kFilasVacunas; ++fila) {
        // The length field holds two digits; titles are far shorter.
        const QString titulo = cartilla.titulos[fila].left(99);
        t += kBarras + dosCifras(fila * kDosisPorFila) + kBarras + dosCifras(int(titulo.size())) + titulo;
    }
    for (int b = 0; b < kCajasDosis; ++b) {
        if (!cartilla.dosis[b].isEmpty())
            t += QChar('|') + dosCifras(b) + QChar('|') + cartilla.dosis[b];
    }
    if (!cartilla.otras.isEmpty())
        t += kMarcaOtras + cartilla.otras;
    return t;
}

CartillaVacunas DesempaquetarVacunas(const QString &campo6, const TitulosVacunas &titulosMostrados)
{
    if (campo6.isEmpty())
        return cartillaPorDefecto();

    CartillaVacunas c;
    c.titulos = titulosMostrados;
    int filaMinima = 0;
    int cajaMinima = 0;
    qsizetype pos = 0;
    while (pos < campo6.size()) {
        if (cajaMinima == 0) {
            if (const auto r = leerTitulo(campo6, pos, filaMinima)) {
                c.titulos[r->numero] = r->texto;
                filaMinima = r->numero + 1;
                pos = r->fin;
                continue;
            }
        }
        if (const auto r = leerDosis(campo6, pos, cajaMinima)) {
            c.dosis[r->numero] = r->texto;
            cajaMinima = r->numero + 1;
            pos = r->fin;
            continue;
        }
        if (campo6.mid(pos, 4) == kMarcaOtras) {
            c.otras = campo6.mid(pos + 4);
            break;
        }
        // Not a record where one should start: a damaged text. Skip a character and
        // look for the next record, so the rest of the card is not lost.
        ++pos;
    }
    return c;
}

NuevoTituloVacuna RenombrarVacuna(const QString &respuesta)
{
    qsizetype inicio = 0;
    while (inicio < respuesta.size() && respuesta.at(inicio) == QChar(' '))
        ++inicio;
    QString titulo = respuesta.mid(inicio, kLargoTituloVacuna);
    if (titulo.isEmpty())
        return {NuevoTituloVacuna::Estado::SinCambio, QString()};
    if (titulo.back().isHighSurrogate()) // never keep half a character
        titulo.chop(1);
    titulo = titulo.toUpper();
    if (titulo.contains(QChar('|')) || titulo.contains(QChar('\\')))
        return {NuevoTituloVacuna::Estado::Rechazado, QString()};
    return {NuevoTituloVacuna::Estado::Aceptado, titulo};
}

} // namespace ficha
