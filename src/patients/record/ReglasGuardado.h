#pragma once
// The save's rules that need no database: reading and storing the record number,
// the name pair as stored, the photo path as stored, and the ordered refusals that
// come before the duplicate searches, with every refusal message of the save.
#include "patients/record/Mensaje.h"

#include <QString>
#include <optional>
#include <variant>

namespace ficha {

inline constexpr qint64 kRegistroMaximo = 9'999'999'999; // ten digits

// The record number of box 4: blanks around it ignored, digits only, 1 to 10 digits
// once leading zeros are dropped, not 0. Anything else gives nothing.
std::optional<qint64> LeerRegistro(const QString &texto);
// The number as it is stored: plain digits, no leading zeros.
QString TextoRegistro(qint64 registro);
// Whether the stored Registro and the number typed differ in value.
bool RegistroCambiado(const QString &registroGuardado, qint64 registro);

// A first name or surnames as stored and searched: surrounding blanks removed.
QString NormalizarNombre(const QString &texto);

// Fotografia as the save stores it: RutaFoto, or "" when the frame shows the camera
// placeholder or RutaFoto names one of the default pictures.
QString FotografiaAGuardar(const QString &rutaFoto, const QString &rutaApp, bool marcoMuestraCamara);

// What the save checks before any database search.
struct EntradaGuardado {
    bool pacienteNuevo = false;
    QString registro; // box 4
    QString especialidad; // the text CmbDatos(0) shows
    bool generoElegido = false; // false while both gender pictures are shown
    QString nombre; // box 1
    QString apellidos; // box 2
};

// Where the window puts the focus after a refusal.
enum class FocoRechazo { Ninguno, Registro, Especialidad, Nombre, Apellidos };

// A refusal: the window shows the message, brings up the personal sheet (which holds
// every box concerned and the gender pictures) and focuses the box.
struct RechazoGuardado {
    Mensaje mensaje;
    FocoRechazo foco;
};

// The record's keys once the checks pass: the number and the trimmed names, as
// searched for duplicates and stored.
struct ClavesPaciente {
    qint64 registro = 0;
    QString nombre;
    QString apellidos;
};

// The refusals in the save's order: record number empty, record number not valid,
// no specialty, no gender for a new patient, a name blank. A stored patient without a
// gender picked keeps its stored gender and is not refused.
std::variant<RechazoGuardado, ClavesPaciente> ComprobarGuardado(const EntradaGuardado &e);

// Whether an edited patient's names differ from the stored ones (exact comparison of
// the stored text with the trimmed names), so that the duplicate search must run.
bool NombreCambiado(const QString &nombreGuardado, const QString &apellidosGuardados, const ClavesPaciente &claves);

// Every message of the save, titled "No se puede guardar".
inline const QString kTituloNoSePuedeGuardar = QStringLiteral("No se puede guardar");
inline const Mensaje kRegistroVacio{kTituloNoSePuedeGuardar,
                                    QStringLiteral("El número de registro no puede estar en blanco.")};
inline const Mensaje kRegistroNoValido{kTituloNoSePuedeGuardar,
                                       QStringLiteral("El número de registro no es válido.\r"
                                                      "Escriba un número de 1 a 10 cifras, distinto de 0.")};
inline const Mensaje kSinEspecialidad{kTituloNoSePuedeGuardar,
                                      QStringLiteral("Debe seleccionar una especialidad - tipo de paciente.")};
inline const Mensaje kSinGenero{kTituloNoSePuedeGuardar,
                                QStringLiteral("Debe seleccionar un género. Haga clic sobre la imagen\r"
                                               "para seleccionar si el paciente es hombre o mujer.")};
inline const Mensaje kSinNombre{kTituloNoSePuedeGuardar,
                                QStringLiteral("Introduzca el nombre y los apellidos del paciente")};
// Duplicates, found by the database search.
inline const Mensaje kRegistroExistente{kTituloNoSePuedeGuardar,
                                        QStringLiteral("Ya existe un paciente con ese número de registro.\r"
                                                       "Cambie el número y vuelva a guardar.")};
inline const Mensaje kNombreExistente{kTituloNoSePuedeGuardar,
                                      QStringLiteral("Ya existe un paciente con ese nombre y apellidos.")};
inline const Mensaje kRegistroDeOtro{kTituloNoSePuedeGuardar,
                                     QStringLiteral("Ya existe otro paciente con ese número de registro.\r"
                                                    "Cambie el número y vuelva a guardar.")};
// A write to the database that failed: nothing is stored, the edit goes on.
inline const Mensaje kErrorAlGuardar{kTituloNoSePuedeGuardar,
                                     QStringLiteral("No se han podido guardar los datos del paciente.\r"
                                                    "Los datos siguen en la ficha; vuelva a intentarlo.")};

} // namespace ficha
