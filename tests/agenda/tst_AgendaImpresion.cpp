// The printout of the shown appointment, on the recording printer.
#include "AgendaPrueba.h"
#include "core/AppState.h"
#include "support/TestRegistry.h"

#include <QtTest>

using namespace agendatest;

class TestAgendaImpresion : public QObject {
    Q_OBJECT
private slots:
    // The print dialog is answered with three copies; the recording printer takes each copy as its
    // own document, and each must hold the same lines.
    void threeCopies()
    {
        AgendaPrueba a;
        // The notes carry a CR LF break, which the printout turns into two lines, "Ayunas" and
        // "traer análisis".
        a.cita({"15/03/2012", "Gil, Ana", "", "600", "Ayunas\r\ntraer análisis"});
        a.abrir();
        a.t.dialogs().expectPrint(3);
        a.clic(agenda::kImprimir);
        RecordingPrinterDevice &p = a.t.printer();
        QCOMPARE(p.documents(), 3);
        // Printed to a PDF file: the appointment's patient and day name it.
        QCOMPARE(a.t.dialogs().last().file.fileName, a.t.ruta("Informes/Cita - Gil, Ana - 15-03-2012.pdf"));
        // The header line and the long date come first, then each label with its value on the next
        // line and two empty lines after it; the empty contact still prints an empty value line.
        const QStringList lineas{"Dra. Ana Gil",
                                 "",
                                 "jueves, 15 de marzo de 2012",
                                 "",
                                 "Nombre del paciente:",
                                 "Ana",
                                 "",
                                 "",
                                 "Apellidos:",
                                 "Gil",
                                 "",
                                 "",
                                 "Persona de contacto:",
                                 "",
                                 "",
                                 "",
                                 "Teléfono:",
                                 "600",
                                 "",
                                 "",
                                 "Observaciones:",
                                 "Ayunas",
                                 "traer análisis",
                                 "",
                                 ""};
        for (int doc = 1; doc <= 3; ++doc)
            QCOMPARE(p.lines(doc), lineas);

        // Each piece in the look of its control.
        const auto textos = p.texts(1);
        // Fonts are checked against the window's controls: header against the date label's family
        // and size, labels against a field label, values against a text box.
        const QFont fecha = a.fecha(0)->font();
        QCOMPARE(textos[0].font.name, fecha.family());
        QCOMPARE(textos[0].font.size, fecha.pointSizeF());
        QVERIFY(!textos[0].font.bold); // the name is printed before the date's bold is taken
        QVERIFY(textos[2].font.bold);
        QCOMPARE(textos[4].font.size, a.control("LblDatos(0)")->font().pointSizeF());
        QVERIFY(textos[4].font.bold);
        QCOMPARE(textos[5].font.size, a.caja(0)->font().pointSizeF());
        QVERIFY(!textos[5].font.bold);
    }

    void refusedOrCancelled()
    {
        AgendaPrueba a;
        a.cita({"15/03/2012", "Gil, Ana"});
        a.abrir();
        RecordingPrinterDevice &p = a.t.printer();

        // A cancelled print dialog sends nothing to the printer and counts no document.
        a.t.dialogs().expectPrint(std::nullopt);
        a.clic(agenda::kImprimir);
        QCOMPARE(p.documents(), 0);

        // The next document fails on the printer, so the window must show its failure message
        // after the dialog is accepted.
        p.failNextDocument();
        a.t.dialogs().expectPrint(1).expectMessage("Imposible imprimir");
        a.clic(agenda::kImprimir);

        // Day 16 has no appointment shown, so printing is refused with a message before any dialog
        // and no document is made.
        a.clicDia(16);
        a.t.dialogs().expectMessage("No se puede imprimir...", "No se está mostrando ninguna cita.");
        a.clic(agenda::kImprimir);
        QCOMPARE(p.documents(), 0);
    }
};

NUBROVEL_TEST(TestAgendaImpresion)
#include "tst_AgendaImpresion.moc"
