#pragma once
// The weekday header of the month grid: a label whose caption keeps its words
// ("Lun   Mar   Mie ...") and draws each of them centred over its own column, so the
// names stand over the day cells in any font.
#include <QLabel>

namespace agenda {

class EtiquetaSemana : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *) override;
};

} // namespace agenda
