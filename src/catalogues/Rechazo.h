#pragma once
// A refusal that a window shows as an information message: its title, its text and
// whether the message carries a help button.
#include <QString>

struct Rechazo {
    QString titulo;
    QString texto;
    bool ayuda = false;

    bool operator==(const Rechazo &) const = default;
};
