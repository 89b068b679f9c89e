#include "patients/record/ComandosFicha.h"
#include "patients/record/ReglasGuardado.h"
#include "support/TestRegistry.h"

#include <QtTest>

using namespace ficha;

class TestComandosFicha : public QObject {
    Q_OBJECT
private slots:
    void nextRecordNumber_data()
    {
        QTest::addColumn<QStringList>("registros");
        QTest::addColumn<QString>("siguiente");
        QTest::newRow("empty table") << QStringList() << "1";
        QTest::newRow("last empty") << QStringList({"5", ""}) << "6";
        QTest::newRow("last plus one") << QStringList({"3", "41"}) << "42";
        QTest::newRow("last, not highest") << QStringList({"100", "41"}) << "42";
        QTest::newRow("last unreadable") << QStringList({"7", "12", "x"}) << "13";
        QTest::newRow("nothing readable") << QStringList({"x"}) << "1";
        QTest::newRow("highest at the limit") << QStringList({"1", "2", "4", "9999999999", "9999999999"}) << "3";
    }
    void nextRecordNumber()
    {
        QFETCH(QStringList, registros);
        QFETCH(QString, siguiente);
        bool leidos = false;
        const auto todos = [&] {
            leidos = true;
            return registros;
        };
        const auto ultimo = registros.isEmpty() ? std::nullopt : std::optional<QString>(registros.last());
        QCOMPARE(SiguienteRegistro(ultimo, todos), siguiente);
        // Every number is read only when the last one cannot give the next.
        QCOMPARE(leidos, ultimo && (!LeerRegistro(*ultimo) || *LeerRegistro(*ultimo) == kRegistroMaximo));
    }

    void newPatientValues()
    {
        const ValoresNuevo v = ValoresPacienteNuevo("Dra. Núñez", "42", QDate(2012, 3, 5), "Ciudad", "Estado");
        QCOMPARE(v.doctor, QString("Dra. Núñez"));
        QCOMPARE(v.registro, QString("42"));
        QCOMPARE(v.ingreso, QString("05/03/2012"));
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
