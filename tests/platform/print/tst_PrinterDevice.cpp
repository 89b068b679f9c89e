#include "platform/doubles/RecordingPrinterDevice.h"
#include "platform/print/QtPrinterDevice.h"
#include "support/Archivos.h"
#include "support/FallosArchivos.h"
#include "support/Pdf.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using Op = RecordingPrinterDevice::Op;

namespace {

// A PDF file on A4 paper as the print command's target, for that many documents.
void aPdfA4(QtPrinterDevice &p, const QString &pdf, int documents = 1)
{
    PrintTarget target;
    target.outputFile = pdf;
    target.pageSize = QPageSize(QPageSize::A4);
    target.documents = documents;
    p.setTarget(target);
}

// The words of a PDF file with their boxes in points, as pdftotext finds them.
QList<std::pair<QString, QRectF>> palabrasPdf(const QString &pdf)
{
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-bbox", pdf, "-"});
    if (!pdftotext.waitForFinished(30000))
        return {};
    const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]+)</word>)re");
    QList<std::pair<QString, QRectF>> words;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        const QPointF topLeft(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF bottomRight(m.captured(3).toDouble(), m.captured(4).toDouble());
        words.append({m.captured(5), QRectF(topLeft, bottomRight)});
    }
    return words;
}

const QByteArray kPdfViejo("%PDF-1.4 la factura de ayer");

// Two copies of a printout to the device's file; true when the last one ended well.
bool dosCopias(PrinterDevice &p)
{
    p.print("Primera");
    const bool primera = p.endDoc();
    p.print("Segunda");
    return p.endDoc() && primera;
}

enum Disco { Lleno, SoloLectura, SinCarpeta };

