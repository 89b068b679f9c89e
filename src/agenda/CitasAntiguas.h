#pragma once
// The purge of old appointments: which appointments count as old. Their entries in
// the purge list are the lines schema::LineaCita(), "dd/mm/yyyy - patient".
#include <QByteArrayView>
#include <QDate>

namespace agenda {

inline constexpr int DiasAntiguedad = 31;

// An appointment is old when its day ("dd/mm/yyyy") lies more than 31 days before
// `hoy`: one of 31 days ago is not old, one of 32 days ago is. A day that cannot be
// read as a date is never old. The day is given as it is stored, in UTF-8.
bool esCitaAntigua(QByteArrayView fcita, const QDate &hoy);

} // namespace agenda
