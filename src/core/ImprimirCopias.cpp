#include "core/ImprimirCopias.h"

#include "core/AppState.h"
#include "platform/print/PrinterDevice.h"
#include "platform/ui/Dialogs.h"

bool ImprimirCopias(AppState &app, const std::function<void()> &documento)
{
    const std::optional<PrintChoice> choice = app.dialogs().printDialog();
    if (!choice)
        return false;
    PrinterDevice &printer = app.printer();
    printer.setTarget(choice->target);
    app.Copias = choice->copies;
    for (app.ContadorCopias = 1; app.ContadorCopias <= app.Copias; ++app.ContadorCopias) {
        documento();
        if (!printer.endDoc()) {
            app.dialogs().message(QStringLiteral("Imposible imprimir"),
                                  QStringLiteral("No se ha podido imprimir el documento.\r"
                                                 "Compruebe que la impresora está preparada."));
            return false;
        }
    }
    return true;
}
