/*
 * Test fixture that opens the main database in a temporary program folder and drives the agenda
 * window. The row helpers write straight into the shared record sets. abrir creates the window,
 * and every helper that reads or clicks a control goes through ventana_, so those helpers need
 * abrir to be called first. tabla reads the stored table through its own record set, apart from
 * the window's.
 */
#include "AgendaPrueba.h"

#include "core/AppState.h"
#include "platform/db/BackToRow.h"
#include "platform/ui/EditColors.h"
#include "support/Fallo.h"
#include "support/Filas.h"
#include "support/Raton.h"
#include "support/Teclado.h"

#include <QtTest>

namespace agendatest {

using testsupport::must;

AgendaPrueba::AgendaPrueba(QDate hoy) : t(QDateTime(hoy, QTime(9, 0)))
{
    t.abrirBaseDatos();
    app().NombreDoctor = QStringLiteral("Dra. Ana Gil");
}

qint64 AgendaPrueba::cita(const Fila &f)
{
    return testsupport::anadirFila(*app().RsAgenda, {{"FCita", f.fcita},
                                                     {"Paciente", f.paciente},
                                                     {"Contacto", f.contacto},
                                                     {"Telefono", f.telefono},
                                                     {"Observaciones", f.observaciones}});
}

void AgendaPrueba::citas(const QString &fcita, int cuantas)
{
    // All rows go in one transaction; must fails the test if the commit fails.
    Transaction tr(app().BdPrincipal);
    for (int i = 1; i <= cuantas; ++i)
        cita({fcita, QStringLiteral("Paciente %1, X").arg(i, 3, 10, QChar('0'))});
    must(tr.commit());
}

qint64 AgendaPrueba::paciente(const QString &nombre, const QString &apellidos, const QString &fcitaControl)
{
    return testsupport::anadirFila(*app().RsPacientes,
                                   {{"Nombre", nombre}, {"Apellidos", apellidos}, {"FCitaControl", fcitaControl}});
}

QString AgendaPrueba::citaControl(qint64 paciente)
{
    RecordSet &rs = *app().RsPacientes;
    // BackToRow puts the record set back on its row on return, so this read does not move the
    // patient the window or pacienteActual sees. An unknown id gives an empty string.
    const BackToRow vuelta(rs);
    return must(rs.SetBookmark(paciente)) ? *rs.Field("FCitaControl") : QString();
}

QStringList AgendaPrueba::tabla()
{
    DbStatus status;
    auto rs = RecordSet::open(app().BdPrincipal, "TblAgenda", status);
    QStringList filas;
    // The loop ends when a move finds no row. Fields are joined by '|', so an empty contact,
    // telephone and remarks end a row with "|||".
    for (bool hay = rs->MoveFirst(); hay; hay = rs->MoveNext())
        filas << QStringList{*rs->Field("FCita"), *rs->Field("Paciente"), *rs->Field("Contacto"),
                             *rs->Field("Telefono"), *rs->Field("Observaciones")}
                     .join('|');
    return filas;
}

QString AgendaPrueba::pacienteActual()
{
    RecordSet &rs = *app().RsPacientes;
    // Reads whichever row the shared record set is on, without moving it.
    return *rs.Field("Nombre") + ' ' + *rs.Field("Apellidos");
}

FrmAgenda &AgendaPrueba::abrir(const std::optional<CitaPedida> &cita)
{
    // Assigning the new window destroys any earlier one first.
    ventana_ = cita ? std::make_unique<FrmAgenda>(app(), *cita) : std::make_unique<FrmAgenda>(app());
    ventana_->show();
    return *ventana_;
}

QStringList AgendaPrueba::cajas()
{
    QStringList textos;
    for (int i = 0; i < 5; ++i)
        textos << ventana_->texto(i);
    return textos;
}

QColor AgendaPrueba::colorDia(int dia)
{
    // celdaDelDia has already failed the test when it returns null; an invalid QColor is then
    // returned.
    QLabel *celda = celdaDelDia(*ventana_, dia);
    return celda ? foreColor(celda) : QColor();
}

void AgendaPrueba::clic(agenda::Comando boton)
{
    QTest::mouseClick(testsupport::control(ventana_.get(), "ImgSel", int(boton)), Qt::LeftButton);
}

void AgendaPrueba::dobleClic(agenda::Comando boton)
{
    testsupport::dobleClic(testsupport::control(ventana_.get(), "ImgSel", int(boton)));
}

void AgendaPrueba::clicControl(const QString &nombre)
{
    QTest::mouseClick(control(nombre), Qt::LeftButton);
}

void AgendaPrueba::teclear(int index, const QString &texto)
{
    QWidget *c = caja(index);
    // Ctrl+End puts the cursor after the whole text, so the keys typed next are appended.
    QTest::keyClick(c, Qt::Key_End, Qt::ControlModifier);
    testsupport::teclear(c, texto);
}

void AgendaPrueba::escribir(int index, const QString &texto)
{
    testsupport::reescribir(caja(index), texto);
}

} // namespace agendatest
