/*
 * Checks the values a new patient's record starts with and the texts shown around deleting a
 * patient. ValoresPacienteNuevo turns the doctor, record number, entry date, city and state into
 * display strings. PreguntaEliminar builds the confirmation text from the first name and surnames,
 * and the refusal and cancellation messages are fixed constants.
 */
#include "patients/record/ComandosFicha.h"
#include "support/TestRegistry.h"

#include <QtTest>

using namespace ficha;

class TestComandosFicha : public QObject {
    Q_OBJECT
private slots:
    void newPatientValues()
    {
        const ValoresNuevo v = ValoresPacienteNuevo("Dra. Núñez", "42", QDate(2012, 3, 5), "Ciudad", "Estado");
        QCOMPARE(v.doctor, QString("Dra. Núñez"));
        QCOMPARE(v.registro, QString("42"));
        // The entry date is shown as dd/MM/yyyy, so 5 March 2012 becomes 05/03/2012.
        QCOMPARE(v.ingreso, QString("05/03/2012"));
        // With "Ciudad" and "Estado" passed in, the two fields get the two halves of a prompt
        // instead of the given words.
        QCOMPARE(v.ciudad, QString("Entre en las opciones y"));
        QCOMPARE(v.estado, QString("defina ciudad y estado"));

        const ValoresNuevo w = ValoresPacienteNuevo("", "1", QDate(2012, 3, 5), "Sevilla", "");
        QCOMPARE(w.ciudad, QString("Sevilla"));
        QCOMPARE(w.estado, QString()); // present but empty: stays empty
    }

    void deleteMessages()
    {
        const QChar cr(13);
        const Mensaje p = PreguntaEliminar("Ana", "O'Brien");
        QCOMPARE(p.titulo, QString("Confirme que desea eliminar el paciente"));
        QCOMPARE(p.texto, QString("La operación de eliminar los datos de un paciente") + cr
                              + "no se puede deshacer, es decir, perderá los datos" + cr
                              + "de la ficha del paciente que elimine." + cr + cr
                              + "¿Desea eliminar este paciente?:" + cr + cr + "Ana O'Brien");
        QCOMPARE(kNoSePuedeEliminar, Mensaje({"No se puede eliminar", "No existen datos guardados"}));
        QCOMPARE(kEliminacionCancelada, Mensaje({"Operación cancelada", "No se ha eliminado la ficha del paciente."}));
    }
};

NUBROVEL_TEST(TestComandosFicha)
#include "tst_ComandosFicha.moc"
