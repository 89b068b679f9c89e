#pragma once
// Linking a photo to a patient: the chosen picture file is copied into the patient's own
// folder under "Fotografias" in the program folder, named after the record number in ten
// digits ("Fotografias/0000000042/"), and the copy is what the record names.
//
//   const foto::Copia c = foto::copiarFoto(app.RutaApp, boxText(TxtDatos[4]), elegido);
//   if (!c.error.isEmpty()) ... // nothing was copied or changed; c.error says why
//   RutaFoto = c.ruta; ImgFoto->setPicture(QPixmap::fromImage(c.imagen));
//
// The chosen file must be a picture that can be read, before anything is copied. The
// folder's name comes from the record number read as a number, and the folder must lie
// within "Fotografias". A file already in that folder is used where it is, not copied
// onto itself; any other is copied through a temporary file, so a copy that fails leaves
// the folder as it was. A file of the same name holding another picture is never
// replaced: the copy takes the next free name ("foto (2).jpg").
#include "patients/record/FotoGuardada.h"

#include <QImage>
#include <QString>

namespace foto {

// The patient's folder for a record number as the box shows it ("42", "0000000042"):
// carpetaFotografias + "/" + ten digits. Empty when the text is not a whole number.
QString carpetaPaciente(const QString &rutaApp, const QString &registro);

struct Copia {
    QString ruta; // the full path of the copy
    QImage imagen; // the picture it holds
    QString error; // the message for the user when the photo could not be linked
};

Copia copiarFoto(const QString &rutaApp, const QString &registro, const QString &elegido);

} // namespace foto
