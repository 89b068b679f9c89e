/*
 * Owns the clock and user store given at construction, and the dialogs and printer installed
 * later. The accessors end the run when a service is missing. Every settings call first points the
 * shared IniFile at ArchivoIni.
 */
#include "core/AppState.h"

#include "platform/print/PrinterDevice.h"
#include "platform/ui/Dialogs.h"

AppState::AppState(std::unique_ptr<Clock> clock, std::unique_ptr<UserStore> userStore)
        : clock_(std::move(clock)), userStore_(std::move(userStore))
{ }

AppState::~AppState() = default;

Dialogs &AppState::dialogs()
{
    // Reaching this before main() or a test installs dialogs ends the run with qFatal, rather than
    // handing back a null reference.
    if (!dialogs_)
        qFatal("AppState: no dialogs installed");
    return *dialogs_;
}

PrinterDevice &AppState::printer()
{
    if (!printer_)
        qFatal("AppState: no printer installed");
    return *printer_;
}

void AppState::setDialogs(std::unique_ptr<Dialogs> dialogs)
{
    dialogs_ = std::move(dialogs);
}

void AppState::setPrinter(std::unique_ptr<PrinterDevice> printer)
{
    printer_ = std::move(printer);
}

QString AppState::LeerIni(const QString &section, const QString &key, const QString &def)
{
    // The path is set again on each call, so a later change to the public ArchivoIni applies from
    // the next access on.
    ini_.fijarRuta(ArchivoIni);
    return ini_.leer(section, key, def);
}

bool AppState::EscribirIni(const QString &section, const QString &key, const QString &value)
{
    ini_.fijarRuta(ArchivoIni);
    return ini_.escribir(section, key, value);
}

bool AppState::EscribirIni(const QList<ValorIni> &valores)
{
    ini_.fijarRuta(ArchivoIni);
    return ini_.escribir(valores);
}

void AppState::TomarFechaHoy()
{
    if (fechaInicio_.isValid())
        return;
    fechaInicio_ = clock_->hoy();
    // Each part is zero-padded: 5 March 2012 gives MesHoy "03", DiaHoy "05", AnhoHoy "2012" and
    // FechaHoy "03-05-2012".
    MesHoy = QStringLiteral("%1").arg(fechaInicio_.month(), 2, 10, QChar('0'));
    DiaHoy = QStringLiteral("%1").arg(fechaInicio_.day(), 2, 10, QChar('0'));
    AnhoHoy = QStringLiteral("%1").arg(fechaInicio_.year(), 4, 10, QChar('0'));
    FechaHoy = MesHoy + QChar('-') + DiaHoy + QChar('-') + AnhoHoy;
}
