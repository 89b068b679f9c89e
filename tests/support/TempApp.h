#pragma once
// A program over a temporary data folder: an AppState with a fixed clock, its own
// per-user store file, and RutaApp in a fresh temporary folder filled from the
// built resources folder; abrirBaseDatos() adds the main database.
#include "app/AppState.h"

#include <QTemporaryDir>
#include <memory>

namespace testsupport {

class TempApp {
public:
    explicit TempApp(const QDateTime &now = QDateTime(QDate(2012, 3, 15), QTime(10, 30)));

    AppState &app() { return *app_; }
    FixedClock &clock() { return *clock_; }
    QString ruta(const QString &rel = QString()) const { return app_->RutaApp + rel; }
    QString carpeta() const { return dir_.path(); }

    // Makes the main database DbfNubrovel.mdb from the pristine copy when it is missing
    // and opens it with its four record sets, as the main window does. Stops the test
    // program when that fails.
    void abrirBaseDatos();

private:
    QTemporaryDir dir_;
    FixedClock *clock_ = nullptr;
    std::unique_ptr<AppState> app_;
};

} // namespace testsupport
