#pragma once
// What loading a patient works out from the stored fields, without widgets: the age
// text, the default picture by age and sex, the record number in ten digits and the
// six header labels.
#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <QStringList>
#include <array>

namespace ficha {

// The age on `hoy` (the start-up date) of a patient born on `fechaNacimiento`
// ("dd/mm/yyyy"): "?" for an empty, malformed or future date; months and days
// ("3 m 12 d") under 730 days; otherwise whole years ("45").
QString TextoEdad(const QString &fechaNacimiento, const QDate &hoy);

// True for exactly "Mujer"; every other value, empty included, shows as a man.
bool EsMujer(const QString &genero);
// The value the save stores from the visible gender picture.
QString GeneroGuardado(bool mujerVisible); // "Mujer" or "Hombre"

// The nine default pictures, "icocamara.jpg" first. They live in the program folder.
const QStringList &imagenesPorDefecto();
// The default picture's file name for an age text and a gender.
QString ImagenPorDefecto(const QString &textoEdad, bool mujer);
// True when a stored Fotografia or the window's RutaFoto names a default picture:
// the program folder (ending in "/") followed by one of the nine names, or the bare
// name. Such a value counts as "no photo".
bool EsImagenPorDefecto(const QString &ruta, const QString &rutaApp);
// True when the stored Fotografia names the patient's own photo.
bool TieneFotoPropia(const QString &fotografia, const QString &rutaApp);

// The stored Registro as box 4 shows it: digits zero-padded to ten ("0000000042"),
// a longer number whole, a value that is not a number unchanged.
QString RegistroMostrado(const QString &registro);
// The same from the stored UTF-8, written in `escrito` when it changes (a long list's
// lines are made of the bytes read, with no string per line).
using RegistroEscrito = std::array<char, 20>;
QByteArrayView RegistroMostrado(QByteArrayView registro, RegistroEscrito &escrito);

// The six header labels, LblDatosPaciente(0) to (5).
struct DatosCabecera {
    QString especialidad; // the text the specialty box shows
    QString nombre; // boxes 1 and 2
    QString apellidos;
    QString fechaNacimiento; // box 6
    QString genero; // the stored Genero
    QString edad; // TextoEdad
    QString proximaConsulta; // box 56
};
std::array<QString, 6> CabecerasPaciente(const DatosCabecera &d);

} // namespace ficha
