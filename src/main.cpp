#include "app/FrmIni.h"
#include "app/frmDirTree.h"
#include "core/AppState.h"
#include "platform/print/QtPrinterDevice.h"
#include "platform/ui/QtDialogs.h"
#include "platform/ui/Toolkit.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char **argv)
{
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Nubrovel"));
    // The program ends through its own windows' steps, never because no window is
    // visible for a moment (while the main window hands over to another).
    QApplication::setQuitOnLastWindowClosed(false);
    setUpToolkit(qapp);

    AppState app(std::make_unique<SystemClock>(), std::make_unique<UserStore>());
    auto dialogs = std::make_unique<QtDialogs>([&app] { return app.RutaApp; });
    dialogs->setFolderPicker(SelectorCarpetas(app));
    QtDialogs *qtDialogs = dialogs.get();
    app.setDialogs(std::move(dialogs));
    app.setPrinter(std::make_unique<QtPrinterDevice>());

    FrmIni ini(app);
    // Every end of the program goes through the windows' normal shutdown, which
    // closes the database first; then the event loop is left.
    qtDialogs->setProgramEnd([&ini] { ini.TerminarPrograma(); });
    QObject::connect(&ini, &FrmIni::programaTerminado, &qapp, [] { QCoreApplication::exit(0); });

    if (!ini.Form_Load())
        return 1;
    QApplication::setWindowIcon(QIcon(app.RutaApp + QStringLiteral("nubrovel.png")));
    ini.Mostrar();
    return QApplication::exec();
}
