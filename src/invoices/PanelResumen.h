#pragma once
// The billing summary panel of the invoice window (PicResumen): the invoices of a month
// or of a year counted and totalled from the month files into six figures (the period,
// invoices issued, total invoiced, invoices cancelled, total cancelled, net total), shown
// and printed. A summary only reads; each month file is open only while it is read, and
// the month the window holds is shared.
//
// How the invoice window FrmFac wires it in:
//
//   // construction, once ImgSel exists (the panel adds ImgSel(5) on itself); this also
//   // does the window's load steps for the panel: figures "0", option colours, the month
//   // and year lists:
//   PicResumen = new facturas::PanelResumen(app, ImgSel, enlace, this);
//   //   enlace.prepararHoja: RecortarLineas, then the page (HojaFactura.h)
//   //   enlace.moneda:       the currency symbol, shown beside the net total
//   // ImgSel_Click(Index), once the clicked frame is hidden (facturas::Comando):
//   case kResumen:         PicResumen->abrir();    break; // 4 (covered in patient mode)
//   case kImprimirResumen: PicResumen->imprimir(); break; // 5
//   // Form_Unload, rule 3 (after the settings and search panels' rules):
//   if (PicResumen->mostrado()) { PicResumen->CmdVolver_Click(); return; } // stays open
//
// The panel covers the window's client area from its top-left corner; its own buttons
// CmdIniciar (compute) and CmdVolver (back) need nothing from the window.
#include "invoices/EnlaceConsultas.h"
#include "invoices/ImpresionFacturas.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/PicturePanel.h"

class AppState;
class ImageButtons;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

namespace facturas {

struct ResultadoResumen;

class PanelResumen : public PicturePanel {
    Q_OBJECT
public:
    // The panel, hidden, every figure "0", the years from this year's down to 2012 with
    // this year chosen, and the start-up month chosen.
    PanelResumen(AppState &app, ImageButtons &ImgSel, EnlaceConsultas enlace, QWidget *parent);

    bool mostrado() const { return !isHidden(); }

    // Command 4: the panel shown, waiting for a summary.
    void abrir();
    // Command 5: the figures printed, as many copies as chosen; refused before any
    // summary since the panel opened.
    void imprimir();
    // The summary of the chosen kind, month and year into the figures.
    void CmdIniciar_Click();
    // Back: every figure "0", the panel hidden.
    void CmdVolver_Click();

private:
    void mostrar(const ResultadoResumen &r);
    CifrasResumen cifrasMostradas() const;

    AppState &app_;
    EnlaceConsultas enlace_;

    ControlArray<QLabel> LblTitDatos{"LblTitDatos"}; // 11 to 19
    ControlArray<QRadioButton> OptTResumen{"OptTResumen"}; // 0 monthly, 1 yearly
    ControlArray<QLabel> LblResumen{"LblResumen"}; // the six figures
    QComboBox *CmbMes = nullptr;
    QComboBox *CmbAnho = nullptr;
    QPushButton *CmdIniciar = nullptr;
    QPushButton *CmdVolver = nullptr;
    QFrame *Line1 = nullptr;
    QFrame *Line2 = nullptr;
    QFrame *Line3 = nullptr;
};

} // namespace facturas
