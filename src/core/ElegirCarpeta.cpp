/*
 * An empty choice counts as a cancel, so the caller's fallback comes back in either case.
 */
#include "core/ElegirCarpeta.h"

#include "core/AppState.h"
#include "platform/ui/Dialogs.h"

QString ElegirCarpeta(AppState &app, const QString &siCancela)
{
    if (const std::optional<QString> carpeta = app.dialogs().pickFolder(siCancela); carpeta && !carpeta->isEmpty())
        return *carpeta;
    return siCancela;
}
