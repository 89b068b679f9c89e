#pragma once
// The invoice window's search panel (PicFBuscar): finding the invoices of every month by
// number, name or date, showing, cancelling, restoring and printing one. Its commands
// are the window's image buttons 6 to 9, which the window places on it; command 7 closes
// it, and so does the window's close box while it is shown.
//
// For now the panel holds only its commands: the search itself is not built yet.
#include "platform/ui/PicturePanel.h"

namespace facturas {

class PanelFBuscar : public PicturePanel {
public:
    // `fondo`: the panel's background picture.
    PanelFBuscar(const QImage &fondo, QWidget *parent);

    // Opens the panel (command 3).
    void abrir();
    // Closes it (command 7): what it shows is kept for its next opening.
    void cerrar();
};

} // namespace facturas
