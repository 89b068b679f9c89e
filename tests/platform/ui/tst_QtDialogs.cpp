/*
 * Drives the real dialogs to their answers through the pulsarEnCuadro and EnVentanaModal helpers,
 * which act on the message box or print dialog once it opens. The first test checks the text,
 * buttons and icon of messages and questions; the second checks which file the print dialog
 * proposes for printing to a PDF. Each helper is set up before the call that opens its dialog,
 * because that call blocks until the dialog is closed and a helper registered after it would never
 * run.
 */
#include "platform/ui/QtDialogs.h"
#include "support/TestRegistry.h"
#include "support/VentanaModal.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using testsupport::pulsarEnCuadro;

namespace {
// Sorted so that the comparisons do not depend on the order in which the box lays out its buttons;
// "Aceptar" and "Ayuda" match in either order.
QStringList buttonTexts(const QMessageBox &box)
{
    QStringList out;
    for (QAbstractButton *b : box.buttons())
        out << b->text();
    out.sort();
    return out;
}
} // namespace

class TestQtDialogs : public QObject {
    Q_OBJECT
private slots:
    void messagesInSpanishWithTheirLineBreaks()
    {
        QtDialogs d([] { return QString(); });
        QString text;
        QStringList buttons;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        pulsarEnCuadro("Aceptar", [&](QMessageBox &box) {
            text = box.text();
            buttons = buttonTexts(box);
            icon = box.icon();
            QCOMPARE(box.textFormat(), Qt::PlainText);
        });
        // The lone carriage return in the text must reach the box as a line feed, and the
        // plain-text format checked above keeps the characters from being read as markup.
        d.message("Fecha incorrecta", "Ha escrito una fecha no válida.\rEl formato es: dd/mm/aaaa");
        QCOMPARE(text, QString("Ha escrito una fecha no válida.\nEl formato es: dd/mm/aaaa"));
        QCOMPARE(buttons, QStringList{"Aceptar"});
        QCOMPARE(icon, QMessageBox::Information);

        pulsarEnCuadro("Aceptar", [&](QMessageBox &box) {
            buttons = buttonTexts(box);
            icon = box.icon();
        });
        // The flags combine with |: Critical sets the icon, and Help adds an "Ayuda" button beside
        // "Aceptar".
        d.message("El programa se cerrará", "No se ha encontrado la especialidad por defecto.",
                  Dialogs::Critical | Dialogs::Help);
        QCOMPARE(buttons, QStringList({"Aceptar", "Ayuda"}));
        QCOMPARE(icon, QMessageBox::Critical);

        pulsarEnCuadro("Sí", [&](QMessageBox &box) { buttons = buttonTexts(box); });
        QVERIFY(d.question("Mostrar ayuda", "¿Desea que el programa le vuelva a recordar esta opción?"));
        QCOMPARE(buttons, QStringList({"No", "Sí"}));
        // Given only a button's text, the helper just presses it; pressing "No" makes question
        // return false.
        pulsarEnCuadro("No");
        QVERIFY(!d.question("Mostrar ayuda", "¿Otra vez?"));
    }

    // The print dialog proposes the file it is given for printing to a PDF file, in place
    // of "print.pdf" in the home folder.
    void printDialogProposesThePdfFile()
    {
        QTemporaryDir dir;
        const QString propuesto = dir.filePath("Cita - Gil, Ana - 15-03-2012.pdf");
        QtDialogs d([] { return QString(); });
        QString enCuadro;
        testsupport::EnVentanaModal<QPrintDialog> enDialogo([&](QPrintDialog &dialogo) {
            if (auto *archivo = dialogo.findChild<QLineEdit *>("filename"))
                enCuadro = archivo->text();
            // Accepting as soon as it opens makes printDialog return a choice, whichever target
            // the dialog had selected.
            dialogo.accept();
        });
        const std::optional<PrintChoice> elegido = d.printDialog(propuesto);
        QVERIFY(enDialogo.abierta());
        QCOMPARE(enCuadro, propuesto);
        QVERIFY(elegido);
        // Accepted as it opens: the default printer when there is one, else the file.
        if (elegido->target.printerName.isEmpty())
            QCOMPARE(elegido->target.outputFile, propuesto);
    }
};

NUBROVEL_TEST(TestQtDialogs)
#include "tst_QtDialogs.moc"
