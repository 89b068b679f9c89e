#pragma once
// The letterhead and footer boxes of a window that edits them: the key guard installed
// when the boxes are handed over, the two texts loaded when the window opens, cut
// before printing, and cut and written back when it closes.
//
//   membrete::CajasMembrete Membrete{TxtDatos[0], TxtDatos[2]};
//   Membrete.cargar(app.RutaApp, {encabezado, pie}); // defaults for missing files
//   Membrete.recortar();
//   Membrete.guardar(app.RutaApp, app.dialogs());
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

    // The letterhead, then the footer, from their files; a missing file gives its default.
    void cargar(const QString &rutaApp, const TextosPorDefecto &porDefecto);
    // Both boxes cut to their limits.
    void recortar();
    // Cuts both boxes and writes the letterhead, then the footer, each unless its file
    // holds that text already. A file that cannot be written keeps its old text and is
    // reported ("No se puede guardar"); false then.
    bool guardar(const QString &rutaApp, Dialogs &dialogs);

private:
    QPlainTextEdit *encabezado_;
    QPlainTextEdit *pie_;
};

} // namespace membrete
