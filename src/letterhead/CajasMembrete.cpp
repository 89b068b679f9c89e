/*
 * Loads, trims and saves the letterhead and footer texts of two plain-text boxes. cargar fills
 * each box from its file, or from the default, and remembers which files could not be read.
 * guardarAlCerrar trims the boxes and writes back only the texts that changed, leaving unreadable
 * files alone.
 */
#include "letterhead/CajasMembrete.h"

#include "core/NoGuardado.h"
#include "letterhead/LineasMembrete.h"
#include "letterhead/TextosMembrete.h"
#include "platform/ui/BoxText.h"
#include "platform/ui/Dialogs.h"

#include <QPlainTextEdit>
#include <QStringList>

#include <tuple>

namespace membrete {

CajasMembrete::CajasMembrete(QPlainTextEdit *encabezado, QPlainTextEdit *pie) : encabezado_(encabezado), pie_(pie)
{
    guardarLineas(encabezado_, LineasEncabezado);
    guardarLineas(pie_, LineasPie);
}

void CajasMembrete::cargar(const QString &rutaApp, const TextosPorDefecto &porDefecto, Dialogs &dialogs)
{
    QStringList ilegibles;
    // A failed read shows the default in the box and sets the flag, so on closing that default is
    // never written over the unreadable file.
    const auto cargarUno = [&](Texto texto, QPlainTextEdit *caja, const QString &defecto, bool &ilegible) {
        const std::optional<QString> leido = cargarTexto(rutaApp, texto, defecto);
        ilegible = !leido;
        setBoxText(caja, leido.value_or(defecto));
        if (ilegible)
            ilegibles << nombreArchivo(texto);
    };
    cargarUno(Texto::Encabezado, encabezado_, porDefecto.encabezado, encabezadoIlegible_);
    cargarUno(Texto::Pie, pie_, porDefecto.pie, pieIlegible_);
    // The names of all unreadable files go to a single avisarNoLeidos call.
    avisarNoLeidos(dialogs, ilegibles);
}

void CajasMembrete::recortar()
{
    recortarLineas(encabezado_, LineasEncabezado);
    recortarLineas(pie_, LineasPie);
}

bool CajasMembrete::guardarAlCerrar(const QString &rutaApp, Dialogs &dialogs)
{
    // Trimming comes first, so the comparison and the write both use the trimmed text.
    recortar();
    NoGuardado fallos;
    const std::tuple<Texto, const QPlainTextEdit *, bool> textos[] = {
        {Texto::Encabezado, encabezado_, encabezadoIlegible_}, {Texto::Pie, pie_, pieIlegible_}};
    for (const auto &[texto, caja, ilegible] : textos) {
        // A file that could not be read is left alone. A text that its file holds already
        // is not written again: closing a window whose boxes were not changed costs no
        // write to the disk.
        const QString contenido = boxText(caja);
        if (ilegible || leerTexto(rutaApp, texto) == contenido)
            continue;
        // A failed write is noted with its file name, and the other file is still tried.
        fallos.anotar(guardarTexto(rutaApp, texto, contenido), nombreArchivo(texto));
    }
    return fallos.cerrarSinGuardar(dialogs);
}

} // namespace membrete
