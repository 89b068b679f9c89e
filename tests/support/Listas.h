#pragma once
// Reading a list's lines and clicking them as a user does, on the list's surface.
//
//   QCOMPARE(lineas(w.LstTodas), QStringList({"Asma", "Gripe"}));
//   QVERIFY(clicEnLinea(w.LstEspecialidad, "Pediatría"));
//   QVERIFY(dobleClicEnLinea(w.LstTodas, "bronquitis"));   // letter case counts
//   clicEnFila(a.lista(), 1);
//   dobleClicEnBlanco(w.LstTodas);                         // below the last line
#include <QStringList>

class QListWidget;

namespace testsupport {

QStringList lineas(const QListWidget *lista);

// The first line showing exactly this text, clicked or double-clicked (see Raton.h)
// at its centre; false, and nothing clicked, when no line shows it.
[[nodiscard]] bool clicEnLinea(QListWidget *lista, const QString &texto);
[[nodiscard]] bool dobleClicEnLinea(QListWidget *lista, const QString &texto);

// The line at a row, clicked at its centre. Fails the running test when the list has
// no such row.
void clicEnFila(QListWidget *lista, int fila);

// A double click on the list's empty part, below its last line.
void dobleClicEnBlanco(QListWidget *lista);

} // namespace testsupport
