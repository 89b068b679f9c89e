#include "app/AppState.h"
#include "app/Rutas.h"

#include <QApplication>
#include <QFont>

int main(int argc, char **argv)
{
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Nubrovel"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));

    AppState app(std::make_unique<SystemClock>(), std::make_unique<UserStore>());
    const QString error = CargarRutas(app);
    app.TomarFechaHoy();
    if (!error.isEmpty())
        return 1;
    return 0;
}
