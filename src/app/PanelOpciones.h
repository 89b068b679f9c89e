#pragma once
// The main window's options panel PicOpciones, over the menu panel's place and
// hidden until the menu shows it (entry 8). It holds the user's name, the number of
// appointments per day, the choice to list the day's appointments at start, the city
// and state of new patients, the backup mode (OptBkUp(0) manual, OptBkUp(1)
// automatic at program end), the automatic-backup folder (kept whole; LblCarpeta
// shows at most 50 characters of it) and the backup history LblDtBkUp(0) to (3).
// It closes only by saving (entry 13, or the main window's close box).
//
//   PicOpciones->CargarOpciones();     // the main window's load step
//   PicOpciones->AbrirOpciones();      // menu entry 8
//   PicOpciones->GuardarOpciones();    // menu entry 13, and the close box
//   if (PicOpciones->CopiaAutomaticaElegida())
//       CopiaAutomatica(app, PicOpciones->CarpetaAutomatica());
#include "platform/ui/ControlArray.h"
#include "platform/ui/PicturePanel.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

class AppState;
struct ResultadoCopia;

class PanelOpciones : public PicturePanel {
public:
    explicit PanelOpciones(AppState &app, QWidget *parent = nullptr);

    // Reads [BackUp] Copia and CarpAuto and [Doctor] MCitas, as the main window's
    // load step does. The folder goes into LblCarpeta whole.
    void CargarOpciones();
    // Opening the panel: the backup history, the user's name, the appointments per
    // day, the start-up listing, city and state from the settings; then shows it.
    void AbrirOpciones();
    // Stores every option, in one write of the settings file, and hides the panel.
    // When they cannot be stored that is said, and the panel stays open with what was
    // typed unless the user chooses to close it without saving (the options then hold
    // for this run only; a new name is not taken). False when it stays open.
    bool GuardarOpciones();

    // The automatic-backup folder, whole ("Ninguna": none chosen).
    const QString &CarpetaAutomatica() const { return carpetaAutomatica_; }
    void setCarpetaAutomatica(const QString &carpeta);
    // OptBkUp(1): the automatic backup when the program ends.
    bool CopiaAutomaticaElegida() const { return OptBkUp[1]->isChecked(); }

    // The backup history after a backup or a restore made from the panel.
    void RegistrarCopia(const ResultadoCopia &r);
    void RegistrarRestauracion(const ResultadoCopia &r);

    // --- Handlers ------------------------------------------------------------------
    // Puts the stored name back into TxtUser.
    void CmdCancelar_Click();
    // Chooses the automatic-backup folder in the folder picker.
    void LblSelCarpeta_Click();
    // The automatic mode without a folder opens the folder picker at once.
    void OptBkUp_Click(int Index);
    // The appointments-per-day box: false when the typed character is refused.
    bool TxtNCitas_KeyPress(QChar tecla);
    void TxtNCitas_LostFocus();

    // --- Controls --------------------------------------------------------------------
    QLineEdit *TxtUser = nullptr;
    QPushButton *CmdCancelar = nullptr;
    QLineEdit *TxtNCitas = nullptr;
    QCheckBox *ChkMCitas = nullptr;
    QLineEdit *TxtCiudad = nullptr;
    QLineEdit *TxtEstado = nullptr;
    ControlArray<QRadioButton> OptBkUp{"OptBkUp"};
    QLabel *LblCarpeta = nullptr;
    QLabel *LblSelCarpeta = nullptr;
    ControlArray<QLabel> LblTitBkUp{"LblTitBkUp"};
    ControlArray<QLabel> LblDtBkUp{"LblDtBkUp"};

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void construirUsuario();
    void construirCopias();
    // The folder in LblCarpeta with the 50-character rule.
    void MostrarCarpeta(const QString &carpeta);
    // The folder link's hover rule: yellow under the mouse, white again over the
    // panel's background or after a click.
    bool eventoEnlace(QObject *watched, QEvent *event);
    void colorEnlace(const QColor &color);

    AppState &app_;
    QString carpetaAutomatica_;
};
