/*
 * Copies the patient window's captions and boxes into a FichaImpresa, keeping each control's text
 * and font so the printout can reproduce them. texto reads one control, and par pairs a caption
 * with the box of the same index. LeerFicha walks the record boxes, the combos, the age, the
 * vaccination rows and dose boxes, and the "other" box, then takes the photo and the gender.
 */
#include "patients/window/LeerFicha.h"

#include "patients/window/ControlesFicha.h"
#include "patients/window/PanelVacunas.h"
#include "platform/ui/BoxText.h"

#include <QComboBox>
#include <QLabel>

namespace impresion {

namespace {

Texto texto(const QWidget *control)
{
    // A missing control gives an empty Texto instead of being dereferenced.
    if (!control)
        return {};
    return {boxText(control), PrinterDevice::fontOf(*control)};
}

template <typename Etiquetas, typename Valores>
Par par(const Etiquetas &etiquetas, const Valores &valores, int i)
{
    return {texto(etiquetas[i]), texto(valores[i])};
}

} // namespace

FichaImpresa LeerFicha(const ControlesFicha &c, const PanelVacunas &vacunas, const QString &genero)
{
    FichaImpresa f;
    for (int i = 0; i < ficha::kNumTxtDatos; ++i)
        f.datos[i] = par(c.LblDatos, c.TxtDatos, i);
    for (int j = 0; j < ficha::kNumCmbDatos; ++j)
        f.combos[j] = par(c.LblCmbDatos, c.CmbDatos, j);
    f.edad = {texto(c.LblTitEdad), texto(c.LblEdad)};
    // Only the first label of each row is read as its title; with four doses per row, row 2 takes
    // label 8.
    for (int fila = 0; fila < ficha::kFilasVacunas; ++fila)
        f.titulosVacunas[fila] = texto(vacunas.LblVacunas[ficha::kDosisPorFila * fila]);
    for (int b = 0; b < ficha::kCajasDosis; ++b)
        f.dosis[b] = texto(vacunas.TxtVacunas[b]);
    f.otras = par(vacunas.LblVacunas, vacunas.TxtVacunas, ficha::kCajaOtras);
    // With no photo control the printout gets a null QImage.
    f.foto = c.ImgFoto ? c.ImgFoto->picture().toImage() : QImage();
    f.genero = genero;
    return f;
}

} // namespace impresion
