/*
 * Reads an item view's lines and clicks them through its viewport. Each line is column 0 of a row
 * under the view's root index, and its text is the display role. A line is found by exact
 * comparison of that text. Clicks land at the centre of the line's visual rectangle after it is
 * scrolled into view, so a line out of sight is still hit.
 */
#include "support/Listas.h"

#include "support/Fallo.h"
#include "support/Raton.h"

#include <QAbstractItemView>
#include <QtTest>
#include <optional>

namespace testsupport {

namespace {

QString textoDe(const QModelIndex &linea)
{
    return linea.data(Qt::DisplayRole).toString();
}

QModelIndex filaDe(const QAbstractItemView *lista, int fila)
{
    return lista->model()->index(fila, 0, lista->rootIndex());
}

int cuantas(const QAbstractItemView *lista)
{
    // A view with no model counts as having no rows, so every loop below runs zero times.
    return lista->model() ? lista->model()->rowCount(lista->rootIndex()) : 0;
}

// The centre of a line, once it is scrolled into view.
QPoint centro(QAbstractItemView *lista, const QModelIndex &linea)
{
    // scrollTo comes first: a line outside the visible area has a visual rectangle outside the
    // viewport, and a click there would miss it.
    lista->scrollTo(linea);
    return lista->visualRect(linea).center();
}

std::optional<QPoint> centroDeLinea(QAbstractItemView *lista, const QString &texto)
{
    // The first match wins; later lines with the same text are never reached.
    for (int i = 0; i < cuantas(lista); ++i) {
        if (textoDe(filaDe(lista, i)) == texto)
            return centro(lista, filaDe(lista, i));
    }
    return std::nullopt;
}

} // namespace

QStringList lineas(const QAbstractItemView *lista)
{
    QStringList out;
    for (int i = 0; i < cuantas(lista); ++i)
        out << textoDe(filaDe(lista, i));
    return out;
}

QStringList lineasElegidas(const QAbstractItemView *lista)
{
    QStringList out;
    for (int i = 0; i < cuantas(lista); ++i) {
        // Rows are asked one by one, so the lines come out in row order, not in the order they
        // were selected.
        if (lista->selectionModel()->isSelected(filaDe(lista, i)))
            out << textoDe(filaDe(lista, i));
    }
    return out;
}

bool clicEnLinea(QAbstractItemView *lista, const QString &texto)
{
    const std::optional<QPoint> p = centroDeLinea(lista, texto);
    if (p)
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, *p);
    return p.has_value();
}

bool dobleClicEnLinea(QAbstractItemView *lista, const QString &texto)
{
    const std::optional<QPoint> p = centroDeLinea(lista, texto);
    if (p)
        dobleClic(lista->viewport(), *p);
    return p.has_value();
}

void clicEnFila(QAbstractItemView *lista, int fila)
{
    // An out-of-range row fails the test instead of clicking where no line lies.
    if (fila < 0 || fila >= cuantas(lista)) {
        failTest(QStringLiteral("%1 has no row %2").arg(lista->objectName()).arg(fila));
        return;
    }
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, centro(lista, filaDe(lista, fila)));
}

void dobleClicEnBlanco(QAbstractItemView *lista)
{
    // The point sits 10 pixels in and 5 above the viewport's bottom edge; if a line covers it, the
    // list has no empty part there and the test fails rather than double-clicking that line.
    const QPoint abajo(10, lista->viewport()->height() - 5);
    if (lista->indexAt(abajo).isValid())
        failTest(QStringLiteral("%1 has no empty part below its lines").arg(lista->objectName()));
    else
        dobleClic(lista->viewport(), abajo);
}

} // namespace testsupport
