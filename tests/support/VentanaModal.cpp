/*
 * Answers a real message box from inside its exec(): the zero timer fires only once an event loop
 * runs, which is the box's own.
 */
#include "support/VentanaModal.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace testsupport {

void pulsarEnCuadro(const QString &boton, std::function<void(QMessageBox &)> comprobar)
{
    QTimer::singleShot(0, [boton, comprobar = std::move(comprobar)] {
        auto *cuadro = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // When no message box is the active modal window at that moment, nothing is checked or
        // clicked.
        if (!cuadro)
            return;
        if (comprobar)
            comprobar(*cuadro);
        for (QAbstractButton *b : cuadro->buttons()) {
            if (b->text() == boton)
                b->click();
        }
    });
}

} // namespace testsupport
