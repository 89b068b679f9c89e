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
    for (; pendingPages_ > 0; --pendingPages_) {
        startPage(false);
        ++page_;
    }
    return true;
}

void PrinterDevice::print(const QString &text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    const QStringList lines = text.split(lineBreak);
    for (const QString &line : lines)
        printLine(line);
}

void PrinterDevice::printLine(const QString &line)
{
    const double height = textHeight();
    if (y_ > 0 && y_ + height > printableHeight()) {
        // The line would fall below the printable area: it goes to a new page.
        if (ready()) {
            startPage(true);
            ++page_;
        }
        y_ = 0;
    }
    if (ready())
        drawText(x_, y_, line);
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
    paintPicture(picture, x, y, picture.width() * 15.0, picture.height() * 15.0);
}

void PrinterDevice::paintPictureInside(const QImage &picture, double x, double y, double w, double h)
{
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0)
        return;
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
