#pragma once
// The printer of the tests: records every operation instead of printing, with fixed
// font metrics so that positions are predictable:
//   line height      = font size × 24 twips (8.25 pt: 198 twips)
//   character width  = font size × 12 twips
// The sheet is US Letter, 12240 × 15840 twips portrait (swapped in landscape), and
// its printable area 11520 × 15120 (a quarter inch lost on each side); setPage()
// changes both.
//
//   RecordingPrinterDevice &p = t.printer();
//   ... run the print command ...
//   QCOMPARE(p.documents(), 3);
//   QCOMPARE(p.lines(1), QStringList({"Fecha (date): ...", "", ...}));
//   const auto texts = p.texts(1);          // with position, page and font
#include "platform/print/PrinterDevice.h"

#include <QList>
#include <QSizeF>
#include <QStringList>

class RecordingPrinterDevice : public PrinterDevice {
public:
    struct Op {
        enum Kind { Text, Picture, NewPage, EndDoc };
        Kind kind = Text;
        int document = 1; // 1 for the first document
        int page = 1; // the page it is on (NewPage: the page it starts)
        double x = 0, y = 0; // Text, Picture
        double w = 0, h = 0; // Picture
        QString text; // Text
        PrinterFont font; // Text
        QSize pixels; // Picture: the picture's own size
        bool automatic = false; // NewPage: a page break of print()
        Orientation orientation = Portrait; // every op: the orientation in force
    };

    void setPage(QSizeF sheet, QSizeF printable);
    // The next document cannot start (a printer that is not there): its output is
    // dropped and endDoc() fails.
    void failNextDocument() { failNext_ = true; }

    const QList<Op> &ops() const { return ops_; }
    void clear();
    // Documents ended so far.
    int documents() const { return documents_; }
    // Pages of a document (1-based).
    int pages(int document) const;
    // The printed lines of a document (all documents for 0), in order.
    QList<Op> texts(int document = 0) const;
    QStringList lines(int document = 0) const;
    QList<Op> pictures(int document = 0) const;

    double pageWidth() const override;
    double pageHeight() const override;
    double printableWidth() const override;
    double printableHeight() const override;
    double textWidth(const QString &text) const override;
    double textHeight() const override;

protected:
    bool begin() override;
    void drawText(double x, double y, const QString &text) override;
    void drawPicture(const QImage &picture, double x, double y, double w, double h) override;
    void startPage(bool automatic) override;
    bool finish() override;
    void finishEmpty() override;

private:
    Op op(Op::Kind kind) const;
    QList<Op> ofKind(Op::Kind kind, int document) const;

    QList<Op> ops_;
    QSizeF sheet_{12240, 15840};
    QSizeF printable_{11520, 15120};
    int documents_ = 0;
    bool failNext_ = false;
};
