#pragma once
// One copy of a prescription on the printer, every page landscape: the page background,
// the letterhead (with its frame picture), the date and patient lines, up to 24 body
// lines and the footer, the letterhead, date, patient and footer on every page. The
// document is not ended here: each copy is ended by the print command (ImprimirCopias).
#include <QDate>
#include <QFont>
#include <QImage>
#include <QString>

class PrinterDevice;
class QPlainTextEdit;
class QWidget;

namespace recetas {

inline constexpr double kInicioFechaPaciente = 2300; // the "Fecha: " line

// What a copy prints, taken from the window as it stands.
struct Receta {
    const QPlainTextEdit *encabezado = nullptr; // TxtDatos(0)
    const QPlainTextEdit *cuerpo = nullptr; // TxtDatos(1)
    const QPlainTextEdit *pie = nullptr; // TxtDatos(2)
    const QWidget *etiquetaPaciente = nullptr; // LblPaciente: the look of the date and patient lines
    QFont fuenteVentana; // the window's own font, which centring measures in
    double arribaPie = 0; // the footer box's top in the window, in twips
    QString paciente; // the name printed
    QDate fecha; // the date printed: the day of printing
    QImage marco; // the frame picture printed, null for none
    QImage fondo; // the page background printed, null for none
};

// From y 2300 in the patient label's look: seven blanks, "Fecha: " and the long date,
// an empty line, seven blanks, "Paciente: " and the name, an empty line; then the body's
// font, at x 0 of the next line.
void imprimirFechaPaciente(PrinterDevice &impresora, const Receta &receta);

void imprimirReceta(PrinterDevice &impresora, const Receta &receta);

} // namespace recetas
