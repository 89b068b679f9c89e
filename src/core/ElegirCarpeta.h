#pragma once
// How the program's windows ask for a folder: CarpetaElegida is first set to what must
// remain when the user cancels, then the folder picker (app.dialogs().pickFolder, the
// window frmDirTree in the program) writes the chosen folder into it on confirm.
//
//   const QString carpeta = ElegirCarpeta(app, QString()); // "" when cancelled
#include <QString>

class AppState;

// Sets CarpetaElegida to `siCancela`, shows the folder picker and gives CarpetaElegida
// afterwards: the chosen folder, or `siCancela` when the picker was cancelled.
QString ElegirCarpeta(AppState &app, const QString &siCancela);
