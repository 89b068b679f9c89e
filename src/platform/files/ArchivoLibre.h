#pragma once
// A name for a new file that replaces no other: "Ficha.pdf", else "Ficha (2).pdf",
// "Ficha (3).pdf"... in its folder.
//
//   const QString ruta = rutaLibre(app.RutaApp + "Informes", nombreArchivoSeguro(nombre));
#include <QString>
#include <functional>

// The first path of "carpeta/nombre", "carpeta/base (2).ext", "carpeta/base (3).ext",
// ... that `sirve` accepts; without `sirve`, the first that no file has.
QString rutaLibre(const QString &carpeta, const QString &nombre,
                  const std::function<bool(const QString &ruta)> &sirve = {});
