#pragma once
// An action for the clicks a user makes with the mouse on a check box or an option
// button, run after the click has changed the button (it already shows its new state).
// A click made from the keyboard (the space bar) or by the program does not run it.
//
//   onMouseClick(ChkAdulto, [this] { ChkAdulto_MouseUp(); });
#include <functional>

class QAbstractButton;

void onMouseClick(QAbstractButton *button, std::function<void()> action);
