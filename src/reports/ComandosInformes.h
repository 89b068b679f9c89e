#pragma once
// The commands of the report window's image buttons ImgSel(i), by index: transparent
// hot areas over the printer and the disk drawn on the window's picture.
// ImgSel_Click(i) runs a click.
namespace informe {

enum Comando : int {
    kImprimir = 0, // prints the report shown
    kGuardar = 1, // saves it as a text file
};

} // namespace informe
