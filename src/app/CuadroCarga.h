#pragma once
// One of the start-up window's loading squares: a dark grey border around a solid
// grey fill. A square is marked when its loading step is done; until then only a
// faint trace of it shows.
#include <QColor>
#include <QWidget>

class CuadroCarga : public QWidget {
public:
    CuadroCarga(const QColor &relleno, QWidget *parent = nullptr);

    QColor relleno() const { return relleno_; }
    bool marcado() const { return marcado_; }
    void setMarcado(bool marcado);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QColor relleno_;
    bool marcado_ = false;
};
