#include "platform/doubles/RecordingPrinterDevice.h"
#include "platform/print/QtPrinterDevice.h"
#include "support/TestRegistry.h"

#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using Op = RecordingPrinterDevice::Op;

class TestPrinterDevice : public QObject {
    Q_OBJECT
private slots:
    void lineBreaksStartNewLinesAtTheLeftEdge()
    {
        RecordingPrinterDevice p;
        p.setFontSize(10); // 240 twips a line
        p.setCurrentX(500);
        p.setCurrentY(1000);
        p.print("Uno\r\nDos");
        p.print("Tres\r\n");
        p.print("");
        const QList<Op> t = p.texts();
        QCOMPARE(p.lines(), QStringList({"Uno", "Dos", "Tres", "", ""}));
        const QList<QPointF> at{{500, 1000}, {0, 1240}, {0, 1480}, {0, 1720}, {0, 1960}};
        for (int i = 0; i < t.size(); ++i)
            QCOMPARE(QPointF(t[i].x, t[i].y), at[i]);
        QCOMPARE(p.currentX(), 0.0);
        QCOMPARE(p.currentY(), 2200.0);
    }

    void lineBelowThePrintableAreaGoesToANewPage()
    {
        RecordingPrinterDevice p;
        p.setFontSize(10);
        // 15120 twips of printable height hold exactly 63 lines of 240.
        for (int i = 0; i < 63; ++i)
            p.print(QString::number(i));
        QCOMPARE(p.page(), 1);
        QCOMPARE(p.currentY(), 15120.0);
        p.setCurrentX(3000);
        p.print("64");
        const Op last = p.texts().constLast();
        QCOMPARE(last.page, 2);
        QCOMPARE(QPointF(last.x, last.y), QPointF(3000, 0));
        QCOMPARE(p.currentY(), 240.0);
        QVERIFY(std::any_of(p.ops().begin(), p.ops().end(),
                            [](const Op &o) { return o.kind == Op::NewPage && o.automatic; }));
        QVERIFY(p.endDoc());
        QCOMPARE(p.pages(1), 2);
    }

    void newPagesAndDocuments()
    {
        RecordingPrinterDevice p;
        p.print("a");
        p.newPage();
        QCOMPARE(QPointF(p.currentX(), p.currentY()), QPointF(0, 0));
        p.newPage();
        p.print("b");
        p.newPage(); // nothing printed on it before the end: no page
        QVERIFY(p.endDoc());
        QCOMPARE(p.pages(1), 3); // page 2 stays blank
        QCOMPARE(p.texts().constLast().page, 3);

        // A picture never moves the position; a null picture paints nothing.
        QImage img(20, 10, QImage::Format_RGB32);
        p.setCurrentY(700);
        p.paintPicture(img, 980, 460);
        p.paintPicture(QImage(), 0, 0, 100, 100);
        QCOMPARE(p.currentY(), 700.0);
        const QList<Op> pics = p.pictures(2);
        QCOMPARE(pics.size(), 1);
        QCOMPARE(QRectF(pics[0].x, pics[0].y, pics[0].w, pics[0].h), QRectF(980, 460, 300, 150));

        // Inside a frame: scaled whole to the frame, keeping its proportions, centred.
        p.paintPictureInside(img, 100, 100, 1000, 1000);
        p.paintPictureInside(QImage(10, 40, QImage::Format_RGB32), 100, 100, 1000, 1000);
        p.paintPictureInside(QImage(), 100, 100, 1000, 1000);
        const QList<Op> dentro = p.pictures(2).mid(1);
        QCOMPARE(dentro.size(), 2);
        QCOMPARE(QRectF(dentro[0].x, dentro[0].y, dentro[0].w, dentro[0].h), QRectF(100, 350, 1000, 500));
        QCOMPARE(QRectF(dentro[1].x, dentro[1].y, dentro[1].w, dentro[1].h), QRectF(475, 100, 250, 1000));
    }

