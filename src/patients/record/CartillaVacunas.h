#pragma once
// The vaccination card: 13 renamable rows of four dose dates and a free text, stored
// packed in the one field Campo6.
//
// Packed text, records one after another with nothing between them:
//   13 title records, rows 0..12:  \\NN\\LL<title>   NN the row's label number
//                                  (4 × row, "00".."48"), LL the title's length
//   a dose record per filled box:  |BB|<date>       BB the box number "00".."51"
//   the free text, when not empty: |52|<text>       up to the end of the field
// There is no escaping. The reader walks the records in that order, so a title or a
// free text holding marker characters cannot pass for another record.
#include "patients/record/Mensaje.h"

#include <QString>
#include <array>

namespace ficha {

inline constexpr int kFilasVacunas = 13;
inline constexpr int kDosisPorFila = 4;
inline constexpr int kCajasDosis = kFilasVacunas * kDosisPorFila; // boxes 0..51
inline constexpr int kCajaOtras = 52; // the "OTRAS:" box
inline constexpr int kLargoTituloVacuna = 17;

using TitulosVacunas = std::array<QString, kFilasVacunas>;

struct CartillaVacunas {
    TitulosVacunas titulos; // row r: title label LblVacunas(4r)
    std::array<QString, kCajasDosis> dosis; // box b: row b / 4, dose b % 4
    QString otras; // TxtVacunas(52)

    bool operator==(const CartillaVacunas &) const = default;
};

// The 13 default row titles, "BCG" to "TRIVALENTE VIRAL".
const TitulosVacunas &titulosPorDefecto();
// A card with the default titles and no dates.
CartillaVacunas cartillaPorDefecto();

QString EmpaquetarVacunas(const CartillaVacunas &cartilla);

// The card of a stored Campo6. An empty text gives the default titles and empty boxes.
// A row whose title record is missing or damaged keeps its title from
// `titulosMostrados` (the titles the window shows before loading); a box without a
// dose record is empty.
CartillaVacunas DesempaquetarVacunas(const QString &campo6, const TitulosVacunas &titulosMostrados);

// Renaming a row: the answer typed in the input box becomes the new title.
struct NuevoTituloVacuna {
    enum class Estado {
        SinCambio, // empty once leading spaces are removed: nothing changes
        Rechazado, // holds "|" or "\": refused with the message below
        Aceptado, // `titulo` is the new title
    };
    Estado estado;
    QString titulo;
};
// Leading spaces removed, cut to its first 17 characters, upper case; a title holding
// "|" or "\" is refused, since those characters make the card's markers.
NuevoTituloVacuna RenombrarVacuna(const QString &respuesta);

// The refusal of a renamed title holding a marker character.
inline const Mensaje kNombreVacunaNoValido{
    QStringLiteral("Nombre de vacuna no válido"),
    QStringLiteral("El nombre de la vacuna no puede contener los caracteres | ni \\.")};

} // namespace ficha
