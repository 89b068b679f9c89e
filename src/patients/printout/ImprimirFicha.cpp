/*
 * Drives the patient-file printout. It sets portrait, prints the identity header, then prints
 * either the history alone or each ticked section through a table of section printers indexed like
 * OpcionesImpresion::secciones.
 */
#include "patients/printout/ImprimirFicha.h"

#include "patients/printout/PasosImpresion.h"
#include "patients/printout/Secciones.h"
#include "platform/text/Formats.h"

#include <algorithm>

using namespace ficha;

namespace impresion {

bool OpcionesImpresion::algunaMarcada() const
{
    // The summary tick alone counts, even with no section ticked. The default ticks (personal
    // only) give true.
    return soloResumen || std::any_of(secciones.begin(), secciones.end(), [](bool marcada) { return marcada; });
}

void imprimirCabecera(PrinterDevice &impresora, const FichaImpresa &ficha, const QDate &hoy)
{
    const auto &d = ficha.datos;
    // The date line takes the record number's look.
    copiarFuente(impresora, d[caja::Registro].valor);
    impresora.print(QStringLiteral("Fecha (date): ") + formats::fechaLarga(hoy) + QStringLiteral("\r\n"));

    impresionRotulada(impresora, ficha.combos[caja::Especialidad]);
    impresionRotulada(impresora, d[caja::Registro]);

    // "Apellidos, Nombre del paciente:" over "surnames, first name".
    QString apellidos = d[caja::Apellidos].etiqueta.texto;
    // Drops the caption's last character, the colon: "Apellidos:" becomes "Apellidos", then ", "
    // and the first-name caption are added to make the combined caption.
    apellidos.chop(1);
    impresionRotulada(impresora, d[caja::Apellidos].etiqueta,
                      apellidos + QStringLiteral(", ") + d[caja::Nombre].etiqueta.texto, d[caja::Apellidos].valor,
                      d[caja::Apellidos].valor.texto + QStringLiteral(", ") + d[caja::Nombre].valor.texto);

    impresionRotulada(impresora, ficha.edad);
    // Any stored Genero other than exactly "Hombre", empty included, prints as female. Both lines
    // use the age looks.
    impresionRotulada(impresora, ficha.edad.etiqueta, QStringLiteral("Género (sex):"), ficha.edad.valor,
                      ficha.genero == QLatin1String("Hombre") ? QStringLiteral("Hombre (Male)")
                                                              : QStringLiteral("Mujer (Female)"));
}

void ImprimirFicha(PrinterDevice &impresora, const FichaImpresa &ficha, const OpcionesImpresion &opciones,
                   const QDate &hoy)
{
    impresora.setOrientation(PrinterDevice::Portrait);
    imprimirCabecera(impresora, ficha, hoy);

    if (opciones.soloResumen) {
        impresionRotulada(impresora, ficha.datos[caja::Historial]);
        return;
    }
    using ImprimirSeccion = void (*)(PrinterDevice &, const FichaImpresa &);
    // The order must match the Seccion enum, because entry s prints section s. Sections therefore
    // always come out in this order.
    static constexpr ImprimirSeccion kSecciones[] = {imprimirPersonal, imprimirCrecimiento, imprimirFamilia,
                                                     imprimirHistoria, imprimirHematologia, imprimirQuimica};
    for (int s = 0; s < int(opciones.secciones.size()); ++s) {
        if (opciones.secciones[s])
            kSecciones[s](impresora, ficha);
    }
}

} // namespace impresion
