#pragma once
// Prepares the window toolkit once, right after the QApplication is made, in main()
// and in the test runner: "MS Sans Serif" (the font of every window design) is drawn
// with Liberation Sans, so text widths are the same on every machine, and the
// toolkit's own dialogs (print, files) speak Spanish.
class QApplication;

void setUpToolkit(QApplication &app);
// Only the font substitution.
void installFontSubstitutions();
