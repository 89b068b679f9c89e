#pragma once
// The patient record as the patient window carries it: the 133 text fields of
// TblPacientes in their one order (loading reads them and saving writes them in this
// order), the control that shows each one, the sheet it lies on, the form of its text
// and the caption of its label. The window builds its controls and moves values from
// this table; the patient-file printout takes its captions from it.
#include <QString>
#include <QStringList>
#include <optional>
#include <span>

namespace ficha {

// The control that shows a field.
enum class Control {
    TxtDatos, // text box TxtDatos(indice), label LblDatos(indice)
    CmbDatos, // combo box CmbDatos(indice), label LblCmbDatos(indice)
    Vacunas, // the vaccination panel: row titles, 52 dose boxes, free text
    Genero, // the two gender pictures ImgGenero(0) woman, ImgGenero(1) man
    Foto, // the photo frame ImgFoto
};

// The sheet of the patient window that holds the control.
enum class Hoja {
    PicPaciente, // personal card
    PicCrecimiento, // growth and vital signs
    PicFamilia, // family, perinatal and development data
    PicResumen, // clinical history summary
    PicVacunas, // vaccination panel, inside PicResumen
    PicHematologia, // haematology and urine
    PicQuimica, // blood chemistry
    PicOrientacion, // behaviour and family therapy
};

// The form of a field's text.
enum class Forma {
    Texto, // one line of free text
    Largo, // several lines, multi-line box with a vertical scroll bar
    Fecha, // "dd/mm/yyyy"
    NumeroRegistro, // the case-history number, digits only
    Decimal, // a measure with a decimal comma, "1,84"
    Calculado, // "#0.00", computed from other boxes, also typed
    Lista, // drop-down list: only its items
    ListaOEscrita, // drop-down combo: its items or any typed text
    Cartilla, // the packed vaccination card
    Genero, // "Mujer" or "Hombre"
    Ruta, // a photo path or ""
};

struct CampoPaciente {
    const char *nombre; // field name in TblPacientes
    Control control;
    int indice; // index of the TxtDatos or CmbDatos box; 0 for the others
    Hoja hoja;
    Forma forma;
    const char *etiqueta; // caption of the box's label (UTF-8), "" where there is none

    QString campo() const { return QString::fromLatin1(nombre); }
    QString titulo() const { return QString::fromUtf8(etiqueta); }
};

inline constexpr int kNumCampos = 133;
inline constexpr int kNumTxtDatos = 116; // TxtDatos(0) .. TxtDatos(115)
inline constexpr int kNumCmbDatos = 14; // CmbDatos(0) .. CmbDatos(13)

// The 133 fields in record order.
std::span<const CampoPaciente> camposPaciente();
// The field names alone, in record order.
QStringList nombresCampos();

// The field shown in TxtDatos(i) or CmbDatos(j); nullptr for an index out of range.
const CampoPaciente *campoDeTxtDatos(int i);
const CampoPaciente *campoDeCmbDatos(int j);
// The field of that name (exact spelling); nullptr when there is none.
const CampoPaciente *campoPorNombre(const QString &nombre);

// Placeholders: the first item of the two drop-down lists, shown for an empty field.
QString placeholderEspecialidad(); // "Seleccione especialidad..."
QString placeholderParentesco(); // "Seleccione uno..."

// The items of CmbDatos(j), in list order. CmbDatos(0) gives only its placeholder:
// the window appends the specialty names from the settings file.
QStringList itemsCmbDatos(int j);
// True for CmbDatos(0) and (1), the drop-down lists; the rest also take typed text.
bool esListaCerrada(int j);

// Boxes that the record's rules single out, by TxtDatos index.
namespace caja {
inline constexpr int Doctor = 0;
inline constexpr int Nombre = 1;
inline constexpr int Apellidos = 2;
inline constexpr int FIngreso = 3;
inline constexpr int Registro = 4;
inline constexpr int FNac = 6;
inline constexpr int Ciudad = 13;
inline constexpr int Estado = 14;
inline constexpr int Historial = 16;
inline constexpr int PrimeraMedida = 17; // CrecimientoPrediccion; 17 .. 24 go into the growth log
inline constexpr int UltimaMedida = 24; // CrecimientoDiastolica
inline constexpr int Talla = 19;
inline constexpr int Peso = 20;
inline constexpr int IMC = 25;
inline constexpr int EstaturaPadre = 38;
inline constexpr int EstaturaMadre = 39;
inline constexpr int PotencialGen = 41;
inline constexpr int ExamenGral = 45;
inline constexpr int Sintomas = 46;
inline constexpr int Enfermedad = 51;
inline constexpr int Diagnostico = 53;
inline constexpr int Tratamiento = 54;
inline constexpr int FCitaControl = 56;
inline constexpr int HFAnalisis = 57;
inline constexpr int CrecimientoAcumulativo = 114;
inline constexpr int Especialidad = 0; // CmbDatos(0), TipoPaciente
inline constexpr int Parentesco = 1; // CmbDatos(1), TipoContacto
} // namespace caja

} // namespace ficha
