#include "platform/files/NombreArchivo.h"

QString nombreArchivoSeguro(const QString &nombre)
{
    QString seguro = nombre;
    bool inicio = true; // still among the dots the name starts with
    for (QChar &c : seguro) {
        inicio = inicio && c == QChar('.');
        if (inicio || c == QChar('/') || c == QChar('\\') || c.category() == QChar::Other_Control)
            c = QChar('_');
    }
    return seguro;
}
