#pragma once
// The controls of the patient window's sheets, grouped by sheet: the seven sheets, the
// record's field controls (TxtDatos/LblDatos, CmbDatos/LblCmbDatos) and the other
// controls that lie on the sheets. FrmPacientes holds them as its own members (it
// derives from this struct), so every part of the window writes TxtDatos[4],
// ImgGenero[0], PicFamilia... Built by ConstruirFicha() (ConstruirFicha.h).
//
// Visibility follows the old toolkit's meaning: a control is "visible" when its own
// flag says so, whatever its sheet shows; test it with esVisible(), not isVisible().
#include "platform/ui/ControlArray.h"
#include "platform/ui/ImageButtons.h"

#include <QColor>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class PicturePanel;

// A control's own visibility flag (QWidget::isVisible also needs its window shown).
inline bool esVisible(const QWidget *w)
{
    return !w->isHidden();
}

// The window design's colours (its font: platform/ui/DesignFont.h).
inline const QColor kRojoOscuro(128, 0, 0); // captions
inline const QColor kAzulOscuro(0, 0, 128); // header lines, doctor, specialty
inline const QColor kGrisClaro(224, 224, 224); // odd vaccination rows

struct ControlesFicha {
    // --- The sheets, inside PicMain; one of the first six shows at a time ---------------
    QWidget *PicPaciente = nullptr; // personal card
    PicturePanel *PicCrecimiento = nullptr; // growth, over the lower part of PicPaciente
    QWidget *PicFamilia = nullptr;
    QWidget *PicResumen = nullptr; // clinical history summary (PicVacunas opens over it)
    QWidget *PicOrientacion = nullptr; // behaviour, instead of PicResumen for "Orientación"
    QWidget *PicHematologia = nullptr;
    QWidget *PicQuimica = nullptr;

    // --- The record's field controls, on every sheet (see patients/record/CamposPaciente.h)
    ControlArray<QWidget> TxtDatos{"TxtDatos"}; // 0..115: QLineEdit, or QPlainTextEdit for long texts
    ControlArray<QLabel> LblDatos{"LblDatos"}; // their captions
    ControlArray<QComboBox> CmbDatos{"CmbDatos"}; // 0 specialty and 1 relationship: lists; 2..13 editable
    ControlArray<QLabel> LblCmbDatos{"LblCmbDatos"};

    // --- Personal sheet ---------------------------------------------------------------------
    ImageButton *ImgFoto = nullptr; // the photo frame (picture whole, in its proportions)
    ImageButton *ImgCamara = nullptr; // hidden: holds the camera placeholder picture
    QPushButton *CmdEliminarFoto = nullptr; // hidden outside edit mode
    ControlArray<ImageButton> ImgGenero{"ImgGenero"}; // 0 woman, 1 man
    QLabel *LblTitEdad = nullptr; // "Edad:"
    QLabel *LblEdad = nullptr; // the age text
    ImageButton *ImgCrecimiento = nullptr; // opens the growth panel
    ControlArray<ImageButton> ImgFecha{"ImgFecha"}; // date icons, edit mode only: 0, 1 here, 2 history, 3 haematology

    // --- Growth panel ---------------------------------------------------------------------
    ControlArray<ImageButton> ImgInfo{"ImgInfo"}; // light bulbs: 0 by the body-mass index, 1 by the target height

    // --- Family sheet ---------------------------------------------------------------------
    QLabel *LblLimite = nullptr; // range of the genetic target height
    ControlArray<ImageButton> ImgEditar{"ImgEditar"}; // summary editors' buttons, edit mode only
    ControlArray<QGroupBox> FraEditar{"FraEditar"}; // summary editors: 0 perinatal, 1 psychomotor, 2 personal

    // --- Clinical history sheet -------------------------------------------------------------
    ImageButton *ImgPatologia = nullptr; // disease picker
    ImageButton *ImgMedicinas = nullptr; // medicine picker
    ImageButton *ImgVacunas = nullptr; // opens and closes the vaccination panel

    // --- Behaviour sheet ----------------------------------------------------------------------
    ImageButton *ImgMasDatos = nullptr; // to the clinical history summary
    QLabel *LblMasDatos = nullptr;

    // --- Back buttons: 0 growth panel, 1 print panel, 2 vaccination panel ----------------------
    ControlArray<ImageButton> ImgVolver{"ImgVolver"};
};
