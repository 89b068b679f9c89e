#pragma once
// The agenda window over a temporary program folder with the real main database:
// rows of appointments and patients put in directly, the window opened and driven
// through its real controls with the test kit (keys, clicks, double clicks).
#include "RejillaAgenda.h"
#include "agenda/ComandosAgenda.h"
#include "agenda/FrmAgenda.h"
#include "platform/ui/SortedList.h"
#include "support/Controles.h"
#include "support/Listas.h"
#include "support/TempApp.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <memory>

namespace agendatest {

// The load colours of the grid's days.
inline const QColor Verde(0xb4, 0xec, 0xc0);
inline const QColor Naranja(0xff, 0xb3, 0x47);
inline const QColor Rojo(0xd3, 0x2f, 0x2f);

struct Fila {
    QString fcita;
    QString paciente;
    QString contacto = QString();
    QString telefono = QString();
    QString observaciones = QString();
};

class AgendaPrueba {
public:
    explicit AgendaPrueba(QDate hoy = QDate(2012, 3, 15));

    testsupport::TempApp t;
    AppState &app() { return t.app(); }
    ScriptedDialogs &dialogos() { return t.dialogs(); }

    // Rows put straight into the tables; each gives its row id.
    qint64 cita(const Fila &fila);
    void citas(const QString &fcita, int cuantas); // "Paciente 01, X", ... on one day
    qint64 paciente(const QString &nombre, const QString &apellidos, const QString &fcitaControl);
    QString citaControl(qint64 paciente);
    // Every appointment as "dd/mm/yyyy|<patient>|<contact>|<telephone>|<remarks>", in table order.
    QStringList tabla();
    // The patients record set's current patient, "<first name> <surnames>".
    QString pacienteActual();

    // Creates and shows the window, in general mode or for a new appointment (its
    // activation runs at the first showing).
    FrmAgenda &abrir(const std::optional<CitaPedida> &cita = std::nullopt);
    // Destroys the window as it stands, without its close step.
    void cerrarSinMas() { ventana_.reset(); }
    FrmAgenda &w() { return *ventana_; }

    // --- The window's controls -------------------------------------------------------
    template <typename T = QWidget>
    T *control(const QString &nombre)
    {
        return testsupport::control<T>(ventana_.get(), nombre);
    }
    QLabel *celda(int index) { return testsupport::control<QLabel>(ventana_.get(), "LblDias", index); }
    QLabel *fecha(int index) { return testsupport::control<QLabel>(ventana_.get(), "LblFecha", index); }
    QWidget *caja(int index) { return testsupport::control(ventana_.get(), "TxtDatos", index); }
    SortedList *lista() { return control<SortedList>(QStringLiteral("LstCitas")); }
    SortedList *listaBorrar() { return control<SortedList>(QStringLiteral("LstBorrar")); }
    QString texto(const QString &nombre) { return control<QLabel>(nombre)->text(); }
    bool visible(const QString &nombre) { return !control(nombre)->isHidden(); }

    // The five boxes' texts (the remarks as stored, with CR LF).
    QStringList cajas();
    QStringList filasLista() { return testsupport::lineas(lista()); } // the day list's rows
    QColor colorDia(int dia); // the fore colour of a day's cell in the shown month

    // --- Driving it ------------------------------------------------------------------------
    void clicDia(int dia) { agendatest::clicDia(*ventana_, dia); } // the cell showing that day of the shown month
    void clic(agenda::Comando boton); // an image button
    void dobleClic(agenda::Comando boton);
    void clicControl(const QString &nombre);
    void clicFilaLista(int fila) { testsupport::clicEnFila(lista(), fila); }
    // Types a text at the end of a box, key by key.
    void teclear(int caja, const QString &texto);
    // Types a text over a box's whole text, key by key, as a user who selected it.
    void escribir(int caja, const QString &texto);

private:
    std::unique_ptr<FrmAgenda> ventana_;
};

} // namespace agendatest
