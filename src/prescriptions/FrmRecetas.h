#pragma once
// The prescription window: the letterhead, the body (the medicines with their posology)
// and the footer, the patient line, and three commands: print, medicine search and the
// pictures settings. A modal window in one of two modes, fixed when it opens:
//
//   Typed patient (the main window's menu): the patient's name, "Adulto" and the
//   gender are typed; the body starts empty.
//     FrmRecetas(app, ModoPaciente::general(), this).exec();
//
//   Patient record (the patient window's side menu): that patient, made the current
//   record of RsPacientes, its treatment as the body (less today's date line).
//     FrmRecetas(app, ModoPaciente::paciente(fila), this).exec();
//
// The letterhead and footer are loaded from their files when the window opens and
// written back when it closes (letterhead/); the body and a typed name are never
// stored. Opened for a patient whose record cannot be read (a damaged database), it
// says so and does not open (exec() returns at once). Its parts:
//   FrmRecetas.cpp             load, close, the commands' dispatcher, the typed choices
//   FrmRecetasControles.cpp    building the controls from DisenoRecetas
//   FrmRecetasComponer.cpp     the medicine search, the placeholder, the posology toggle
//   FrmRecetasImprimir.cpp     the print command and the picture choice
//   PanelMedicinas, PanelImagenes    the search and pictures panels
//   CuerpoReceta, PaginasReceta, ImagenesReceta, ImpresionReceta    widget-free logic
#include "core/ModoPaciente.h"
#include "letterhead/CajasMembrete.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/ImageButtons.h"

#include <QDialog>
#include <QImage>
#include <memory>

class AppState;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace recetas {
class PanelImagenes;
class PanelMedicinas;
} // namespace recetas

class FrmRecetas : public QDialog {
    Q_OBJECT
public:
    FrmRecetas(AppState &app, ModoPaciente modo, QWidget *parent = nullptr);
    ~FrmRecetas() override;
    int exec() override;

protected:
    void reject() override;
    void closeEvent(QCloseEvent *e) override;

private:
    void construirControles(); // FrmRecetasControles.cpp

    // --- FrmRecetas.cpp ----------------------------------------------------------------
    void Form_Load();
    // The closing checks, then the texts saved: false while the pictures panel is shown,
    // and when the texts could not be saved and the user stays with them.
    bool Form_Unload();
    void ImgSel_Click(int Index);
    void ChkAdulto_MouseUp();
    // The pictures panel was accepted: the typed choices count only when a picture prints.
    void CfgAceptada(bool conImagen);
    // Typed-patient mode: the name box shows.
    bool modoTecleado() const;

    // --- FrmRecetasComponer.cpp --------------------------------------------------------------
    void AbrirBusqueda();
    void CmdAceptar_Click();
    void CmdCancelar_Click();
    void CmdAngulitos_Click();
    void CmdQPosologia_Click();
    // Appends text (CR LF line breaks) to the end of the body and shows the end.
    void anadirAlCuerpo(const QString &texto);

    // --- FrmRecetasImprimir.cpp ----------------------------------------------------------------
    void Imprimir();
    // The frame and the background chosen for the print into the work slots.
    void ElegirImagenes();

    AppState &app;
    const ModoPaciente modo_;

    // --- Controls ----------------------------------------------------------------------------------
    ImageButtons ImgSel{"ImgSel"};
    ControlArray<QLabel> LblTitDatos{"LblTitDatos"}; // 0..3; 4 and 5 are on the search panel
    ControlArray<QPlainTextEdit> TxtDatos{"TxtDatos"}; // 0 letterhead, 1 body, 2 footer
    QLabel *LblPaciente = nullptr;
    QLineEdit *TxtPaciente = nullptr;
    QCheckBox *ChkAdulto = nullptr;
    ControlArray<QRadioButton> OptGenero{"OptGenero"}; // 0 "H", 1 "M"
    QPushButton *CmdAngulitos = nullptr;
    QPushButton *CmdQPosologia = nullptr;
    recetas::PanelMedicinas *PicBuscar = nullptr;
    recetas::PanelImagenes *PicCfg = nullptr;
    std::unique_ptr<membrete::CajasMembrete> Membrete;

    // --- State -----------------------------------------------------------------------------------------
    QString TextoCompleto; // the body as it was when the posology was taken out
    QImage ImgMembrete4; // the work slots: the frame and background chosen for the print
    QImage ImgFondo4;
    QString fnacFicha_, generoFicha_; // patient-record mode: the record's birth date and gender
    bool abrible_ = true; // false: the patient of the record could not be read
    bool descargado_ = false;
};
