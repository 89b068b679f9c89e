#pragma once
// Pictures read from files by their content, whatever their name says (the sheet
// backgrounds ".nvl" are JPEG, BMP or GIF files). A file that is missing, too big,
// or not a picture gives "no picture" (a null image), never a failure.
//
//   QImage fondo = loadPicture(app.RutaApp + "fpaciente.nvl");
//   if (fondo.isNull()) ... // no picture
#include "platform/ui/PictureCache.h"

#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QStringList>

constexpr qint64 kMaxPictureBytes = 64LL * 1024 * 1024;
constexpr qint64 kMaxPicturePixels = 64LL * 1024 * 1024;

QImage loadPicture(const QString &path);

// The message of picture files chosen by the user that could not be read: its title,
// and its text, "No se ha podido leer la imagen:", the files one a line, and then what
// is done instead (`enSuLugar`, "Se mantiene la imagen anterior.").
inline const QString kTituloImagenNoLeida = QStringLiteral("No se puede cargar la imagen");
QString textoImagenesNoLeidas(const QStringList &rutas, const QString &enSuLugar);

// The same picture for a screen of that device pixel ratio, so that it is drawn pixel
// for pixel, never stretched: at a ratio of 1 (or below) the file itself; above 1 its
// high-density variant (PictureVariants.h, "fondo@2x.png" beside "fondo.png") when it
// was made from this very picture, brought to exactly `ratio` times the picture's size
// and carrying that device pixel ratio (2 as it is; 1.5 scaled down smoothly from it).
// Without such a variant, the file itself. A missing or unreadable picture is a null
// one whatever the variant.
QImage loadPicture(const QString &path, qreal ratio);

// A rectangle of a window's design (pixels at 100 %) in the pixels of a picture read
// for a screen of that pixel ratio.
QRect pixelRect(const QRect &design, qreal ratio);

// The device pixel ratio of the screens the windows are shown on (the highest of them).
qreal screenPixelRatio();

// The windows' own pictures (backgrounds, button pictures), by name, for the screen's
// pixel ratio: the program keeps them in the folder "Imagenes" of its folder RutaApp
// (the patient window's in "Imagenes/Pacientes"). A picture that is missing or
// unreadable is a null one: the window works without it. Each is decoded once per run
// and kept (windowPictures()), so a window opened again shows the pictures already read;
// a file replaced on disk is read again.
//
//   addBackgroundPicture(this, windowPicture(app.RutaApp, "fcatalogo.png"));
//   boton->setPicture(windowPixmap(rutaApp, "Pacientes/volver.png"));
QImage windowPicture(const QString &rutaApp, const QString &name);
QPixmap windowPixmap(const QString &rutaApp, const QString &name);
// A window's own picture by its whole path (the sheets' backgrounds in RutaApp), kept
// in the same way.
QImage windowPictureAt(const QString &path);

// The memory of the windows' pictures, one for the whole run. The pixels that it alone
// holds (the pictures of windows not open) are bounded (kWindowPictureBytes): the
// pictures of every window fit at a pixel ratio of 1; on high-density screens the ones
// used least recently are let go, and the open windows' own stay. Patient photos and
// the pictures a user chooses are not kept here: they have their own PictureCache.
constexpr qint64 kWindowPictureBytes = 64LL * 1024 * 1024;
PictureCache &windowPictures();
