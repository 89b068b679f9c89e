/*
 * Works out the record's derived texts from stored strings. TextoEdad reads a "dd/mm/yyyy" date
 * through formats::leerFecha and gives whole years, or months and days, and ImagenPorDefecto reads
 * that very text back to pick one of the nine pictures of imagenesPorDefecto, which
 * EsImagenPorDefecto and TieneFotoPropia also test stored paths against. The two RegistroMostrado
 * overloads pad a digit-only record number to ten digits, the QString one by way of the byte one
 * and a local buffer. CabecerasPaciente assembles the six header texts, cutting the two long ones.
 */
#include "patients/record/DerivadosPaciente.h"

#include "platform/text/Formats.h"

#include <algorithm>
#include <charconv>

namespace ficha {

namespace {

// From this many days the age is given in years.
constexpr qint64 kDiasParaAnhos = 730;

// "%1 m %2 d" with the month and day counts; the "m" and "d" in it are what ImagenPorDefecto looks
// for.
QString mesesYDias(qint64 meses, qint64 dias)
{
    return QStringLiteral("%1 m %2 d").arg(meses).arg(dias);
}

// The cut text keeps `largo` characters and then gains "...", so it ends three characters longer
// than `largo`.
QString cortado(const QString &texto, int largo)
{
    return texto.size() > largo ? texto.left(largo) + QStringLiteral("...") : texto;
}

} // namespace

QString TextoEdad(const QString &fechaNacimiento, const QDate &hoy)
{
    // An unreadable birth date or an invalid `hoy` gives "?", which ImagenPorDefecto turns into
    // the camera picture.
    const auto nacido = formats::leerFecha(fechaNacimiento);
    if (!nacido || !hoy.isValid())
        return QStringLiteral("?");
    const qint64 dias = nacido->daysTo(hoy);
    if (dias < 0)
        return QStringLiteral("?");

    const int dn = nacido->day();
    const int mn = nacido->month();
    const int dh = hoy.day();
    const int mh = hoy.month();
    // Whole years, one less while this year's birthday is still ahead: born 15/06/2000, on
    // 10/03/2003 gives 3, and month 6 after month 3 makes it 2.
    if (dias >= kDiasParaAnhos) {
        int anhos = hoy.year() - nacido->year();
        if (mn > mh || (mn == mh && dn > dh))
            --anhos;
        return QString::number(anhos);
    }

    // Calendar months between the two dates, the days of the month not counted.
    const int meses = 12 * (hoy.year() - nacido->year()) + (mh - mn);
    // Under a month, plain days: born 20/01, on 05/02 of the same year is one calendar month but
    // day 20 is past day 5, so "0 m 16 d".
    if (meses == 0 || (meses == 1 && dn > dh))
        return mesesYDias(0, dias);
    // Day reached or passed: born 10/01, on 25/03 gives "2 m 15 d".
    if (dh >= dn)
        return mesesYDias(meses, dh - dn);
    // Short of a whole month: count the days from the last monthly anniversary
    // (the month's last day when it has no such day).
    return mesesYDias(meses - 1, nacido->addMonths(meses - 1).daysTo(hoy));
}

bool EsMujer(const QString &genero)
{
    return genero == QLatin1String("Mujer");
}

QString GeneroGuardado(bool mujerVisible)
{
    return mujerVisible ? QStringLiteral("Mujer") : QStringLiteral("Hombre");
}

const QStringList &imagenesPorDefecto()
{
    static const QStringList nombres{
        QStringLiteral("icocamara.jpg"),    QStringLiteral("iconinababy.jpg"), QStringLiteral("iconinha.jpg"),
        QStringLiteral("icompaciente.jpg"), QStringLiteral("icoanciana.jpg"),  QStringLiteral("iconinobaby.jpg"),
        QStringLiteral("iconinho.jpg"),     QStringLiteral("icopaciente.jpg"), QStringLiteral("icoanciano.jpg"),
    };
    return nombres;
}

QString ImagenPorDefecto(const QString &textoEdad, bool mujer)
{
    bool esNumero = false;
    const int anhos = textoEdad.toInt(&esNumero);
    // The months-and-days form, any age up to 8, and so a newborn, gives the baby picture; the "m"
    // test comes first so "3 m 12 d" never reaches the camera branch.
    if (textoEdad.contains(QChar('m')) || textoEdad.contains(QChar('d')) || (esNumero && anhos <= 8))
        return mujer ? QStringLiteral("iconinababy.jpg") : QStringLiteral("iconinobaby.jpg");
    // Neither a number nor a months-and-days text, such as "?" or an empty string, gives the
    // camera picture.
    if (!esNumero)
        return QStringLiteral("icocamara.jpg");
    // The remaining bands: 9 to 16 years the child picture, 17 to 50 the adult, over 50 the elder.
    if (anhos <= 16)
        return mujer ? QStringLiteral("iconinha.jpg") : QStringLiteral("iconinho.jpg");
    if (anhos <= 50)
        return mujer ? QStringLiteral("icompaciente.jpg") : QStringLiteral("icopaciente.jpg");
    return mujer ? QStringLiteral("icoanciana.jpg") : QStringLiteral("icoanciano.jpg");
}

bool EsImagenPorDefecto(const QString &ruta, const QString &rutaApp)
{
    for (const QString &nombre : imagenesPorDefecto()) {
        // The match is exact and case-sensitive, against the bare name or the program folder glued
        // straight to it, so rutaApp must already end in "/".
        if (ruta == nombre || ruta == rutaApp + nombre)
            return true;
    }
    return false;
}

bool TieneFotoPropia(const QString &fotografia, const QString &rutaApp)
{
    return !fotografia.isEmpty() && !EsImagenPorDefecto(fotografia, rutaApp);
}

QString RegistroMostrado(const QString &registro)
{
    // The byte overload works on the UTF-8 copy; fromUtf8 builds the result while `escrito` is
    // still alive, since the view may point into it.
    const QByteArray utf8 = registro.toUtf8();
    RegistroEscrito escrito;
    return QString::fromUtf8(RegistroMostrado(utf8, escrito));
}

// Read and written by hand, with no string made: a search lists thousands at once.
QByteArrayView RegistroMostrado(QByteArrayView registro, RegistroEscrito &escrito)
{
    const char *inicio = registro.data();
    const char *fin = inicio + registro.size();
    // Digits only: from_chars alone would also take a sign.
    if (registro.isEmpty() || std::any_of(inicio, fin, [](char c) { return c < '0' || c > '9'; }))
        return registro;
    qint64 n = 0;
    // from_chars fails with out-of-range on a digit run beyond qint64, and such a value comes back
    // unchanged too.
    if (const auto leido = std::from_chars(inicio, fin, n); leido.ec != std::errc() || leido.ptr != fin)
        return registro; // too large for a number
    // The parsed value is non-negative and at most 19 digits, and ceros is zero from ten digits
    // up, so ceros + largo never passes the 20 bytes of `escrito`.
    char cifras[20];
    const int largo = int(std::to_chars(cifras, cifras + sizeof cifras, n).ptr - cifras);
    const int ceros = std::max(0, 10 - largo);
    std::fill_n(escrito.begin(), ceros, '0');
    std::copy_n(cifras, largo, escrito.begin() + ceros);
    // The view points into `escrito`, so it stays good only until the caller reuses or drops that
    // buffer.
    return QByteArrayView(escrito.data(), ceros + largo);
}

std::array<QString, 6> CabecerasPaciente(const DatosCabecera &d)
{
    // Only the specialty and name lines can grow long, and they are cut at 54 and 50 characters;
    // the other four are joined as they come.
    return {
        cortado(QStringLiteral("Especialidad - T. paciente: ") + d.especialidad, 54),
        cortado(QStringLiteral("Nombre: ") + d.nombre + QChar(' ') + d.apellidos, 50),
        QStringLiteral("Fecha de nacimiento: ") + d.fechaNacimiento,
        QStringLiteral("Género: ") + d.genero,
        QStringLiteral("Edad: ") + d.edad,
        QStringLiteral("Fecha próxima consulta: ") + d.proximaConsulta,
    };
}

} // namespace ficha
