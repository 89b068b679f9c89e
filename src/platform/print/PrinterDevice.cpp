/*
 * Implements the printing calls that every printer shares: text is split into lines, long lines
 * are broken to fit the printable width, and lines that overflow move to a new page, all in twips,
 * before anything reaches the virtual drawing calls. A document begins lazily: ready() calls
 * begin() at the first output and only then turns pending newPage() calls into startPage().
 * endDoc() closes through finish() or finishEmpty() and resets the position, the page count and
 * the failure state.
 */
#include "platform/print/PrinterDevice.h"

#include <QRegularExpression>
#include <QWidget>

#include <algorithm>

PrinterFont PrinterDevice::fontOf(const QWidget &control)
{
    const QFont f = control.font();
    PrinterFont look;
    look.name = f.family();
    look.size = f.pointSizeF();
    look.bold = f.bold();
    look.color = control.palette().color(control.foregroundRole());
    return look;
}

void PrinterDevice::copyFont(const QWidget &control)
{
    copyFont(fontOf(control));
}

void PrinterDevice::copyFont(const PrinterFont &look)
{
    font_.name = look.name;
    font_.size = look.size;
    font_.bold = look.bold;
    font_.color = look.color;
}

bool PrinterDevice::ready()
{
    // After a failed begin(), every output of the document is dropped until endDoc() clears the
    // flag.
    if (failed_)
        return false;
    if (!begun_) {
        if (!begin()) {
            failed_ = true;
            return false;
        }
        begun_ = true;
        page_ = 1;
    }
    // Pages are started only at the next output, which is how a trailing newPage() produces no
    // blank page.
    for (; pendingPages_ > 0; --pendingPages_) {
        startPage(false);
        ++page_;
    }
    return true;
}

void PrinterDevice::print(const QString &text)
{
    // CR LF comes first in the alternation, so it counts as one break and not two; a trailing
    // break gives an empty last line.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    const QStringList lines = text.split(lineBreak);
    for (const QString &line : lines)
        printLine(line);
}

void PrinterDevice::printLine(const QString &line)
{
    // Each continuation starts at the x where the line began; printPiece sets x_ to 0, so it is
    // restored at the end of the loop.
    const double x = x_;
    QString rest = line;
    for (;;) {
        const qsizetype n = fittingLength(rest, printableWidth() - x);
        if (n >= rest.size()) {
            printPiece(rest);
            return;
        }
        // Broken after a blank: the blanks at the break go with neither part.
        qsizetype corte = n;
        // Example: in "uno dos tres" with 9 characters fitting, rest.at(9) is 'r', so corte moves
        // back to the blank at 7, "uno dos" is printed and "tres" goes on.
        while (corte > 0 && !rest.at(corte).isSpace())
            --corte;
        while (corte > 0 && rest.at(corte - 1).isSpace())
            --corte;
        if (corte == 0)
            corte = n; // one word longer than the room: broken inside it
        printPiece(rest.left(corte));
        qsizetype siguiente = corte;
        while (siguiente < rest.size() && rest.at(siguiente).isSpace())
            ++siguiente;
        rest = rest.mid(siguiente);
        if (rest.isEmpty())
            return;
        x_ = x;
    }
}

qsizetype PrinterDevice::fittingLength(const QString &line, double room) const
{
    if (textWidth(line) <= room)
        return line.size();
    // The longest beginning that fits, and at least one character so the text goes on.
    qsizetype cabe = 1;
    qsizetype noCabe = line.size();
    // Binary search: cabe always fits (or is 1) and noCabe never does, so a 100-character line
    // takes about 7 measurements.
    while (noCabe - cabe > 1) {
        const qsizetype medio = (cabe + noCabe) / 2;
        if (textWidth(line.left(medio)) <= room)
            cabe = medio;
        else
            noCabe = medio;
    }
    return cabe;
}

void PrinterDevice::printPiece(const QString &piece)
{
    const double height = textHeight();
    // y_ > 0: a line taller than the whole area, at the top of a page, prints there instead of
    // breaking page after page.
    if (y_ > 0 && y_ + height > printableHeight()) {
        // The line would fall below the printable area: it goes to a new page.
        if (ready()) {
            startPage(true);
            ++page_;
        }
        y_ = 0;
    }
    if (ready())
        drawText(x_, y_, piece);
    x_ = 0;
    y_ += height;
}

void PrinterDevice::paintPicture(const QImage &picture, double x, double y, double w, double h)
{
    if (picture.isNull() || w <= 0 || h <= 0)
        return;
    if (ready())
        drawPicture(picture, x, y, w, h);
}

void PrinterDevice::paintPicture(const QImage &picture, double x, double y)
{
    const QSizeF size = picture.deviceIndependentSize(); // a high-density picture prints at its design size
    paintPicture(picture, x, y, size.width() * 15.0, size.height() * 15.0);
}

void PrinterDevice::paintPictureInside(const QImage &picture, double x, double y, double w, double h)
{
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0)
        return;
    // The smaller ratio fits the whole picture: 400x200 pixels in a 2000x2000 frame gives scale 5,
    // 2000x1000 twips, 500 twips down from y.
    const double scale = std::min(w / picture.width(), h / picture.height());
    const double width = picture.width() * scale;
    const double height = picture.height() * scale;
    paintPicture(picture, x + (w - width) / 2, y + (h - height) / 2, width, height);
}

void PrinterDevice::newPage()
{
    ++pendingPages_;
    x_ = 0;
    y_ = 0;
}

bool PrinterDevice::endDoc()
{
    failureReason_.clear();
    bool ok = !failed_;
    if (begun_)
        ok = finish() && ok;
    else if (!failed_)
        finishEmpty();
    begun_ = false;
    failed_ = false;
    pendingPages_ = 0;
    page_ = 1;
    x_ = 0;
    y_ = 0;
    return ok;
}
