#pragma once
// Window opacity for the start-up fade-in. Level 0 (transparent) to 255 (opaque).
// Result: 0 done, 1 level outside 0..255 (nothing changed), 2 the window could not
// take it.
class QWidget;

int AplicarTransparencia(QWidget *window, int level);
