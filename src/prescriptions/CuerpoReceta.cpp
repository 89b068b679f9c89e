/*
 * Builds the prescription body text: it strips today's date from a treatment, formats a medicine
 * entry and the posology placeholder, and removes the « » spans.
 */
#include "prescriptions/CuerpoReceta.h"

namespace recetas {

namespace {
const QString kSalto = QStringLiteral("\r\n");
} // namespace

QString cuerpoDesdeTratamiento(const QString &tratamiento, const QString &fechaLargaHoy)
{
    // With an empty date any treatment would match, so an empty date leaves the treatment whole.
    if (!fechaLargaHoy.isEmpty() && tratamiento.startsWith(fechaLargaHoy))
        return tratamiento.mid(fechaLargaHoy.size());
    return tratamiento;
}

QString entradaMedicamento(const QString &nombre, const QString &posologia)
{
    return kSalto + nombre + kSalto + kAbrePosologia + posologia + kCierraPosologia + kSalto + kRegla;
}

QString marcadorPosologia()
{
    return QStringLiteral("«escriba aquí la posología y no borre los angulitos de inicio y fin»") + kSalto;
}

QString sinPosologia(const QString &cuerpo)
{
    QString texto = cuerpo;
    // After a removal the search starts again at the same place, where the following text now
    // begins: "a«x»b«y»" gives "ab".
    for (qsizetype desde = texto.indexOf(kAbrePosologia); desde >= 0; desde = texto.indexOf(kAbrePosologia, desde)) {
        const qsizetype hasta = texto.indexOf(kCierraPosologia, desde + 1);
        if (hasta < 0)
            break;
        // Removes from « through » inclusive, so hasta - desde + 1 characters.
        texto.remove(desde, hasta - desde + 1);
    }
    return texto;
}

} // namespace recetas
