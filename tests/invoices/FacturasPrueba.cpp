/*
 * Sets up the invoice window over a temporary program folder whose clock reads 9:00 on the given
 * day, with the main database opened and a doctor's name set. Patients go straight into
 * RsPacientes, and invoices into the start-up month's file through guardarFactura, which guardadas
 * reads back in table order. abrir builds and activates the window, and the remaining methods
 * drive it through controls found by name.
 */
#include "FacturasPrueba.h"

#include "core/AppState.h"
#include "invoices/MesFacturas.h"
#include "platform/db/Connection.h"
#include "support/Fallo.h"
#include "support/Filas.h"
#include "support/Teclado.h"

#include <QFileInfo>
#include <QtTest>

namespace facturasprueba {

using namespace facturas;
using testsupport::must;

FacturasPrueba::FacturasPrueba(QDate hoy) : t(QDateTime(hoy, QTime(9, 0)))
{
    // The database is opened here, so paciente can add rows to RsPacientes straight away.
    t.abrirBaseDatos();
    app().NombreDoctor = QStringLiteral("Dra. Ana Gil");
}

qint64 FacturasPrueba::paciente(const QString &nombre, const QString &apellidos, const QString &registro,
                                const QString &telefono)
{
    // Gives the row id that anadirFila returns for the new patient.
    return testsupport::anadirFila(
        *app().RsPacientes,
        {{"Nombre", nombre}, {"Apellidos", apellidos}, {"Registro", registro}, {"Telefono", telefono}});
}

void FacturasPrueba::facturas(const QStringList &numeros)
{
    DbStatus s;
    MesFacturas mes = abrirMesInicio(app(), s);
    must(s);
    for (const QString &n : numeros) {
        Factura f;
        // Only the number varies: every invoice is dated 01/03/2012, named "Anterior", with
        // register "0".
        f.ffact = QStringLiteral("01/03/2012");
        f.nfact = n;
        f.nomFact = QStringLiteral("Anterior");
        f.nRegistro = QStringLiteral("0");
        must(guardarFactura(mes, f));
    }
}

QList<Factura> FacturasPrueba::guardadas()
{
    DbStatus s;
    MesFacturas mes = abrirMesInicio(app(), s);
    must(s);
    QList<Factura> todas;
    // Walks from the first row while MoveNext succeeds, so an empty month gives an empty list.
    for (bool hay = mes.rs().MoveFirst(); hay; hay = mes.rs().MoveNext())
        todas << *leerFactura(mes.rs());
    return todas;
}

FrmFac &FacturasPrueba::abrir(ModoPaciente modo)
{
    // Assigning the new window destroys any window opened earlier.
    ventana_ = std::make_unique<FrmFac>(app(), modo);
    ventana_->show();
    // Active, so that the focus moves as the user sees it.
    ventana_->activateWindow();
    if (!QTest::qWaitForWindowActive(ventana_.get()))
        testsupport::failTest(QStringLiteral("the invoice window did not become active"));
    return *ventana_;
}

void FacturasPrueba::clic(facturas::Comando boton)
{
    QTest::mouseClick(control("ImgSel", boton), Qt::LeftButton);
}

void FacturasPrueba::clicControl(const QString &nombre)
{
    QTest::mouseClick(control(nombre), Qt::LeftButton);
}

void FacturasPrueba::opcion(int indice)
{
    QTest::mouseClick(control("OptConcepto", indice), Qt::LeftButton);
}

void FacturasPrueba::rellenar(const QString &nombre, const QString &concepto, const QString &total)
{
    testsupport::teclear(linea("TxtPaciente"), nombre, testsupport::Foco::Dar);
    testsupport::reescribir(caja(1), concepto, testsupport::Foco::Dar);
    testsupport::reescribir(linea("TxtTotal"), total, testsupport::Foco::Dar);
}

bool FacturasPrueba::cerrar()
{
    ventana_->close();
    // A close that only closes a panel leaves the window visible, so this returns false.
    return !ventana_->isVisible();
}

bool abierto(const QString &ruta)
{
    // The path is made canonical so that different spellings of the same file match; a file that
    // does not exist gives an empty path.
    return dbdetail::heldConnection(QFileInfo(ruta).canonicalFilePath()) != nullptr;
}

} // namespace facturasprueba
