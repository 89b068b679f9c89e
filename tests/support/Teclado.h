#pragma once
// Typing as a user types: key by key, each key pressed and released.
//
//   teclear(w.TxtDatos[0], "Pérez O'Neill");            // at the cursor
//   teclear(w.TxtDatos[4], "Traer\nanálisis", Foco::Dar); // the box takes the focus first
//   reescribir(w.TxtDatos[1], "Núñez");                  // its old text typed over
//   salirConTab(w.TxtDatos[1]);
//
// An ASCII character is its own key (so key filters see the key they expect), any
// other character (accented letters, ñ, «) a key event that types it, and '\n' the
// Return key: the test library's keyClicks() takes ASCII only.
#include <QString>

class QWidget;

namespace testsupport {

enum class Foco {
    Dejar, // the keys go to the box wherever the focus is
    Dar, // the box takes the focus first, as a click into it would give it
};

void teclear(QWidget *caja, const QString &texto, Foco foco = Foco::Dejar);

// The box's whole text selected and erased with Backspace, then the new text typed.
void reescribir(QWidget *caja, const QString &texto, Foco foco = Foco::Dejar);

// Leaves a box as Tab does: the box has the focus, then Tab moves it on.
void salirConTab(QWidget *caja);

} // namespace testsupport
