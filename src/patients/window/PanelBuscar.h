#pragma once
// The search panel PicBuscar of the patient window. It opens over the sheets with the
// side menu's "Buscar - Find" and holds the window's commands 14 (search), 15 (close)
// and 17 (all patients); while it is open the side menu refuses every other command,
// and closing the window closes the panel first.
//
//   TxtBuscar(0)  part of the record number     TxtBuscar(1)  part of the surnames
//   TxtBuscar(2)  part of the telephone
//   LstBuscar     the patients found, in table order: "0000000042 | Apellidos, Nombre"
//   LstTodos      every patient, "Apellidos, Nombre", in alphabetical order; over LstBuscar
// Each line of both lists keeps the row id of its patient: opening a line goes to that row.
#include "platform/ui/ControlArray.h"
#include "platform/ui/PicturePanel.h"

class IdList;
class QLineEdit;
class SortedList;

class PanelBuscar : public PicturePanel {
public:
    // Placed on the main panel `PicMain`, hidden; `rutaApp` gives its picture.
    PanelBuscar(QWidget *PicMain, const QString &rutaApp);

    ControlArray<QLineEdit> TxtBuscar{"TxtBuscar"};
    IdList *LstBuscar = nullptr;
    SortedList *LstTodos = nullptr;

    // The colours of the search boxes: grey while empty, red while one holds the text.
    static const QColor kSinTexto;
    static const QColor kConTexto;
};
