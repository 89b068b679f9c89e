#pragma once
// The invoice search panel of the invoice window (PicFBuscar): stored invoices of every
// month found by number, by a piece of the billed name, or by the day picked in the
// month calendar (SelecFecha); the results listed, one of them shown, cancelled or
// restored (Anulada, with the pink sheet ImgAnulada and the restore picture
// ImgRestaurar), and printed again. Each listed result keeps its month and row, so
// showing, cancelling and printing never read the list line back. A month file is
// open only while one step reads or writes it; the month the window holds is shared.
//
// How the invoice window FrmFac wires it in:
//
//   // construction, once ImgSel exists (the panel adds ImgSel(6) to ImgSel(9) on itself):
//   PicFBuscar = new facturas::PanelBuscarFacturas(app, ImgSel, enlace, this);
//   //   enlace.prepararHoja: RecortarLineas, then the page (HojaFactura.h)
//   //   enlace.moneda:       the caption of LblTitDatos(10)
//   // ImgSel_Click(Index), once the clicked frame is hidden (facturas::Comando):
//   case kBuscarFactura:   PicFBuscar->abrir();           break; // 3 (covered in patient mode)
//   case kAnularFactura:   PicFBuscar->anularRestaurar(); break; // 6
//   case kVolverBuscar:    PicFBuscar->volver();          break; // 7
//   case kIniciarBusqueda: PicFBuscar->buscar();          break; // 8
//   case kImprimirBuscada: PicFBuscar->imprimir();        break; // 9
//   // Form_Unload, rule 2 (after the settings panel's rule 1):
//   if (PicFBuscar->mostrado()) { PicFBuscar->volver(); return; } // the window stays open
//
// The panel covers the window's client area from its top-left corner. It hides its
// calendar itself whenever the mouse moves over any ImgSel command, over its own
// surface, its boxes or its list.
#include "invoices/BusquedaFacturas.h"
#include "invoices/EnlaceConsultas.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/PicturePanel.h"

#include <vector>

class AppState;
class IdList;
class ImageButtons;
class QCalendarWidget;
class QLabel;

namespace facturas {

class PanelBuscarFacturas : public PicturePanel {
    Q_OBJECT
public:
    // The panel, hidden, with its pictures from the program folder.
    PanelBuscarFacturas(AppState &app, ImageButtons &ImgSel, EnlaceConsultas enlace, QWidget *parent);

    bool mostrado() const { return !isHidden(); }

    // Command 3: the panel shown empty, the focus in the number box. The cancelled
    // marks and the calendar stay as they were.
    void abrir();
    // Command 6: cancels the shown invoice, or restores it when it is shown cancelled.
    void anularRestaurar();
    // Command 7: the panel hidden with its marks; its conditions, results and shown
    // invoice stay for the next opening.
    void volver();
    // Command 8: the number or name search over every month.
    void buscar();
    // Command 9: the shown invoice printed, as many copies as chosen.
    void imprimir();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void SelecFecha_DateClick(const QDate &dia);
    void LstBuscar_Click(int fila);
    bool TxtBuscar_Event(int Index, QEvent *e);

    // The results listed, in their order; each line keeps its place here.
    void listar(std::vector<FacturaEncontrada> facturas);
    // The shown invoice, the concept box and the list emptied.
    void vaciarMostrada();
    void mostrarMarcas(bool anulada);
    void ocultarCalendario();
    // The focus to the number box, which empties the name box.
    void focoEnNumero();
    // Months passed over because their file could not be read.
    void avisarIlegibles(const std::vector<MesIlegible> &ilegibles);

    AppState &app_;
    ImageButtons &ImgSel_;
    EnlaceConsultas enlace_;
    std::vector<FacturaEncontrada> encontradas_;

    ControlArray<QLabel> LblTitDatos{"LblTitDatos"}; // 20 to 28
    ControlArray<QWidget> TxtBuscar{"TxtBuscar"}; // 0 number, 1 name (one line), 2 concept
    ControlArray<QLabel> LblBuscar{"LblBuscar"}; // 0 to 4: the shown invoice
    QLabel *LblBFecha = nullptr;
    QCalendarWidget *SelecFecha = nullptr;
    IdList *LstBuscar = nullptr;
    QLabel *ImgAnulada = nullptr;
    QLabel *ImgRestaurar = nullptr;
};

} // namespace facturas
