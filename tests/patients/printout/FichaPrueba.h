#pragma once
// A patient file to print in the printout's tests: every caption as the window shows
// it, every box empty, the default vaccination titles, no relationship chosen, no
// picture, a man. Captions print dark red, values black, as in the window.
#include "patients/printout/FichaImpresa.h"
#include "platform/doubles/RecordingPrinterDevice.h"

#include <QStringList>

namespace prueba {

inline impresion::FichaImpresa fichaVacia()
{
    using namespace impresion;
    const PrinterFont rotulo{QStringLiteral("MS Sans Serif"), 8.25, false, false, false, QColor(128, 0, 0)};
    const PrinterFont valor{QStringLiteral("MS Sans Serif"), 8.25, true, false, false, Qt::black};
    FichaImpresa f;
    for (const ficha::CampoPaciente &c : ficha::camposPaciente()) {
        if (c.control == ficha::Control::TxtDatos)
            f.datos[c.indice] = {{c.titulo(), rotulo}, {QString(), valor}};
        else if (c.control == ficha::Control::CmbDatos)
            f.combos[c.indice] = {{c.titulo(), rotulo}, {QString(), valor}};
    }
    f.combos[ficha::caja::Parentesco].valor.texto = ficha::placeholderParentesco();
    f.edad = {{QStringLiteral("Edad:"), rotulo}, {QStringLiteral("?"), valor}};
    for (int r = 0; r < ficha::kFilasVacunas; ++r)
        f.titulosVacunas[r] = {ficha::titulosPorDefecto()[r], valor};
    for (Texto &d : f.dosis)
        d = {QString(), valor};
    f.otras = {{QStringLiteral("OTRAS:"), rotulo}, {QString(), valor}};
    f.genero = QStringLiteral("Hombre");
    return f;
}

// Only the sections given.
inline impresion::OpcionesImpresion solo(std::initializer_list<impresion::Seccion> secciones)
{
    impresion::OpcionesImpresion o;
    o.secciones.fill(false);
    for (impresion::Seccion s : secciones)
        o.secciones[s] = true;
    return o;
}

// The header block is 17 lines: the date and an empty line, then five captions, each
// with its value and an empty line.
constexpr int kLineasCabecera = 17;

inline QStringList trasCabecera(const RecordingPrinterDevice &p)
{
    return p.lines().mid(kLineasCabecera);
}

} // namespace prueba
