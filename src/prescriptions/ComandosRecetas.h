#pragma once
// The commands of the prescription window's image buttons ImgSel(i), by index: hot
// areas over the icons of the window's picture. ImgSel_Click(i) runs them.
namespace recetas {

enum Comando : int {
    kImprimir = 0, // print the prescription
    kBuscar = 1, // the medicine search panel
    kConfiguracion = 2, // the pictures panel
};

} // namespace recetas
