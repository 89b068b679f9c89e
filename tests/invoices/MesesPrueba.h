#pragma once
// Month files of invoices for the tests of finding and summarising: each made from the
// template the program copies, with the invoices given stored in order, and closed
// again, as months of earlier runs are.
#include "invoices/MesFacturas.h"
#include "invoices/RegistroFactura.h"
#include "support/TempApp.h"

#include <QString>
#include <vector>

namespace prueba {

// An invoice dated `ffact` ("dd/mm/yyyy").
facturas::Factura factura(const QString &ffact, const QString &nfact, const QString &nombre,
                          const QString &total = QStringLiteral("100,00"), bool anulada = false);

// The month's file, made when missing, with these invoices added.
void mes(testsupport::TempApp &t, facturas::Mes m, const std::vector<facturas::Factura> &facturas = {});

// True while the program holds the month's file open.
bool abierto(testsupport::TempApp &t, facturas::Mes m);

// The stored invoice of that month with that number.
facturas::Factura leida(testsupport::TempApp &t, facturas::Mes m, const QString &nfact);

} // namespace prueba
