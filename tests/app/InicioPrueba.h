#pragma once
// Helpers of the start-up tests: the start-up window loaded over a TempApp's folder
// with its timers stopped (the tests run the ticks themselves), the start run
// through to the main window, and another program holding the main database.
#include "app/FrmIni.h"
#include "app/FrmMain.h"
#include "core/BaseDatos.h"
#include "support/TempApp.h"

#include <QProcess>
#include <QTimer>
#include <functional>

namespace inicioprueba {

// The load step over the TempApp's folder; the fade and loading timers stopped.
inline bool cargar(testsupport::TempApp &t, FrmIni &ini)
{
    const bool ok = ini.Form_Load(t.ruta(), QStringLiteral(NUBROVEL_RESOURCES_DIR));
    ini.TmrTrans->stop();
    ini.TmrCargando->stop();
    return ok;
}

// The fade's 52 ticks and the six loading ticks.
inline void pasosDeCarga(FrmIni &ini)
{
    for (int i = 0; i < 52; ++i)
        ini.TmrTrans_Timer();
    ini.TmrCargando->stop();
    for (int i = 0; i < 6; ++i)
        ini.TmrCargando_Timer();
}

// A start with the lock off, through to the main window; its clock timer stopped.
inline FrmMain *arrancar(testsupport::TempApp &t, FrmIni &ini)
{
    if (!t.app().userStore().escribir(QStringLiteral("0"), QStringLiteral("0")))
        testsupport::failTest(QStringLiteral("the lock cannot be switched off"));
    if (!cargar(t, ini))
        return nullptr;
    ini.Mostrar();
    pasosDeCarga(ini);
    if (FrmMain *principal = ini.frmMain()) {
        principal->TmrReloj->stop();
        return principal;
    }
    return nullptr;
}

// A start through to the main window; `antes` prepares the folder first.
struct Arrancado {
    explicit Arrancado(const std::function<void(testsupport::TempApp &)> &antes = {})
    {
        if (antes)
            antes(t);
        m = arrancar(t, ini);
    }
    testsupport::TempApp t;
    FrmIni ini{t.app()};
    FrmMain *m = nullptr;
};

// Another running program that holds a database file, as a second Nubrovel would.
class OtroPrograma {
public:
    ~OtroPrograma()
    {
        proceso_.closeWriteChannel();
        proceso_.waitForFinished(10000);
    }
    // True when the other program has the file.
    bool sujetar(const QString &archivo)
    {
        proceso_.start(QStringLiteral(NUBROVEL_HOLD_DATABASE), {archivo, ClaveBaseDatosPredeterminada()});
        if (!proceso_.waitForStarted() || !proceso_.waitForReadyRead(10000))
            return false;
        return QString::fromLatin1(proceso_.readLine()).trimmed() == QStringLiteral("0");
    }

private:
    QProcess proceso_;
};

} // namespace inicioprueba
