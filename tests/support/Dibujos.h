#pragma once
// The project's own drawings (the SVG sources of the window pictures), for tests that
// check what a picture shows where a control stands over it.
//
//   const TextoDibujado pista = textoDibujado("pacientes/barra_guardar.svg", "guardar-pista", w.PicGuardar->size());
//   QCOMPARE(pista.texto, "doble clic");
//   QVERIFY(w.ImgSel[12]->geometry().contains(pista.lugar.toAlignedRect()));
//   const QRect icono = pixelesDibujados("recetas/fondo.svg", "imprimir", QSize(1010, 1376));
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>

namespace testsupport {

// A text of a drawing: what it says and where it lands in the picture made from the
// drawing when the picture is shown at a size, in the picture's pixels.
struct TextoDibujado {
    QString texto;
    QRectF lugar;
};

// The text element with that id in the drawing (a path under resources/pictures),
// for the picture shown at `tamano`. Fails the running test, and gives an empty text
// and place, when the drawing or the element is missing.
TextoDibujado textoDibujado(const QString &dibujo, const QString &id, QSize tamano);

// The pixels that the element with that id paints, alone, in the picture made from the
// drawing at `tamano` as the build renders it: the bounds of the pixels it leaves not
// wholly transparent, antialiased edges and shadows included. The element is one of the
// drawing's top-level elements; the drawing's definitions (gradients) stay. Fails the
// running test, and gives an empty rectangle, when the drawing or the element is missing.
QRect pixelesDibujados(const QString &dibujo, const QString &id, QSize tamano);

} // namespace testsupport
