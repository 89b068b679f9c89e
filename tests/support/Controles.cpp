/*
 * Builds a control array member's object name, like "TxtDatos(3)".
 */
#include "support/Controles.h"

namespace testsupport {

QString nombreEnArray(const QString &array, int indice)
{
    return QStringLiteral("%1(%2)").arg(array).arg(indice);
}

} // namespace testsupport
