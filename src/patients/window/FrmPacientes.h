#pragma once
// The patient window: one patient of one specialty at a time, on seven sheets, with
// the header of the shown patient, the browsing counter, the side menu, the specialty
// menu and the panels that open over the sheets.
//
// Opening it (the main window's "Pacientes" entry, or an appointment's patient):
//
//   auto *w = new FrmPacientes(app);               // loads: first patient of the default specialty
//   auto *w = new FrmPacientes(app, criterios);    // ... and finds this patient at its first activation
//   w->setAttribute(Qt::WA_DeleteOnClose);
//   connect(w, &FrmPacientes::cerrada, this, [this] { show(); Form_Activate(); });
//   w->Mostrar();                                  // shows it and runs its first activation
//   hide();
//
// The window is one class whose parts live in separate files, all working on the same
// controls and state:
//   FrmPacientes.cpp                the shell: load, activation (what another window
//                                   hands back), closing, side menu, sheets, clock
//   ComandosMenu.h                  the image buttons' commands, by index
//   FrmPacientesMarco.cpp           building the frame: side menu, header, counter,
//                                   clock, specialty menu, panels
//   ConstruirFicha.cpp              building the sheets and their controls
//   LayoutFichas.cpp                where every control stands (twips)
//   FrmPacientesFicha.cpp           clearing the record and loading a patient
//   FrmPacientesEspecialidades.cpp  specialty menu, counting, browsing, showing a found patient
//   FrmPacientesEdicion.cpp         edit mode, its triggers, key filters, leaving a box, gender
//   FrmPacientesComandos.cpp        new, delete, save (its checks) and cancel
//   FrmPacientesGuardar.cpp         storing the record (GuardarPaciente)
//   FrmPacientesSelec.cpp           the disease and medicine pickers
//   FrmPacientesBusqueda.cpp        the search panel
//   FrmPacientesImprimir.cpp        the print panel and command
//   FrmPacientesResumen.cpp         the summary editors (EditoresResumen, BloquesResumen)
//   FrmPacientesCalendario.cpp      the calendar pop-up and the next check-up's booking
//   FrmPacientesFoto.cpp            linking and removing the photo (CopiaFoto)
//   FrmPacientesAyuda.cpp           hint icons and the enlarged view
//   FrmPacientesVacunas.cpp         the vaccination sheet
//   Panel*.cpp, BarraGuardar.cpp    the panels over the sheets (their own controls)
// The side menu (ImgSel_Click) runs its common steps (closing the open panels) before
// every command; the record commands (ImgSel_DblClick), the save and the date checks
// call the other parts through the handlers declared below.
#include "core/mcLCD.h"
#include "patients/record/ReglasGuardado.h"
#include "patients/window/ControlesFicha.h"
#include "patients/window/EditoresResumen.h"
#include "platform/db/Criteria.h"
#include "platform/db/Database.h"
#include "platform/ui/Pictures.h"

#include <QWidget>
#include <array>
#include <optional>

class AppState;
class BarraGuardar;
class IdList;
class PanelBuscar;
class PanelCalendario;
class PanelImprimir;
class PanelSelec;
class PanelVacunas;
class PicturePanel;
class PictureBox;
class QAction;
class RecordSet;
class QMenu;
class QPlainTextEdit;
class QTimer;
class QToolButton;

namespace catalogo {
struct Elegido;
}

class FrmPacientes : public QWidget, public ControlesFicha {
    Q_OBJECT
public:
    // `pacienteCita`: the patient of an appointment of the day, by first name and
    // surnames, shown at the first activation (or a message that there is none).
    explicit FrmPacientes(AppState &app, std::optional<Criteria> pacienteCita = std::nullopt,
                          QWidget *parent = nullptr);
    ~FrmPacientes() override;

    // Shows the window and runs its first activation (placement, then the patient of
    // the appointment it was opened for).
    void Mostrar();

    AppState &app() { return app_; }

signals:
    // The window has closed (its closing checks passed): the opener shows itself again
    // and runs its own activation.
    void cerrada();

public:
    // ===== State shared by every part of the window =======================================
    bool PacienteNuevo = false; // a new patient is being entered
    QString RutaFoto; // the picture in ImgFoto: the photo or the default picture
    int TotalPacientes = 0; // patients of the browsed specialty
    int PosicionPaciente = 0; // 1-based place of the shown patient among them
    int PosicionGuardada = 0; // absolute position of RsPacientes to come back to
    bool MostrarAyudaTexto = true; // hints on the long text boxes ([Ayuda] Texto)
    int BotonResaltado() const; // the image button whose hover frame was shown last
    mcLCD Reloj;

