#pragma once
// The main window's options panel PicOpciones, over the menu panel's place and
// hidden until the menu shows it. It keeps the backup mode (OptBkUp(0) manual,
// OptBkUp(1) automatic at program end), the automatic-backup folder (its whole
// path, shown in LblCarpeta) and the choice to list the day's appointments when the
// main window is activated (ChkMCitas).
//
//   PicOpciones->CargarOpciones(app);      // the main window's load step
//   if (PicOpciones->CopiaAutomaticaElegida()) ...
//   PicOpciones->GuardarOpciones(app);     // menu command 13, and the close box
#include "platform/ui/ControlArray.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QWidget>

class AppState;

class PanelOpciones : public QWidget {
public:
    explicit PanelOpciones(QWidget *parent = nullptr);

    // Reads [BackUp] Copia and CarpAuto and [Doctor] MCitas, as the main window's
    // load step does.
    void CargarOpciones(AppState &app);
    // Stores the options and hides the panel.
    void GuardarOpciones(AppState &app);

    // The automatic-backup folder, whole ("Ninguna": none chosen).
    const QString &CarpetaAutomatica() const { return carpetaAutomatica_; }
    void setCarpetaAutomatica(const QString &carpeta);
    // OptBkUp(1): the automatic backup when the program ends.
    bool CopiaAutomaticaElegida() const { return OptBkUp[1]->isChecked(); }

    ControlArray<QRadioButton> OptBkUp;
    QLabel *LblCarpeta = nullptr;
    QCheckBox *ChkMCitas = nullptr;

private:
    QString carpetaAutomatica_;
};
