/*
 * Makes and reads invoice month files for the tests. factura builds an invoice with fixed phone,
 * concept and register fields. mes creates the month's file, then stores the invoices in order
 * through abrirMes. abierto checks by canonical path whether a connection is held. leida reopens
 * the month and returns the invoice with a given number.
 */
#include "MesesPrueba.h"

#include "core/BaseDatos.h"
#include "platform/db/Connection.h"
#include "platform/db/RecordSet.h"
#include "support/Fallo.h"

#include <QFileInfo>

using namespace facturas;

namespace prueba {

Factura factura(const QString &ffact, const QString &nfact, const QString &nombre, const QString &total, bool anulada)
{
    Factura f;
    f.ffact = ffact;
    f.nfact = nfact;
    f.nomFact = nombre;
    f.nRegistro = QStringLiteral("0");
    f.telFact = QStringLiteral("600 111 222");
    // The concept has two lines separated by CRLF.
    f.concepto = QStringLiteral("Consulta\r\nRevisión anual");
    f.total = total;
    f.anulada = anulada ? Anulada : NoAnulada;
    return f;
}

void mes(testsupport::TempApp &t, Mes m, const std::vector<Factura> &facturas)
{
    // CrearArchivoActividad reports failure as text, and an empty text means the file is ready.
    if (const QString fallo = CrearArchivoActividad(t.app(), m.anho, m.mes); !fallo.isEmpty())
        testsupport::failTest(fallo);
    DbStatus s;
    MesFacturas abierto = abrirMes(t.app(), m, s);
    testsupport::must(s);
    for (const Factura &f : facturas)
        testsupport::must(guardarFactura(abierto, f));
}

bool abierto(testsupport::TempApp &t, Mes m)
{
    return dbdetail::heldConnection(QFileInfo(archivoMes(t.app(), m)).canonicalFilePath()) != nullptr;
}

Factura leida(testsupport::TempApp &t, Mes m, const QString &nfact)
{
    DbStatus s;
    MesFacturas mes = abrirMes(t.app(), m, s);
    testsupport::must(s);
    // The first row whose NFact equals the number is read; when there is no match, the test fails.
    if (!mes.rs().FindFirst(Criteria::eq(QStringLiteral("NFact"), nfact)))
        testsupport::failTest(QStringLiteral("no invoice %1").arg(nfact));
    return *leerFactura(mes.rs());
}

} // namespace prueba
