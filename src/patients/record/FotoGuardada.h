#pragma once
// Where the patients' photos live: each patient's own folder under "Fotografias" in the
// program folder, where linking a photo copies it (window/CopiaFoto.h). A photo path
// read from a record is trusted only when it names a picture inside that folder: a path
// edited elsewhere, or a link that leads out of it, shows no photo.
//
//   const QImage foto = foto::fotoGuardada(app.RutaApp, rs.Field("Fotografia"));
//   if (foto.isNull()) ... // no photo: the default picture instead
#include <QImage>
#include <QString>

namespace foto {

// rutaApp + "Fotografias".
QString carpetaFotografias(const QString &rutaApp);

// The picture of a stored photo path: a file within carpetaFotografias (links followed),
// named by its full path, that reads as a picture. A null image for anything else, an
// empty path included.
QImage fotoGuardada(const QString &rutaApp, const QString &ruta);

} // namespace foto
