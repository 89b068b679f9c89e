/*
 * Checks how line breaks convert between stored CR LF text and a box's "\n" text. It also checks
 * setting and reading the text colour of labels, line edits and both kinds of combo box, and the
 * labels newLabel builds with the design font.
 */
#include "platform/ui/BoxText.h"
#include "platform/ui/DesignFont.h"
#include "platform/ui/EditColors.h"
#include "platform/ui/Labels.h"
#include "support/TestRegistry.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

class TestLineBreaksAndColours : public QObject {
    Q_OBJECT
private slots:
    void lineBreaksAtTheBoxEdge()
    {
        // CR LF, a lone CR and a lone LF all become "\n" in the box.
        QCOMPARE(toBoxText("Ayunas\r\ntraer\ranálisis\nfin\r\n"), QString("Ayunas\ntraer\nanálisis\nfin\n"));
        // Going back, every kind of break becomes CR LF.
        QCOMPARE(fromBoxText("Ayunas\ntraer\r\nanálisis\rfin"), QString("Ayunas\r\ntraer\r\nanálisis\r\nfin"));
        const QString guardado = "uno\r\n\r\ndos";
        // An empty line between two breaks survives the round trip.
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
        // A closed list draws its text as a button, an editable one in its box.
        QComboBox lista;
        QComboBox editable;
        editable.setEditable(true);
        // foreColor reads back the colour set, for a closed list and for an editable one alike.
        for (QComboBox *c : {&lista, &editable}) {
            setForeColor(c, QColor(0, 0, 128));
            QCOMPARE(foreColor(c), QColor(0, 0, 128));
        }
        // On the editable list, the colour reaches its line edit's Text role.
        QCOMPARE(editable.lineEdit()->palette().color(QPalette::Text), QColor(0, 0, 128));
    }

    void designLabels()
    {
        QWidget hoja;
        QLabel *l = newLabel(&hoja, designFont(true, 9), QColor(128, 0, 0), "<b>O'Brien</b>", Qt::AlignCenter);
        QCOMPARE(l->parentWidget(), &hoja);
        // Markup in the text is shown as written, not rendered.
        QCOMPARE(l->textFormat(), Qt::PlainText); // a name is never read as markup
        QCOMPARE(l->font().family(), QString("MS Sans Serif"));
        // designFont(true, 9) gives a bold 9-point font in the design family.
        QCOMPARE(l->font().pointSizeF(), 9.0);
        QVERIFY(l->font().bold());
        QCOMPARE(foreColor(l), QColor(128, 0, 0));
        QCOMPARE(l->alignment(), Qt::AlignCenter);
        // Without a colour it keeps the window's.
        hoja.setPalette(QPalette(Qt::darkGreen));
        // A label made without a colour takes its parent window's.
        QCOMPARE(foreColor(newLabel(&hoja, designFont())), foreColor(&hoja));
    }
};

NUBROVEL_TEST(TestLineBreaksAndColours)
#include "tst_LineBreaksAndColours.moc"
