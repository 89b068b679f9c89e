#pragma once
// The printer as every page procedure uses it. Positions and sizes are twips
// (1/1440 inch) from the top-left corner of the page's printable area.
//
//   PrinterDevice &p = app.printer();
//   p.setOrientation(PrinterDevice::Landscape);
//   p.copyFont(*LblFecha);          // name, size, bold and colour of a control
//   p.setCurrentY(610);
//   p.print("Paciente:\r\nAna");    // two lines; each line ends, x goes back to 0
//   p.paintPicture(image, 980, 460, 6045, 1725);
//   p.endDoc();                     // one document (one copy) is complete
//
// print() writes at the current position in the current font and colour and then
// puts the position at x = 0 on the next line; every line break inside the text
// (CR LF, or a lone CR or LF) does the same. Nothing printed is cut at the paper's
// edge: a line that would run past the right edge of the printable area continues on
// the next line at the x where it started, broken after the last blank that fits (a
// word longer than the room is broken inside). A line that would fall below the
// printable area goes to the top of a new page. newPage() puts the
// position at (0, 0) of a new page; a new page that nothing is printed on before
// endDoc() is dropped. Pictures never move the position.
//
// The font and the orientation stay as they are from one document to the next;
// each document starts at (0, 0). A document begins with its first output, so
// what is set before it (orientation, position, font) applies to its first page.
//
// Implementations: QtPrinterDevice (a printer or a PDF file) and, for tests,
// RecordingPrinterDevice. Print commands go through ImprimirCopias (core/), which
// shows the print dialog and prints one document per copy.
#include "platform/print/PrintTarget.h"

#include <QColor>
#include <QImage>
#include <QString>

class QWidget;

struct PrinterFont {
    QString name = QStringLiteral("MS Sans Serif");
    double size = 8.25; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QColor color = Qt::black;

    bool operator==(const PrinterFont &) const = default;
};

class PrinterDevice {
public:
    enum Orientation { Portrait = 1, Landscape = 2 };

    virtual ~PrinterDevice() = default;

    // --- Where the documents go (set by the print command from the dialog) --------
    virtual void setTarget(const PrintTarget &target) { target_ = target; }
    const PrintTarget &target() const { return target_; }

    // --- Font --------------------------------------------------------------------
    const PrinterFont &font() const { return font_; }
    void setFont(const PrinterFont &f) { font_ = f; }
    void setFontName(const QString &name) { font_.name = name; }
    void setFontSize(double points) { font_.size = points; }
    void setFontBold(bool on) { font_.bold = on; }
    void setFontItalic(bool on) { font_.italic = on; }
    void setFontUnderline(bool on) { font_.underline = on; }
    void setForeColor(const QColor &c) { font_.color = c; }
    // Takes a control's font name, size, bold flag and text colour; italic and
    // underline stay as they are.
    void copyFont(const QWidget &control);
    // The same four from a look kept earlier (fontOf): name, size, bold, colour.
    void copyFont(const PrinterFont &look);
    // A control's font name, size, bold flag and text colour, as copyFont takes them.
    static PrinterFont fontOf(const QWidget &control);

    // --- Position ----------------------------------------------------------------
    double currentX() const { return x_; }
    double currentY() const { return y_; }
    void setCurrentX(double twips) { x_ = twips; }
    void setCurrentY(double twips) { y_ = twips; }

    // --- Output ------------------------------------------------------------------
    void print(const QString &text);
    // Paints a picture with its top-left corner at (x, y), w by h twips. A null
    // picture paints nothing.
    void paintPicture(const QImage &picture, double x, double y, double w, double h);
    // At the picture's own size: 15 twips per pixel (per device-independent pixel of a
    // high-density picture).
    void paintPicture(const QImage &picture, double x, double y);
    // Scaled to fit a frame of w by h twips at (x, y), keeping its proportions, and
    // centred in it: a photo printed whole in its frame, whatever its own size.
    void paintPictureInside(const QImage &picture, double x, double y, double w, double h);
    void newPage();
    // Ends the document and sends it to the printer. False when the printer could
    // not take it (it could not start, or failed while printing).
    bool endDoc();
    // Why the last endDoc() failed, for the user ("No se puede escribir en la carpeta:",
    // CR, the folder); "" when there is nothing to say but that the printer failed.
    const QString &failureReason() const { return failureReason_; }

    // --- Page --------------------------------------------------------------------
    void setOrientation(Orientation o) { orientation_ = o; }
    Orientation orientation() const { return orientation_; }
    // The whole sheet and its printable area, in twips, in the current orientation.
    virtual double pageWidth() const = 0;
    virtual double pageHeight() const = 0;
    virtual double printableWidth() const = 0;
    virtual double printableHeight() const = 0;

    // Measured in the current font, in twips.
    virtual double textWidth(const QString &text) const = 0;
    virtual double textHeight() const = 0; // the height of one printed line

    // The page of the document being printed, 1 for the first.
    int page() const { return page_; }

protected:
    // The document has had no output yet when begin() is asked; begin() is asked
    // once per document, before the first page's first output. False: the printer
    // cannot start; the rest of the document is then dropped and endDoc() fails.
    virtual bool begin() = 0;
    // Every printed line comes here, an empty one too (it begins the document).
    virtual void drawText(double x, double y, const QString &text) = 0;
    virtual void drawPicture(const QImage &picture, double x, double y, double w, double h) = 0;
    // Starts the next page of a begun document. automatic: a page break of print().
    virtual void startPage(bool automatic) = 0;
    // Ends a begun document; false when it failed.
    virtual bool finish() = 0;
    // endDoc() on a document that never began.
    virtual void finishEmpty() { }
    // Says why the document that is ending failed (see failureReason()).
    void setFailureReason(const QString &reason) { failureReason_ = reason; }

private:
    bool ready(); // begins the document and starts pending pages; false when failed
    void printLine(const QString &line); // one line of the text, continued where too long
    void printPiece(const QString &piece); // one printed line, then x = 0 on the next line
    // The characters of `line` that go on one printed line `room` twips wide.
    qsizetype fittingLength(const QString &line, double room) const;

    PrintTarget target_;
    QString failureReason_;
    PrinterFont font_;
    Orientation orientation_ = Portrait;
    double x_ = 0;
    double y_ = 0;
    bool begun_ = false;
    bool failed_ = false;
    int pendingPages_ = 0; // newPage() calls not yet started
    int page_ = 1;
};
