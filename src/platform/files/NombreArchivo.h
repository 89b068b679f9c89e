#pragma once
// Names of files that the program proposes or makes from record data or typed text
// (a patient's name in a printout's file name, a photo's copy).
//
//   const QString nombre = nombreArchivoSeguro("Ficha - O'Brien / Ana.pdf"); // "Ficha - O'Brien _ Ana.pdf"
//   const QString ruta = rutaLibre(app.RutaApp + "Informes", nombre);        // ".../Ficha ... (2).pdf" when taken
#include <QString>
#include <functional>

// The name with every character that a file name must not hold, or that some file
// system refuses ("/", "\", ":", "*", "?", '"', "<", ">", "|" and control characters),
// and the dots at its start (a hidden file) replaced by "_".
QString nombreArchivoSeguro(const QString &nombre);

// The first path of "carpeta/nombre", "carpeta/base (2).ext", "carpeta/base (3).ext",
// ... that `sirve` accepts; without `sirve`, the first that no file has.
QString rutaLibre(const QString &carpeta, const QString &nombre,
                  const std::function<bool(const QString &ruta)> &sirve = {});
