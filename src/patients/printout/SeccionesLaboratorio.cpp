// The haematology and chemistry sections of the patient-file printout: each on a new
// page, every filled box of its sheet printed with its caption where the two stand on
// the sheet (the places of the window's layout tables), then the long notes at the
// left edge below the lowest value printed, so they never cover a value.
//
// A value too long for the room before the paper's right edge (the chemistry sheet's
// right-hand column at x = 10440 leaves about ten characters on A4) continues on the
// next lines at its own x, in its own font (PrinterDevice::print), rather than in a
// font stepped down to fit: the rows stand 840 twips apart, so three lines fit under a
// value before the next caption, and a long value stays as legible as the others.
// The notes below count those lines in the lowest point reached.
#include "patients/printout/PasosImpresion.h"
#include "patients/printout/Secciones.h"
#include "patients/record/LayoutFichas.h"

#include <algorithm>

using namespace ficha;

namespace impresion {

namespace {

// Prints the filled pairs of one sheet at their places and remembers the lowest
// point reached, where the notes of the page may start.
class HojaSituada {
public:
    HojaSituada(PrinterDevice &impresora, const Layout &hoja) : impresora_(impresora), hoja_(hoja) { }

    void dato(const FichaImpresa &ficha, int i) { par(ficha.datos[i], "LblDatos", "TxtDatos", i); }
    void combo(const FichaImpresa &ficha, int j) { par(ficha.combos[j], "LblCmbDatos", "CmbDatos", j); }

    // The line after the empty line that followed the lowest value; the top of the
    // page when nothing was printed on it. `alMenos`: a place the notes never start above.
    void irBajoLosValores(double alMenos = 0)
    {
        impresora_.setCurrentX(0);
        impresora_.setCurrentY(std::max(fondo_, alMenos));
    }

private:
    void par(const Par &p, const char *etiqueta, const char *valor, int indice)
    {
        if (p.valor.texto.isEmpty())
            return;
        impresionSituada(impresora_, p, hoja_, etiqueta, valor, indice);
        fondo_ = std::max(fondo_, impresora_.currentY());
    }

    PrinterDevice &impresora_;
    const Layout &hoja_;
    double fondo_ = 0;
};

// "Funcional:" stands this far below the top of "Triglicéridos:", the bottom row.
constexpr int kBajoLaQuimica = 700;

} // namespace

void imprimirHematologia(PrinterDevice &impresora, const FichaImpresa &ficha)
{
    impresora.newPage();
    HojaSituada hoja(impresora, fichas::LayoutHematologia());
    for (int i = caja::HFAnalisis; i <= 66; ++i)
        hoja.dato(ficha, i);
    for (int j = 4; j <= 12; ++j)
        hoja.combo(ficha, j);
    hoja.dato(ficha, 69); // "Heces:"
    // The notes "Hematología:" and "Orina:".
    hoja.irBajoLosValores();
    impresionSiLlena(impresora, ficha.datos[67]);
    impresionSiLlena(impresora, ficha.datos[68]);
}

void imprimirQuimica(PrinterDevice &impresora, const FichaImpresa &ficha)
{
    impresora.newPage();
    HojaSituada hoja(impresora, fichas::LayoutQuimica());
    for (int i = 70; i <= 99; ++i) {
        // QPCR stands between "IgMToxo:" and "Serología:" in the right-hand column.
        if (i == 99)
            hoja.combo(ficha, 13);
        hoja.dato(ficha, i);
    }
    // "Funcional:" at the left edge below the grid.
    if (!ficha.datos[100].valor.texto.isEmpty()) {
        hoja.irBajoLosValores(fichas::LayoutQuimica().at("LblDatos", 85).top + kBajoLaQuimica);
        impresionRotulada(impresora, ficha.datos[100]);
    }
}

} // namespace impresion
