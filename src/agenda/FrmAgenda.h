#pragma once
// The appointment agenda: a month grid coloured by each day's load, the selected
// day's appointments, one appointment's five fields; new, changed, moved and
// deleted appointments, the purge of old ones and the printout. A modal window:
//
//   General mode (the main menu):
//     FrmAgenda(app, this).exec();
//
//   New-appointment mode (the patient window): the window opens on a new
//   appointment for the patient, the user picks its day and saves or cancels.
//     FrmAgenda agenda(app, CitaPedida{nombre, apellidos, personaContacto, telefono}, this);
//     agenda.exec();
//     agenda.citaGuardada(); // the stored appointment's day "dd/mm/yyyy"; none: cancelled
//
// The window works on the shared RsAgenda and, to keep the patients' next check-up
// dates in step (FCitaControl), on RsPacientes, whose current patient may change.
#include "agenda/CeldaDia.h"
#include "agenda/PanelBorrar.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/ImageButtons.h"
#include "platform/ui/SortedList.h"

#include <QDialog>
#include <QLabel>
#include <QPixmap>
#include <QToolButton>
#include <optional>

class AppState;
class QLineEdit;
class QPlainTextEdit;

// The patient of a new appointment: both names (not empty), the contact person and the
// telephone. The names cannot be changed in the agenda; the other two can.
struct CitaPedida {
    QString nombre;
    QString apellidos;
    QString contacto;
    QString telefono;
};

class FrmAgenda : public QDialog {
    Q_OBJECT
public:
    // General mode.
    explicit FrmAgenda(AppState &app, QWidget *parent = nullptr);
    // New-appointment mode, for this patient.
    FrmAgenda(AppState &app, const CitaPedida &cita, QWidget *parent = nullptr);

    // New-appointment mode, after exec(): the day of the appointment stored,
    // "dd/mm/yyyy"; none when it was cancelled.
    const std::optional<QString> &citaGuardada() const { return citaGuardada_; }

    // --- Event handlers ---------------------------------------------------------
    void Form_Load();
    void Form_Activate();
    // The closing checks: false while an appointment is being edited or entered
    // (the window stays open).
    bool Form_Unload();
    void CmdMas_Click();
    void CmdMenos_Click();
    void LblDias_Click(int Index);
    void ImgSel_Click(int Index);
    void ImgSel_DblClick(int Index);
    void LstCitas_Click();
    void TxtDatos_KeyUp(int Index);
    void TxtDatos_DblClick(int Index);
    void LblFecha_Click(int Index);
    void LblFecha_MouseMove(int Index);
    void Form_MouseMove();

    // --- Procedures ---------------------------------------------------------------
    void DibujarMes();
    void MarcarDias();
    void CargarCitasDia();
    void PrepararCampos();
    void MostrarCita();
    void ActivarEdicion();

    // --- State ---------------------------------------------------------------------
    const QString &fechaSel() const { return FechaSel; }
    int mesVista() const { return MesVista; }
    int anhoVista() const { return AnhoVista; }
    int citasDiarias() const { return CitasDiarias; }
    // Edit mode: the first box has the edit colour.
    bool enEdicion() const;
    // A box's text as stored (the remarks with CR LF line breaks).
    QString texto(int Index) const;

protected:
    void reject() override;
    void closeEvent(QCloseEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    FrmAgenda(AppState &app, std::optional<CitaPedida> cita, QWidget *parent);
    void construirControles(); // FrmAgendaControles.cpp

    // Commands of the image buttons.
    void NuevaCita();
    void EliminarCita();
    void ImprimirCita();
    void AbrirBorrar();
    void CerrarBorrar();
    void BorrarAntiguas();
    void Guardar();
    void Cancelar();
    bool GuardarCita(qint64 fila, qint64 &escrita);
    void FinEdicion();
    // Closes the window through its closing checks.
    void Descargar();

    void ponerTexto(int Index, const QString &texto);
    void mostrarHoja(const QString &fecha);
    // The ring on the chosen day's cell, when the grid shows its month (in
    // new-appointment mode, once a day has been picked).
    void marcarDiaElegido();
    void mostrarDetalle(bool visible);
    void ocultarDetalle();
    void ponerCajasSoloLectura(bool soloLectura);
    void aspectoEnlace(bool enlace);
    void volverAHoy();

    AppState &app;

    // --- Controls ----------------------------------------------------------------------
    ControlArray<agenda::CeldaDia> LblDias{"LblDias"};
    QLabel *LblSemana = nullptr;
    QLabel *LblMes = nullptr;
    QLabel *LblAnho = nullptr;
    QToolButton *CmdMas = nullptr;
    QToolButton *CmdMenos = nullptr;
    ControlArray<QLabel> LblFecha{"LblFecha"};
    SortedList *LstCitas = nullptr;
    QLabel *LblTotal = nullptr;
    ControlArray<QWidget> TxtDatos{"TxtDatos"}; // 0..3 QLineEdit, 4 QPlainTextEdit
    ControlArray<QLabel> LblDatos{"LblDatos"};
    QLabel *ImgNoDatos = nullptr;
    QLabel *ImgNoCitas = nullptr;
    ControlArray<QLabel> LblLeyenda{"LblLeyenda"};
    QLabel *Shape1 = nullptr;
    QLabel *Shape2 = nullptr;
    QLabel *Shape3 = nullptr;
    ImageButtons ImgSel{"ImgSel"};
    agenda::PanelBorrar *PicBorrar = nullptr;
    QPixmap fondo_;

    // --- State ---------------------------------------------------------------------------
    QString FechaSel; // the selected day, "dd/mm/yyyy"
    int CitasDiarias = 6; // the daily limit
    int MesVista = 1;
    int AnhoVista = 2000;
    bool ModoNueva = false; // a new appointment is being entered
    qint64 CitaGuardada = 0; // the row being edited, or the one shown before a new appointment
    qint64 CitaMostrada = 0; // the row whose fields the boxes show; 0 for none
    const std::optional<CitaPedida> pedida_; // new-appointment mode: its patient
    std::optional<QString> citaGuardada_;
    bool diaElegido_ = false; // a day was picked in the grid
    bool activado_ = false;
    bool descargado_ = false;
};
