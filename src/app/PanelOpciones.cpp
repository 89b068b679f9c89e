// The options panel: its controls, the user's settings, opening and saving.
// The backup part (mode, folder, history) is in PanelOpcionesCopias.cpp.
#include "app/PanelOpciones.h"

#include "app/PanelOpcionesDiseno.h"
#include "app/ReglasOpciones.h"
#include "core/AppState.h"
#include "core/NoGuardado.h"
#include "platform/text/Formats.h"
#include "platform/ui/TextBoxes.h"

#include <QKeyEvent>
#include <QRegularExpressionValidator>

using namespace panelopciones;

// Both control groups are built before the folder is set, because setCarpetaAutomatica writes into
// LblCarpeta, which construirCopias creates. The panel then stays hidden until AbrirOpciones shows
// it.
PanelOpciones::PanelOpciones(AppState &app, QWidget *parent) : PicturePanel(parent), app_(app)
{
    setObjectName(QStringLiteral("PicOpciones"));
    setBackColor(Qt::white);
    construirUsuario();
    construirCopias();
    setCarpetaAutomatica(kNinguna);
    hide();
}

void PanelOpciones::construirUsuario()
{
    titulo(this, "LblTitUser", QStringLiteral("Editar nombre de usuario:"));
    TxtUser = caja(this, "TxtUser");

    CmdCancelar = new QPushButton(QStringLiteral("↶"), this);
    CmdCancelar->setObjectName(QStringLiteral("CmdCancelar"));
    CmdCancelar->setToolTip(QStringLiteral("Restaurar antiguo - Put old name"));
    CmdCancelar->setAccessibleName(CmdCancelar->toolTip());
    CmdCancelar->setFont(QFont(QStringLiteral("DejaVu Sans"), 11));
    CmdCancelar->setAutoDefault(false);
    kDiseno.place(CmdCancelar, "CmdCancelar");
    connect(CmdCancelar, &QPushButton::clicked, this, &PanelOpciones::CmdCancelar_Click);

    titulo(this, "LblTitCitas", QStringLiteral("Número de citas diarias"));
    TxtNCitas = caja(this, "TxtNCitas");
    TxtNCitas->setAlignment(Qt::AlignCenter);
    // Typed keys follow the key rule; pasted text must be digits too.
    TxtNCitas->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,2}")), TxtNCitas));
    // This event filter sends the box's key presses to TxtNCitas_KeyPress and its focus loss to
    // TxtNCitas_LostFocus, while the validator above refuses pasted text that is not zero to two
    // digits.
    TxtNCitas->installEventFilter(this);

    ChkMCitas = new QCheckBox(QStringLiteral("Mostrar citas al inicio"), this);
    ChkMCitas->setObjectName(QStringLiteral("ChkMCitas"));
    kDiseno.place(ChkMCitas, "ChkMCitas");

    titulo(this, "LblTitCiudad", QStringLiteral("Ciudad y estado al añadir paciente"));
    TxtCiudad = caja(this, "TxtCiudad");
    TxtEstado = caja(this, "TxtEstado");
    for (QLineEdit *c : {TxtUser, TxtNCitas, TxtCiudad, TxtEstado})
        selectAllOnFocus(c);
}

void PanelOpciones::CargarOpciones()
{
    // An absent [BackUp] Copia key reads as "Manual". Any other stored value chooses the automatic
    // option.
    const bool manual = app_.LeerIni(kSeccionCopia, QStringLiteral("Copia"), kManual) == kManual;
    OptBkUp[manual ? 0 : 1]->setChecked(true);
    // Shows the stored folder whole and without a hint, unlike MostrarCarpeta. An absent key gives
    // "Ninguna".
    setCarpetaAutomatica(app_.LeerIni(kSeccionCopia, QStringLiteral("CarpAuto"), kNinguna));
    // The tick is on only when formats::valorEntero gives 1, so an absent key ("0") leaves it off.
    ChkMCitas->setChecked(
        formats::valorEntero(app_.LeerIni(kSeccionDoctor, QStringLiteral("MCitas"), QStringLiteral("0"))) == 1);
}

