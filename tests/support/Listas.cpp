#include "support/Listas.h"

#include "support/Fallo.h"
#include "support/Raton.h"

#include <QListWidget>
#include <QtTest>
#include <optional>

namespace testsupport {

namespace {

std::optional<QPoint> centroDeLinea(const QListWidget *lista, const QString &texto)
{
    const QList<QListWidgetItem *> items = lista->findItems(texto, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (items.isEmpty())
        return std::nullopt;
    return lista->visualItemRect(items.first()).center();
}

} // namespace

QStringList lineas(const QListWidget *lista)
{
    QStringList out;
    for (int i = 0; i < lista->count(); ++i)
        out << lista->item(i)->text();
    return out;
}

bool clicEnLinea(QListWidget *lista, const QString &texto)
{
    const std::optional<QPoint> p = centroDeLinea(lista, texto);
    if (p)
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, *p);
    return p.has_value();
}

bool dobleClicEnLinea(QListWidget *lista, const QString &texto)
{
    const std::optional<QPoint> p = centroDeLinea(lista, texto);
    if (p)
        dobleClic(lista->viewport(), *p);
    return p.has_value();
}

void clicEnFila(QListWidget *lista, int fila)
{
    QListWidgetItem *item = lista->item(fila);
    if (!item) {
        failTest(QStringLiteral("%1 has no row %2").arg(lista->objectName()).arg(fila));
        return;
    }
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(item).center());
}

void dobleClicEnBlanco(QListWidget *lista)
{
    const QPoint abajo(10, lista->viewport()->height() - 5);
    if (lista->itemAt(abajo))
        failTest(QStringLiteral("%1 has no empty part below its lines").arg(lista->objectName()));
    else
        dobleClic(lista->viewport(), abajo);
}

} // namespace testsupport
