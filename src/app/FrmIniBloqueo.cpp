// The start-up window's lock screen: the user's name, the first-run choice of
// specialty, the password with its lock switch, and the panel that changes the
// password. Every message box here has the information icon and an OK button.
#include "app/FrmIni.h"

#include "app/FrmIniDiseno.h"
#include "catalogues/AlmacenEspecialidades.h"
#include "catalogues/EspecialidadesPredefinidas.h"
#include "core/AppState.h"
#include "core/NoGuardado.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/TextBoxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace frmini;

namespace {

// Naming and returning the same pointer lets creation, naming and assignment share one line. The
// FraPass stylesheet selects its box by this name.
template <typename T>
T *nombrado(T *control, const QString &nombre)
{
    control->setObjectName(nombre);
    return control;
}

QLineEdit *cajaClave(QWidget *parent)
{
    auto *caja = new QLineEdit(parent);
    setPasswordBox(caja);
    return caja;
}

// Converts the design's integer placement into the double rectangle that ImageButtons::add takes.
TwipsRect rectangulo(const char *nombre, int index)
{
    const Place &p = kDiseno.at(nombre, index);
    return {double(p.left), double(p.top), double(p.width), double(p.height)};
}

} // namespace

void FrmIni::crearBloqueo()
{
    TxtUser = nombrado(new QLineEdit(this), QStringLiteral("TxtUser"));
    kDiseno.place(TxtUser, "TxtUser");

    LblEspecialidad = nombrado(new QLabel(this), QStringLiteral("LblEspecialidad"));
    LblEspecialidad->setTextFormat(Qt::PlainText);
    LblEspecialidad->setStyleSheet(QStringLiteral("QLabel { background: #f4f7fa; border: 1px solid #c9d5e1;"
                                                  " padding-left: 4px; color: #1f3b57; font-weight: bold; }"));
    kDiseno.place(LblEspecialidad, "LblEspecialidad");

    CmbEspecialidad = nombrado(new QComboBox(this), QStringLiteral("CmbEspecialidad"));
    // Item 0 is the "select" text, which Iniciar and CmbEspecialidad_Click treat as no choice.
    CmbEspecialidad->addItem(kSeleccione);
    CmbEspecialidad->addItems(especialidades::predefinidas());
    CmbEspecialidad->setMaxVisibleItems(16);
    kDiseno.place(CmbEspecialidad, "CmbEspecialidad");
    // activated is emitted only for a user's choice, so resetting the index from code never
    // re-enters the handler.
    connect(CmbEspecialidad, &QComboBox::activated, this, [this] { CmbEspecialidad_Click(); });

    TxtPass.add(0, cajaClave(this));
    kDiseno.place(TxtPass[0], "TxtPass", 0);
    // Pressing Enter in the password box acts as the start command.
    onEnter(TxtPass[0], [this] { Iniciar(); });

    ChkPass = nombrado(new QCheckBox(QStringLiteral("Bloquear el programa al inicio"), this),
                       QStringLiteral("ChkPass"));
    kDiseno.place(ChkPass, "ChkPass");
    // Acted on once the click has switched the box (the keyboard's space bar too).
    connect(ChkPass, &QCheckBox::clicked, this, [this] { ChkPass_MouseUp(); });

    LblTit.add(4, new QLabel(QStringLiteral("Lock at startup"), this));
    LblTit[4]->setStyleSheet(QStringLiteral("color: #6b7c8f;"));
    kDiseno.place(LblTit[4], "LblTit", 4);

    // The pictures for both buttons are set later, in cargarDibujos, once the program's folder is
    // known.
    ImgSel.add(kIniciar, this, rectangulo("ImgSel", kIniciar), QStringLiteral("Iniciar - Start"));
    const QString cambiar = QStringLiteral("Cambiar contraseña - Change password");
    ImgSel.add(kCambiarClave, this, rectangulo("ImgSel", kCambiarClave), cambiar);
    ImgSel.addBackground(fondo_);
    connect(&ImgSel, &ImageButtons::clicked, this, &FrmIni::ImgSel_Click);
}

