#pragma once
// The design of the main window's options panel: the place of each control in twips
// over the panel's picture (panelopciones.svg), the settings sections it uses, and the
// small helpers that make its captions and boxes.
#include "platform/ui/DesignFont.h"
#include "platform/ui/Labels.h"
#include "platform/ui/Layout.h"

#include <QLabel>
#include <QLineEdit>
#include <QString>

namespace panelopciones {

inline const QString kSeccionCopia = QStringLiteral("BackUp");
inline const QString kSeccionDoctor = QStringLiteral("Doctor");
inline const QString kSeccionPaciente = QStringLiteral("Paciente");
inline const QString kManual = QStringLiteral("Manual");
inline const QString kNinguna = QStringLiteral("Ninguna");

inline const Layout kDiseno = {
    // The user's settings, on the left card.
    {"LblTitUser", Layout::kNoIndex, 600, 570, 4500, 270},
    {"TxtUser", Layout::kNoIndex, 600, 900, 4380, 360},
    {"CmdCancelar", Layout::kNoIndex, 5070, 900, 390, 360},
    {"LblTitCitas", Layout::kNoIndex, 600, 1740, 3600, 270},
    {"TxtNCitas", Layout::kNoIndex, 4500, 1680, 660, 360},
    {"ChkMCitas", Layout::kNoIndex, 600, 2190, 4500, 300},
    {"LblTitCiudad", Layout::kNoIndex, 600, 3000, 4800, 270},
    {"TxtCiudad", Layout::kNoIndex, 600, 3330, 2400, 360},
    {"TxtEstado", Layout::kNoIndex, 3090, 3330, 2370, 360},
    // The backups, on the right card under the painted heading.
    {"OptBkUp", 0, 6300, 930, 5175, 300},
    {"OptBkUp", 1, 6300, 1260, 5175, 300},
    {"LblCarpeta", Layout::kNoIndex, 6720, 1755, 4725, 270},
    {"LblSelCarpeta", Layout::kNoIndex, 6720, 2085, 1950, 270},
    {"LblTitBkUp", 0, 6300, 2760, 1650, 270},
    {"LblDtBkUp", 0, 7980, 2760, 3450, 270},
    {"LblTitBkUp", 1, 6300, 3060, 900, 270},
    {"LblDtBkUp", 1, 7230, 3060, 4200, 510},
    {"LblTitBkUp", 3, 6300, 3660, 1650, 270},
    {"LblDtBkUp", 2, 7980, 3660, 3450, 270},
    {"LblTitBkUp", 2, 6300, 3960, 900, 270},
    {"LblDtBkUp", 3, 7230, 3960, 4200, 510},
};

// A caption of the panel, in the panel's dark blue. A caption of an array (indice
// given) takes its name from the array it is added to.
inline QLabel *titulo(QWidget *panel, const char *nombre, const QString &texto, int indice = Layout::kNoIndex)
{
    auto *etiqueta = newLabel(panel, designFont(), QColor(23, 72, 127), texto, Qt::AlignLeft | Qt::AlignTop);
    if (indice == Layout::kNoIndex)
        etiqueta->setObjectName(QString::fromLatin1(nombre));
    kDiseno.place(etiqueta, nombre, indice);
    return etiqueta;
}

inline QLineEdit *caja(QWidget *panel, const char *nombre)
{
    auto *c = new QLineEdit(panel);
    c->setObjectName(QString::fromLatin1(nombre));
    kDiseno.place(c, nombre);
    return c;
}

} // namespace panelopciones
