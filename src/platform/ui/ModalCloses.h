#pragma once
// While a modal dialog runs (a message box, the print dialog, a window shown with
// exec()), the windows under it take no close request: the code of the window that
// opened the dialog is waiting for it to return, and a window unloaded or destroyed
// under it would have that code go on over a closed window (its database closed, its
// opener deleted). The toolkit already keeps the user's clicks and keys, the close box
// among them, from the windows a modal dialog blocks; this refuses the close requests
// that come another way too (one sent by another program, a close() from code). The
// dialog itself, and the windows it opens, close as always; once it has ended, the
// window below closes as it did.
//
// Installed once for the whole program, right after the QApplication is made
// (setUpToolkit does it).
class QApplication;

void refuseClosesUnderModalDialogs(QApplication &app);
