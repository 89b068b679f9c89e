#pragma once
// The commands of the agenda's image buttons ImgSel(i), by index: hot areas over the
// icons of the window's picture, the last two over the purge panel's. ImgSel_Click(i)
// runs a click, ImgSel_DblClick(i) a double click.
namespace agenda {

enum Comando : int {
    kGuardar = 0, // save and cancel act on a double click, while an appointment is edited
    kCancelar = 1,
    kImprimir = 2,
    kNuevaCita = 3,
    kEliminarCita = 4,
    kBorrarAntiguas = 5, // opens the purge panel
    kCerrarBorrar = 6, // the purge panel's commands: close it,
    kEliminarAntiguas = 7, // delete the selected old appointments
};

} // namespace agenda