    // ===== The frame: main panel, side menu, header, counter, clock ========================
    PicturePanel *PicMain = nullptr; // its picture is the background of the sheet shown
    PictureBox *PicReloj = nullptr;
    QTimer *TmrReloj = nullptr; // 900 ms
    ImageButtons ImgSel{"ImgSel"}; // 0..11 side menu, 12-13 save bar, 14-15-17 search,
                                   // 16 print, 18 invoice (personal sheet)
    ControlArray<QLabel> LblDatosPaciente{"LblDatosPaciente"}; // 0..5 header lines of the shown patient
    QLabel *LblTotal = nullptr; // "n de total"
    QToolButton *CmdMas = nullptr; // next patient
    QToolButton *CmdMenos = nullptr; // previous patient
    ImageButton *ImgNoDatos = nullptr; // in place of the personal sheet: no patients
    ImageButton *ImgOrientIco = nullptr; // the specialty "Orientación" is shown

    // ===== Specialty menu ===================================================================
    QMenu *mnuMenu = nullptr;
    std::array<QAction *, 50> mnuTipoPaciente{}; // slot i of [TipoPaciente] "Ti"
    QAction *mnuEspecialidad = nullptr; // "Gestionar especialidades"

    // ===== Panels over the sheets ===========================================================
    BarraGuardar *PicGuardar = nullptr; // visible exactly in edit mode
    PanelBuscar *PicBuscar = nullptr;
    PanelImprimir *PicImprimir = nullptr;
    PanelSelec *PicSelec = nullptr; // on PicResumen
    PanelVacunas *PicVacunas = nullptr; // on PicResumen
    PanelCalendario *PicCalendario = nullptr;
    ImageButton *PicImgInfo = nullptr; // hint icon over long text boxes
    QPlainTextEdit *TxtLupa = nullptr; // enlarged text view

    // ===== Shell (FrmPacientes.cpp) ==========================================================
    void Form_Load();
    void Form_Activate();
    void Form_Unload(bool &Cancel);
    void ImgSel_Click(int Index);
    void OcultarFichas();
    void ImgVolver_Click(int Index);
    void ImgCrecimiento_Click();
    void ImgMasDatos_Click();
    void CmbDatos_Click(int Index);
    void TmrReloj_Timer();

    // ===== The record (FrmPacientesFicha.cpp) =================================================
    void LimpiarFicha();
    void CargarPaciente();
    // The patient to show cannot be read: the sheet stays clear, no patient counts as
    // shown, and the window says that the database is damaged.
    void NoMostrarIlegible();
    void CargarVacunasPorDefecto();
    // True while the photo frame shows the camera placeholder.
    bool FotoEsCamara() const;

    // ===== Specialties and browsing (FrmPacientesEspecialidades.cpp) ==========================
    void CargarEspecialidades();
    void mnuTipoPaciente_Click(int Index);
    void mnuEspecialidad_Click();
    // TotalPacientes and the counter for the patients matching `criterio`; false, said,
    // when they cannot be counted.
    bool ContarPacientes(const Criteria &criterio);
    // PosicionPaciente and the counter for the place of row `fila` among them.
    void PonerPosicion(const Criteria &criterio, qint64 fila);
    void AvisarCuentaIlegible();
    void CmdMas_Click();
    void CmdMenos_Click();
    // Shows the patient on which RsPacientes stands (found by name, number...): browsing
    // moves to the patient's specialty, the counter shows the patient's place in it and
    // the menu ticks it.
    void MostrarPacienteEncontrado();
    // The ticked specialty item, -1 when none is.
    int EspecialidadMarcada() const;
    // True while the window shows a stored patient of the ticked specialty: the state in
    // which a shown record may be edited. False with no specialty ticked, in the empty
    // state (no patients), with an empty table, and when the patient to show could not
    // be read (FilaMostrada 0).
    bool MuestraPaciente() const;

