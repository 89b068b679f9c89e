/*
 * Maps each text to its file in the program folder and hands reading and writing to textfile.
 */
#include "letterhead/TextosMembrete.h"

#include "platform/text/TextFile.h"

namespace membrete {

QString nombreArchivo(Texto texto)
{
    return texto == Texto::Encabezado ? QStringLiteral("Encabezado.nvl") : QStringLiteral("Pie.nvl");
}

QString rutaArchivo(const QString &rutaApp, Texto texto)
{
    // Plain concatenation: rutaApp "/prog/" gives "/prog/Pie.nvl". Without a final "/", the name
    // is glued onto the folder name.
    return rutaApp + nombreArchivo(texto);
}

std::optional<QString> cargarTexto(const QString &rutaApp, Texto texto, const QString &porDefecto)
{
    return textfile::leerSiHay(rutaArchivo(rutaApp, texto), porDefecto);
}

std::optional<QString> leerTexto(const QString &rutaApp, Texto texto)
{
    return textfile::leer(rutaArchivo(rutaApp, texto));
}

bool guardarTexto(const QString &rutaApp, Texto texto, const QString &contenido)
{
    return textfile::escribir(rutaArchivo(rutaApp, texto), contenido);
}

} // namespace membrete
