#include "patients/record/MedidasPaciente.h"

#include "patients/record/DecimalExacto.h"

namespace ficha {

namespace {

// A measure usable in a computation: a number other than zero.
std::optional<Decimal> medida(const QString &texto)
{
    auto d = Decimal::leer(texto);
    if (!d || d->esCero())
        return std::nullopt;
    return d;
}

// Places kept before the final rounding to two: any number of places from three on
// rounds the same, since a cut quotient keeps the digit that decides the rounding.
constexpr int kDecimalesCociente = 6;

} // namespace

QString CompletarCeroInicial(const QString &medida)
{
    return medida.startsWith(QChar(',')) ? QChar('0') + medida : medida;
}

ResultadoIMC CalcularIMC(const QString &talla, const QString &peso)
{
    if (talla.isEmpty() || peso.isEmpty())
        return {talla, peso, std::nullopt};
    ResultadoIMC r{CompletarCeroInicial(talla), CompletarCeroInicial(peso), std::nullopt};
    const auto t = medida(r.talla);
    const auto p = medida(r.peso);
    std::optional<Decimal> imc;
    if (t && p)
        imc = p->dividir(*t * *t, kDecimalesCociente);
    // Measures that give no index never leave one worked out from others in the box.
    r.imc = imc ? imc->dosDecimales() : QStringLiteral("0,00");
    return r;
}

std::optional<bool> EsHombreParaPotencial(bool pacienteNuevo, const QString &textoLimite, const QString &generoGuardado)
{
    if (!pacienteNuevo)
        return generoGuardado == QLatin1String("Hombre");
    if (textoLimite.isEmpty())
        return std::nullopt;
    return textoLimite.contains(QChar('H'));
}

ResultadoPotencial CalcularPotencialGen(const QString &padre, const QString &madre, std::optional<bool> hombre)
{
    if (!hombre || padre.isEmpty() || madre.isEmpty())
        return {padre, madre, std::nullopt, std::nullopt};
    ResultadoPotencial r{CompletarCeroInicial(padre), CompletarCeroInicial(madre), std::nullopt, std::nullopt};
    const auto p = medida(r.padre);
    const auto m = medida(r.madre);
    if (p && m) {
        static const Decimal ajuste = *Decimal::leer(QStringLiteral("0,125"));
        const Decimal suma = *hombre ? *m + ajuste + *p : *p - ajuste + *m;
        r.potencial = suma.mitad().dosDecimales();
        r.limite = TextoLimite(!*hombre);
    }
    return r;
}

QString TextoLimite(bool mujer)
{
    return mujer ? QStringLiteral("Límite M: ±9 cm") : QStringLiteral("Límite H: ±10 cm");
}

QString TextoLimiteElegido(bool mujer)
{
    return mujer ? QStringLiteral("Límite M: ±") : QStringLiteral("Límite H: ±");
}

} // namespace ficha
