#pragma once
// The print dialog and the copies, the same for every print command. A command says
// in a few words what it prints, and gives the procedure that prints one copy:
//
//   const Impreso ficha{QStringLiteral("Ficha"), pacienteImpreso(apellidos, nombre), app.clock().hoy()};
//   if (!ImprimirCopias(app, ficha, [&] { ImprimirFicha(); }))
//       return; // cancelled (nothing printed, nothing said) or the printer failed
//
// Shows the print dialog; Cancel ends the command silently. Otherwise the copies
// chosen go into app.Copias and, for app.ContadorCopias from 1 to Copias, the
// document is printed once and ended, so each copy is a document (a print job on a
// printer) of its own; printed to a PDF file, the copies are the pages of that one
// file. A printer that cannot print shows "Imposible imprimir" and stops the copies.
// True when every copy was printed.
//
// When the user prints to a PDF file, the dialog proposes a file in the data folder's
// "Informes" named after what is printed (nombrePdf), "... (2).pdf" when that name is
// taken, so no printout replaces another.
#include <QDate>
#include <QString>
#include <functional>

class AppState;

// What a print command prints.
struct Impreso {
    QString documento; // what it is: "Ficha", "Cita", "Receta", "Informe", "Factura"
    QString sujeto; // whom it is about, the patient's name as the window shows it; "" for none
    QDate fecha; // the day it is about: an appointment's day, else the day of printing
};

// A patient as the subject: "García López, Ana", either part alone when the other is
// empty.
QString pacienteImpreso(const QString &apellidos, const QString &nombre);

// "Ficha - García López, Ana - 20-03-2012.pdf": the document, the subject and the day
// (each left out when empty), every character that a file name must not hold replaced.
QString nombrePdf(const Impreso &impreso);

bool ImprimirCopias(AppState &app, const Impreso &impreso, const std::function<void()> &documento);
