#pragma once
// The state that the whole program shares: paths, the start-up date, the main
// database and its four record sets, the doctor's name, and the services every window
// uses (settings file, per-user store, dialogs, printer, clock). Created once in main()
// and handed to every window's constructor; there are no other globals, so a test
// builds any window over a temporary folder. What one window hands another (its mode,
// its patient, its result) goes through the other window's constructor and accessors,
// never through here.
#include "platform/db/Database.h"
#include "platform/db/RecordSet.h"
#include "platform/settings/IniFile.h"
#include "platform/settings/UserStore.h"
#include "platform/text/Clock.h"

#include <QDate>
#include <QString>
#include <memory>

class Dialogs;
class PrinterDevice;

class AppState {
public:
    AppState(std::unique_ptr<Clock> clock, std::unique_ptr<UserStore> userStore);
    ~AppState();
    AppState(const AppState &) = delete;
    AppState &operator=(const AppState &) = delete;

    // --- Services -------------------------------------------------------------
    Clock &clock() { return *clock_; }
    UserStore &userStore() { return *userStore_; }
    IniFile &ini() { return ini_; }
    // Message boxes and every other dialog, and the printer. main() installs the
    // real ones, the tests TempApp's scripted dialogs and recording printer.
    Dialogs &dialogs();
    PrinterDevice &printer();
    void setDialogs(std::unique_ptr<Dialogs> dialogs);
    void setPrinter(std::unique_ptr<PrinterDevice> printer);

    // Settings file access: section, key and default in, value out. Every window
    // reads and writes its settings this way.
    QString LeerIni(const QString &section, const QString &key, const QString &def);
    // False when the value was refused or could not be written; the file is then as
    // it was. A caller says so (core/NoGuardado.h) or, where losing the value costs
    // nothing, says why beside a (void).
    [[nodiscard]] bool EscribirIni(const QString &section, const QString &key, const QString &value);
    // Several keys in one write of the file: all of them are stored, or none.
    [[nodiscard]] bool EscribirIni(const QList<ValorIni> &valores);

    // Takes today's date from the clock, once, into FechaHoy ("mm-dd-yyyy") and its
    // parts. Later calls change nothing: a run that passes midnight keeps its date.
    void TomarFechaHoy();
    // The start-up date as a date.
    QDate fechaInicio() const { return fechaInicio_; }

    // --- Paths ------------------------------------------------------------------
    QString RutaApp; // the program's data folder, always ending in "/"
    QString ArchivoIni; // RutaApp + "Nubrovel.ini"
    QString ArchivoAyuda; // RutaApp + "Ayuda.chm"

    // --- Start-up date ----------------------------------------------------------
    QString FechaHoy; // "mm-dd-yyyy"
    QString MesHoy; // "mm"
    QString DiaHoy; // "dd"
    QString AnhoHoy; // "yyyy"

    // --- Main database (core/BaseDatos.h opens and closes it) ------------------------
    Database BdPrincipal; // DbfNubrovel.mdb, held exclusively
    std::unique_ptr<RecordSet> RsPacientes; // whole tables; unset until opened
    std::unique_ptr<RecordSet> RsAgenda;
    std::unique_ptr<RecordSet> RsEnfermedades;
    std::unique_ptr<RecordSet> RsVademecum;
    // The first read of the main database that failed this run (a page that could not
    // be read or did not pass its check), set by the database as it happens; OK while
    // none failed. The automatic backup at the end is then not made, so that it cannot
    // replace the last good one; a restore of the main database clears it.
    DbStatus LecturaFallida;

    // --- User ----------------------------------------------------------------------------
    QString NombreDoctor;

private:
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<UserStore> userStore_;
    std::unique_ptr<Dialogs> dialogs_;
    std::unique_ptr<PrinterDevice> printer_;
    IniFile ini_;
    QDate fechaInicio_;
};
