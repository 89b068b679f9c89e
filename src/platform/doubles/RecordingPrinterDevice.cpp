/*
 * Records each text, picture, page start and document end as an Op in ops_ instead of printing,
 * tagged with the document being built, the page and the orientation in force. The query methods
 * then filter ops_ by kind and document. Page and printable sizes are kept in portrait and swapped
 * on read in landscape. begin() fails exactly once after failNextDocument(), and clear() resets
 * both the record and the document count.
 */
#include "platform/doubles/RecordingPrinterDevice.h"

#include <algorithm>

void RecordingPrinterDevice::setPage(QSizeF sheet, QSizeF printable)
{
    sheet_ = sheet;
    printable_ = printable;
}

void RecordingPrinterDevice::clear()
{
    ops_.clear();
    documents_ = 0;
}

// Takes the highest page any op of the document carries, leaving out its EndDoc. A document with
// no ops, or a number never used, gives 0.
int RecordingPrinterDevice::pages(int document) const
{
    int n = 0;
    for (const Op &o : ops_) {
        if (o.document == document && o.kind != Op::EndDoc)
            n = std::max(n, o.page);
    }
    return n;
}

// A document of 0 selects every document.
QList<RecordingPrinterDevice::Op> RecordingPrinterDevice::ofKind(Op::Kind kind, int document) const
{
    QList<Op> out;
    for (const Op &o : ops_) {
        if (o.kind == kind && (document == 0 || o.document == document))
            out.append(o);
    }
    return out;
}

QList<RecordingPrinterDevice::Op> RecordingPrinterDevice::texts(int document) const
{
    return ofKind(Op::Text, document);
}

QStringList RecordingPrinterDevice::lines(int document) const
{
    QStringList out;
    for (const Op &o : texts(document))
        out.append(o.text);
    return out;
}

QList<RecordingPrinterDevice::Op> RecordingPrinterDevice::pictures(int document) const
{
    return ofKind(Op::Picture, document);
}

double RecordingPrinterDevice::pageWidth() const
{
    // The sheet is kept in portrait, so landscape swaps the sides: US Letter gives 15840 wide and
    // 12240 high.
    return orientation() == Landscape ? sheet_.height() : sheet_.width();
}

double RecordingPrinterDevice::pageHeight() const
{
    return orientation() == Landscape ? sheet_.width() : sheet_.height();
}

double RecordingPrinterDevice::printableWidth() const
{
    return orientation() == Landscape ? printable_.height() : printable_.width();
}

double RecordingPrinterDevice::printableHeight() const
{
    return orientation() == Landscape ? printable_.width() : printable_.height();
}

double RecordingPrinterDevice::textWidth(const QString &text) const
{
    // Fixed metrics so tests can predict positions: "Ana" at size 8.25 is 3 × 8.25 × 12 = 297
    // twips.
    return text.size() * font().size * 12;
}

double RecordingPrinterDevice::textHeight() const
{
    return font().size * 24;
}

RecordingPrinterDevice::Op RecordingPrinterDevice::op(Op::Kind kind) const
{
    Op o;
    o.kind = kind;
    // documents_ counts only finished documents, so the one in progress is the next number: after
    // two finish() calls, ops go to document 3.
    o.document = documents_ + 1;
    o.page = page();
    o.orientation = orientation();
    return o;
}

bool RecordingPrinterDevice::begin()
{
    // The failure is used up here, so only the next document fails and the one after starts
    // normally.
    if (failNext_) {
        failNext_ = false;
        return false;
    }
    return true;
}

void RecordingPrinterDevice::drawText(double x, double y, const QString &text)
{
    Op o = op(Op::Text);
    o.x = x;
    o.y = y;
    o.text = text;
    o.font = font();
    ops_.append(o);
}

void RecordingPrinterDevice::drawPicture(const QImage &picture, double x, double y, double w, double h)
{
    Op o = op(Op::Picture);
    o.x = x;
    o.y = y;
    o.w = w;
    o.h = h;
    o.pixels = picture.size();
    ops_.append(o);
}

void RecordingPrinterDevice::startPage(bool automatic)
{
    Op o = op(Op::NewPage);
    // op() takes page(), which here is still the page being left; adding one records the page this
    // NewPage starts, as Op documents.
    o.page += 1;
    o.automatic = automatic;
    ops_.append(o);
}

bool RecordingPrinterDevice::finish()
{
    ops_.append(op(Op::EndDoc));
    ++documents_;
    return true;
}

void RecordingPrinterDevice::finishEmpty()
{
    // An empty document is recorded like a full one, with its EndDoc, so it is still counted by
    // documents().
    finish();
}
