/*
 * Draws documents with one QPainter, either on a QPrinter or, for a PDF target, on a QPdfWriter
 * that writes into a memory buffer and takes its layout and resolution from the QPrinter. device()
 * creates the QPrinter on first use for each target and applies the orientation on every call, and
 * output() chooses the surface. For a PDF target, begin() for a later document only starts a new
 * page on the open painter, finish() counts documents, and endPainter() writes the buffer through
 * EscribirSeguro once the count is reached.
 */
#include "platform/print/QtPrinterDevice.h"

#include "platform/files/CopiaSegura.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

namespace {
// A point is 1/72 inch and a twip 1/1440, so 20 twips per point.
constexpr double kTwipsPerPoint = 20.0;
constexpr double kTwipsPerInch = 1440.0;
} // namespace

QtPrinterDevice::QtPrinterDevice() = default;

QtPrinterDevice::~QtPrinterDevice()
{
    // dropFile ends a PDF painter without writing, so only a printer job reaches the end() below.
    dropFile();
    if (painter_ && painter_->isActive())
        painter_->end();
}

void QtPrinterDevice::setTarget(const PrintTarget &target)
{
    // A file that the last command left short of its documents is dropped; a print job
    // it left open goes to the printer as it is.
    dropFile();
    if (painter_)
        (void)endPainter(); // nothing waits for the result of a command that has gone
    PrinterDevice::setTarget(target);
    // Rebuilt on the next device() call, so the new target's printer, format and page size apply.
    printer_.reset();
    documentsDone_ = 0;
}

QPrinter &QtPrinterDevice::device() const
{
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        const PrintTarget &t = target();
        if (!t.outputFile.isEmpty())
            printer_->setOutputFormat(QPrinter::PdfFormat); // its pages; output() draws them
        else if (!t.printerName.isEmpty())
            printer_->setPrinterName(t.printerName);
        if (t.pageSize.isValid())
            printer_->setPageSize(t.pageSize);
        // Each copy is a document of its own: the printer makes one copy of each.
        printer_->setCopyCount(1);
    }
    // On every call, because setOrientation() only changes the base class until the QPrinter is
    // next asked for.
    applyOrientation();
    return *printer_;
}

void QtPrinterDevice::applyOrientation() const
{
    printer_->setPageOrientation(orientation() == Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

QPagedPaintDevice &QtPrinterDevice::output()
{
    QPrinter &p = device();
    if (!toFile())
        return p;
    if (!writer_) {
        pdf_ = std::make_unique<QBuffer>();
        pdf_->open(QIODevice::WriteOnly);
        writer_ = std::make_unique<QPdfWriter>(pdf_.get());
        // The same resolution as the QPrinter, so what is measured on it matches the PDF pages.
        writer_->setResolution(p.resolution());
    }
    // Taken by the page that starts next: the orientation may change from page to page.
    writer_->setPageLayout(p.pageLayout());
    return *writer_;
}

double QtPrinterDevice::pageWidth() const
{
    return device().pageLayout().fullRect(QPageLayout::Point).width() * kTwipsPerPoint;
}

double QtPrinterDevice::pageHeight() const
{
    return device().pageLayout().fullRect(QPageLayout::Point).height() * kTwipsPerPoint;
}

double QtPrinterDevice::printableWidth() const
{
    return device().pageLayout().paintRect(QPageLayout::Point).width() * kTwipsPerPoint;
}

double QtPrinterDevice::printableHeight() const
{
    return device().pageLayout().paintRect(QPageLayout::Point).height() * kTwipsPerPoint;
}

QPointF QtPrinterDevice::printableOffset() const
{
    return device().pageLayout().paintRect(QPageLayout::Point).topLeft() * kTwipsPerPoint;
}

QFont QtPrinterDevice::qfont() const
{
    const PrinterFont &f = font();
    QFont q(f.name);
    // A size of zero or less falls back to 8.25 points, PrinterFont's default.
    q.setPointSizeF(f.size > 0 ? f.size : 8.25);
    q.setBold(f.bold);
    q.setItalic(f.italic);
    q.setUnderline(f.underline);
    return q;
}

double QtPrinterDevice::toDevice(double twips) const
{
    // Example: at 1200 dpi, 1440 twips (one inch) become 1200 device units.
    return twips * device().resolution() / kTwipsPerInch;
}

double QtPrinterDevice::toTwips(double deviceUnits) const
{
    return deviceUnits * kTwipsPerInch / device().resolution();
}

double QtPrinterDevice::textWidth(const QString &text) const
{
    return toTwips(QFontMetricsF(qfont(), &device()).horizontalAdvance(text));
}

double QtPrinterDevice::textHeight() const
{
    return toTwips(QFontMetricsF(qfont(), &device()).height());
}

bool QtPrinterDevice::begin()
{
    // painter_ exists here only while a PDF file is open between documents; on a printer, finish()
    // always ends and resets it.
    if (painter_) // the next document of a PDF file: on a new page of the same file
        return output().newPage();
    QPrinter &p = device();
    if (!toFile() && target().printerName.isEmpty() && QPrinterInfo::defaultPrinter().isNull())
        return false;
    // Not full page: the painter's origin is the printable area's top-left corner, as the base
    // class's coordinates expect.
    p.setFullPage(false);
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(&output())) {
        painter_.reset();
        return false;
    }
    painter_->setRenderHint(QPainter::Antialiasing);
    painter_->setRenderHint(QPainter::TextAntialiasing);
    painter_->setRenderHint(QPainter::SmoothPixmapTransform);
    return true;
}

void QtPrinterDevice::drawText(double x, double y, const QString &text)
{
    if (text.isEmpty())
        return;
    const QFont f = qfont();
    painter_->setFont(f);
    painter_->setPen(font().color);
    // QPainter::drawText takes the baseline, so the ascent is added to put the top of the line at
    // y.
    const double ascent = QFontMetricsF(f, &device()).ascent();
    painter_->drawText(QPointF(toDevice(x), toDevice(y) + ascent), text);
}

void QtPrinterDevice::drawPicture(const QImage &picture, double x, double y, double w, double h)
{
    painter_->drawImage(QRectF(toDevice(x), toDevice(y), toDevice(w), toDevice(h)), picture);
}

void QtPrinterDevice::startPage(bool)
{
    output().newPage();
}

bool QtPrinterDevice::finish()
{
    ++documentsDone_;
    // Before the last document of a PDF target, the painter stays open and the result is only
    // whether it is still active.
    if (toFile() && documentsDone_ < target().documents) // the file waits for the next one
        return painter_ && painter_->isActive();
    return endPainter();
}

bool QtPrinterDevice::endPainter()
{
    const bool ended = painter_ && painter_->end();
    painter_.reset();
    if (!writer_)
        return ended && printer_->printerState() != QPrinter::Error;
    writer_.reset();
    const QByteArray pdf = pdf_->data();
    pdf_.reset();
    // A painter that failed to end writes nothing, so the existing file stays as it was.
    return ended && writeFile(pdf);
}

bool QtPrinterDevice::writeFile(const QByteArray &pdf)
{
    const QString error = EscribirSeguro(pdf, target().outputFile);
    setFailureReason(error);
    return error.isEmpty();
}

void QtPrinterDevice::dropFile()
{
    if (!writer_)
        return;
    if (painter_ && painter_->isActive())
        painter_->end();
    painter_.reset();
    writer_.reset();
    pdf_.reset();
}