void FrmIni::crearPanelClave()
{
    FraPass = nombrado(new QGroupBox(QStringLiteral(".: Cambiar contraseña :."), this), QStringLiteral("FraPass"));
    FraPass->setAutoFillBackground(true);
    FraPass->setStyleSheet(QStringLiteral("QGroupBox#FraPass { background: white; border: 1px solid #9fb3c8;"
                                          " border-radius: 6px; margin-top: 0px; padding-top: 20px;"
                                          " font-weight: bold; }"
                                          "QGroupBox#FraPass::title { subcontrol-origin: padding;"
                                          " subcontrol-position: top left; left: 12px; top: 6px; color: #1f4e79; }"
                                          "QGroupBox#FraPass QLabel { font-weight: normal; }"));
    kDiseno.place(FraPass, "FraPass");

    // Labels 0 and 1 belong to the password panel; label 4 sits on the lock screen.
    LblTit.add(0, new QLabel(QStringLiteral("Introduzca la nueva contraseña:"), FraPass));
    LblTit.add(1, new QLabel(QStringLiteral("Vuelva a introducir la nueva contraseña:"), FraPass));
    for (int i : {0, 1})
        kDiseno.place(LblTit[i], "LblTit", i);
    for (int i : {1, 2}) {
        TxtPass.add(i, cajaClave(FraPass));
        kDiseno.place(TxtPass[i], "TxtPass", i);
    }

    CmdPass.add(0, new QPushButton(QStringLiteral("Cambiar contraseña"), FraPass));
    CmdPass.add(1, new QPushButton(QStringLiteral("Cancelar"), FraPass));
    CmdPass[1]->setToolTip(QStringLiteral("Continuar sin cambiar la contraseña."));
    for (auto [i, boton] : CmdPass) {
        kDiseno.place(boton, "CmdPass", i);
        boton->setAutoDefault(false);
    }
    // Button 0 saves the new password; button 1 leaves it unchanged. Both go to CmdPass_Click with
    // their index.
    CmdPass.on(&QPushButton::clicked, [this](int index, bool) { CmdPass_Click(index); });
    // Shown only by ImgSel_Click after the old password is typed correctly.
    FraPass->hide();

    // Depends on crearBloqueo having run first, so that TxtUser and TxtPass[0] exist.
    for (QLineEdit *caja : {TxtUser, TxtPass[0], TxtPass[1], TxtPass[2]}) {
        selectAllOnFocus(caja);
        selectAllOnDoubleClick(caja);
    }
    // The name box opens with the focus: a click into its placeholder must not put the
    // caret inside it, or the typed name would be stored around it.
    selectAllOnClick(TxtUser, [this] { return TxtUser->text() == kSinNombre; });
}

void FrmIni::Form_Activate()
{
    if (TxtUser->text() != kSinNombre) {
        TxtUser->setReadOnly(true);
        TxtUser->setText(app_.NombreDoctor);
        // On the first showing, the presentation panel still covers the window, so the password
        // box gets the focus only at later activations.
        if (PicPresentacion->isHidden())
            TxtPass[0]->setFocus();
    }
    // Read again at each activation, so a password changed in the panel is the one checked after
    // the next lock.
    ClaveGuardada = bloqueo::ClaveGuardada::leer(app_.userStore());
    ChkPass->setChecked(bloqueo::leerBloqueo(app_.userStore()) != 0);
    LblEspecialidad->setText(app_.LeerIni(QStringLiteral("Doctor"), QStringLiteral("Especialidad"), kNinguna));
    if (!CmbEspecialidad->isHidden() && LblEspecialidad->text() != kNinguna)
        CmbEspecialidad->hide();
    // Clearing all three boxes means a lock never shows a password typed earlier.
    for (auto [i, caja] : TxtPass)
        caja->clear();
}

void FrmIni::CmbEspecialidad_Click()
{
    const QString elegida = CmbEspecialidad->currentText();
    if (elegida == kSeleccione)
        return;
    // Both or the choice is taken back: the program cannot run without its specialty.
    NoGuardado fallos;
    // The && skips the second save when the first fails; either failure returns the combo to its
    // "select" item, so Iniciar keeps refusing.
    fallos.anotar(especialidades::guardarPredeterminada(app_, elegida)
                      && especialidades::guardarActiva(app_, 0, elegida),
                  NoGuardado::Ini);
    if (!fallos.avisar(app_.dialogs()))
        CmbEspecialidad->setCurrentIndex(0);
}

void FrmIni::enfocarClave()
{
    TxtUser->setFocus();
    TxtPass[0]->setFocus();
    TxtPass[0]->selectAll();
}

