#pragma once
// The design of the start-up window: the place of each control in twips, the
// greys of the loading squares, the pictures and the fixed texts.
#include "platform/ui/Layout.h"

#include <QColor>
#include <QString>

namespace frmini {

inline constexpr int kCuadros = 5;

// From light to dark, one per loading step.
inline const QColor kGrisCuadro[kCuadros] = {QColor(224, 224, 224), QColor(192, 192, 192), QColor(128, 128, 128),
                                             QColor(64, 64, 64), QColor(0, 0, 0)};

// The placeholder of the user-name box, and the settings default of [Doctor] Nombre.
inline const QString kSinNombre = QStringLiteral("Escriba su nombre - Write your name");
// [Doctor] Especialidad before the first-run choice.
inline const QString kNinguna = QStringLiteral("Ninguna");
// The first entry of the specialty list: no choice.
inline const QString kSeleccione = QStringLiteral("Seleccione una...");

// The commands of the image buttons ImgSel(i), by index.
enum Comando : int {
    kIniciar = 0, // checks the password and starts
    kCambiarClave = 1, // checks the old password and opens the password panel
};

// The window's pictures, in the program's folder "Imagenes".
inline const QString kDibujoFondo = QStringLiteral("fondoinicio.png");
inline const QString kDibujoPresentacion = QStringLiteral("presentacion.png");
inline const QString kDibujoIniciar = QStringLiteral("botoniniciar.png");
inline const QString kDibujoClave = QStringLiteral("botonclave.png");

inline const Layout kDiseno = {
    {"Form", Layout::kNoIndex, 0, 0, 12000, 8970},
    {"PicPresentacion", Layout::kNoIndex, 0, 0, 12000, 9000},
    {"LblCargando", Layout::kNoIndex, 3120, 6780, 6000, 300},
    {"ShCargando", 0, 3120, 7200, 255, 255},
    {"ShCargando", 1, 3480, 7200, 255, 255},
    {"ShCargando", 2, 3840, 7200, 255, 255},
    {"ShCargando", 3, 4200, 7200, 255, 255},
    {"ShCargando", 4, 4560, 7200, 255, 255},

    // The lock screen, on the white card of the window's background picture.
    {"TxtUser", Layout::kNoIndex, 1035, 3630, 5100, 360},
    {"LblEspecialidad", Layout::kNoIndex, 1040, 4200, 5100, 360},
    {"CmbEspecialidad", Layout::kNoIndex, 1040, 4200, 5100, 360},
    {"TxtPass", 0, 1035, 4830, 5100, 360},
    {"ChkPass", Layout::kNoIndex, 1035, 5340, 3900, 300},
    {"LblTit", 4, 1335, 5625, 3600, 240},
    {"ImgSel", 1, 1035, 6090, 2400, 600},
    {"ImgSel", 0, 3735, 6090, 2400, 600},

    // The password panel lies over the fields and the image buttons.
    {"FraPass", Layout::kNoIndex, 500, 3400, 6210, 3375},
    {"LblTit", 0, 360, 420, 5490, 255},
    {"TxtPass", 1, 360, 720, 5490, 360},
    {"LblTit", 1, 360, 1260, 5490, 255},
    {"TxtPass", 2, 360, 1560, 5490, 360},
    {"CmdPass", 0, 360, 2400, 2700, 450},
    {"CmdPass", 1, 3150, 2400, 2700, 450},
};

} // namespace frmini
