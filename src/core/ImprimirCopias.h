#pragma once
// The print dialog and the copies, the same for every print command:
//
//   if (!ImprimirCopias(app, [&] { ImprimirFicha(); }))
//       return; // cancelled (nothing printed, nothing said) or the printer failed
//
// Shows the print dialog; Cancel ends the command silently. Otherwise the copies
// chosen go into app.Copias and, for app.ContadorCopias from 1 to Copias, the
// document is printed once and ended, so each copy is a document (a print job) of
// its own. A printer that cannot print shows "Imposible imprimir" and stops the
// copies. True when every copy was printed.
#include <functional>

class AppState;

bool ImprimirCopias(AppState &app, const std::function<void()> &documento);
