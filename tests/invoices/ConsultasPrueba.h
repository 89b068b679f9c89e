#pragma once
// The invoice window's search and summary panels over a temporary program folder, in a
// stand-in for the invoice window: its client area, its image buttons dispatched to the
// panels' commands through the window's own dispatch, its letterhead and footer boxes and
// currency lent to the panels. Month files are made with MesesPrueba.h.
#include "MesesPrueba.h"
#include "invoices/ComandosFacturas.h"
#include "invoices/PanelBuscarFacturas.h"
#include "invoices/PanelResumen.h"
#include "platform/ui/ImageButtons.h"
#include "support/Controles.h"
#include "support/TempApp.h"

#include <QPlainTextEdit>
#include <QWidget>

class ConsultasPrueba {
public:
    // The start-up month of these tests is February 2013 unless said otherwise.
    explicit ConsultasPrueba(const QDateTime &ahora = QDateTime(QDate(2013, 2, 15), QTime(10, 30)));

    testsupport::TempApp t;
    QWidget ventana; // the window's client area
    ImageButtons ImgSel{"ImgSel"};
    QPlainTextEdit encabezado; // the window's letterhead and footer boxes
    QPlainTextEdit pie;
    QString moneda = QStringLiteral("€");
    int hojas = 0; // pages the panels asked the window for (each after cutting the boxes)
    facturas::PanelBuscarFacturas *buscar = nullptr;
    facturas::PanelResumen *resumen = nullptr;

    // The command's image button clicked.
    void clic(int comando);

    template <typename T = QWidget>
    T *control(const QString &nombre, int indice = -1)
    {
        return indice < 0 ? testsupport::control<T>(&ventana, nombre)
                          : testsupport::control<T>(&ventana, nombre, indice);
    }
    QString texto(const QString &nombre, int indice = -1);
};