    // ===== Edit mode, saving and the record commands (FrmPacientesEdicion.cpp) ==============
    // Switches to edit mode: save bar, edit icons, orange boxes, both gender pictures.
    // It does not test the mode itself: callers that must not repeat it test PicGuardar.
    void ActivarEdicion();
    // ActivarEdicion, ImgSel_DblClick, GuardarPaciente and the field triggers; the triggers
    // act only while MuestraPaciente() (or a new patient is being entered).
    //
    // The patient the window shows, as CargarPaciente left it: the save of a stored
    // patient, the delete and the cancel act on this row, and the printout takes its
    // gender, wherever another window may have moved RsPacientes since.
    qint64 FilaMostrada = 0; // its row id (0: none loaded yet)
    QString GeneroMostrado; // its stored Genero
    // What every trigger of an edit does (a key released in any box, a photo linked, a
    // vaccine renamed, a day picked for a vaccine): edit mode for the patient shown when
    // it is off (nothing when the window shows no patient), then PosicionGuardada takes
    // the current position unless a new patient is being entered.
    void EmpezarEdicion();
    // Field triggers: each runs EmpezarEdicion. A key released with Shift alone held
    // does nothing.
    void CmbDatos_DropDown(int Index);
    void TxtDatos_KeyUp(int Index, int KeyCode, Qt::KeyboardModifiers Shift);
    void TxtDatos_DblClick(int Index); // selects the whole text; dates 3, 6, 56 also start editing
    // Key filters of the date, record-number and decimal boxes: the character that
    // reaches the box, or nothing to drop the key.
    std::optional<QChar> TxtDatos_KeyPress(int Index, QChar KeyAscii);
    // Date check of boxes 3, 6, 56 and 57; the body-mass index on the growth sheet and
    // the genetic target height on the family sheet.
    void TxtDatos_LostFocus(int Index);
    void ValidarFecha(int Index);
    void CalcularIMC();
    void CalcularPotencialGen();
    // Picking the gender in edit mode: the other picture hides.
    void ImgGenero_Click(int Index);
    // Record commands on a double click (FrmPacientesComandos.cpp): 10 new, 11 delete,
    // 12 save, 13 cancel (also the way back to view mode after a save).
    void ImgSel_DblClick(int Index);
    // Stores the record being edited (FrmPacientesGuardar.cpp), after the save command's
    // checks: duplicate refusals, the history and growth blocks and every field in one
    // transaction, then view mode on the saved patient. False when nothing was stored
    // (the window stays in edit mode with the user's entries).
    bool GuardarPaciente(const ficha::ClavesPaciente &claves);

private:
    void ConectarEdicion();
    void NuevoPaciente();
    void EliminarPaciente();
    void GuardarFicha();
    void CancelarEdicion();
    void RechazarGuardado(const ficha::RechazoGuardado &rechazo);
    bool BuscarDuplicados(const ficha::ClavesPaciente &claves);
    DbStatus EscribirRegistro(const ficha::ClavesPaciente &claves, qint64 &fila);
    void MostrarGuardado(qint64 fila);

public:
    // ===== Disease and medicine pickers (FrmPacientesSelec.cpp) ================================
    // Open the picker PicSelec on the disease or the medicine catalogue.
    void ImgPatologia_Click();
    void ImgMedicinas_Click();
    // Appends the selected entries to the history boxes (edit mode on), then closes.
    void CmdAceptar_Click();
    // Closes the catalogue picker; the side menu and the record commands call it.
    void CmdCancelar_Click();
    // Closes the picker and opens its catalogue window in select mode; what is chosen
    // there is appended (RecibirElementoElegido).
    void CmdNuevo_Click();
    // Appends the disease (or medicine) a catalogue window handed back and switches
    // edit mode on when it is off.
    void RecibirElementoElegido(bool enfermedad, const catalogo::Elegido &elegido);
    // The pickers' own steps: their connections, opening on one catalogue, the record
    // set listed, the dated appends (system date of the moment) and the return to the
    // patient remembered when the picker opened.
    void ConectarSelec();
    void AbrirSelec(bool enfermedades);
    RecordSet *CatalogoSelec() const;
    void AnadirEnfermedad(const QString &enfermedad, const QString &diagnostico);
    void AnadirMedicina(const QString &medicina, const QString &posologia);
    // RsPacientes back at PosicionGuardada (the picker's and the search's return).
    void VolverAPosicionGuardada();

    // ===== Search panel (FrmPacientesBusqueda.cpp) =============================================
    // The side menu's 6 opens the panel, 14 searches, 15 closes it, 17 lists every patient.
    // One search box in use at a time.
    void TxtBuscar_Change(int Index);
    // Open the patient of the selected line (Enter does the same).
    void LstBuscar_DblClick();
    void LstTodos_DblClick();

    // ===== Print panel and command (FrmPacientesImprimir.cpp) ==================================
    // Side-menu index 7: shows the print panel as the user left it.
    void AbrirPanelImprimir();
    // Side-menu index 16: refuses when nothing is ticked; otherwise the print dialog, one
    // document per copy chosen, and the panel closes once every copy is printed.
    void ImprimirPaciente();
    // One copy of the patient file for the shown patient and the ticked sections, on
    // app.printer(), from the controls as they stand; the document is left open.
    void ImprimirFicha();

    // ===== Invoice (FrmPacientesComandos.cpp) ==================================================
    // Side-menu index 18: the invoice window for the shown patient, made the current one.
    void AbrirFacturas();

    // ===== Summary editors (FrmPacientesResumen.cpp) ===========================================
    EditoresResumen Editores; // the forms' controls, inside FraEditar(0..2)
    void ImgEditar_Click(int Index);
    void CmdEditar_Click(int Index);
    // Closes form Index, writing nothing; the record's cancel command calls it too.
    void CmdNoEditar_Click(int Index);

