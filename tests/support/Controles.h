#pragma once
// A window's controls found by the names the window gives them: a control array's
// member by its array name, "TxtDatos(3)", any other control by its object name.
//
//   QLabel *celda = control<QLabel>(&agenda, "LblDias", 12);
//   SortedList *lista = control<SortedList>(&agenda, "LstCitas");
//
// A missing control fails the running test and gives nullptr.
#include "support/Fallo.h"

#include <QObject>
#include <QString>

namespace testsupport {

// "TxtDatos(3)".
QString nombreEnArray(const QString &array, int indice);

template <typename T = QWidget>
T *control(const QObject *ventana, const QString &nombre)
{
    T *c = ventana->findChild<T *>(nombre);
    if (!c)
        failTest(QStringLiteral("%1 has no control %2").arg(QLatin1String(ventana->metaObject()->className()), nombre));
    return c;
}

template <typename T = QWidget>
T *control(const QObject *ventana, const QString &array, int indice)
{
    return control<T>(ventana, nombreEnArray(array, indice));
}

} // namespace testsupport
