#pragma once
// A refusal that a window shows as an information message: its title, its text and
// whether the message carries a help button.
#include <QString>

class Dialogs;

struct Rechazo {
    QString titulo;
    QString texto;
    bool ayuda = false;

    bool operator==(const Rechazo &) const = default;
};

// Shows the refusal's message box.
void mostrar(Dialogs &dialogs, const Rechazo &rechazo);
