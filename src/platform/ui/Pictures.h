#pragma once
// The windows' own pictures, read once per run and kept (PictureCache), and the
// pictures read from files (PictureFiles.h) that every window uses.
#include "platform/ui/PictureCache.h"
#include "platform/ui/PictureFiles.h"

#include <QImage>
#include <QPixmap>
#include <QString>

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
