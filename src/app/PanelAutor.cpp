#include "app/PanelAutor.h"

#include "platform/ui/DesignFont.h"
#include "platform/ui/Labels.h"
#include "platform/ui/Layout.h"

namespace {
// Beside the captions "Version:" and "Usuario:" of the picture.
const Layout kDiseno = {
    {"LblVer", 0, 5550, 3765, 3000, 360},
    {"LblVer", 1, 5580, 3795, 3000, 360},
    {"LblUser", 0, 5550, 4365, 6300, 360},
    {"LblUser", 1, 5580, 4395, 6300, 360},
};

// A label and its light grey shadow, the shadow added first so the text lies over it.
void etiquetaConSombra(ControlArray<QLabel> &etiquetas, const char *nombre, QWidget *panel)
{
    for (int i : {1, 0}) {
        const QColor color = i == 0 ? QColor(23, 72, 127) : QColor(192, 192, 192);
        auto *etiqueta = etiquetas.add(i, newLabel(panel, designFont(true, 11), color));
        kDiseno.place(etiqueta, nombre, i);
    }
}
} // namespace

PanelAutor::PanelAutor(QWidget *parent) : PicturePanel(parent)
{
    setObjectName(QStringLiteral("PicAutor"));
    setBackColor(Qt::white);
    etiquetaConSombra(LblVer, "LblVer", this);
    etiquetaConSombra(LblUser, "LblUser", this);
    hide();
}

void PanelAutor::MostrarUsuario(const QString &nombre)
{
    LblUser[0]->setText(nombre.left(33));
    LblUser[1]->setText(LblUser[0]->text());
}
