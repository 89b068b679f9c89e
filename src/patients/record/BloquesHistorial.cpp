#include "patients/record/BloquesHistorial.h"

#include "patients/record/CamposPaciente.h"
#include "platform/text/Formats.h"

namespace ficha {

static_assert(kNumMedidas == caja::UltimaMedida - caja::PrimeraMedida + 1);

namespace {

const QString kFinLinea = QStringLiteral("\r\n");

// Whether `texto` occurs in `en`: an empty text occurs in every non-empty one and in
// no empty one. Line breaks count whatever their form, since a text box may hand
// back as LF the CR LF of the stored text.
bool aparece(const QString &texto, const QString &en)
{
    if (texto.isEmpty())
        return !en.isEmpty();
    auto normal = [](QString t) {
        return t.replace(kFinLinea, QStringLiteral("\n")).replace(QChar('\r'), QChar('\n'));
    };
    return normal(en).contains(normal(texto));
}

QString cierre(int guiones, const QString &anterior)
{
    return QString(guiones, QChar('-')) + kFinLinea + kFinLinea + anterior;
}

} // namespace

QString CabeceraModificado(const QDate &fecha)
{
    return QStringLiteral("Modificado el: ") + formats::fechaLarga(fecha) + kFinLinea + kFinLinea;
}

QString NuevoHistorial(const QString &anterior, const std::array<QString, 5> &consulta, const QDate &fecha)
{
    // Section labels, and whether a blank line follows the section.
    struct Seccion {
        QString etiqueta;
        bool lineaEnBlanco;
    };
    static const std::array<Seccion, 5> secciones{{
        {QStringLiteral("ENFERMEDAD ACTUAL (EA), examen general: "), true},
        {QStringLiteral("SÍNTOMAS: "), true},
        {QStringLiteral("ENFERMEDAD: "), false},
        {QStringLiteral("DIAGNÓSTICO: "), false},
        {QStringLiteral("TRATAMIENTO: "), false},
    }};

    bool hayNuevo = false;
    for (const QString &t : consulta)
        hayNuevo = hayNuevo || !aparece(t, anterior);
    if (!hayNuevo)
        return anterior;

    QString bloque = CabeceraModificado(fecha);
    for (size_t i = 0; i < consulta.size(); ++i) {
        const QString &t = consulta[i];
        if (t.isEmpty() || aparece(t, anterior))
            continue;
        bloque += secciones[i].etiqueta + kFinLinea + t + kFinLinea;
        if (secciones[i].lineaEnBlanco)
            bloque += kFinLinea;
    }
    return bloque + cierre(115, anterior);
}

QString NuevoCrecimiento(const QString &anterior, const std::array<QString, kNumMedidas> &medidas, const QDate &fecha)
{
    QString lineas;
    for (int i = 0; i < kNumMedidas; ++i) {
        if (medidas[i].isEmpty())
            continue;
        lineas += campoDeTxtDatos(caja::PrimeraMedida + i)->titulo() + QChar(' ') + medidas[i] + kFinLinea;
    }
    if (lineas.trimmed().isEmpty() || aparece(lineas, anterior))
        return anterior;
    return CabeceraModificado(fecha) + lineas + cierre(44, anterior);
}

} // namespace ficha
