#pragma once
// The pictures that the invoice window makes from its background (DisenoFacturas.h,
// FondoVentana): the panels' sheet, the command strip faded above a blank sheet, and the
// cover of the command strip (ImgFMenu, 7500 x 1215 twips) with the icons of the
// commands it blocks (1, 3 and 4) faded. A background of another size is used as it is.
#include <QImage>

namespace facturas {

QImage hojaAtenuada(const QImage &fondo);
QImage menuAtenuado(const QImage &fondo);

} // namespace facturas