    // ===== Calendar pop-up and new appointment (FrmPacientesCalendario.cpp) ====================
    // Date icons 0, 1 and 3 open the calendar for TxtDatos 3, 6 and 57; icon 2 books the
    // patient's next check-up in the agenda, whose day is then written into
    // TxtDatos(56). The header line LblDatosPaciente(5) is a link to the same booking.
    void ImgFecha_Click(int Index);
    // A day clicked in the calendar: written into the pop-up's target box.
    void Calendario_Click();
    void CmdCerrarCal_Click();
    void LblDatosPaciente_Click(int Index);
    void LblDatosPaciente_MouseMove(int Index);

private:
    void ConectarCalendario();

public:
    // ===== Photograph and gender (FrmPacientesFoto.cpp) =========================================
    void ImgFoto_Click();
    void CmdEliminarFoto_Click();

    // ===== Hints and enlarged view (FrmPacientesAyuda.cpp) ======================================
    QTimer *TmrInfo = nullptr; // 3000 ms: hides the hint icons
    void TxtDatos_MouseMove(int Index);
    // Shift (without Ctrl or Alt) and any button on a long text box that is not empty
    // opens the enlarged view: true when it did.
    bool TxtDatos_MouseDown(int Index, Qt::MouseButton Button, Qt::KeyboardModifiers Shift);
    void ImgInfo_Click(int Index);
    void PicImgInfo_Click();
    void TmrInfo_Timer();

    // ===== Vaccination sheet (FrmPacientesVacunas.cpp) ==========================================
    // Opens and closes the vaccination panel, with the help on typing dates.
    void ImgVacunas_Click();
    // Renames row title LblVacunas(Index), Index = 0, 4, ..., 48.
    void LblVacunas_Click(int Index);
    void LblVacunas_MouseMove(int Index);
    void PicVacunas_MouseMove();
    // A click names the box the calendar writes into; a double click on a date box
    // also opens the calendar.
    void TxtVacunas_Click(int Index);
    void TxtVacunas_DblClick(int Index);
    // The key filter of the date boxes 0..51: a dropped key's KeyAscii becomes 0.
    void TxtVacunas_KeyPress(int Index, QChar &KeyAscii);
    // Any key released in a box (and a rename, or a picked date) starts editing.
    void TxtVacunas_KeyUp(int Index, int KeyCode, Qt::KeyboardModifiers Shift);
    void TxtVacunas_LostFocus(int Index);
    // The check of dose box Index (0..51) when it is left and at save: a date that is
    // not a real "dd/mm/yyyy" day is reported and emptied, and the box is brought up
    // again with the calendar open for it.
    void ValidarFechaVacuna(int Index);

private:
    void ConectarVacunas();

public:
protected:
    void closeEvent(QCloseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    // A window of the shown patient (report, prescription), modal, opened for the shown
    // patient's row (which it makes current, wherever a list or another window left the
    // record set) when that row is there. Activation runs again when it closes.
    template <typename Ventana>
    void AbrirVentanaDelPaciente(); // FrmPacientes.cpp

    // Building (FrmPacientesMarco.cpp).
    void ConstruirMarco();
    void ConstruirMenuEspecialidades();
    void ConstruirPaneles();
    void ConectarEventos();

    bool MostrarHoja(int Index);
    void ColocarPaneles();
    void EncontrarPacienteCita(const Criteria &paciente);
    RecordSet *PrepararNavegacion(Criteria &especialidad);
    void MarcarEspecialidad(const QString &tipoPaciente);
    void EscribirTotal();
    void TerminarPrograma();

    // Search panel, summary editors, photo and hints: their connections.
    void ConectarBusqueda();
    void ConectarResumen();
    void ConectarFoto();
    void ConectarAyuda();
    void AbrirBusqueda();
    void Buscar();
    void ListarTodos();
    void CerrarBusqueda();
    void AbrirLineaActual(const IdList *lista);
    void AbrirPacienteBuscado(qint64 fila);

    AppState &app_;
    std::optional<Criteria> pacienteCita_; // until the first activation looks for it
    PictureCache fotos_; // the photos and default pictures shown last
    bool colocado_ = false; // the first activation has placed the panels
    bool terminando_ = false; // the fatal specialty message has ended the program
    bool pidiendoCita_ = false; // the next check-up is being booked in the agenda
    // The parent of the event filters that run this window's handlers on controls that
    // outlive its members (the vaccination panel's, the enlarged view, the long boxes'
    // viewports): they go with the members, before QWidget's destructor hides and
    // deletes those controls, whose last events would otherwise reach a window already
    // half destroyed.
    QObject filtros_;
};
