// The report window's search by surname: the list of every patient, one match, several
// matches with their questions, no match, Cancel, and a line of the list.
#include "InformesPrueba.h"
#include "platform/ui/PicturePanel.h"
#include "support/Listas.h"
#include "support/Raton.h"
#include "support/Teclado.h"
#include "support/TestRegistry.h"

#include <QtTest>

namespace {

const QString kIndicacion = QStringLiteral("Escriba los apellidos del paciente a buscar...");
const QString kVarios = QStringLiteral("Resultado de la búsqueda.");
const QString kNinguno = QStringLiteral("No se ha encontrado el paciente.\r"
                                        "Asegúrese de haber escrito correctamente\r"
                                        "los apellidos, tal como están guardados\r"
                                        "en la ficha del paciente que busca.");

QString pregunta(const QString &paciente)
{
    return QStringLiteral("¿Es este paciente el que estaba buscando?\r\r") + paciente;
}

// Five patients, the second one shown; two of them "García López".
void pacientes(InformesPrueba &p)
{
    p.anadir({{"Apellidos", "Pérez"}, {"Nombre", "Juan"}});
    p.anadir({{"Apellidos", "García López"}, {"Nombre", "Pedro"}});
    p.anadir({{"Apellidos", "O'Donnell Ruiz"}, {"Nombre", "Seán"}});
    p.anadir({{"Apellidos", "García López"}, {"Nombre", "Ana"}});
    p.anadir({{"Apellidos", "Álvarez"}, {"Nombre", "Eva"}});
    p.abrir();
    p.clic("CmdMas");
}

bool paneles(InformesPrueba &p, bool activos)
{
    return p.control("PicDatos(0)")->isEnabled() == activos && p.control("PicDatos(1)")->isEnabled() == activos;
}

// Types the surnames over the prompt (the box selects its text when it gets the focus)
// and presses Enter.
void buscarTexto(InformesPrueba &p, const QString &texto)
{
    testsupport::teclear(p.buscar(), texto, testsupport::Foco::Dar);
    QTest::keyClick(p.buscar(), Qt::Key_Return);
}

} // namespace

class TestBusquedaInforme : public QObject {
    Q_OBJECT
private slots:
    // The search opens with its prompt over the disabled panels and the list of every
    // patient in alphabetical order; the prompt alone searches nothing.
    void opening()
    {
        InformesPrueba p;
        pacientes(p);
        p.clic("CmdBuscar");
        QVERIFY(p.w().buscando() && p.visible("CmdCancelar") && p.visible("LstTodos"));
        QCOMPARE(p.buscar()->text(), kIndicacion);
        QVERIFY(paneles(p, false));
        QCOMPARE(testsupport::lineas(p.lista()),
                 QStringList({"Álvarez, Eva", "García López, Ana", "García López, Pedro", "O'Donnell Ruiz, Seán",
                              "Pérez, Juan"}));
        QVERIFY(p.lista()->hasFocus());
        QCOMPARE(p.actual(), QString("García López"));
        p.clic("CmdBuscar");
        QTest::keyClick(p.buscar(), Qt::Key_Return);
        QVERIFY(p.dialogos().shown().isEmpty());
        QVERIFY(p.buscar()->hasFocus());
        // The step buttons do nothing meanwhile.
        p.clic("CmdMas");
        QCOMPARE(p.total(), QString("2 de 5"));
    }

    // One patient's surnames hold the text (a quote in it, any letter case): that patient
    // shows at once and the search closes.
    void oneMatch()
    {
        InformesPrueba p;
        pacientes(p);
        p.clic("CmdBuscar");
        buscarTexto(p, "o'don");
        QVERIFY(p.dialogos().shown().isEmpty());
        QCOMPARE(p.valor(informe::kPaciente), QString("O'Donnell Ruiz, Seán"));
        QCOMPARE(p.total(), QString("3 de 5"));
        QVERIFY(!p.w().buscando() && !p.visible("LstTodos") && !p.visible("CmdCancelar"));
        QVERIFY(paneles(p, true));
    }

