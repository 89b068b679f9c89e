/*
 * Builds the single application on first call, with the offscreen platform unless one is already
 * set, and runs the toolkit setup once.
 */
#include "Aplicacion.h"

#include "platform/ui/Toolkit.h"

#include <QApplication>

namespace banco {

QApplication &aplicacion()
{
    static int argc = 1;
    static char nombre[] = "nubrovel_bench";
    static char *argv[] = {nombre, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    static const bool preparada = (setUpToolkit(app), true);
    Q_UNUSED(preparada);
    return app;
}

} // namespace banco
