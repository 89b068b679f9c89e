#pragma once
// The report window: a one-page summary of a patient (date, name, gender, age, photo,
// record number, city, next check-up, contact person, specialty, telephone, and the
// cumulative history or, for "Orientación", the five behaviour texts), saved as a text
// file or printed. Modal:
//
//   Browse mode (the main menu): every patient, stepped through with wrap-around or
//   found by surname; the window starts at the first patient of RsPacientes.
//     FrmInformes(app, ModoPaciente::general(), this).exec();
//
//   Single-patient mode (the patient window): that patient only, made the current
//   record of RsPacientes.
//     FrmInformes(app, ModoPaciente::paciente(fila), this).exec();
//
// Stepping and searching move the program-wide current patient; nothing moves it
// back when the window closes. A patient whose record cannot
// be read (a damaged database) is not shown: the window says so, shows nothing of it
// and neither saves nor prints it; opened for that one patient, it does not open
// (exec() returns at once). The boxes can be typed in:
// what they show is what is saved and printed, and nothing goes back to the record.
#include "core/ModoPaciente.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/ImageButtons.h"
#include "reports/VistaInforme.h"

#include <QDialog>
#include <QImage>
#include <optional>

class AppState;
class PrinterDevice;
class PicturePanel;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;
class SortedList;

namespace informe {
struct PiezaInforme;
}

class FrmInformes : public QDialog {
    Q_OBJECT
public:
    FrmInformes(AppState &app, ModoPaciente modo, QWidget *parent = nullptr);
    ~FrmInformes() override;
    int exec() override;

    // --- Event handlers ---------------------------------------------------------
    void Form_Load();
    void CmdMas_Click();
    void CmdMenos_Click();
    // Opens the search, or searches when it is open.
    void CmdBuscar_Click();
    void CmdCancelar_Click();
    // The patient of the selected line of the list, searched by its surnames.
    void LstTodos_DblClick();
    // Hides the button's hover frame, then prints (0) or saves (1). The frames come and
    // go with the mouse through ImgSel itself.
    void ImgSel_Click(int Index);

    // Shows the current patient of RsPacientes.
    void MostrarInforme();

    // --- State ---------------------------------------------------------------------
    bool modoPaciente() const { return modo_.esPaciente(); } // opened for one patient
    bool ilegible() const { return ilegible_; } // the current patient could not be read
    bool buscando() const; // the search is open
    const QString &rutaFoto() const { return RutaFoto; } // the picture file shown or meant
    // What the window shows, as the save and print commands take it.
    informe::Contenido contenido() const;

public slots:
    // Esc and the close box: while the search shows, Esc only closes the search.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    void construirControles(); // FrmInformesControles.cpp
    void construirPaneles(const QImage &fondo);

    void mostrar(const informe::Contenido &c);
    void mostrarFoto(const QImage &imagen);
    void escribirTotal();
    void AvisarIlegible();

    // The search (FrmInformesBusqueda.cpp).
    void AbrirBusqueda();
    void Buscar();
    void CerrarBusqueda();
    void VolverAPosicionGuardada();

    // Saving and printing (FrmInformesSalida.cpp).
    void Guardar();
    void Imprimir();
    void ImprimirInforme(std::optional<bool> &conMembrete);
    void imprimirPiezas(PrinterDevice &impresora, const QList<informe::PiezaInforme> &piezas) const;

    AppState &app_;

    // --- Controls ----------------------------------------------------------------------
    ImageButtons ImgSel{"ImgSel"}; // informe::Comando
    QLabel *ShapeFoto = nullptr;
    QLabel *ImgFoto = nullptr;
    ControlArray<QLabel> LblTitDatos{"LblTitDatos"};
    ControlArray<QLabel> LblDatos{"LblDatos"};
    QLabel *LblTotal = nullptr;
    QToolButton *CmdBuscar = nullptr;
    QToolButton *CmdMenos = nullptr;
    QToolButton *CmdMas = nullptr;
    QLineEdit *TxtBuscar = nullptr;
    QToolButton *CmdCancelar = nullptr;
    SortedList *LstTodos = nullptr; // every line keeps the row id of its patient
    ControlArray<PicturePanel> PicDatos{"PicDatos"};
    ControlArray<QPlainTextEdit> TxtDatos{"TxtDatos"}; // 0 and 2..6; the treatment box is never shown

    // --- State ---------------------------------------------------------------------------
    const ModoPaciente modo_;
    bool ilegible_ = false; // the patient on view could not be read: nothing of it shows
    QImage camara_; // shown when no picture can be read
    QImage foto_; // what the photo frame shows: printed with the report
    QString RutaFoto;
    // The patient current when the search opened or last searched, by its row id:
    // Cancel and a search that finds nothing come back to it.
    qint64 FilaGuardada = 0;
};