    // Several: a message, then one question per candidate in table order until a Yes.
    void severalMatches()
    {
        InformesPrueba p;
        pacientes(p);
        p.clic("CmdMas"); // the view shows O'Donnell
        p.dialogos()
            .expectMessage(kVarios, "Existen más de un paciente con esos apellidos.")
            .expectQuestion(kVarios, false, pregunta("García López, Pedro"))
            .expectQuestion(kVarios, true, pregunta("García López, Ana"));
        p.clic("CmdBuscar");
        buscarTexto(p, "lópez");
        QVERIFY(p.dialogos().allUsed());
        QCOMPARE(p.valor(informe::kPaciente), QString("García López, Ana"));
        QCOMPARE(p.total(), QString("4 de 5"));
        QVERIFY(!p.w().buscando() && paneles(p, true));
    }

    // Every candidate declined: the search stays open over the patient shown before;
    // Cancel goes back to that patient.
    void everyCandidateDeclined()
    {
        InformesPrueba p;
        pacientes(p);
        p.clic("CmdMas");
        p.dialogos()
            .expectMessage(kVarios)
            .expectQuestion(kVarios, false, pregunta("García López, Pedro"))
            .expectQuestion(kVarios, false, pregunta("García López, Ana"));
        p.clic("CmdBuscar");
        buscarTexto(p, "García");
        QVERIFY(p.dialogos().allUsed());
        QVERIFY(p.w().buscando() && paneles(p, false));
        QCOMPARE(p.valor(informe::kPaciente), QString("O'Donnell Ruiz, Seán"));
        p.clic("CmdCancelar");
        QVERIFY(!p.w().buscando() && paneles(p, true));
        QCOMPARE(p.actual(), QString("O'Donnell Ruiz"));
        QCOMPARE(p.valor(informe::kPaciente), QString("O'Donnell Ruiz, Seán"));
    }

    // No match: the message, the record set back, the search open with the focus in
    // its box. Esc then closes the search, not the window.
    void noMatch()
    {
        InformesPrueba p;
        pacientes(p);
        p.clic("CmdBuscar");
        p.dialogos().expectMessage("Resultado de buscar", kNinguno);
        buscarTexto(p, "Zurbarán");
        QVERIFY(p.dialogos().allUsed());
        QCOMPARE(p.actual(), QString("García López"));
        QCOMPARE(p.valor(informe::kPaciente), QString("García López, Pedro"));
        QVERIFY(p.w().buscando() && p.buscar()->hasFocus());
        QTest::keyClick(p.buscar(), Qt::Key_Escape);
        QVERIFY(!p.w().buscando() && p.w().isVisible());
        // The close box closes the window, search open or not.
        p.clic("CmdBuscar");
        QVERIFY(p.w().close());
        QVERIFY(!p.w().isVisible());
    }

    // A double click on a line searches by that patient's surnames, so the namesakes are
    // offered too; the box is empty afterwards. Enter on a selected line does the same;
    // with no line selected it does nothing.
    void lineOfTheList()
    {
        InformesPrueba p;
        pacientes(p);
        p.clic("CmdBuscar");
        QTest::keyClick(p.lista(), Qt::Key_Return);
        QVERIFY(p.dialogos().shown().isEmpty() && p.w().buscando());

        p.dialogos()
            .expectMessage(kVarios)
            .expectQuestion(kVarios, false, pregunta("García López, Pedro"))
            .expectQuestion(kVarios, false, pregunta("García López, Ana"));
        QVERIFY(testsupport::dobleClicEnLinea(p.lista(), "García López, Ana"));
        QVERIFY(p.dialogos().allUsed());
        QVERIFY(p.w().buscando());
        QCOMPARE(p.buscar()->text(), QString());

        QVERIFY(testsupport::clicEnLinea(p.lista(), "Álvarez, Eva"));
        QTest::keyClick(p.lista(), Qt::Key_Return);
        QCOMPARE(p.valor(informe::kPaciente), QString("Álvarez, Eva"));
        QVERIFY(!p.w().buscando());
    }
};

NUBROVEL_TEST(TestBusquedaInforme)
#include "tst_BusquedaInforme.moc"
