#include "platform/ui/BoxText.h"
#include "platform/ui/EditColors.h"
#include "support/TestRegistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

class TestLineBreaksAndColours : public QObject {
    Q_OBJECT
private slots:
    void lineBreaksAtTheBoxEdge()
    {
        QCOMPARE(toBoxText("Ayunas\r\ntraer\ranálisis\nfin\r\n"), QString("Ayunas\ntraer\nanálisis\nfin\n"));
        QCOMPARE(fromBoxText("Ayunas\ntraer\r\nanálisis\rfin"), QString("Ayunas\r\ntraer\r\nanálisis\r\nfin"));
        const QString guardado = "uno\r\n\r\ndos";
        QCOMPARE(fromBoxText(toBoxText(guardado)), guardado);
    }

    void foreColours()
    {
        QLabel etiqueta;
        QLineEdit caja;
        setForeColor(&etiqueta, QColor(255, 0, 0));
        setForeColor(&caja, QColor(0, 0, 255));
        QCOMPARE(foreColor(&etiqueta), QColor(255, 0, 0));
        QCOMPARE(etiqueta.palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QCOMPARE(caja.palette().color(QPalette::Text), QColor(0, 0, 255));
    }
};

NUBROVEL_TEST(TestLineBreaksAndColours)
#include "tst_LineBreaksAndColours.moc"
