#pragma once
// Prepares the window toolkit once, right after the QApplication is made, in main()
// and in the test runner: "MS Sans Serif" (the font of every window design) is drawn
// with Liberation Sans, and so is every control that names no font of its own (the
// program's default font, at the toolkit's usual 9 points), so text widths are the
// same on every machine and match the captions painted on the windows' pictures;
// the toolkit's own dialogs (print, files) speak Spanish; and no window closes under a
// modal dialog that is running (ModalCloses.h).
class QApplication;

void setUpToolkit(QApplication &app);
// Only the font substitution.
void installFontSubstitutions();
