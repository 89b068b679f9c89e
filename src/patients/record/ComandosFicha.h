#pragma once
// The record commands' pure parts: the values a new patient starts with and the
// delete command's question and messages. The next record number comes from the
// table in one query (RecordSet::NextNumber with kRegistroMaximo).
#include "patients/record/Mensaje.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace ficha {

// Settings read for a new patient's city and state: [Paciente] Ciudad and Estado,
// read with the key's own name as default.
inline const QString kSeccionPaciente = QStringLiteral("Paciente");
inline const QString kClaveCiudad = QStringLiteral("Ciudad");
inline const QString kClaveEstado = QStringLiteral("Estado");

struct ValoresNuevo {
    QString doctor; // box 0
    QString registro; // box 4
    QString ingreso; // box 3, the start-up date "dd/mm/yyyy"
    QString ciudad; // box 13
    QString estado; // box 14
};
// The prefilled boxes of a new patient, with the number SiguienteRegistro offers. A
// city or state read as its default (the key is missing, or holds that very word)
// gives the hint "Entre en las opciones y" / "defina ciudad y estado" in its place.
// The specialty box takes the ticked specialty.
ValoresNuevo ValoresPacienteNuevo(const QString &nombreDoctor, const QString &siguienteRegistro,
                                  const QDate &fechaInicio, const QString &ciudadLeida, const QString &estadoLeido);

// Delete.
inline const Mensaje kNoSePuedeEliminar{QStringLiteral("No se puede eliminar"),
                                        QStringLiteral("No existen datos guardados")};
// The Yes/No question, naming the patient shown (boxes 1 and 2).
Mensaje PreguntaEliminar(const QString &nombre, const QString &apellidos);
inline const Mensaje kEliminacionCancelada{QStringLiteral("Operación cancelada"),
                                           QStringLiteral("No se ha eliminado la ficha del paciente.")};

} // namespace ficha
