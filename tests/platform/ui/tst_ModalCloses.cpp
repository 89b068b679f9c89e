// Close requests while a modal dialog runs (the test runner's toolkit set-up installs
// the guard, as the program's does).
#include "support/TestRegistry.h"

#include <QDialog>
#include <QMenu>
#include <QtTest>

class TestModalCloses : public QObject {
    Q_OBJECT
private slots:
    // Each row names the window to close and whether the close may succeed while the dialog runs.
    void closeRequests_data()
    {
        QTest::addColumn<QString>("cual");
        QTest::addColumn<bool>("cierra");
        QTest::newRow("the window under the dialog") << "debajo" << false;
        QTest::newRow("another window under the dialog") << "otra" << false;
        QTest::newRow("the dialog") << "dialogo" << true;
        QTest::newRow("a window the dialog opened") << "hija" << true;
        QTest::newRow("a pop-up menu") << "menu" << true;
        QTest::newRow("the window once the dialog ended") << "despues" << true;
    }
    void closeRequests()
    {
        QFETCH(QString, cual);
        QFETCH(bool, cierra);
        QWidget debajo;
        QWidget otra;
        debajo.show();
        otra.show();
        QDialog dialogo(&debajo);
        dialogo.setModal(true);
        dialogo.show();
        QWidget hija(&dialogo, Qt::Window);
        hija.show();
        QMenu menu; // owned by nobody, as a pop-up may be
        menu.addAction(QStringLiteral("Uno"));
        // The menu pops up over the dialog, so a pop-up is open while the modal dialog runs.
        menu.popup(dialogo.geometry().center());
        // Precondition for every row: the dialog is the active modal widget.
        QCOMPARE(QApplication::activeModalWidget(), &dialogo);

        // "despues" maps to the same window as "debajo", but the dialog is rejected first, so no
        // modal dialog is running any more.
        const QMap<QString, QWidget *> ventanas = {{"debajo", &debajo}, {"otra", &otra}, {"dialogo", &dialogo},
                                                   {"hija", &hija},     {"menu", &menu}, {"despues", &debajo}};
        if (cual == QLatin1String("despues"))
            dialogo.reject();
        QWidget *ventana = ventanas.value(cual);
        // A refused close returns false and leaves the window visible. Windows under the dialog
        // are refused; the dialog, a window it opened and the pop-up menu close.
        QCOMPARE(ventana->close(), cierra);
        QCOMPARE(ventana->isVisible(), !cierra);
    }
};

NUBROVEL_TEST(TestModalCloses)
#include "tst_ModalCloses.moc"
