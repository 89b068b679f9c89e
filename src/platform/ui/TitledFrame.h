#pragma once
// A frame with the look of the program's panels (the print panel, the agenda's purge
// panel, the options panel): a light card with a rounded dark-blue border and a tinted
// band across its top holding the title in bold dark ink, after an optional icon. The
// window places the frame's controls below the band, bandHeight() twips from its top.
//
//   auto *marco = new TitledFrame("Datos a añadir en el cuadro Perinatal: ", hoja);
//   marco->setIcon(windowPixmap(rutaApp, "Pacientes/editar.png"));
//
// setInnerGroupLook() gives a group box inside such a frame (a group of options) the
// matching look: a white card with a light border, its title above it in the captions'
// dark red.
#include <QGroupBox>
#include <QPixmap>

class TitledFrame : public QGroupBox {
    Q_OBJECT
public:
    // The height of the title band, twips.
    static constexpr int kBandHeight = 540;

    TitledFrame(const QString &title, QWidget *parent);

    void setIcon(const QPixmap &icon);
    static int bandHeight() { return kBandHeight; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QPixmap icon_;
};

void setInnerGroupLook(QGroupBox *group);
