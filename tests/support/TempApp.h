#pragma once
// A program over a temporary data folder: an AppState with a fixed clock, its own
// per-user store file, RutaApp in a fresh temporary folder filled from the built
// resources folder, scripted dialogs and the recording printer; abrirBaseDatos()
// adds the main database.
//
// A dialog the test did not script fails the running test; so does, when the
// TempApp goes out of scope, an expected dialog that never came.
#include "core/AppState.h"
#include "platform/doubles/FixedClock.h"
#include "platform/doubles/RecordingPrinterDevice.h"
#include "platform/doubles/ScriptedDialogs.h"
#include "support/Fallo.h"

#include <QTemporaryDir>
#include <memory>

namespace testsupport {

class TempApp {
public:
    explicit TempApp(const QDateTime &now = QDateTime(QDate(2012, 3, 15), QTime(10, 30)));
    ~TempApp();

    AppState &app() { return *app_; }
    FixedClock &clock() { return *clock_; }
    ScriptedDialogs &dialogs() { return *dialogs_; }
    RecordingPrinterDevice &printer() { return *printer_; }
    QString ruta(const QString &rel = QString()) const { return app_->RutaApp + rel; }
    QString carpeta() const { return dir_.path(); }

    // Makes the main database DbfNubrovel.mdb from the pristine copy when it is missing
    // and opens it with its four record sets, as the main window does. Stops the test
    // program when that fails.
    void abrirBaseDatos();

    // Writes a setting of the test's fixture; a failure fails the running test.
    void ini(const QString &seccion, const QString &clave, const QString &valor,
             const std::source_location &at = std::source_location::current());

private:
    QTemporaryDir dir_;
    FixedClock *clock_ = nullptr;
    ScriptedDialogs *dialogs_ = nullptr;
    RecordingPrinterDevice *printer_ = nullptr;
    std::unique_ptr<AppState> app_;
};

} // namespace testsupport
