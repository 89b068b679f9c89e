// The personal and growth sections of the patient-file printout: the photograph at
// the top right of the first page, then every filled field of the personal sheet and
// of the growth sheet, caption over value, in the order of their boxes.
#include "patients/printout/PasosImpresion.h"
#include "patients/printout/Secciones.h"
#include "patients/record/LayoutFichas.h"

using namespace ficha;

namespace impresion {

namespace {

// Margin between the photograph and the right edge of the printable area, twips.
constexpr double kMargenFoto = 500;

// The photograph scaled into the photo frame's size, keeping its proportions and
// centred in it, the frame at the top right of the page beside the header block.
// Drawing it does not move the print position.
void imprimirFoto(PrinterDevice &impresora, const QImage &foto)
{
    const Place &marco = fichas::LayoutPaciente().at("ImgFoto");
    impresora.paintPictureInside(foto, impresora.printableWidth() - marco.width - kMargenFoto, marco.top, marco.width,
                                 marco.height);
}

} // namespace

void imprimirPersonal(PrinterDevice &impresora, const FichaImpresa &ficha)
{
    imprimirFoto(impresora, ficha.foto);
    for (int i = caja::Doctor; i <= caja::Historial; ++i) {
        // The first name, the surnames and the record number are in the header block.
        if (i == caja::Nombre || i == caja::Apellidos || i == caja::Registro)
            continue;
        // The contact's relationship, when one is chosen, before the identity document.
        if (i == 9 && ficha.combos[caja::Parentesco].valor.texto != placeholderParentesco())
            impresionRotulada(impresora, ficha.combos[caja::Parentesco]);
        impresionSiLlena(impresora, ficha.datos[i]);
    }
}

void imprimirCrecimiento(PrinterDevice &impresora, const FichaImpresa &ficha)
{
    for (int i = caja::PrimeraMedida; i <= 32; ++i) {
        // Weight for age, stored last among the boxes, prints after weight for height.
        if (i == 28)
            impresionSiLlena(impresora, ficha.datos[115]);
        impresionSiLlena(impresora, ficha.datos[i]);
    }
    impresionSiLlena(impresora, ficha.datos[caja::CrecimientoAcumulativo]);
}

} // namespace impresion
