// The family and history sections of the patient-file printout: every filled field
// of the family sheet, then every filled field of the clinical history, the whole
// vaccination list (every row and every dose, "?" for a dose without a date), the
// other vaccinations and every filled behaviour field. Lines follow one another from
// where the sections before left the printer.
#include "patients/printout/PasosImpresion.h"
#include "patients/printout/Secciones.h"

using namespace ficha;

namespace impresion {

namespace {

const char *const kDosis[kDosisPorFila] = {
    "Fecha 1a. dosis: ", "Fecha 2a. dosis: ", "Fecha 3a. dosis: ", "Fecha dosis de refuerzo: "};

void imprimirVacunas(PrinterDevice &impresora, const FichaImpresa &ficha)
{
    copiarFuente(impresora, ficha.datos[caja::Doctor].etiqueta);
    impresora.print(QStringLiteral("DATOS SOBRE LAS VACUNAS\r\n\r\n"));
    for (int fila = 0; fila < kFilasVacunas; ++fila) {
        copiarFuente(impresora, ficha.titulosVacunas[fila]);
        impresora.print(ficha.titulosVacunas[fila].texto);
        for (int k = 0; k < kDosisPorFila; ++k) {
            const Texto &dosis = ficha.dosis[kDosisPorFila * fila + k];
            copiarFuente(impresora, dosis);
            impresora.print(QString::fromUtf8(kDosis[k]) + (dosis.texto.isEmpty() ? QStringLiteral("?") : dosis.texto)
                            + QStringLiteral("\r\n"));
        }
    }
    impresionSiLlena(impresora, ficha.otras);
}

} // namespace

void imprimirFamilia(PrinterDevice &impresora, const FichaImpresa &ficha)
{
    for (int i = 33; i <= 44; ++i) {
        // Studies and family climate, each on its own, before the anthropometric diagnosis.
        if (i == 37) {
            impresionSiLlena(impresora, ficha.combos[2]);
            impresionSiLlena(impresora, ficha.combos[3]);
        }
        impresionSiLlena(impresora, ficha.datos[i]);
    }
}

void imprimirHistoria(PrinterDevice &impresora, const FichaImpresa &ficha)
{
    for (int i = caja::ExamenGral; i <= caja::FCitaControl; ++i)
        impresionSiLlena(impresora, ficha.datos[i]);
    imprimirVacunas(impresora, ficha);
    for (int i = 101; i <= 113; ++i)
        impresionSiLlena(impresora, ficha.datos[i]);
}

} // namespace impresion
