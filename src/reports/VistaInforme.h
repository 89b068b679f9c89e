#pragma once
// What the report window shows of a patient, without widgets: the texts of its value
// labels and boxes, worked out from the stored fields, and the same texts read back
// from the window when the report is saved or printed (TextoInforme.h,
// ImpresionInforme.h), which take whatever the user typed into the boxes.
//
//   const DbRead<informe::Ficha> ficha = informe::leerFicha(rs);
//   if (ficha) {
//       const informe::Contenido c = informe::contenidoDe(*ficha, app.fechaInicio(), hoy);
//       // c.valores[i] goes to LblDatos(i), c.textos[i] to TxtDatos(i)
//   }
#include "platform/db/DbRead.h"

#include <QDate>
#include <QImage>
#include <QString>
#include <array>

class RecordSet;

namespace informe {

// The captions of the title labels LblTitDatos(0) to (15), by index. The treatment
// title (8) never shows; the saved report still writes it.
inline constexpr int kTitulos = 16;
const QString &titulo(int indice);

// The value labels LblDatos(i), by what they show.
enum Valor : int {
    kFecha = 0, // today's long date
    kPaciente = 1, // "surnames, first name", on two lines when long
    kGenero = 2,
    kEdad = 3,
    kCiudad = 4,
    kProximoControl = 5,
    kContacto = 6,
    kTipo = 7, // the specialty
    kTelefono = 8,
    kRegistro = 9, // ten digits
};
inline constexpr int kValores = 10;

// The boxes TxtDatos(i): 0 the history, 1 the treatment (always empty, never shown),
// 2 to 6 the behaviour texts of the specialty "Orientación".
inline constexpr int kTextos = 7;
inline constexpr int kPrimeraConducta = 2;

// The specialty whose patients show the behaviour texts instead of the history.
inline const QString kOrientacion = QStringLiteral("Orientación");

// The fields of a patient that the report reads.
struct Ficha {
    QString apellidos, nombre, genero, fechaNacimiento, fotografia, registro, ciudad, proximoControl, contacto, tipo,
        telefono, historial;
    std::array<QString, 5>
        conducta; // ConductaBlanco, PlanTrabajo1, TerapiaIntrafamiliar, Evolucion1, ConductaOperativa
};
// The current record's fields, read in one go; the failure of a record that cannot
// be read, or of no current record.
DbRead<Ficha> leerFicha(RecordSet &rs);

// Everything the report shows in text: what the save and the print commands take.
struct Contenido {
    std::array<QString, kValores> valores;
    bool historial = true; // the history panel shows (every specialty but "Orientación")
    std::array<QString, kTextos> textos; // line breaks as CR LF
};

// The report of a patient: the date line from `hoy` (the date now), the age counted to
// `inicio` (the start-up date); an empty city, next check-up, contact person or
// telephone shows "?"; a next check-up that is not a date shows as stored. Only the
// panel that shows is filled: the other one's boxes are empty.
Contenido contenidoDe(const Ficha &f, const QDate &inicio, const QDate &hoy);

// "surnames, first name"; from 39 characters on, the text before the first comma, a
// carriage return and the text after that comma (the comma goes, the blank after it
// stays): "Fernández de la Torre Villanueva\r María José".
QString nombreEnEtiqueta(const QString &apellidos, const QString &nombre);

// The position label: "7 de 152".
QString posicion(int numero, int total);

// The picture of the photo frame: the patient's own photo when the record names a
// readable picture under "Fotografias"; otherwise the default picture for the age
// text and the gender. A null image when that cannot be read either (the window then
// shows its camera picture). `ruta` is the file shown or meant.
struct Imagen {
    QString ruta;
    QImage imagen;
};
Imagen imagenDe(const QString &rutaApp, const QString &fotografia, const QString &edad, const QString &genero);

} // namespace informe
