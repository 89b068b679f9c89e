#pragma once
// What the invoice window lends its search and summary panels.
#include "invoices/HojaFactura.h"

#include <QString>
#include <functional>

namespace facturas {

struct EnlaceConsultas {
    // The page of a print command (see HojaFactura.h): the window cuts its letterhead
    // and footer boxes and gives them, its pictures as its options choose them, its
    // own font and the look of its concept box.
    PrepararHoja prepararHoja;
    // The currency symbol of the settings, as LblTitDatos(10) shows it.
    std::function<QString()> moneda;
};

} // namespace facturas
