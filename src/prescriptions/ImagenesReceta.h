#pragma once
// The two pictures a prescription can carry, a letterhead frame and a page background,
// each kept in four slots (girls, boys, adults, the user's own), their settings in
// [Recetas], and which slot a print takes.
#include <QDate>
#include <QImage>
#include <QString>

namespace recetas {

enum class Clase { Marco, Fondo };

enum Ranura : int {
    kNinas = 0,
    kNinos = 1,
    kAdultos = 2,
    kUsuario = 3, // the user's own picture; the one printed when the choice is not automatic
};
inline constexpr int kRanuras = 4;
inline constexpr int kRanurasIncorporadas = 3; // girls, boys and adults have built-in pictures

// The built-in pictures in the program folder: "img_marco_rosa.jpg" ... for slots 0 to 2.
QString archivoIncorporado(Clase clase, int ranura);

// [Recetas]: "Marco"/"Fondo" (print it), "MarcoAuto"/"FondoAuto" (by age and sex), and
// "Marco0".."Marco3", "Fondo0".."Fondo3" (a slot's picture file, or "No").
inline const QString kSeccionRecetas = QStringLiteral("Recetas");
inline const QString kNo = QStringLiteral("No");
QString claveImprimir(Clase clase);
QString claveAutomatica(Clase clase);
QString claveRanura(Clase clase, int ranura);
// A stored yes/no: anything but "No" is yes.
inline bool esSi(const QString &valor)
{
    return valor != kNo;
}

// A picture file named in the settings or chosen by the user: an existing regular file
// that reads as a picture within the platform's limits; a null picture otherwise.
QImage leerImagen(const QString &ruta);

// The patient as the automatic choice sees it.
struct PacienteImagen {
    bool tecleado = true; // typed-patient mode; otherwise the current record
    bool adulto = false; // typed: "Adulto" ticked
    bool hombre = true; // typed: "H" selected
    QString fnac; // record: the birth date, "dd/mm/yyyy"
    QString genero; // record: "Hombre" or "Mujer"
};

// Adult by calendar years: the start-up year less the birth year is above 16. A birth
// date that cannot be read is not adult.
bool adultoPorAnhos(const QString &fnac, const QDate &inicio);

// The slot a print takes: the user's own when the choice is not automatic; otherwise
// adults, then boys for a man or boy, else girls.
int ranuraElegida(bool automatica, const PacienteImagen &paciente, const QDate &inicio);

// The slot a preview shows: none (-1) while its picture is not printed, the girls' as
// the sample of the automatic choice, the user's own otherwise.
int ranuraMuestra(bool imprimir, bool automatica);

} // namespace recetas
