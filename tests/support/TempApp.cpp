/*
 * Builds an AppState for one test over a temporary folder: a fixed clock, a per-user store file,
 * scripted dialogs and a recording printer are created, handed to the AppState, and kept as raw
 * pointers for the accessors. The folder's paths and resources are then loaded, and a failure
 * there stops the whole program. Members are destroyed in reverse order, so app_ goes before dir_
 * removes the folder.
 */
#include "support/TempApp.h"

#include "app/Rutas.h"
#include "core/BaseDatos.h"

#include <QtTest>

namespace testsupport {

TempApp::TempApp(const QDateTime &now)
{
    auto clock = std::make_unique<FixedClock>(now);
    // The pointer is taken before ownership moves into AppState, and stays valid as long as app_
    // lives.
    clock_ = clock.get();
    app_ = std::make_unique<AppState>(std::move(clock), std::make_unique<UserStore>(dir_.filePath("userstore.ini")));
    auto dialogs = std::make_unique<ScriptedDialogs>();
    // A dialog the test did not script fails the running test instead of waiting for an answer.
    dialogs->setFailureHandler([](const QString &what) { failTest("Dialogs: " + what); });
    dialogs_ = dialogs.get();
    app_->setDialogs(std::move(dialogs));
    auto printer = std::make_unique<RecordingPrinterDevice>();
    printer_ = printer.get();
    app_->setPrinter(std::move(printer));

    const QString error = CargarRutas(*app_, dir_.filePath("Nubrovel"), NUBROVEL_RESOURCES_DIR);
    if (!error.isEmpty())
        qFatal("%s", qPrintable(error));
    app_->TomarFechaHoy();
}

TempApp::~TempApp()
{
    // Skipped when the test has already failed, so unused scripted dialogs do not add to the first
    // failure.
    if (!dialogs_->allUsed() && !QTest::currentTestFailed())
        failTest("Dialogs: expected but never shown: " + dialogs_->unused());
}

void TempApp::abrirBaseDatos()
{
    const QString main = ruta("DbfNubrovel.mdb");
    // Copied only when missing, so a database left by earlier steps of the same test is opened as
    // it is.
    if (!QFileInfo::exists(main) && !QFile::copy(ruta("DBFOriginal.mdb"), main))
        qFatal("No se puede copiar DBFOriginal.mdb en %s", qPrintable(main));
    QFile::setPermissions(main, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const DbStatus status = AbrirBaseDatos(*app_);
    if (!status)
        qFatal("%s", qPrintable(status.message));
}

void TempApp::ini(const QString &seccion, const QString &clave, const QString &valor, const std::source_location &at)
{
    if (!app_->EscribirIni(seccion, clave, valor))
        failTest(QStringLiteral("No se puede escribir [%1] %2 en Nubrovel.ini").arg(seccion, clave), at);
}

} // namespace testsupport
