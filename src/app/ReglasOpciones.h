#pragma once
// The rules of the main window's options panel, without widgets: the appointments-per-
// day box, the automatic-backup folder label and the backup-history labels.
#include <QString>

namespace opciones {

// The key rule of the appointments-per-day box TxtNCitas: with `texto` in the box, a
// typed character goes in only when it is a digit and the box holds fewer than two
// characters (selected text or not); Backspace (code 8) always goes in.
bool TeclaCitasAdmitida(const QString &texto, QChar tecla);
// Leaving the box: empty becomes "02", one digit gets a leading zero ("5": "05"), and
// a number below 2 becomes "02".
QString CitasAlSalir(const QString &texto);
// Saving: empty, or a number below 2, is stored as "2"; anything else as typed.
QString CitasAlGuardar(const QString &texto);
// The box's text for a stored [Doctor] NCitas, formatted "00" ("6": "06").
QString CitasMostradas(const QString &valor);

// How LblCarpeta shows the automatic-backup folder: whole with no hint up to 50
// characters, else the first 50 and "..." with the whole path as the hint.
struct TextoCarpeta {
    QString texto;
    QString pista;
};
TextoCarpeta MostrarCarpeta(const QString &carpeta);

// The history labels from the [BackUp] values: "Ninguna", or a value beginning with
// "No ex" (last backup) or "No se" (last restore), reads as no backup or restore.
QString TextoUltimaCopia(const QString &valor);
QString TextoUltimaRestauracion(const QString &valor);
// The restore is refused while the last-backup label says no backup is on record.
bool HayCopiaRegistrada(const QString &textoUltimaCopia);

} // namespace opciones
