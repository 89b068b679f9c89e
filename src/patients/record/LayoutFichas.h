#pragma once
// Where every control of the patient window stands, in twips: one table per sheet or
// panel, by control name and index. The window builds its controls from these tables;
// the patient-file printout reads the haematology and chemistry tables to put each
// value where its box stands on the sheet. Plain data: no widget is needed to read them.
//
//   const Place &p = LayoutHematologia().at("TxtDatos", 57);   // 2280, 480, 1455, 285
//   LayoutHoja(ficha::Hoja::PicQuimica).at("LblDatos", 85).top; // 6240
#include "patients/record/CamposPaciente.h"
#include "platform/ui/Layout.h"

namespace fichas {

const Layout &LayoutPrincipal();
const Layout &LayoutGuardar();
const Layout &LayoutBuscar();
const Layout &LayoutImprimir();
const Layout &LayoutPaciente();
const Layout &LayoutCrecimiento();
const Layout &LayoutFamilia();
const Layout &LayoutEditores();
const Layout &LayoutResumen();
const Layout &LayoutOrientacion();
const Layout &LayoutVacunas();
const Layout &LayoutHematologia();
const Layout &LayoutQuimica();

// The table of the sheet (or panel) that holds a field's control.
const Layout &LayoutHoja(ficha::Hoja hoja);

// The woman's picture ImgGenero(0) stands alone at its view place while a patient is
// shown, and to the left of the man's picture while a record is edited.
inline constexpr int kGeneroVista = 11160;
inline constexpr int kGeneroEdicion = 10320;

} // namespace fichas
