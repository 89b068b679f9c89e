#pragma once
// Builds the sheets of the patient window and every control on them: placed from the
// sheets' layout tables (LayoutFichas.h), captioned and filled from the field map
// (patients/record/CamposPaciente.h), in the fonts and colours of the window design,
// with the window's own pictures. Every control is named as the window calls it
// ("TxtDatos(4)", "PicFamilia"), so tests find it with findChild.
#include "patients/window/ControlesFicha.h"

#include <QPixmap>
#include <QString>

// The window's own pictures: Imagenes/Pacientes/ in the program folder.
QString carpetaImagenesPacientes(const QString &rutaApp);
// One of those pictures; a null pixmap when it cannot be read.
QPixmap imagenPacientes(const QString &rutaApp, const QString &nombre);

// The sheets go on `PicMain`, each hidden; the field controls show their empty view look.
void ConstruirFicha(ControlesFicha &c, QWidget *PicMain, const QString &rutaApp);

// The name a control of an array gets: "TxtDatos(4)".
QString nombreControl(const char *nombre, int indice);
