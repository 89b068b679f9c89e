#pragma once
// Folders of the data folder, readable only by their owner (0700), like the data
// folder itself: the program's folders, the backup folder, each patient's photo folder.
//
//   if (!CrearCarpetaPrivada(rutaApp + "Fotografias/0000000042")) ... // could not be made
#include <QString>

// Creates a folder and every missing folder above it, each owner-only from the moment
// it exists. A folder that exists already is left as it is. True when the folder exists
// afterwards.
bool CrearCarpetaPrivada(const QString &path);
