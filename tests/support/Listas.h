#pragma once
// Reading a list's lines and clicking them as a user does, on the list's surface. Works
// on every list box of the program (IdList, SortedList, QListWidget): any item view.
//
//   QCOMPARE(lineas(w.LstTodas), QStringList({"Asma", "Gripe"}));
//   QCOMPARE(lineasElegidas(w.PicSelec->LstSelec), QStringList({"Gripe"}));
//   QVERIFY(clicEnLinea(w.LstEspecialidad, "Pediatría"));
//   QVERIFY(dobleClicEnLinea(w.LstTodas, "bronquitis"));   // letter case counts
//   clicEnFila(a.lista(), 1);
//   dobleClicEnBlanco(w.LstTodas);                         // below the last line
#include <QStringList>

class QAbstractItemView;

namespace testsupport {

QStringList lineas(const QAbstractItemView *lista);
// The selected lines, from the first line to the last.
QStringList lineasElegidas(const QAbstractItemView *lista);

// The first line showing exactly this text, scrolled into view and clicked or
// double-clicked (see Raton.h) at its centre; false, and nothing clicked, when no
// line shows it.
[[nodiscard]] bool clicEnLinea(QAbstractItemView *lista, const QString &texto);
[[nodiscard]] bool dobleClicEnLinea(QAbstractItemView *lista, const QString &texto);

// The line at a row, scrolled into view and clicked at its centre. Fails the running
// test when the list has no such row.
void clicEnFila(QAbstractItemView *lista, int fila);

// A double click on the list's empty part, below its last line.
void dobleClicEnBlanco(QAbstractItemView *lista);

} // namespace testsupport
