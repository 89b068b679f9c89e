#include "app/AppState.h"
#include "app/Rutas.h"
#include "platform/print/QtPrinterDevice.h"
#include "platform/ui/QtDialogs.h"
#include "platform/ui/Toolkit.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char **argv)
{
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Nubrovel"));
    setUpToolkit(qapp);

    AppState app(std::make_unique<SystemClock>(), std::make_unique<UserStore>());
    app.setDialogs(std::make_unique<QtDialogs>([&app] { return app.RutaApp; }));
    app.setPrinter(std::make_unique<QtPrinterDevice>());
    const QString error = CargarRutas(app);
    app.TomarFechaHoy();
    if (!error.isEmpty())
        return 1;
    QApplication::setWindowIcon(QIcon(app.RutaApp + QStringLiteral("nubrovel.png")));
    return 0;
}
