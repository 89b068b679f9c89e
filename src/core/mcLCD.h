#pragma once
// The clock display: seven-segment digits drawn pixel by pixel into a picture box
// that keeps its own image.
//
//   Reloj.NewLCD(PicReloj);                        // once, when the window loads
//   Reloj.Caption(HoraReloj(textoHoraDelSistema)); // at every tick: "09:05:30"
//
// The digit height is the box's height less 6 pixels and the width half of that
// plus 2 (a 34-pixel box: 16 × 28). Each digit takes its width plus 3 pixels, each
// colon its width; drawing starts 2 pixels from the top-left corner. A character
// that is neither a digit nor ":" is drawn as a 0.
#include <QColor>
#include <QLocale>
#include <QString>
#include <QTime>
#include <optional>

class PictureBox;

class mcLCD {
public:
    void BackColor(const QColor &color);
    void Caption(const QString &text);
    void ForeColor(const QColor &color);
    void NewLCD(PictureBox *box);

private:
    void DibujarDigito(qint16 digito);
    void DibujarSegmento(int segmento);
    void DibujarDosPuntos();

    PictureBox *PicLCD = nullptr;
    qint16 PosX = 0;
    qint16 PosY = 0;
    qint16 AnchoDigito = 0;
    qint16 AltoDigito = 0;
};

// The time of day as text in the system's time format, with seconds and without a
// time zone ("9:05:30" in Spain, "9:05:30 AM" in the United States): what a clock
// tick reads before HoraReloj and AmPmReloj.
QString TextoHoraSistema(const QTime &hora, const QLocale &locale = QLocale::system());

// The clock's caption for a time text in the system's format: a one-digit hour
// gets a leading "0" ("9:05:30 a.m." gives "09:05:30"); at most 8 characters.
QString HoraReloj(const QString &textoHora);
// The day-half mark of a 12-hour time text (longer than 8 characters): "AM" when
// the text in capitals holds an "A", else "PM"; nothing for a 24-hour text.
std::optional<QString> AmPmReloj(const QString &textoHora);
