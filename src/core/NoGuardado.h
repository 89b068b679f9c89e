#pragma once
// What a save could not write, said in the refusal message of the window that saved,
// titled "No se puede guardar": the files that kept what they held, each named once.
// Nothing is ever said to be stored that was not.
//
//   NoGuardado fallos;
//   fallos.anotar(escribirConcepto(app.RutaApp, 0, concepto), QStringLiteral("Concepto0.nvl"));
//   fallos.anotar(app.EscribirIni(valores), NoGuardado::Ini);
//   fallos.avisar(app.dialogs());
//       // "No se ha podido escribir «Concepto0.nvl», «Nubrovel.ini».
//       //  Se conserva lo guardado anteriormente."
//
// A save on closing asks instead whether to close without saving; "No" keeps the
// window or panel open with what the user typed:
//
//   if (!fallos.cerrarSinGuardar(app.dialogs()))
//       return false;
//
// One setting written at once (a switch, a picture chosen) says it with
// escribirIniAvisando().
#include <QString>
#include <QStringList>

class AppState;
class Dialogs;

class NoGuardado {
public:
    static inline const QString Titulo = QStringLiteral("No se puede guardar");
    static inline const QString Ini = QStringLiteral("Nubrovel.ini");

    // Notes the file (its name as the user knows it) when `escrito` is false; gives
    // `escrito` back.
    bool anotar(bool escrito, const QString &archivo);
    bool vacio() const { return archivos_.isEmpty(); }
    // "No se ha podido escribir «a», «b».\rSe conserva lo guardado anteriormente."
    QString texto() const;

    // Shows the refusal message when something was not written; true when all was.
    bool avisar(Dialogs &dialogs) const;
    // When something was not written, the refusal message asks whether to close
    // without saving. True when all was written or the user answers "Sí".
    bool cerrarSinGuardar(Dialogs &dialogs) const;

private:
    QStringList archivos_;
};

// Files that are there but could not be read, each named as the user knows it: says
// so ("No se puede leer") when there is any. The window shows its default text in their
// place and never writes over them.
void avisarNoLeidos(Dialogs &dialogs, const QStringList &archivos);

// Writes one key of the settings file; when it cannot, says so and gives false.
bool escribirIniAvisando(AppState &app, const QString &seccion, const QString &clave, const QString &valor);
