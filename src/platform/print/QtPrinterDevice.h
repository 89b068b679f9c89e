#pragma once
// The real printer: draws each document with QPainter on a QPrinter, to the
// printer chosen in the print dialog or, when the target names an output file, to a
// PDF file. Twips are turned into device units here; the painter is never scaled.
//
// A fresh QPrinter is made for each target (each print command). On a printer each
// document is a print job of its own. When the target is a PDF file, the target's
// documents all go into that one file, each starting on a new page, and the file is
// complete when the last of them ends (a new target or the device's end completes a
// file left short of its documents).
#include "platform/print/PrinterDevice.h"

#include <QFont>
#include <memory>

class QPainter;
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
    QPrinter &device() const; // made on first use for the current target
    void applyOrientation() const;
    QFont qfont() const;
    double toDevice(double twips) const;
    double toTwips(double deviceUnits) const;
    bool toFile() const { return !target().outputFile.isEmpty(); }
    bool endPainter(); // ends the painting on the printer or the file; false when it failed

    mutable std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_; // painting; left open between the documents of a file
    int documentsDone_ = 0; // documents of the current target
};
