#include "app/PanelAutor.h"

#include "platform/ui/Layout.h"

namespace {
const Layout kDiseno = {
    {"LblVer", 0, 5400, 3600, 1800, 300},
    {"LblVer", 1, 5430, 3630, 1800, 300},
};
} // namespace

PanelAutor::PanelAutor(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PicAutor"));
    setAutoFillBackground(true);
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, Qt::white);
    setPalette(fondo);

    // The shadow first, so that the text lies over it.
    for (int i : {1, 0}) {
        auto *etiqueta = LblVer.add(i, new QLabel(this));
        etiqueta->setObjectName(QStringLiteral("LblVer%1").arg(i));
        QFont letra = etiqueta->font();
        letra.setBold(true);
        etiqueta->setFont(letra);
        kDiseno.place(etiqueta, "LblVer", i);
    }
    QPalette sombra = LblVer[1]->palette();
    sombra.setColor(QPalette::WindowText, QColor(192, 192, 192));
    LblVer[1]->setPalette(sombra);
    hide();
}
