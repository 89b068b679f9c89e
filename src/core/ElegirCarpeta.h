#pragma once
// How the program's windows ask for a folder: the folder picker (app.dialogs().pickFolder,
// the window frmDirTree in the program) gives the folder chosen there, and a cancel
// gives what the caller says must remain.
//
//   const QString carpeta = ElegirCarpeta(app, QString()); // "" when cancelled
#include <QString>

class AppState;

// Shows the folder picker: the chosen folder, or `siCancela` when the picker was
// cancelled.
QString ElegirCarpeta(AppState &app, const QString &siCancela);
