#include "letterhead/CajasMembrete.h"

#include "letterhead/LineasMembrete.h"
#include "letterhead/TextosMembrete.h"
#include "platform/ui/BoxText.h"
#include "platform/ui/Dialogs.h"

#include <QPlainTextEdit>
#include <QStringList>

namespace membrete {

CajasMembrete::CajasMembrete(QPlainTextEdit *encabezado, QPlainTextEdit *pie) : encabezado_(encabezado), pie_(pie)
{
    guardarLineas(encabezado_, LineasEncabezado);
    guardarLineas(pie_, LineasPie);
}

void CajasMembrete::cargar(const QString &rutaApp, const TextosPorDefecto &porDefecto)
{
    setBoxText(encabezado_, cargarTexto(rutaApp, Texto::Encabezado, porDefecto.encabezado));
    setBoxText(pie_, cargarTexto(rutaApp, Texto::Pie, porDefecto.pie));
}

void CajasMembrete::recortar()
{
    recortarLineas(encabezado_, LineasEncabezado);
    recortarLineas(pie_, LineasPie);
}

bool CajasMembrete::guardar(const QString &rutaApp, Dialogs &dialogs)
{
    recortar();
    QStringList fallidos;
    const std::pair<Texto, const QPlainTextEdit *> textos[] = {{Texto::Encabezado, encabezado_}, {Texto::Pie, pie_}};
    for (const auto &[texto, caja] : textos) {
        // A text that its file holds already is not written again: closing a window whose
        // boxes were not changed costs no write to the disk.
        const QString contenido = boxText(caja);
        if (leerTexto(rutaApp, texto) == contenido)
            continue;
        if (!guardarTexto(rutaApp, texto, contenido))
            fallidos << QStringLiteral("«") + nombreArchivo(texto) + QStringLiteral("»");
    }
    if (fallidos.isEmpty())
        return true;
    dialogs.message(QStringLiteral("No se puede guardar"),
                    QStringLiteral("No se ha podido escribir %1 en la carpeta del programa.\r"
                                   "Se conserva el texto guardado anteriormente.")
                        .arg(fallidos.join(QStringLiteral(", "))));
    return false;
}

} // namespace membrete
