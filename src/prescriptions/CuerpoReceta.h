#pragma once
// The prescription body as text (lines separated by CR LF): the medicines, each with
// its posology between « and » and closed by a rule of 30 hyphens, as the patient
// window writes the treatment.
#include <QString>

namespace recetas {

// The rule that closes each medicine: exactly 30 hyphens.
inline const QString kRegla = QStringLiteral("------------------------------");
inline constexpr QChar kAbrePosologia{0x00AB}; // «
inline constexpr QChar kCierraPosologia{0x00BB}; // »

// The body taken from a patient's treatment: the treatment less today's long date
// where the treatment starts with it, so a visit of today begins with the line break
// that followed its date line; a treatment of another day keeps its date line.
QString cuerpoDesdeTratamiento(const QString &tratamiento, const QString &fechaLargaHoy);

// What the medicine search appends for one medicine: CR LF, the name, CR LF, « the
// posology », CR LF and the rule, with no line break after the rule.
QString entradaMedicamento(const QString &nombre, const QString &posologia);

// What the "« »" button appends: the posology placeholder and CR LF.
QString marcadorPosologia();

// The body without its posology spans (each « through the next » after it); the line
// breaks around them stay. A « with no » after it, and everything after it, stays as
// it is; a » with no « before it stays too.
QString sinPosologia(const QString &cuerpo);

} // namespace recetas
