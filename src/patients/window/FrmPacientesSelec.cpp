// The disease and medicine pickers of the clinical history sheet. The panel PicSelec
// lists a catalogue; the entries chosen there, or the entry chosen in the catalogue
// window that "Añadir nuevo" opens, go into the history boxes as dated entries
// (EntradasHistoria.h): a disease into the diseases box and its diagnosis into the
// diagnoses box, a medicine with its posology into the treatment box.
#include "patients/window/FrmPacientes.h"

#include "catalogues/FrmPatologias.h"
#include "catalogues/FrmVademecum.h"
#include "core/AppState.h"
#include "core/BaseDatosDanada.h"
#include "patients/record/CamposPaciente.h"
#include "patients/window/BarraGuardar.h"
#include "patients/window/EntradasHistoria.h"
#include "patients/window/PanelSelec.h"
#include "platform/ui/BoxText.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EditColors.h"
#include "platform/ui/SortedList.h"
#include "platform/ui/Timers.h"

#include <QLabel>
#include <QTimer>
#include <QToolButton>

namespace {

// The name column of each catalogue, and the column handed over beside it.
const QString kEnfermedad = QStringLiteral("Enfermedad");
const QString kDiagnostico = QStringLiteral("Diagnostico");
const QString kMedicamento = QStringLiteral("Medicamento");
const QString kPosologia = QStringLiteral("Posologia");

} // namespace

void FrmPacientes::ConectarSelec()
{
    connect(ImgPatologia, &ImageButton::clicked, this, &FrmPacientes::ImgPatologia_Click);
    connect(ImgMedicinas, &ImageButton::clicked, this, &FrmPacientes::ImgMedicinas_Click);
    connect(PicSelec->CmdAceptar, &QToolButton::clicked, this, &FrmPacientes::CmdAceptar_Click);
    connect(PicSelec->CmdCancelar, &QToolButton::clicked, this, &FrmPacientes::CmdCancelar_Click);
    connect(PicSelec->CmdNuevo, &QToolButton::clicked, this, &FrmPacientes::CmdNuevo_Click);
}

// --- Opening -------------------------------------------------------------------------------

void FrmPacientes::ImgPatologia_Click()
{
    AbrirSelec(true);
}

void FrmPacientes::ImgMedicinas_Click()
{
    AbrirSelec(false);
}

RecordSet *FrmPacientes::CatalogoSelec() const
{
    return PicSelec->modo() == PanelSelec::Modo::Enfermedades ? app_.RsEnfermedades.get() : app_.RsVademecum.get();
}

void FrmPacientes::AbrirSelec(bool enfermedades)
{
    // What is picked goes into the record shown or edited; with none (no specialty
    // ticked, or no patients in it) there is nothing to write into.
    if (!esVisible(PicGuardar) && !MuestraPaciente())
        return;
    if (esVisible(PicImgInfo))
        PicImgInfo->hide();
    if (esVisible(PicSelec)) {
        app_.dialogs().message(QStringLiteral("Termine la operación"),
                               QStringLiteral("Seleccione algún elemento en la lista\r"
                                              "o cancele para terminar la operación."));
        return;
    }

    PicSelec->ponerModo(enfermedades ? PanelSelec::Modo::Enfermedades : PanelSelec::Modo::Medicinas,
                        (enfermedades ? ImgPatologia : ImgMedicinas)->picture());
    PicSelec->show();
    PicSelec->raise();
    SortedList *lista = PicSelec->LstSelec;
    if (esVisible(lista))
        lista->hide();
    setTimerEnabled(PicSelec->TmrCargando, true);
    lista->clear();

    RecordSet *rs = CatalogoSelec();
    const int total = rs ? rs->RecordCount() : 0;
    if (total < 1) {
        setTimerEnabled(PicSelec->TmrCargando, false);
        lista->show();
    } else {
        // Every name of the catalogue, with the row id of its entry, read in one query
        // in the list's order; the catalogue is left past its last entry.
        auto lineas = rs->SortedLines(enfermedades ? schema::LineaEnfermedad() : schema::LineaMedicamento());
        if (!lineas) {
            // Not an empty catalogue: the panel closes, and says why.
            setTimerEnabled(PicSelec->TmrCargando, false);
            PicSelec->hide();
            AvisarLecturaFallida(app_, enfermedades ? QStringLiteral("las enfermedades del catálogo")
                                                    : QStringLiteral("los medicamentos del catálogo"));
            return;
        }
        lista->setInOrder(std::move(*lineas));
        rs->MoveLast();
        rs->MoveNext();
        lista->clearSelection();
        setTimerEnabled(PicSelec->TmrCargando, false);
        PicSelec->LblCargando->show();
        lista->show();
        lista->setFocus();
    }
    PicSelec->ponerTotal(total);

    if (app_.RsPacientes)
        PosicionGuardada = app_.RsPacientes->AbsolutePosition();
}

