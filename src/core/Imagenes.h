#pragma once
// The windows' own pictures (backgrounds, button pictures), which the program keeps
// in the folder "Imagenes" of RutaApp. A picture that is missing or unreadable is a
// null image: the window works without it.
//
//   QImage fondo = Imagen(app, "fcatalogo.png");
#include <QImage>
#include <QString>

class AppState;

QImage Imagen(AppState &app, const QString &nombre);
