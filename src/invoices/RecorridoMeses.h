#pragma once
// The months that the invoice search and the yearly summary read, oldest first. The
// invoices start in March 2012: no month before it is searched, and the months after
// the start-up month are never read, even when their files exist (a restored backup).
#include "invoices/MesFacturas.h"

#include <vector>

namespace facturas {

inline constexpr Mes PrimerMes{2012, 3};

// The number and name searches: March 2012 to the start-up month, both included; none
// for a start-up month before March 2012 in 2012, March 2012 alone for a start-up year
// before 2012.
std::vector<Mes> mesesBusqueda(Mes inicio);

// The yearly summary of `anho`: its months from January (from March when the start-up
// year is 2012) to December, or to the start-up month in the start-up year.
std::vector<Mes> mesesAnho(int anho, Mes inicio);

} // namespace facturas
