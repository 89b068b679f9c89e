#pragma once
// The dated entries that the disease and medicine pickers write into the history
// boxes (diseases, diagnoses, treatment). A box holds the entries of one day: a line
// with the day's long date, then each entry closed by a rule of 30 hyphens; a
// medicine carries its posology on its own line between « and », which is how the
// prescription window finds it. Every line ends with CR LF.
//
// The same appends serve the picker's accept and the entry handed back by a
// catalogue window. `dia` is the day the entries belong to: the window passes the
// system date at the moment of the append (not the start-up date), so a visit after
// midnight starts a new day in the box.
#include <QDate>
#include <QString>

namespace historia {

// The rule that closes every entry: exactly 30 hyphens.
QString regla();

// The day's date line as it stands in a box (without its line break).
QString lineaFecha(const QDate &dia);

// Appends one disease name (to the diseases box) or one diagnosis text (to the
// diagnoses box) and gives the box's new text.
// When the box does not contain the day's date line anywhere, the box's whole
// earlier text is replaced by the date line and the entry. Otherwise the entry is
// appended right after the box's last character, unless its text already occurs in
// the box (an exact, case-sensitive substring search).
QString anadirEntrada(const QString &caja, const QString &texto, const QDate &dia);

// Appends a medicine and its posology to the treatment box: the name line, then
// "«" + posology + "»" and the rule. On a day already started, the name line is
// left out when the name already occurs in the box, and then the posology line and
// the rule are left out when the posology text occurs in the box as it now stands.
QString anadirMedicina(const QString &caja, const QString &medicina, const QString &posologia, const QDate &dia);

} // namespace historia
