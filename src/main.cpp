#include "app/AppState.h"
#include "app/Rutas.h"
#include "app/frmDirTree.h"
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
    auto dialogs = std::make_unique<QtDialogs>([&app] { return app.RutaApp; });
    dialogs->setFolderPicker(SelectorCarpetas(app));
    app.setDialogs(std::move(dialogs));
    app.setPrinter(std::make_unique<QtPrinterDevice>());
    const QString error = CargarRutas(app);
    app.TomarFechaHoy();
    if (!error.isEmpty())
        return 1;
    QApplication::setWindowIcon(QIcon(app.RutaApp + QStringLiteral("nubrovel.png")));
    return 0;
}
