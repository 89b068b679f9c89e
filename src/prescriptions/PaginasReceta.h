#pragma once
// How the body's display lines fall on the printed pages: the first page carries lines
// 0 to 23, every further page 23 lines. A break comes after each line whose index is a
// positive multiple of 23, except when no line follows (no page without body lines) or
// when only one line follows and it is the closing rule of 30 hyphens, which then goes
// on the page before.
#include <QList>
#include <QStringList>

namespace recetas {

inline constexpr int kLineasPorPagina = 23;

// The number of body lines on each page, in order; a body of no line is one page.
QList<int> paginarCuerpo(const QStringList &lineas);

} // namespace recetas
