#pragma once
// The real printer: draws each document with QPainter on a QPrinter, to the
// printer chosen in the print dialog or, when the target names an output file, to a
// PDF file. Twips are turned into device units here; the painter is never scaled.
//
// A fresh QPrinter is made for each target (each print command). On a printer each
// document is a print job of its own. When the target is a PDF file, the target's
// documents all go into that one file, each starting on a new page. The file is
// drawn in memory on the page that QPrinter lays out for a PDF file (its paper,
// orientation, margins and resolution, so nothing on the page moves) and written
// whole when the last document ends, through a temporary file that replaces the
// destination only once every write and the sync have succeeded, owner-only. A file
// that cannot be written whole is a failed last document: the file that was there
// stays as it was, and failureReason() says why. A file left short of its documents
// (a new target, or the device's end) is never written.
#include "platform/print/PrinterDevice.h"

#include <QFont>
#include <memory>

class QBuffer;
class QPagedPaintDevice;
class QPainter;
class QPdfWriter;
class QPrinter;

class QtPrinterDevice : public PrinterDevice {
public:
    QtPrinterDevice();
    ~QtPrinterDevice() override;

    void setTarget(const PrintTarget &target) override;

    double pageWidth() const override;
    double pageHeight() const override;
    double printableWidth() const override;
    double printableHeight() const override;
    double textWidth(const QString &text) const override;
    double textHeight() const override;

    // Where the printable area starts on the sheet, in twips from its top-left corner.
    QPointF printableOffset() const;

protected:
    bool begin() override;
    void drawText(double x, double y, const QString &text) override;
    void drawPicture(const QImage &picture, double x, double y, double w, double h) override;
    void startPage(bool automatic) override;
    bool finish() override;

private:
    // Made on first use for the current target: for a PDF file, a QPrinter that lays
    // out its pages and measures its text but never writes it.
    QPrinter &device() const;
    void applyOrientation() const;
    // What the painter draws on: the printer, or the PDF file's pages in memory with
    // the printer's current page layout.
    QPagedPaintDevice &output();
    QFont qfont() const;
    double toDevice(double twips) const;
    double toTwips(double deviceUnits) const;
    bool toFile() const { return !target().outputFile.isEmpty(); }
    bool endPainter(); // ends the painting on the printer or the file; false when it failed
    bool writeFile(const QByteArray &pdf); // the finished file, whole; false when it failed
    void dropFile(); // a file left short of its documents: nothing is written

    mutable std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QBuffer> pdf_; // the PDF file being drawn
    std::unique_ptr<QPdfWriter> writer_; // its pages
    std::unique_ptr<QPainter> painter_; // painting; left open between the documents of a file
    int documentsDone_ = 0; // documents of the current target
};
