/*
 * Draws digits and colons as seven-segment shapes on a PictureBox, and shapes the system time for
 * that display. NewLCD must come first: it binds the box and sizes a digit, and every drawing
 * method uses the PicLCD, PosX and PosY it sets.
 */
#include "core/mcLCD.h"

#include "platform/ui/PictureBox.h"

#include <QRegularExpression>

namespace {

// The segments each digit lights, in drawing order: 1 top, 2 upper right,
// 3 lower right, 4 bottom, 5 lower left, 6 upper left, 7 middle.
const QList<int> &segmentosDe(int digito)
{
    static const QList<int> tabla[10] = {
        {1, 2, 3, 4, 5, 6}, {2, 3},    {1, 2, 7, 5, 4},       {1, 2, 7, 3, 4},    {2, 3, 7, 6}, {1, 6, 7, 3, 4},
        {1, 6, 7, 3, 4, 5}, {1, 2, 3}, {1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 6, 7},
    };
    static const QList<int> ninguno;
    // Anything outside 0 to 9 lights no segment.
    return digito >= 0 && digito <= 9 ? tabla[digito] : ninguno;
}

} // namespace

void mcLCD::BackColor(const QColor &color)
{
    PicLCD->setBackColor(color);
}

void mcLCD::ForeColor(const QColor &color)
{
    PicLCD->setForeColor(color);
}

void mcLCD::NewLCD(PictureBox *box)
{
    PicLCD = box;
    PosX = 2;
    PosY = 2;
    // The digit height leaves 6 pixels of the box, and the width is half the height plus 2. A
    // 30-pixel box gives height 24 and width 14.
    AltoDigito = qint16(box->height() - 6);
    AnchoDigito = qint16(AltoDigito / 2 + 2);
}

void mcLCD::Caption(const QString &text)
{
    const qint16 inicio = PosX;
    PicLCD->cls();
    for (const QChar c : text) {
        if (c == QChar(':')) {
            DibujarDosPuntos();
            PosX = qint16(PosX + AnchoDigito);
        } else {
            // Any character other than a digit or ':' is drawn as 0. A digit cell takes its width
            // plus a 3-pixel gap, while a colon takes only the width.
            const bool cifra = c >= QChar('0') && c <= QChar('9');
            DibujarDigito(qint16(cifra ? c.unicode() - u'0' : 0));
            PosX = qint16(PosX + AnchoDigito + 3);
        }
    }
    // PosX is put back, so the next caption starts at the same place after the box is cleared.
    PosX = inicio;
}

void mcLCD::DibujarDigito(qint16 digito)
{
    for (int segmento : segmentosDe(digito))
        DibujarSegmento(segmento);
}

void mcLCD::DibujarSegmento(int segmento)
{
    // Each segment is three parallel one-pixel lines, each shorter than the last, which bevels the
    // ends. h splits the upper verticals from the lower ones.
    const int X = PosX, Y = PosY, W = AnchoDigito, H = AltoDigito, h = AltoDigito / 2;
    struct Linea {
        int x1, y1, x2, y2;
    };
    Linea l[3];
    switch (segmento) {
    case 1:
        l[0] = {X + 1, Y, X + W - 1, Y};
        l[1] = {X + 2, Y + 1, X + W - 2, Y + 1};
        l[2] = {X + 3, Y + 2, X + W - 3, Y + 2};
        break;
    case 2:
        l[0] = {X + W - 1, Y + 1, X + W - 1, Y + h - 1};
        l[1] = {X + W - 2, Y + 2, X + W - 2, Y + h};
        l[2] = {X + W - 3, Y + 3, X + W - 3, Y + h - 1};
        break;
    case 3:
        l[0] = {X + W - 1, Y + h + 2, X + W - 1, Y + H};
        l[1] = {X + W - 2, Y + h + 1, X + W - 2, Y + H - 1};
        l[2] = {X + W - 3, Y + h + 2, X + W - 3, Y + H - 2};
        break;
    case 4:
        l[0] = {X + 3, Y + H - 2, X + W - 3, Y + H - 2};
        l[1] = {X + 2, Y + H - 1, X + W - 2, Y + H - 1};
        l[2] = {X + 1, Y + H, X + W - 1, Y + H};
        break;
    case 5:
        l[0] = {X, Y + h + 2, X, Y + H};
        l[1] = {X + 1, Y + h + 1, X + 1, Y + H - 1};
        l[2] = {X + 2, Y + h + 2, X + 2, Y + H - 2};
        break;
    case 6:
        l[0] = {X, Y + 1, X, Y + h - 1};
        l[1] = {X + 1, Y + 2, X + 1, Y + h};
        l[2] = {X + 2, Y + 3, X + 2, Y + h - 1};
        break;
    case 7:
        l[0] = {X + 3, Y + h - 1, X + W - 3, Y + h - 1};
        l[1] = {X + 2, Y + h, X + W - 2, Y + h};
        l[2] = {X + 3, Y + h + 1, X + W - 3, Y + h + 1};
        break;
    default: return;
    }
    for (const Linea &s : l)
        PicLCD->line(s.x1, s.y1, s.x2, s.y2);
}

void mcLCD::DibujarDosPuntos()
{
    const int Y = PosY, h = AltoDigito / 2;
    // The two dots are filled 4-pixel boxes that end on the cell's centre, one above the middle
    // and one below it.
    const int c = PosX + AnchoDigito / 2;
    PicLCD->box(c - 4, Y + h - 6, c, Y + h - 3, true);
    PicLCD->box(c - 4, Y + h + 4, c, Y + h + 7, true);
}

QString TextoHoraSistema(const QTime &hora, const QLocale &locale)
{
    QString formato = locale.timeFormat(QLocale::LongFormat);
    // Strips time-zone fields (runs of t, with optional brackets and leading spaces) from the
    // locale's long format, leaving only the time.
    static const QRegularExpression zona(QStringLiteral("\\s*\\(?\\bt+\\b\\)?"));
    formato.remove(zona);
    return locale.toString(hora, formato.trimmed());
}

QString HoraReloj(const QString &textoHora)
{
    // A one-digit hour such as "9:05:07 PM" gets a leading zero, giving "09:05:07"; otherwise the
    // first eight characters are kept.
    if (textoHora.size() > 1 && textoHora.at(1) == QChar(':'))
        return QStringLiteral("0") + textoHora.left(7);
    return textoHora.left(8);
}

std::optional<QString> AmPmReloj(const QString &textoHora)
{
    // Only text longer than eight characters carries an AM/PM part. Any A in it gives AM, and
    // otherwise the result is PM.
    if (textoHora.size() <= 8)
        return std::nullopt;
    return textoHora.toUpper().contains(QChar('A')) ? QStringLiteral("AM") : QStringLiteral("PM");
}
