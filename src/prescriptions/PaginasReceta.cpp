/*
 * Walks the lines once, counting each into the current page and closing that page at each allowed
 * break.
 */
#include "prescriptions/PaginasReceta.h"

#include "prescriptions/CuerpoReceta.h"

namespace recetas {

QList<int> paginarCuerpo(const QStringList &lineas)
{
    QList<int> paginas;
    int enPagina = 0;
    const int total = int(lineas.size());
    for (int linea = 0; linea < total; ++linea) {
        ++enPagina;
        if (linea == 0 || linea % kLineasPorPagina != 0)
            continue;
        const int quedan = total - linea - 1;
        const bool reglaFinal = quedan == 1 && lineas.at(linea + 1) == kRegla;
        if (quedan > 0 && !reglaFinal) {
            paginas << enPagina;
            enPagina = 0;
        }
    }
    paginas << enPagina;
    return paginas;
}

} // namespace recetas
