#pragma once
// The window toolkit of the benchmarks that open windows: one QApplication, on the
// offscreen platform unless QT_QPA_PLATFORM names another, set up as the program sets
// itself up (fonts, translations).
class QApplication;

namespace banco {

QApplication &aplicacion();

} // namespace banco