void FrmIni::Iniciar()
{
    const QString noSePuede = QStringLiteral("No se puede continuar.");
    // The checks run in this order: specialty, then name, then password; the first failure shows
    // its message and moves the focus.
    if (CmbEspecialidad->currentText() == kSeleccione) {
        app_.dialogs().message(noSePuede, QStringLiteral("Debe seleccionar una especialidad - tipo de paciente"));
        CmbEspecialidad->setFocus();
        return;
    }
    if (TxtUser->text() == kSinNombre) {
        app_.dialogs().message(noSePuede, QStringLiteral("Debe escribir un nombre de usuario."));
        TxtUser->setFocus();
        return;
    }
    if (!ClaveGuardada.coincide(TxtPass[0]->text())) {
        app_.dialogs().message(QStringLiteral("No se puede desbloquear..."), QStringLiteral("CONTRASEÑA INCORRECTA"));
        enfocarClave();
        return;
    }
    // The name is written only when changed. Even when the write fails, this run uses the new
    // name.
    if (TxtUser->text() != app_.NombreDoctor) {
        // A name that cannot be stored is said, and used for this run.
        escribirIniAvisando(app_, QStringLiteral("Doctor"), QStringLiteral("Nombre"), TxtUser->text());
        app_.NombreDoctor = TxtUser->text();
    }
    Continuar();
}

void FrmIni::ImgSel_Click(int Index)
{
    if (Index == kIniciar) {
        Iniciar();
        return;
    }
    // Any index other than kIniciar is the change-password button, which needs the current
    // password in TxtPass[0] first.
    if (!ClaveGuardada.coincide(TxtPass[0]->text())) {
        TxtUser->setFocus();
        app_.dialogs().message(QStringLiteral("Vuelva a intentarlo"), QStringLiteral("Contraseña antigua incorrecta"));
        TxtPass[0]->setFocus();
        return;
    }
    FraPass->show();
    FraPass->raise();
    // Disabled while the panel is open, so the start goes through the panel's buttons.
    ImgSel[kIniciar]->setEnabled(false);
    TxtPass[1]->setFocus();
}

void FrmIni::CmdPass_Click(int Index)
{
    // Re-enabled at the start of every panel click, including ones that then stay on the panel.
    if (!ImgSel[kIniciar]->isEnabled())
        ImgSel[kIniciar]->setEnabled(true);
    const QString otraVez = QStringLiteral("Vuelva a intentarlo");
    if (Index == 0) {
        if (TxtPass[1]->text() != TxtPass[2]->text()) {
            app_.dialogs().message(otraVez, QStringLiteral("Las dos contraseñas nuevas\rtecleadas no coinciden."));
            TxtPass[1]->setFocus();
            return;
        }
        // A failed save keeps the panel open and the stored password unchanged.
        if (!bloqueo::guardarClave(app_.userStore(), TxtPass[1]->text())) {
            app_.dialogs().message(otraVez, QStringLiteral("No se ha podido guardar la nueva contraseña."));
            TxtPass[1]->setFocus();
            return;
        }
    }
    FraPass->hide();
    // Iniciar compares TxtPass[0] with the password read at the last activation. That box still
    // holds the old password, so the start passes after a save or a cancel.
    Iniciar();
}

void FrmIni::ChkPass_MouseUp()
{
    // Only the right current password lets the click be stored. A failed save, or a wrong password
    // below, sets the box back to the stored state, undoing the click.
    if (ClaveGuardada.coincide(TxtPass[0]->text())) {
        // The box shows the lock as it is stored: one that cannot be changed is said.
        NoGuardado fallos;
        fallos.anotar(bloqueo::guardarBloqueo(app_.userStore(), ChkPass->isChecked()),
                      QFileInfo(app_.userStore().ruta()).fileName());
        if (!fallos.avisar(app_.dialogs()))
            ChkPass->setChecked(bloqueo::leerBloqueo(app_.userStore()) != 0);
        return;
    }
    TxtUser->setFocus();
    app_.dialogs().message(QStringLiteral("Siga las instrucciones"),
                           QStringLiteral("CONTRASEÑA INCORRECTA\r\r"
                                          "1. Introduzca la contraseña de nuevo\r"
                                          "para poder modificar esta opcion.\r\r"
                                          "2. Luego sin hacer clic en el botón .: Iniciar :.\r"
                                          "modifique esta opcion haciendo clic sobre ella."));
    if (!TxtPass[0]->isHidden())
        TxtPass[0]->setFocus();
    ChkPass->setChecked(bloqueo::leerBloqueo(app_.userStore()) != 0);
}
