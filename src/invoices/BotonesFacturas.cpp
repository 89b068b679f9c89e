/*
 * Builds the buttons of the invoice window's panels. botonImagen makes a flat, named picture
 * button, lets the disenoFacturas table place it by that name and then fits the icon to the placed
 * size. botonConcepto makes a numbered, checkable concept button whose look comes from a style
 * sheet.
 */
#include "invoices/BotonesFacturas.h"

#include "invoices/DisenoFacturas.h"
#include "platform/ui/DesignFont.h"

#include <QPushButton>
#include <QToolButton>

namespace facturas {

QPushButton *botonImagen(QWidget *parent, const char *nombre, const QPixmap &imagen, const QString &ayuda)
{
    auto *boton = new QPushButton(parent);
    boton->setObjectName(QLatin1String(nombre));
    boton->setIcon(imagen);
    boton->setToolTip(ayuda);
    boton->setAutoDefault(false);
    boton->setFlat(true);
    boton->setCursor(Qt::PointingHandCursor);
    // The icon size below is read from the button after placing, so it must follow this call; the
    // icon is 8 pixels smaller than the button each way.
    disenoFacturas().place(boton, nombre);
    boton->setIconSize(boton->size() - QSize(8, 8));
    return boton;
}

QToolButton *botonConcepto(QWidget *parent, int numero)
{
    auto *boton = new QToolButton(parent);
    boton->setText(QString::number(numero));
    boton->setCheckable(true);
    // Auto-exclusive buttons with the same parent uncheck one another, so at most one concept
    // stays pressed.
    boton->setAutoExclusive(true);
    boton->setFont(designFont(true));
    boton->setCursor(Qt::PointingHandCursor);
    boton->setStyleSheet(QStringLiteral("QToolButton { background: rgb(255, 224, 192); border: 1px solid #b58f6a;"
                                        " border-radius: 3px; }"
                                        " QToolButton:checked { background: rgb(240, 190, 140);"
                                        " border: 2px solid #8a5a2b; }"));
    return boton;
}

} // namespace facturas
