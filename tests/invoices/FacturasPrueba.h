#pragma once
// The invoice window over a temporary program folder with the real main database:
// patients and invoices put in directly, the window opened in either mode and driven
// through its real controls with the test kit (keys, clicks, double clicks).
#include "invoices/ComandosFacturas.h"
#include "invoices/FrmFac.h"
#include "invoices/RegistroFactura.h"
#include "support/Controles.h"
#include "support/TempApp.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <memory>

namespace facturasprueba {

class FacturasPrueba {
public:
    explicit FacturasPrueba(QDate hoy = QDate(2012, 3, 15));

    testsupport::TempApp t;
    AppState &app() { return t.app(); }
    ScriptedDialogs &dialogos() { return t.dialogs(); }

    // A patient put straight into TblPacientes; gives its row id.
    qint64 paciente(const QString &nombre, const QString &apellidos, const QString &registro,
                    const QString &telefono = QString());
    // Invoices of these numbers stored straight into the start-up month's file (made
    // when missing), which is closed again afterwards.
    void facturas(const QStringList &numeros);
    // Every invoice of the start-up month, in table order (a second opening of the
    // month the window holds shares its connection).
    QList<facturas::Factura> guardadas();

    // Creates and shows the window in this mode, active.
    FrmFac &abrir(ModoPaciente modo = ModoPaciente::general());
    FrmFac &w() { return *ventana_; }

    // --- The window's controls -------------------------------------------------------
    template <typename T = QWidget>
    T *control(const QString &nombre)
    {
        return testsupport::control<T>(ventana_.get(), nombre);
    }
    template <typename T = QWidget>
    T *control(const QString &array, int indice)
    {
        return testsupport::control<T>(ventana_.get(), array, indice);
    }
    QPlainTextEdit *caja(int indice) { return control<QPlainTextEdit>("TxtDatos", indice); }
    QLineEdit *linea(const QString &nombre) { return control<QLineEdit>(nombre); }
    QString texto(const QString &nombre) { return control<QLabel>(nombre)->text(); }
    bool visible(const QString &nombre) { return !control(nombre)->isHidden(); }

    // --- Driving it ---------------------------------------------------------------------
    void clic(facturas::Comando boton); // an image button
    void clicControl(const QString &nombre);
    void opcion(int indice); // OptConcepto(indice)
    // The close box: true when the window closed (not a panel only).
    bool cerrar();
    // A typed name and concept, ready to print or save.
    void rellenar(const QString &nombre, const QString &concepto, const QString &total);

private:
    std::unique_ptr<FrmFac> ventana_;
};

// Whether this program holds a database file open.
bool abierto(const QString &ruta);

} // namespace facturasprueba
