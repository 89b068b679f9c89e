#pragma once
// The buttons of the invoice window's panels: picture buttons placed from the window's
// layout table, and the picture-style option buttons "1" to "5" of the predefined
// concepts.
#include <QPixmap>
#include <QString>

class QPushButton;
class QToolButton;
class QWidget;

namespace facturas {

// A flat button showing a picture, with its tooltip, named and placed by `nombre`.
QPushButton *botonImagen(QWidget *parent, const char *nombre, const QPixmap &imagen, const QString &ayuda);

// The option button of concept `numero` (1 to 5), captioned with its number on the
// edit colour; it stays pressed while chosen.
QToolButton *botonConcepto(QWidget *parent, int numero);

} // namespace facturas
