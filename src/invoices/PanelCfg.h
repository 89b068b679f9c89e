#pragma once
// The invoice settings panel (PicCfg): the five predefined concepts, the currency symbol
// and the two pictures printed on invoices with their switches. The currency and the
// pictures live in the settings file, section [Facturas] (Marco, MarcoImg, Fondo,
// FondoImg, Moneda); the concepts in their files (ConceptosFactura.h).
//
// The switches and a chosen picture's path are written the moment the user changes
// them; the concepts and the currency when the panel is accepted (CmdCfgOk), which is
// the only way it closes. The pictures in use are the built-in ones until a file is
// chosen.
#include "invoices/ConceptosFactura.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/PicturePanel.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

class AppState;

namespace facturas {

class PanelCfg : public PicturePanel {
    Q_OBJECT
public:
    PanelCfg(AppState &app, const QImage &fondo, QWidget *parent);
    ~PanelCfg() override;

    QGroupBox *FraMembrete;
    QGroupBox *FraFondo;
    QGroupBox *FraTxt;
    ControlArray<QCheckBox> ChkOpciones{"ChkOpciones"}; // 0: Marco, 1: Fondo
    ControlArray<QLabel> ImgMembrete{"ImgMembrete"}; // 0
    ControlArray<QLabel> ImgFondo{"ImgFondo"}; // 0
    ControlArray<QLabel> LblOpciones{"LblOpciones"};
    ControlArray<QToolButton> OptConcepto{"OptConcepto"}; // 0 to 4: the concept shown
    QPlainTextEdit *TxtTexto; // TxtDatos(3): the concept's text
    QLineEdit *TxtPrecio; // TxtDatos(4): its price
    QLineEdit *TxtMoneda; // TxtDatos(5): the currency symbol
    QPushButton *CmdCfgOk;

    // The switches, the pictures, the currency and the five concepts, from the settings
    // file and the concept files. A stored picture file that cannot be read gives the
    // built-in picture (imagenesNoLeidas names it). Writes nothing.
    void CargarConfiguracion();
    // Opens the panel on concept 1 and loads the settings again.
    void abrir();
    // Writes the five concepts and the currency and closes the panel. When a file
    // cannot be written that is said, and the panel stays open with what was typed
    // unless the user chooses to close it without saving. The concepts and the currency
    // are used by the invoice either way.
    void CmdCfgOk_Click();
    // Shows concept i (0 to 4) in the editor.
    void OptConcepto_Click(int Index);

    const ConceptoPredef &concepto(int i) const { return Conceptos_[i]; }
    // The currency last loaded or accepted.
    const QString &moneda() const { return moneda_; }
    // The pictures to print: the one in use when its switch is on, else none.
    QImage membreteImpreso() const;
    QImage fondoImpreso() const;
    // The stored files of the pictures to print that could not be read when the settings
    // were last loaded (the built-in pictures print in their place): letterhead first.
    QStringList imagenesNoLeidas() const;

signals:
    // The currency was loaded or accepted.
    void monedaCambiada(const QString &moneda);

private:
    void construir();
    void ChkOpciones_MouseUp(int Index);
    void ElegirImagen(bool membrete);
    void ponerImagen(bool membrete, const QImage &imagen);
    // The stored picture of a kind: its file's picture, or the built-in one when the file
    // cannot be read (`noLeida_` then names it).
    void cargarImagen(bool membrete);
    QImage predefinida(bool membrete) const;

    AppState &app_;
    Conceptos Conceptos_;
    std::array<bool, NumConceptos> Ilegible_{}; // its file is there but could not be read
    int ConceptoActual = 0;
    QString moneda_;
    QImage membrete_; // the letterhead picture in use
    QImage fondo_; // the background picture in use
    QString noLeida_[2]; // the stored file that could not be read, by kind (0: letterhead, 1: background)
};

} // namespace facturas
