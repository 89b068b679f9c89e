#pragma once
// A day of the agenda's month grid (LblDias(i)). The grid sets the day's load colour
// as the cell's fore colour (setForeColor, CargaDiaria.h); the cell shows that colour as
// a tile behind the day's number, which it writes in the ink that reads best on that
// colour (readableInk), so free, partly booked and full days stand apart on the grid's
// dark background. The chosen day carries a white ring round its tile. A cell outside
// the month (no number) shows nothing.
#include <QLabel>

namespace agenda {

class CeldaDia : public QLabel {
    Q_OBJECT
public:
    explicit CeldaDia(QWidget *parent);

    void setElegida(bool elegida);
    bool elegida() const { return elegida_; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    bool elegida_ = false;
};

} // namespace agenda
