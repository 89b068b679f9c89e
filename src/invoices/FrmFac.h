#pragma once
// The invoice window: one new invoice of the start-up month at a time, filled for a
// typed or picked patient or the current one, checked, printed and stored once under
// its number in the month's invoice database; the patient picker, the invoice settings,
// and the search and summary panels. A modal window:
//
//   General mode (the main menu): the billed person typed or picked, every command.
//     FrmFac(app, ModoPaciente::general(), this).exec();
//
//   Patient mode (the patient window): that patient billed, made the current record of
//   RsPacientes; the patient picker, the search and the summary are blocked
//   ("Opciones bloqueadas").
//     FrmFac(app, ModoPaciente::paciente(fila), this).exec();
//
// The window holds the start-up month's invoice database (made from the template when
// missing) from its load to its close; a damaged or foreign file is reported and the
// window does not open (exec() returns at once). So is, in patient mode, a patient
// whose record cannot be read: no invoice goes out without the patient's data. It
// writes the letterhead and footer files, which it shares with the prescriptions, when
// it closes.
#include "core/ModoPaciente.h"
#include "invoices/ImpresionFacturas.h"
#include "invoices/MesFacturas.h"
#include "letterhead/CajasMembrete.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/ImageButtons.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <memory>

class AppState;

namespace facturas {
class PanelBuscarFacturas;
class PanelCfg;
class PanelPacientes;
class PanelResumen;
} // namespace facturas

class FrmFac : public QDialog {
    Q_OBJECT
public:
    FrmFac(AppState &app, ModoPaciente modo, QWidget *parent = nullptr);
    ~FrmFac() override;

    // False when the window has nothing to work on: the start-up month's invoice
    // database could not be opened or its invoice numbers read, or, in patient mode, the
    // patient could not be read. The reason has been shown and exec() returns at once.
    bool cargada() const { return cargada_; }
    int exec() override;

protected:
    void reject() override;
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void construirControles(); // FrmFacControles.cpp

    // --- Opening and closing (FrmFac.cpp) -----------------------------------------------
    void Form_Load();
    // The closing checks: false when a panel was shown, which closes instead, and when
    // the letterhead texts could not be saved and the user stays with them.
    bool Form_Unload();
    // Closes the window through its closing checks.
    void Descargar();
    void ImgSel_Click(int Index);
    void ImgFMenu_Click();

    // --- The invoice (FrmFacEmision.cpp) -------------------------------------------------------
    void PonerFecha();
    void OptConcepto_Click(int Index);
    void TxtTotal_LostFocus();
    bool Comprobar();
    void ImprimirNueva();
    void GuardarNueva();
    bool NumeroLibre();
    void AvisarNumerosIlegibles();
    void GuardarFactura();
    void FacturaNueva();
    void Bloquear();
    void AbrirSelector();
    void CmdAceptar_Click();

    // --- Printing (FrmFacImpresion.cpp) ----------------------------------------------------------
    // The page of every print command, the panels' too: the letterhead and footer boxes
    // cut to their limits (RecortarLineas), then the boxes, the pictures that the
    // settings switch on and the fonts, as the window stands. A picture switched on whose
    // stored file could not be read is named in a message first; the built-in one prints.
    facturas::Hoja PrepararHoja();
    // The new invoice as the invoice panel shows it.
    facturas::FacturaImpresa FacturaMostrada() const;

    AppState &app;

    // --- Controls ---------------------------------------------------------------------------
    QLabel *Fondo = nullptr; // the window's background picture
    ControlArray<QLabel> LblTitDatos{"LblTitDatos"}; // the invoice panel's titles
    ControlArray<QPlainTextEdit> TxtDatos{"TxtDatos"}; // 0 letterhead, 1 concept, 2 footer
    QLabel *LblPaciente = nullptr;
    QLineEdit *TxtPaciente = nullptr;
    QLineEdit *TxtTelefono = nullptr;
    QLabel *LblFecha = nullptr;
    QLabel *LblNumFac = nullptr;
    ControlArray<QToolButton> OptConcepto{"OptConcepto"}; // 5 to 9: the predefined concepts
    QLineEdit *TxtTotal = nullptr;
    QLabel *ImgFMenu = nullptr;
    ImageButtons ImgSel{"ImgSel"};
    facturas::PanelPacientes *PicBuscar = nullptr;
    facturas::PanelBuscarFacturas *PicFBuscar = nullptr;
    facturas::PanelResumen *PicResumen = nullptr;
    facturas::PanelCfg *PicCfg = nullptr;
    std::unique_ptr<membrete::CajasMembrete> Membrete;

    // --- State ----------------------------------------------------------------------------------
    facturas::MesFacturas Actividad; // DbActividad with RsFacturas: the start-up month
    const ModoPaciente modo_;
    bool guardada_ = false; // patient mode: the invoice shown is stored and locked
    QString FechaAux; // the invoice date, "dd/mm/yyyy"
    QString NRegistro; // the billed patient's record number, "0" for a typed name
    bool cargada_ = false;
};