// --- Accepting and closing -------------------------------------------------------------------

void FrmPacientes::CmdAceptar_Click()
{
    SortedList *lista = PicSelec->LstSelec;
    RecordSet *rs = CatalogoSelec();
    const bool enfermedades = PicSelec->modo() == PanelSelec::Modo::Enfermedades;
    QWidget *destino = TxtDatos[enfermedades ? ficha::caja::Enfermedad : ficha::caja::Tratamiento];
    bool ilegibles = false;
    for (const int i : lista->selectedRows()) {
        // The entry of the line, by its row id; it becomes the catalogue's current entry.
        if (!rs || !rs->SetBookmark(lista->id(i)))
            continue;
        // An entry that cannot be read is left out, and said.
        const DbRead<RecordSet::Row> entrada = rs->CurrentRow();
        if (!entrada) {
            ilegibles = true;
            continue;
        }
        if (enfermedades)
            AnadirEnfermedad(entrada->field(kEnfermedad), entrada->field(kDiagnostico));
        else
            AnadirMedicina(entrada->field(kMedicamento), entrada->field(kPosologia));
        if (!hasEditColor(destino)) {
            ActivarEdicion();
            VolverAPosicionGuardada();
        }
    }
    CmdCancelar_Click();
    if (ilegibles)
        AvisarLecturaFallida(app_, QStringLiteral("algunas de las entradas elegidas del catálogo"));
}

void FrmPacientes::CmdCancelar_Click()
{
    PicSelec->LstSelec->hide();
    PicSelec->hide();
}

// --- The catalogue window -----------------------------------------------------------------------

void FrmPacientes::CmdNuevo_Click()
{
    PicSelec->LstSelec->hide();
    PicSelec->hide();
    const bool enfermedades = PicSelec->modo() == PanelSelec::Modo::Enfermedades;
    std::unique_ptr<FrmCatalogo> ventana;
    if (enfermedades)
        ventana = std::make_unique<FrmPatologias>(app_, catalogo::Modo::Seleccion, this);
    else
        ventana = std::make_unique<FrmVademecum>(app_, catalogo::Modo::Seleccion, this);
    ventana->exec();
    if (const std::optional<catalogo::Elegido> &elegido = ventana->elegido())
        RecibirElementoElegido(enfermedades, *elegido);
    Form_Activate();
}

void FrmPacientes::RecibirElementoElegido(bool enfermedad, const catalogo::Elegido &elegido)
{
    if (enfermedad)
        AnadirEnfermedad(elegido.nombre, elegido.segundo);
    else
        AnadirMedicina(elegido.nombre, elegido.segundo);
    // An edit in progress keeps what it has (a picked gender, a new patient's
    // vaccination titles): edit mode is switched on only when it is off.
    if (!esVisible(PicGuardar))
        ActivarEdicion();
    VolverAPosicionGuardada();
}

// --- The dated entries ---------------------------------------------------------------------------

// Each box takes the day from the system clock at the moment of the append.
void FrmPacientes::AnadirEnfermedad(const QString &enfermedad, const QString &diagnostico)
{
    QWidget *enfermedades = TxtDatos[ficha::caja::Enfermedad];
    setBoxText(enfermedades, historia::anadirEntrada(boxText(enfermedades), enfermedad, app_.clock().hoy()));
    QWidget *diagnosticos = TxtDatos[ficha::caja::Diagnostico];
    setBoxText(diagnosticos, historia::anadirEntrada(boxText(diagnosticos), diagnostico, app_.clock().hoy()));
}

void FrmPacientes::AnadirMedicina(const QString &medicina, const QString &posologia)
{
    QWidget *tratamiento = TxtDatos[ficha::caja::Tratamiento];
    setBoxText(tratamiento, historia::anadirMedicina(boxText(tratamiento), medicina, posologia, app_.clock().hoy()));
}

// The patient shown when the picker opened is the current record again.
void FrmPacientes::VolverAPosicionGuardada()
{
    RecordSet *rs = app_.RsPacientes.get();
    // Deliberately unchecked: with the position checked to be in range, nothing is left
    // that could fail.
    if (rs && PosicionGuardada >= 0 && PosicionGuardada < rs->RecordCount())
        (void)rs->SetAbsolutePosition(PosicionGuardada);
}
