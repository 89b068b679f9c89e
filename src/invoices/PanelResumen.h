#pragma once
// The invoice window's summary panel (PicResumen): billing summed up for a month or a
// year over the monthly invoice databases, and printed. Its print command is the
// window's image button 5, which the window places on it; its back button CmdVolver
// closes it, and so does the window's close box while it is shown.
//
// For now the panel holds only its commands and the currency it shows beside the net
// total: the summary itself is not built yet.
#include "platform/ui/PicturePanel.h"

#include <QPushButton>

namespace facturas {

class PanelResumen : public PicturePanel {
public:
    // `fondo`: the panel's background picture; `rutaApp` for the buttons' pictures.
    PanelResumen(const QImage &fondo, const QString &rutaApp, QWidget *parent);

    QPushButton *CmdVolver;

    // Opens the panel (command 4).
    void abrir();
    // Closes the panel.
    void CmdVolver_Click();
    // The currency of the settings, shown beside the net total.
    void ponerMoneda(const QString &moneda) { moneda_ = moneda; }
    const QString &moneda() const { return moneda_; }

private:
    QString moneda_;
};

} // namespace facturas
