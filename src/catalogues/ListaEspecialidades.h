#pragma once
// The specialty (patient type) list while the specialty editor is open: the active
// names, the removed names kept for restoring, and the default specialty. Both lists
// stay in alphabetical order without regard to letter case (spanishLess, the order of
// every sorted list box, so the window shows them in the order they are stored);
// names compare exactly (letter case, accents and spaces count). Every refusal comes
// back as the message the window shows; after a refusal nothing has changed.
#include "catalogues/Rechazo.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace especialidades {

inline constexpr int Maximo = 50; // slots of each list in the settings file
inline constexpr int LargoNombre = 99; // longest name the editor takes
inline const QString Libre = QStringLiteral("Vacio"); // a free slot, never a name
inline const QString Orientacion = QStringLiteral("Orientación"); // can never be removed

// The refusals.
inline const Rechazo SinNombre{QStringLiteral("No se puede añadir la especialidad"),
                               QStringLiteral("Debe seleccionar una especialidad o escribir su nombre.")};
inline const Rechazo NombreReservado{QStringLiteral("No se puede añadir la especialidad"),
                                     QStringLiteral("El nombre \"Vacio\" no se puede usar para una especialidad.")};
inline const Rechazo ListaLlena{QStringLiteral("Imposible añadir"),
                                QStringLiteral("No se pueden añadir más especialidades.")};
inline const Rechazo YaExiste{QStringLiteral("No se puede añadir"),
                              QStringLiteral("Ya existe esa especialidad en la lista.")};
inline const Rechazo EliminarSinSeleccion{QStringLiteral("No se puede eliminar"),
                                          QStringLiteral("Seleccione la especialidad que desea eliminar")};
inline const Rechazo EliminarProtegida{QStringLiteral("No se puede eliminar"),
                                       QStringLiteral("No se puede eliminar esa especialidad. Consulte la ayuda."),
                                       true};
inline const Rechazo EliminadasLlena{QStringLiteral("No se puede eliminar"),
                                     QStringLiteral("No se pueden guardar más especialidades eliminadas.\r"
                                                    "Restaure alguna antes de eliminar otra.")};
inline const Rechazo RestaurarSinSeleccion{QStringLiteral("No se puede restaurar"),
                                           QStringLiteral("Seleccione la especialidad que desea restaurar.")};
inline const Rechazo RestaurarLlena{QStringLiteral("No se puede restaurar"),
                                    QStringLiteral("No se pueden añadir más especialidades.")};

class ListaEspecialidades {
public:
    ListaEspecialidades() = default;
    // Sorts the two lists; keeps every name given, repeated ones too.
    ListaEspecialidades(QStringList activas, QStringList eliminadas, QString predeterminada);

    const QStringList &activas() const { return activas_; }
    const QStringList &eliminadas() const { return eliminadas_; }
    const QString &predeterminada() const { return predeterminada_; }

    // Adds a typed or chosen name (cut to LargoNombre characters) to the active list.
    // Refused: blank or the combo's prompt (SinNombre), "Vacio" (NombreReservado),
    // 50 active names (ListaLlena), an equal active name (YaExiste).
    std::optional<Rechazo> anadir(const QString &nombre);
    // Moves the selected active name (empty: none selected) to the removed list,
    // where an equal name is not added twice. Refused: nothing selected, the default
    // or "Orientación" (with the help button), a new removed name when 50 are removed.
    std::optional<Rechazo> eliminar(const QString &seleccionada);
    // Moves the selected removed name (empty: none selected) back to the active list,
    // where an equal name is not added twice. Refused: nothing selected, a new active
    // name when 50 are active.
    std::optional<Rechazo> restaurar(const QString &seleccionada);
    // Makes an active name the default; any other text changes nothing (false).
    bool elegirPredeterminada(const QString &nombre);

private:
    QStringList activas_;
    QStringList eliminadas_;
    QString predeterminada_;
};

} // namespace especialidades
