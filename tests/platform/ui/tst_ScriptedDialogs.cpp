/*
 * Checks the dialog double that answers from a script. Expectations are queued by chained expect
 * calls and consumed in order by question, input, printDialog, openFile and message, while each
 * dialog shown is recorded with its kind, title and text. A dialog that does not match the next
 * expectation, or that comes when none is left, is passed to the failure handler and also kept in
 * problems(). allUsed and unused report the expectations still pending. setOnShown adds a hook
 * that sees each dialog before its answer returns, and the static displayText and nameFilters
 * helpers are checked on fixed inputs.
 */
#include "platform/doubles/ScriptedDialogs.h"
#include "support/TestRegistry.h"

#include <QtTest>

class TestScriptedDialogs : public QObject {
    Q_OBJECT
private slots:
    void answersTheScriptInOrder()
    {
        ScriptedDialogs d;
        QStringList problems;
        d.setFailureHandler([&](const QString &p) { problems << p; });
        // Each expect call returns the double, so the script reads as one chain; the order written
        // here is the order in which the dialogs below must come.
        d.expectQuestion("Confirme que desea eliminar el paciente", true)
            .expectQuestion("Restaurar copia de seguridad", false, "¿Está seguro de continuar?")
            .expectInput("VACUNA", QString("GRIPE"))
            .expectPrint(3)
            .expectPrintToFile(2)
            .expectOpenFile("Seleccione la imagen", std::nullopt);
        // Nothing has been consumed yet, so all six expectations are pending.
        QVERIFY(!d.allUsed());

        QVERIFY(d.question("Confirme que desea eliminar el paciente", "Línea 1\rLínea 2"));
        QVERIFY(!d.question("Restaurar copia de seguridad", "¿Está seguro de continuar?"));
        QCOMPARE(d.input("VACUNA", "Introduzca el nuevo nombre de la vacuna."), std::optional<QString>("GRIPE"));
        // expectPrint(3) answers with three copies and no output file: the proposed path is only
        // recorded in the shown entry and not used.
        const std::optional<PrintChoice> impresora = d.printDialog("/datos/Informes/Cita.pdf");
        QCOMPARE(impresora->copies, 3);
        QVERIFY(impresora->target.outputFile.isEmpty());
        QCOMPARE(d.last().file.fileName, QString("/datos/Informes/Cita.pdf")); // the file proposed
        // Printed to the file proposed.
        const std::optional<PrintChoice> archivo = d.printDialog("/datos/Informes/Ficha.pdf");
        QCOMPARE(archivo->copies, 2);
        QCOMPARE(archivo->target.outputFile, QString("/datos/Informes/Ficha.pdf"));
        QCOMPARE(d.openFile({"Seleccione la imagen", "JPEG|*.jpg"}), std::nullopt);

        QVERIFY(d.allUsed());
        QVERIFY(problems.isEmpty());
        // The first entry keeps its text exactly as it was passed, carriage return included;
        // shown() does not apply displayText.
        QCOMPARE(d.shown().size(), 6);
        QCOMPARE(d.shown().at(0).text, QString("Línea 1\rLínea 2"));
        QCOMPARE(d.last().file.filter, QString("JPEG|*.jpg"));
    }

    void catchesWhatWasNotExpected()
    {
        ScriptedDialogs d;
        QStringList problems;
        d.setFailureHandler([&](const QString &p) { problems << p; });

        // Nothing scripted: the message is a problem, answered with "Aceptar".
        d.message("No se puede guardar", "Escriba el nombre.");
        QCOMPARE(problems.size(), 1);
        QVERIFY2(problems[0].contains("unexpected message \"No se puede guardar\""), qPrintable(problems[0]));

        // Another kind, title or text than the script says: a problem, answered
        // as "No" or Cancel so that nothing is done on a wrong answer.
        d.expectMessage("Imposible imprimir").expectQuestion("Borrar", true, "¿Seguro?").expectPrint(2);
        // The script expects a message here, so this question is a problem and is answered false.
        QVERIFY(!d.question("Imposible imprimir", "x"));
        QVERIFY(!d.question("Borrar", "¿Está seguro?"));
        d.message("Otro", "y");
        // Four problems so far: the unscripted message, the question where a message was expected,
        // the question with another text, and the message "Otro" met where a print was scripted.
        QCOMPARE(problems.size(), 4);
        QVERIFY2(problems[1].contains("expected message \"Imposible imprimir\", but got question"),
                 qPrintable(problems[1]));
        QVERIFY2(problems[2].contains("with text \"¿Seguro?\""), qPrintable(problems[2]));
        QCOMPARE(d.problems(), problems);

        // An expectation left over is told as well.
        d.expectHelp();
        // The mismatched dialogs above still used up their expectations, so the help expectation
        // added here is the only one left.
        QVERIFY(!d.allUsed());
        QCOMPARE(d.unused(), QString("help"));
        // texts() lists the text of every dialog shown, expected or not, in the order they came.
        QCOMPARE(d.texts(), QStringList({"Escriba el nombre.", "x", "¿Está seguro?", "y"}));
    }

    // The hook sees each dialog before its answer comes back, expected or not.
    void tellsEachDialogAsItIsShown()
    {
        ScriptedDialogs d;
        d.setFailureHandler([](const QString &) {});
        QStringList vistos;
        bool respondido = false;
        d.setOnShown([&](const ScriptedDialogs::Shown &s) {
            // respondido only becomes true from question's return value, so this check proves the
            // hook runs before the answer comes back.
            QVERIFY(!respondido);
            vistos << ScriptedDialogs::kindName(s.kind) + ": " + s.title;
        });
        d.expectQuestion("Borrar", true);
        respondido = d.question("Borrar", "¿Seguro?");
        QVERIFY(respondido);
        respondido = false;
        // An unscripted message reaches the hook as well, after the failure handler, which here
        // ignores it.
        d.message("Sin guion", "x");
        QCOMPARE(vistos, QStringList({"question: Borrar", "message: Sin guion"}));
    }

    void displayText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("CR") << "a\rb"
                            << "a\nb";
        QTest::newRow("empty line") << "a\r\rb"
                                    << "a\n\nb";
        // A CR LF pair gives a single line feed, while two lone carriage returns give an empty
        // line between a and b.
        QTest::newRow("CR LF") << "a\r\nb"
                               << "a\nb";
        // Markup is returned unchanged.
        QTest::newRow("plain") << "<b>x</b>"
                               << "<b>x</b>";
    }

    void displayText()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(Dialogs::displayText(text), shown);
    }

    void nameFilters()
    {
        // Each description|pattern pair becomes "description (pattern PATTERN)", with the pattern
        // given in both cases; an empty filter string gives no entries.
        QCOMPARE(Dialogs::nameFilters("JPEG|*.jpg|BMP|*.bmp|CompuServe GIF|*.gif"),
                 QStringList({"JPEG (*.jpg *.JPG)", "BMP (*.bmp *.BMP)", "CompuServe GIF (*.gif *.GIF)"}));
        QCOMPARE(Dialogs::nameFilters("Copias de seguridad|*.nbk"), QStringList({"Copias de seguridad (*.nbk *.NBK)"}));
        QCOMPARE(Dialogs::nameFilters(""), QStringList());
    }
};

NUBROVEL_TEST(TestScriptedDialogs)
#include "tst_ScriptedDialogs.moc"
