#pragma once
// Letterhead and footer boxes as the prescription window makes them: the letterhead
// 6375 x 1245 twips in MS Sans Serif 8.25 bold navy, the footer 7335 x 885 in 8.25
// regular, both with their vertical scroll bar and centred.
#include "platform/ui/DesignFont.h"
#include "platform/ui/EditColors.h"
#include "platform/ui/Twips.h"

#include <QPlainTextEdit>
#include <QTextDocument>

namespace cajasprueba {

inline QPlainTextEdit *caja(QWidget *ventana, bool encabezado)
{
    auto *c = new QPlainTextEdit(ventana);
    c->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    c->setFont(designFont(encabezado));
    setForeColor(c, encabezado ? QColor(0, 0, 128) : QColor(Qt::black));
    QTextOption centrado = c->document()->defaultTextOption();
    centrado.setAlignment(Qt::AlignHCenter);
    c->document()->setDefaultTextOption(centrado);
    if (encabezado)
        twips::place(c, 1080, 480, 6375, 1245);
    else
        twips::place(c, 120, 9240, 7335, 885);
    return c;
}

} // namespace cajasprueba
