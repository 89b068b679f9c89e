/*
 * Turns a 0..255 level into a window's opacity, checking the level first.
 */
#include "app/Transparencia.h"

#include <QWidget>

int AplicarTransparencia(QWidget *window, int level)
{
    if (level < 0 || level > 255)
        return 1;
    if (!window)
        return 2;
    window->setWindowOpacity(level / 255.0);
    return 0;
}
