#pragma once
// Driving the catalogue windows and the specialty editor in tests: typing any text
// key by key, clicking and double-clicking list lines, reading a list's lines.
#include <QListWidget>
#include <QStringList>
#include <QtTest>

namespace prueba {

// Types the text into the widget one key at a time (press and release), accents too.
inline void escribir(QWidget *w, const QString &texto)
{
    for (const QChar c : texto) {
        if (c == QChar('\n'))
            QTest::keyClick(w, Qt::Key_Return);
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

inline QStringList lineas(const QListWidget *lista)
{
    QStringList out;
    for (int i = 0; i < lista->count(); ++i)
        out << lista->item(i)->text();
    return out;
}

inline QPoint centro(const QListWidget *lista, const QString &texto)
{
    const QList<QListWidgetItem *> items = lista->findItems(texto, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (items.isEmpty())
        return QPoint(-1, -1);
    return lista->visualItemRect(items.first()).center();
}

inline bool clicEnLinea(QListWidget *lista, const QString &texto)
{
    const QPoint p = centro(lista, texto);
    if (p.x() < 0)
        return false;
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, p);
    return true;
}

// A double click as the mouse makes it: a click, then the double click (the test
// library's double click alone reaches a list as a double click without a press).
inline void dobleClic(QListWidget *lista, const QPoint &p)
{
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, p);
}

inline bool dobleClicEnLinea(QListWidget *lista, const QString &texto)
{
    const QPoint p = centro(lista, texto);
    if (p.x() < 0)
        return false;
    dobleClic(lista, p);
    return true;
}

// A double click below the last line of a list.
inline void dobleClicEnBlanco(QListWidget *lista)
{
    dobleClic(lista, QPoint(10, lista->viewport()->height() - 5));
}

} // namespace prueba
