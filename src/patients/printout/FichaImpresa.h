#pragma once
// What the patient-file printout prints: the texts of the patient window's controls
// as they stand at the moment of printing, each with the look (font name, size, bold
// flag, colour) of the control that shows it, so the paper repeats the screen. Filled
// from the window by LeerFicha (patients/window/LeerFicha.h); tests fill it directly.
//
// Indices are those of the window's control arrays: datos[i] is TxtDatos(i) under
// its caption LblDatos(i), combos[j] is CmbDatos(j) under LblCmbDatos(j).
#include "patients/record/CamposPaciente.h"
#include "patients/record/CartillaVacunas.h"
#include "platform/print/PrinterDevice.h"

#include <QImage>
#include <QString>
#include <array>

namespace impresion {

// A text as a control shows it, with the control's look.
struct Texto {
    QString texto;
    PrinterFont aspecto;
};

// A caption and the value under it.
struct Par {
    Texto etiqueta;
    Texto valor;
};

struct FichaImpresa {
    std::array<Par, ficha::kNumTxtDatos> datos; // LblDatos(i), TxtDatos(i); line breaks CR LF
    std::array<Par, ficha::kNumCmbDatos> combos; // LblCmbDatos(j), CmbDatos(j)
    Par edad; // LblTitEdad "Edad:", LblEdad (the age shown)

    // The vaccination panel: row r's title LblVacunas(4r), its dose boxes
    // TxtVacunas(4r) .. (4r + 3), and "OTRAS:" LblVacunas(52) with TxtVacunas(52).
    std::array<Texto, ficha::kFilasVacunas> titulosVacunas;
    std::array<Texto, ficha::kCajasDosis> dosis;
    Par otras;

    QImage foto; // the picture of the photo frame ImgFoto (photo or default picture)
    QString genero; // the shown patient's stored Genero
};

// The print panel's ticks: the six sections (0 personal, 1 growth, 2 family,
// 3 history, 4 haematology, 5 chemistry) and the header with the history alone.
struct OpcionesImpresion {
    std::array<bool, 6> secciones{true, false, false, false, false, false};
    bool soloResumen = false;

    bool algunaMarcada() const;
};

enum Seccion { Personal = 0, Crecimiento, Familia, Historia, Hematologia, Quimica };

} // namespace impresion
