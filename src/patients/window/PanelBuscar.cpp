/*
 * Builds the search panel, hidden, on the main panel: three search boxes placed by index from the
 * search layout, then the found list and the all-patients list. ponerLista gives both lists their
 * name, accessible name, font, background colour and placement.
 */
#include "patients/window/PanelBuscar.h"

#include "patients/record/LayoutFichas.h"
#include "platform/ui/DesignFont.h"
#include "platform/ui/EditColors.h"
#include "platform/ui/Pictures.h"
#include "platform/ui/SortedList.h"

#include <QLineEdit>

const QColor PanelBuscar::kSinTexto(224, 224, 224);
const QColor PanelBuscar::kConTexto(255, 128, 128);

namespace {

// These are the accessible names of TxtBuscar(0..2), in index order, and the loop below reads
// exactly three of them.
const char *const kNombresCajas[] = {"Número de registro", "Apellidos", "Teléfono"};

void ponerLista(IdList *lista, const char *nombre, const QString &accesible, const QColor &fondo)
{
    lista->setObjectName(QLatin1String(nombre));
    lista->setAccessibleName(accesible);
    lista->setFont(designFont(true));
    setBoxColor(lista, fondo);
    // The object name set above is also the layout key, so a list's name and its layout entry must
    // match.
    fichas::LayoutBuscar().place(lista, nombre);
}

} // namespace

PanelBuscar::PanelBuscar(QWidget *PicMain, const QString &rutaApp) : PicturePanel(PicMain)
{
    setObjectName(QStringLiteral("PicBuscar"));
    fichas::LayoutPrincipal().place(this, "PicBuscar");
    setBackColor(QColor(247, 249, 252));
    setPicture(windowPicture(rutaApp, "Pacientes/fondo_buscar.png"));

    for (int i = 0; i < 3; ++i) {
        auto *caja = TxtBuscar.add(i, new QLineEdit(this));
        caja->setAccessibleName(QString::fromUtf8(kNombresCajas[i]));
        caja->setFont(designFont(true));
        setBoxColor(caja, kSinTexto);
        fichas::LayoutBuscar().place(caja, "TxtBuscar", i);
    }

    // LstTodos lies over LstBuscar: built after it.
    LstBuscar = new IdList(this);
    ponerLista(LstBuscar, "LstBuscar", QStringLiteral("Pacientes encontrados"), QColor(255, 255, 192));
    LstTodos = new SortedList(this);
    ponerLista(LstTodos, "LstTodos", QStringLiteral("Todos los pacientes"), QColor(255, 192, 192));
    // LstTodos starts hidden, so LstBuscar is the list in view until the all-patients command
    // shows the other.
    LstTodos->hide();

    hide();
}
