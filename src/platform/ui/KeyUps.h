#pragma once
// Key releases that end a key stroke typed in a box.
//
//   onKeyUp(TxtDatos[4], [this](const QKeyEvent &k) { TxtDatos_KeyUp(4, k.key(), k.modifiers()); });
//
// The action runs when a key comes up in the box after the box received its press.
// A window that closes on a key press (Esc, Enter on its default button) gives the
// focus back to the window under it before the key comes up: that release reaches a
// box that never saw the key go down, and is no key stroke of that box. Nor are the
// releases of a held key's repeats, nor a release after the box lost the focus in
// between (another window or a message box took it).
//
// Install it after any filter of the box that may stop a key press (filterTypedKeys):
// the filter installed last sees an event first.
#include <functional>

class QKeyEvent;
class QWidget;

void onKeyUp(QWidget *box, std::function<void(const QKeyEvent &)> action);