bool paginasPdf(const QString &pdf, int paginas)
{
    return testsupport::infoPdf(pdf).contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(paginas)));
}

} // namespace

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

    // A line too long for the room left of the right edge continues on the next lines
    // at the same x, broken after a blank; a word longer than the room is broken inside.
    void longLinesContinueAtTheSameX_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("lineas");
        // Ten characters of 120 twips fit between x = 1200 and the edge at 2400.
        QTest::newRow("words") << "uno dos tres cuatro" << QStringList{"uno dos", "tres", "cuatro"};
        QTest::newRow("long word") << "Hemoglobinopatía" << QStringList{"Hemoglobin", "opatía"};
        QTest::newRow("exact fit") << "0123456789" << QStringList{"0123456789"};
        QTest::newRow("blanks at the break") << "corto      final" << QStringList{"corto", "final"};
        QTest::newRow("trailing blanks") << "corto       " << QStringList{"corto"};
        QTest::newRow("leading blanks") << "   abcdefghijkl" << QStringList{"   abcdefg", "hijkl"};
    }
    void longLinesContinueAtTheSameX()
    {
        QFETCH(QString, texto);
        QFETCH(QStringList, lineas);
        RecordingPrinterDevice p;
        p.setPage({3000, 15840}, {2400, 15120});
        p.setFontSize(10); // 120 twips a character, 240 a line
        p.setCurrentX(1200);
        p.setCurrentY(1000);
        p.print(texto + "\r\nsigue");
        QCOMPARE(p.lines(), lineas + QStringList{"sigue"});
        const QList<Op> t = p.texts();
        for (int i = 0; i < lineas.size(); ++i) {
            QCOMPARE(QPointF(t[i].x, t[i].y), QPointF(1200, 1000 + 240 * i));
            QVERIFY(t[i].x + p.textWidth(t[i].text) <= p.printableWidth());
        }
        // The next line of the text starts at the left edge, as ever.
        QCOMPARE(QPointF(t.last().x, t.last().y), QPointF(0, 1000 + 240 * lineas.size()));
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

    // A picture made for a high-density screen prints at its design size.
    void highDensityPicturesPrintAtTheirDesignSize()
    {
        RecordingPrinterDevice p;
        QImage doble(40, 20, QImage::Format_RGB32);
        doble.setDevicePixelRatio(2);
        p.paintPicture(doble, 0, 0);
        const Op dibujo = p.pictures().constLast();
        QCOMPARE(QSizeF(dibujo.w, dibujo.h), QSizeF(300, 150));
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
        aPdfA4(p, pdf);
        p.setFontName("MS Sans Serif");
        p.setFontSize(12);
        p.setCurrentX(1440);
        p.setCurrentY(2880);
        const double lineHeight = p.textHeight();
        p.print("Señora Ñúñez\r\nCamión");
        QVERIFY(p.endDoc());
        QVERIFY(QFileInfo(pdf).size() > 0);

        QMap<QString, QPointF> words;
        for (const auto &[texto, caja] : palabrasPdf(pdf))
            words.insert(texto, caja.topLeft());
        QVERIFY2(words.contains("Señora") && words.contains("Ñúñez") && words.contains("Camión"),
                 qPrintable(QStringList(words.keys()).join(' ')));
        // Twips are points × 20, from the top-left corner of the printable area.
        const QPointF origin = p.printableOffset() / 20.0;
        const QPointF first = words["Señora"] - origin;
        const QPointF second = words["Camión"] - origin;
        QVERIFY2(qAbs(first.x() - 72) < 1.5, qPrintable(QString::number(first.x())));
        QVERIFY2(qAbs(first.y() - 144) < 3, qPrintable(QString::number(first.y())));
        QVERIFY2(qAbs(second.x()) < 1.5, qPrintable(QString::number(second.x())));
        QVERIFY2(qAbs(second.y() - (144 + lineHeight / 20)) < 3, qPrintable(QString::number(second.y())));
    }

    // A PDF page is the page QPrinter lays out for a PDF file: the same paper, orientation
    // and margins, and what is printed lands at the same place on it.
    void pdfPageAsThePrinterLaysItOut_data()
    {
        QTest::addColumn<QPageSize>("papel");
        QTest::addColumn<int>("orientacion");
        QTest::newRow("A4 portrait") << QPageSize(QPageSize::A4) << int(PrinterDevice::Portrait);
        QTest::newRow("A4 landscape") << QPageSize(QPageSize::A4) << int(PrinterDevice::Landscape);
        QTest::newRow("Letter landscape") << QPageSize(QPageSize::Letter) << int(PrinterDevice::Landscape);
        QTest::newRow("the printer's paper") << QPageSize() << int(PrinterDevice::Portrait);
    }
    void pdfPageAsThePrinterLaysItOut()
    {
        QFETCH(QPageSize, papel);
        QFETCH(int, orientacion);
        QTemporaryDir dir;
        const QString pdf = dir.filePath("hoja.pdf");
        QtPrinterDevice p;
        PrintTarget target;
        target.outputFile = pdf;
        target.pageSize = papel;
        p.setTarget(target);
        p.setOrientation(PrinterDevice::Orientation(orientacion));
        p.setFontSize(12);
        p.setCurrentX(1440);
        p.setCurrentY(2880);
        p.print("Izquierda");
        p.setCurrentX(p.printableWidth() - p.textWidth("Derecha"));
        p.print("Derecha");
        QVERIFY(p.endDoc());

        // The page of a QPrinter made for a PDF file, in points.
        QPrinter referencia(QPrinter::HighResolution);
        referencia.setOutputFormat(QPrinter::PdfFormat);
        if (papel.isValid())
            referencia.setPageSize(papel);
        referencia.setPageOrientation(orientacion == PrinterDevice::Landscape ? QPageLayout::Landscape
                                                                              : QPageLayout::Portrait);
        referencia.setFullPage(false);
        const QRectF hoja = referencia.pageLayout().fullRect(QPageLayout::Point);
        const QRectF area = referencia.pageLayout().paintRect(QPageLayout::Point);
        const QRegularExpressionMatch tamano =
            QRegularExpression(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)").match(testsupport::infoPdf(pdf));
        QVERIFY(tamano.hasMatch());
        QVERIFY2(qAbs(tamano.captured(1).toDouble() - hoja.width()) < 0.5, qPrintable(tamano.captured(0)));
        QVERIFY2(qAbs(tamano.captured(2).toDouble() - hoja.height()) < 0.5, qPrintable(tamano.captured(0)));
        QMap<QString, QRectF> palabras;
        for (const auto &[texto, caja] : palabrasPdf(pdf))
            palabras.insert(texto, caja);
        QCOMPARE(palabras.size(), 2);
        const QRectF izquierda = palabras["Izquierda"];
        const QRectF derecha = palabras["Derecha"];
        QVERIFY2(qAbs(izquierda.left() - (area.left() + 72)) < 1.5, qPrintable(QString::number(izquierda.left())));
        QVERIFY2(qAbs(izquierda.top() - (area.top() + 144)) < 3, qPrintable(QString::number(izquierda.top())));
        QVERIFY2(qAbs(derecha.right() - area.right()) < 1.5, qPrintable(QString::number(derecha.right())));
        QVERIFY2(qAbs(derecha.top() - izquierda.bottom()) < 3, qPrintable(QString::number(derecha.top())));
    }

    // On A4 paper a long text near the right edge stays whole on the page.
    void pdfKeepsLongLinesInsideThePage()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath("quimica.pdf");
        QtPrinterDevice p;
        aPdfA4(p, pdf);
        p.setFontBold(true);
        p.setCurrentX(10440);
        p.print("Toxoplasma IgG positiva, IgM negativa");
        QVERIFY(p.endDoc());

        const double rightEdge = (p.printableOffset().x() + p.printableWidth()) / 20.0;
        QStringList words;
        for (const auto &[texto, caja] : palabrasPdf(pdf)) {
            words << texto;
            QVERIFY2(caja.right() <= rightEdge + 0.5, qPrintable(texto));
        }
        QCOMPARE(words.join(' '), QString("Toxoplasma IgG positiva, IgM negativa"));
    }

    // The documents of one print command to a PDF file are the pages of that one file,
    // written once the last of them ends; a file left short of its documents (the
    // command stopped, a new target came) is never written.
    void pdfCopiesOfOneCommandGoIntoOneFile()
    {
        QTemporaryDir dir;
        QtPrinterDevice p;
        const QString factura = dir.filePath("factura.pdf");
        aPdfA4(p, factura, 2);
        for (const char *copia : {"Primera", "Segunda"}) {
            p.print(copia);
            p.newPage();
            p.print("fin");
            QVERIFY(p.endDoc());
        }
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"factura.pdf"});
        QVERIFY(paginasPdf(factura, 4));
        QVERIFY(testsupport::paginaPdf(factura, 3).contains("Segunda"));

        const QString receta = dir.filePath("receta.pdf");
        aPdfA4(p, receta, 3);
        p.print("Receta");
        QVERIFY(p.endDoc());
        aPdfA4(p, dir.filePath("otra.pdf"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"factura.pdf"});
    }

    // A PDF file is written whole or not at all: a write, sync or rename that fails at
    // any step ends the last document in failure and leaves the file that was there
    // byte for byte, with nothing beside it. The file written is its owner's only.
    void pdfFileIsWholeOrNothing()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath("factura.pdf");
        testsupport::EnCadaPasoDeArchivo(dir.path(), [&](testsupport::FallosArchivos &disco, int paso) {
            QVERIFY(testsupport::escribirBytes(pdf, kPdfViejo));
            QtPrinterDevice p;
            aPdfA4(p, pdf, 2);
            disco.fallarEn(paso);
            const bool escrito = dosCopias(p);
            disco.parar();
            QCOMPARE(escrito, paso == 0);
            QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"factura.pdf"});
            if (paso > 0) {
                QCOMPARE(testsupport::bytesDe(pdf), kPdfViejo);
                return;
            }
            QVERIFY(paginasPdf(pdf, 2));
            QVERIFY(testsupport::paginaPdf(pdf, 2).contains("Segunda"));
            QCOMPARE(QFileInfo(pdf).permissions() & 0x0077, QFileDevice::Permissions());
        });
    }

    // A full disk, a read-only folder or a folder that has gone: the print fails and
    // says why, and the file that was there stays as it was.
    void pdfFileThatCannotBeWritten_data()
    {
        QTest::addColumn<int>("disco");
        QTest::addColumn<QString>("motivo");
        QTest::newRow("full disk") << int(Disco::Lleno) << "No se puede escribir en la carpeta:";
        QTest::newRow("read-only folder") << int(Disco::SoloLectura) << "No se puede escribir en la carpeta:";
        QTest::newRow("missing folder") << int(Disco::SinCarpeta) << "No existe la carpeta:";
    }
    void pdfFileThatCannotBeWritten()
    {
        QFETCH(int, disco);
        QFETCH(QString, motivo);
        QTemporaryDir dir;
        const QString carpeta = dir.filePath("Informes");
        QVERIFY(QDir().mkdir(carpeta));
        const QString pdf = carpeta + "/factura.pdf";
        QVERIFY(testsupport::escribirBytes(pdf, kPdfViejo));
        QtPrinterDevice p;
        aPdfA4(p, pdf, 2);
        testsupport::FallosArchivos fallos(dir.path());
        if (disco == Disco::Lleno)
            fallos.llenar();
        else if (disco == Disco::SoloLectura)
            fallos.soloLectura();
        else
            QVERIFY(QDir(carpeta).removeRecursively());
        const bool escrito = dosCopias(p);
        fallos.parar();
        QVERIFY(!escrito);
        QCOMPARE(p.failureReason(), motivo + "\r" + carpeta);
        if (disco == Disco::SinCarpeta) {
            QVERIFY(!QFileInfo::exists(carpeta));
            return;
        }
        QCOMPARE(QDir(carpeta).entryList(QDir::Files | QDir::Hidden), QStringList{"factura.pdf"});
        QCOMPARE(testsupport::bytesDe(pdf), kPdfViejo);
    }
};

NUBROVEL_TEST(TestPrinterDevice)
#include "tst_PrinterDevice.moc"