    void fontSurvivesTheEndOfADocument()
    {
        RecordingPrinterDevice p;
        QLabel label;
        QFont f("MS Sans Serif");
        f.setPointSizeF(9.75);
        f.setBold(true);
        f.setItalic(true);
        label.setFont(f);
        QPalette pal = label.palette();
        pal.setColor(QPalette::WindowText, QColor(128, 0, 0));
        label.setPalette(pal);
        p.copyFont(label);
        QCOMPARE(p.font().italic, false); // italic is not copied
        p.setCurrentY(5000);
        p.print("primera");
        QVERIFY(p.endDoc());
        p.print("segunda");
        QVERIFY(p.endDoc());
        QCOMPARE(p.documents(), 2);
        const Op second = p.texts(2).constFirst();
        QCOMPARE(second.font.name, QString("MS Sans Serif"));
        QCOMPARE(second.font.size, 9.75);
        QVERIFY(second.font.bold);
        QCOMPARE(second.font.color, QColor(128, 0, 0));
        // Each document starts at the top of its first page.
        QCOMPARE(QPointF(second.x, second.y), QPointF(0, 0));
    }

    void printerThatCannotStart()
    {
        RecordingPrinterDevice p;
        p.failNextDocument();
        p.print("perdido");
        p.newPage();
        p.print("perdido");
        QVERIFY(!p.endDoc());
        QCOMPARE(p.documents(), 0);
        QVERIFY(p.ops().isEmpty());
        p.print("bien");
        QVERIFY(p.endDoc());
        QCOMPARE(p.lines(1), QStringList{"bien"});
    }

    void landscapeSwapsThePage()
    {
        RecordingPrinterDevice p;
        p.setOrientation(PrinterDevice::Landscape);
        QCOMPARE(QSizeF(p.pageWidth(), p.pageHeight()), QSizeF(15840, 12240));
        // The background of a landscape prescription, centred in the left half.
        QCOMPARE((p.pageWidth() / 2 - 6045) / 2, 937.5);
    }

    void pdfWithSpanishTextAtTwipPositions()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath("receta.pdf");
        QtPrinterDevice p;
        PrintTarget target;
        target.outputFile = pdf;
        target.pageSize = QPageSize(QPageSize::A4);
        p.setTarget(target);
        p.setFontName("MS Sans Serif");
        p.setFontSize(12);
        p.setCurrentX(1440);
        p.setCurrentY(2880);
        const double lineHeight = p.textHeight();
        p.print("Señora Ñúñez\r\nCamión");
        QVERIFY(p.endDoc());
        QVERIFY(QFileInfo(pdf).size() > 0);

        QProcess pdftotext;
        pdftotext.start("pdftotext", {"-bbox", pdf, "-"});
        QVERIFY(pdftotext.waitForFinished(30000));
        const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
        QMap<QString, QPointF> words;
        static const QRegularExpression word(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>([^<]+)</word>)re");
        for (auto it = word.globalMatch(html); it.hasNext();) {
            const auto m = it.next();
            words.insert(m.captured(3), QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()));
        }
        QVERIFY2(words.contains("Señora") && words.contains("Ñúñez") && words.contains("Camión"), qPrintable(html));
        // Twips are points × 20, from the top-left corner of the printable area.
        const QPointF origin = p.printableOffset() / 20.0;
        const QPointF first = words["Señora"] - origin;
        const QPointF second = words["Camión"] - origin;
        QVERIFY2(qAbs(first.x() - 72) < 1.5, qPrintable(QString::number(first.x())));
        QVERIFY2(qAbs(first.y() - 144) < 3, qPrintable(QString::number(first.y())));
        QVERIFY2(qAbs(second.x()) < 1.5, qPrintable(QString::number(second.x())));
        QVERIFY2(qAbs(second.y() - (144 + lineHeight / 20)) < 3, qPrintable(QString::number(second.y())));
    }

    void pdfCopiesDoNotOverwriteEachOther()
    {
        QTemporaryDir dir;
        QtPrinterDevice p;
        PrintTarget target;
        target.outputFile = dir.filePath("factura.pdf");
        p.setTarget(target);
        for (int i = 0; i < 2; ++i) {
            p.print("Factura");
            QVERIFY(p.endDoc());
        }
        QVERIFY(QFileInfo::exists(dir.filePath("factura.pdf")));
        QVERIFY(QFileInfo::exists(dir.filePath("factura (2).pdf")));
    }
};

NUBROVEL_TEST(TestPrinterDevice)
#include "tst_PrinterDevice.moc"
