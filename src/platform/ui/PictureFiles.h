#pragma once
// Pictures read from files by their content, whatever their name says (the sheet
// backgrounds ".nvl" are JPEG, BMP or GIF files). A file that is missing, too big,
// or not a picture gives "no picture" (a null image), never a failure.
//
//   QImage fondo = loadPicture(app.RutaApp + "fpaciente.nvl");
//   if (fondo.isNull()) ... // no picture
#include <QImage>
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
