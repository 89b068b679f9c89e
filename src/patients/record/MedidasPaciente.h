#pragma once
// The two values the record computes from typed measures: the body-mass index
// (growth sheet, from height and weight) and the genetic target height (family
// sheet, from the parents' heights). Both are exact decimal sums and quotients of
// the typed digits, rounded once to "#0.00". Nothing here can fail.
#include <QString>
#include <optional>

namespace ficha {

// A measure typed starting with "," gets a "0" in front: ",5" gives "0,5".
QString CompletarCeroInicial(const QString &medida);

struct ResultadoIMC {
    QString talla; // box 19 as it must read now (a leading "," completed)
    QString peso; // box 20, the same
    std::optional<QString> imc; // box 25, "#0.00"; nothing: leave box 25 as it is
};
// Only when both boxes hold text: completes a leading "," in each and computes
// weight ÷ height², rounded half away from zero: 1,84 m and 74,3 kg give "21,95". A
// height or weight that is zero or cannot be read as a number gives "0,00", so the
// box never keeps an index of other measures. With a box empty, box 25 is left alone.
ResultadoIMC CalcularIMC(const QString &talla, const QString &peso);

// The sex that the target height uses, or nothing when it must not be computed.
// A new patient: a man when the caption of the limit label holds "H" (the gender
// pictures write "Límite H: ±" or "Límite M: ±"), nothing while it is empty (no
// gender picked yet). A stored patient: a man when the stored Genero is "Hombre";
// a gender picked during the edit counts only once saved.
std::optional<bool> EsHombreParaPotencial(bool pacienteNuevo, const QString &textoLimite,
                                          const QString &generoGuardado);

struct ResultadoPotencial {
    QString padre; // box 38 as it must read now
    QString madre; // box 39
    std::optional<QString> potencial; // box 41, "#0.00"; nothing: leave it as it is
    std::optional<QString> limite; // the limit label's new caption, with a value
};
// Only with a sex and both boxes filled. Man: (mother + 0,125 + father) ÷ 2;
// woman: (father − 0,125 + mother) ÷ 2, in metres: 1,80 and 1,65 give 1,79 and 1,66.
ResultadoPotencial CalcularPotencialGen(const QString &padre, const QString &madre, std::optional<bool> hombre);

// The limit label shown with a target height: "Límite M: ±9 cm" or "Límite H: ±10 cm".
QString TextoLimite(bool mujer);
// The limit label's caption when a gender picture is picked in edit mode.
QString TextoLimiteElegido(bool mujer); // "Límite M: ±" or "Límite H: ±"

} // namespace ficha
