#pragma once
// Puts one copy of the appointment printout (ImpresionCita) on the printer, each
// piece in the look of the control that shows it in the window. The document is
// not ended here: ImprimirCopias ends each copy.
#include "agenda/ImpresionCita.h"

#include <array>

class PrinterDevice;
class QWidget;

namespace agenda {

// The controls the printout takes its look from.
struct AspectoImpresion {
    const QWidget *fecha = nullptr; // the date leaf's long date, LblFecha(0)
    std::array<const QWidget *, 5> etiquetas{}; // the captions LblDatos(0..4)
    std::array<const QWidget *, 5> valores{}; // the boxes TxtDatos(0..4)
};

void imprimirCita(PrinterDevice &impresora, const QList<PiezaImpresion> &piezas, const AspectoImpresion &aspecto);

} // namespace agenda
