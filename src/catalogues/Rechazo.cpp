/*
 * Shows the refusal's title and text, turning its help flag into the dialog's Help option.
 */
#include "catalogues/Rechazo.h"

#include "platform/ui/Dialogs.h"

void mostrar(Dialogs &dialogs, const Rechazo &rechazo)
{
    dialogs.message(rechazo.titulo, rechazo.texto, rechazo.ayuda ? Dialogs::Help : Dialogs::NoOptions);
}