void PanelOpciones::AbrirOpciones()
{
    // Absent history keys give "Ninguna", which TextoUltimaCopia and TextoUltimaRestauracion turn
    // into their no-backup sentences. The two folder labels show "Ninguna" as it stands.
    LblDtBkUp[0]->setText(opciones::TextoUltimaCopia(app_.LeerIni(kSeccionCopia, QStringLiteral("FBkUp"), kNinguna)));
    LblDtBkUp[1]->setText(app_.LeerIni(kSeccionCopia, QStringLiteral("CarpUltBkUp"), kNinguna));
    LblDtBkUp[2]->setText(
        opciones::TextoUltimaRestauracion(app_.LeerIni(kSeccionCopia, QStringLiteral("FResBkUp"), kNinguna)));
    LblDtBkUp[3]->setText(app_.LeerIni(kSeccionCopia, QStringLiteral("CarpUltResBkUp"), kNinguna));
    // Every history label's tooltip is reset from the text just read, replacing the tooltips
    // RegistrarCopia and RegistrarRestauracion set on labels 1 and 3.
    for (auto [i, etiqueta] : LblDtBkUp)
        etiqueta->setToolTip(etiqueta->text());
    TxtUser->setText(app_.NombreDoctor);
    // A stored "6" shows as "06". A value that is not a number shows as "00".
    TxtNCitas->setText(
        opciones::CitasMostradas(app_.LeerIni(kSeccionDoctor, QStringLiteral("NCitas"), QStringLiteral("6"))));
    // Read again at each opening, so the box follows the stored value rather than a tick left from
    // an opening closed without saving.
    ChkMCitas->setChecked(
        formats::valorEntero(app_.LeerIni(kSeccionDoctor, QStringLiteral("MCitas"), QStringLiteral("0"))) == 1);
    // With no stored value, the boxes show the words "Ciudad" and "Estado".
    TxtCiudad->setText(app_.LeerIni(kSeccionPaciente, QStringLiteral("Ciudad"), QStringLiteral("Ciudad")));
    TxtEstado->setText(app_.LeerIni(kSeccionPaciente, QStringLiteral("Estado"), QStringLiteral("Estado")));
    show();
}

bool PanelOpciones::GuardarOpciones()
{
    // Normalised before it is stored: "", "1" or "ab" become "2", so the box also shows what is
    // written.
    TxtNCitas->setText(opciones::CitasAlGuardar(TxtNCitas->text()));
    // The list order is the write order. A new name goes in at index 2, after the two [BackUp]
    // entries and before the other [Doctor] ones.
    QList<ValorIni> valores{
        {kSeccionCopia, QStringLiteral("Copia"), OptBkUp[0]->isChecked() ? kManual : QStringLiteral("Auto")},
        {kSeccionCopia, QStringLiteral("CarpAuto"), carpetaAutomatica_},
        {kSeccionDoctor, QStringLiteral("NCitas"), TxtNCitas->text()},
        {kSeccionDoctor, QStringLiteral("MCitas"), ChkMCitas->isChecked() ? QStringLiteral("1") : QStringLiteral("0")},
        {kSeccionPaciente, QStringLiteral("Ciudad"), TxtCiudad->text()},
        {kSeccionPaciente, QStringLiteral("Estado"), TxtEstado->text()}};
    // An unchanged or emptied name box writes no name, and the stored name stays.
    const bool nombreNuevo = TxtUser->text() != app_.NombreDoctor && !TxtUser->text().isEmpty();
    if (nombreNuevo)
        valores.insert(2, {kSeccionDoctor, QStringLiteral("Nombre"), TxtUser->text()});
    // Every option in one write: all of them are stored, or none.
    NoGuardado fallos;
    // The new name is taken into app_.NombreDoctor only when the write is noted as done.
    if (fallos.anotar(app_.EscribirIni(valores), NoGuardado::Ini) && nombreNuevo)
        app_.NombreDoctor = TxtUser->text();
    // After a failed write the user is told, and false comes back if they keep the panel open with
    // what they typed.
    if (!fallos.cerrarSinGuardar(app_.dialogs()))
        return false;
    hide();
    return true;
}

// Only the name box is restored; the other fields keep what was typed.
void PanelOpciones::CmdCancelar_Click()
{
    TxtUser->setText(app_.NombreDoctor);
}

// With "1" in the box, '5' goes in. With "12", '3' is refused even when the text is selected.
bool PanelOpciones::TxtNCitas_KeyPress(QChar tecla)
{
    return opciones::TeclaCitasAdmitida(TxtNCitas->text(), tecla);
}

// "5" becomes "05", and "0" or "" becomes "02".
void PanelOpciones::TxtNCitas_LostFocus()
{
    TxtNCitas->setText(opciones::CitasAlSalir(TxtNCitas->text()));
}

bool PanelOpciones::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == TxtNCitas) {
        if (event->type() == QEvent::KeyPress) {
            // Only keys that type a character (Backspace included) go through the key
            // rule; moving, Delete and Tab are not typing.
            const auto *k = static_cast<QKeyEvent *>(event);
            // Keys with no text (arrows, Home) go straight to the box. Tab, Backtab and Delete are
            // named because they can carry a control character as text.
            const bool sinCaracter = k->text().isEmpty() || k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab
                                     || k->key() == Qt::Key_Delete;
            // Returning true eats the event, so a refused character never reaches the box.
            // Backspace arrives as code 8, which the rule always admits.
            return !sinCaracter && !TxtNCitas_KeyPress(k->text().at(0));
        }
        // Focus loss is not eaten: the box still handles it after the text is normalised.
        if (event->type() == QEvent::FocusOut)
            TxtNCitas_LostFocus();
        return false;
    }
    // The link and the panel itself go to the hover rule, which never consumes an event.
    return eventoEnlace(watched, event);
}
