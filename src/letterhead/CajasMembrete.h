#pragma once
// The letterhead and footer boxes of a window that edits them: the key guard installed
// when the boxes are handed over, the two texts loaded when the window opens, cut
// before printing, and cut and written back when it closes.
//
//   membrete::CajasMembrete Membrete{TxtDatos[0], TxtDatos[2]};
//   Membrete.cargar(app.RutaApp, {encabezado, pie}, app.dialogs()); // defaults for missing files
//   Membrete.recortar();
//   if (!Membrete.guardarAlCerrar(app.RutaApp, app.dialogs()))
//       return false; // the window stays open with the typed texts
//
// A file that is there but cannot be read is never written over: loading says so and
// shows the default text in its box, and closing leaves the file as it is.
#include <QString>

class Dialogs;
class QPlainTextEdit;

namespace membrete {

struct TextosPorDefecto {
    QString encabezado; // CR LF between lines
    QString pie;
};

class CajasMembrete {
public:
    // Installs the key guard: 7 display lines for the letterhead, 4 for the footer.
    CajasMembrete(QPlainTextEdit *encabezado, QPlainTextEdit *pie);

    // The letterhead, then the footer, from their files; a missing file gives its
    // default. A file that cannot be read gives its default too, is said ("No se puede
    // leer") and is left alone at closing.
    void cargar(const QString &rutaApp, const TextosPorDefecto &porDefecto, Dialogs &dialogs);
    // Both boxes cut to their limits.
    void recortar();
    // Cuts both boxes and writes the letterhead, then the footer, each unless its file
    // holds that text already or could not be read. When a file cannot be written it
    // keeps its old text, and the user is asked whether to close without saving ("No se
    // puede guardar"). True when the window may close: both written, or the user said
    // so; false to stay open with the typed texts.
    [[nodiscard]] bool guardarAlCerrar(const QString &rutaApp, Dialogs &dialogs);

private:
    QPlainTextEdit *encabezado_;
    QPlainTextEdit *pie_;
    bool encabezadoIlegible_ = false; // its file is there but could not be read
    bool pieIlegible_ = false;
};

} // namespace membrete
