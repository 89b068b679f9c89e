#pragma once
// The print dialog and the copies, the same for every print command. A command says
// in a few words what it prints, and gives the procedure that prints one copy:
//
//   const Impreso ficha{QStringLiteral("Ficha"), pacienteImpreso(apellidos, nombre), app.clock().hoy()};
//   if (!ImprimirCopias(app, ficha, [&] { ImprimirFicha(); }).completo())
//       return; // cancelled (nothing printed, nothing said) or the printer failed
//
// Shows the print dialog; Cancel ends the command silently. Otherwise, for each of
// the copies chosen, the document is printed once and ended, so each copy is a
// document (a print job on a printer) of its own; printed to a PDF file, the copies
// are the pages of that one file, which is written whole once the last has ended. A
// printer that cannot print, or a PDF file that cannot be written whole (a full disk,
// a folder that cannot be written or has gone), shows "Imposible imprimir" and stops
// the copies; the file that was there stays as it was. What was printed comes back.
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

// What a print command printed.
struct CopiasImpresas {
    int pedidas = 0; // the copies chosen in the print dialog; 0 when it was cancelled
    // The copies that exist whole: ended on the printer, or in a PDF file written whole
    // (a file that could not be written holds none).
    int terminadas = 0;

    bool completo() const { return pedidas > 0 && terminadas == pedidas; } // every copy chosen exists
    bool hayCopia() const { return terminadas > 0; }
};

CopiasImpresas ImprimirCopias(AppState &app, const Impreso &impreso, const std::function<void()> &documento);
