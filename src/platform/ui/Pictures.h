#pragma once
// Pictures read from files by their content, whatever their name says (the sheet
// backgrounds ".nvl" are JPEG, BMP or GIF files). A file that is missing, too big,
// or not a picture gives "no picture" (a null image), never a failure.
//
//   QImage fondo = loadPicture(app.RutaApp + "fpaciente.nvl");
//   if (fondo.isNull()) ... // no picture
#include <QImage>
#include <QString>

constexpr qint64 kMaxPictureBytes = 64LL * 1024 * 1024;
constexpr qint64 kMaxPicturePixels = 64LL * 1024 * 1024;

QImage loadPicture(const QString &path);
