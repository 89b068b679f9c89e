// Edit mode of the patient window: the switch into it, the field triggers that start
// it, the key filters of the date, record-number and decimal boxes, what happens when
// a box is left (date check, body-mass index, genetic target height) and picking the
// gender. The record commands: FrmPacientesComandos.cpp; the save:
// FrmPacientesGuardar.cpp.
#include "core/AppState.h"
#include "patients/record/CamposPaciente.h"
#include "patients/record/FechasPaciente.h"
#include "patients/record/LayoutFichas.h"
#include "patients/record/MedidasPaciente.h"
#include "patients/record/ReglasEntrada.h"
#include "patients/window/BarraGuardar.h"
#include "patients/window/FrmPacientes.h"
#include "patients/window/PanelCalendario.h"
#include "patients/window/PanelVacunas.h"
#include "platform/ui/BoxText.h"
#include "platform/ui/ComboBoxes.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EditColors.h"
#include "platform/ui/KeyUps.h"
#include "platform/ui/TextBoxes.h"
#include "platform/ui/Twips.h"
#include "platform/ui/TypedKeys.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

using namespace ficha;

void FrmPacientes::ActivarEdicion()
{
    PicGuardar->show();
    CmdNoEditar_Click(0);
    CmdNoEditar_Click(1);
    for (auto [i, icono] : ImgEditar)
        icono->show();
    for (auto [i, icono] : ImgFecha)
        icono->show();
    CmdEliminarFoto->show();

    for (auto [i, box] : TxtDatos)
        setEditColor(box, true);
    for (auto [j, box] : CmbDatos)
        setEditColor(box, true);
    for (auto [k, box] : PicVacunas->TxtVacunas)
        setEditColor(box, true);

    // Both gender pictures side by side until one is picked.
    twips::move(ImgGenero[0], fichas::kGeneroEdicion, fichas::LayoutPaciente().at("ImgGenero", 0).top);
    for (auto [i, genero] : ImgGenero) {
        genero->show();
        genero->setEnabled(true);
    }

    LblLimite->clear();
    for (auto [i, linea] : LblDatosPaciente)
        linea->clear();
    LblEdad->clear();

    if (PacienteNuevo)
        CargarVacunasPorDefecto();
}

// --- Wiring -----------------------------------------------------------------------------------

void FrmPacientes::ConectarEdicion()
{
    connect(&ImgSel, &ImageButtons::doubleClicked, this, &FrmPacientes::ImgSel_DblClick);
    for (auto [i, genero] : ImgGenero)
        connect(genero, &ImageButton::clicked, this, [this, i = i] { ImgGenero_Click(i); });

    for (auto [i, box] : TxtDatos) {
        filterTypedKeys(box, [this, i = i](QChar c) { return TxtDatos_KeyPress(i, c); });
        onDoubleClick(box, [this, i = i] { TxtDatos_DblClick(i); });
        onKeyUp(box, [this, i = i](const QKeyEvent &k) { TxtDatos_KeyUp(i, k.key(), k.modifiers()); });
    }
    TxtDatos.onEvent([this](int i, QEvent *e) {
        if (e->type() == QEvent::FocusOut) {
            // Only a move to another control of the window: a message box or another
            // window taking the focus leaves the box as it is.
            const Qt::FocusReason motivo = static_cast<QFocusEvent *>(e)->reason();
            if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason)
                TxtDatos_LostFocus(i);
        }
        return false;
    });

    for (auto [j, box] : CmbDatos)
        onDropDown(box, [this, j = j] { CmbDatos_DropDown(j); });
    // A value chosen in a combo box without opening its list (keys, the wheel) or text
    // typed into it starts editing too, so that nothing the user changed is lost when
    // the user moves on.
    CmbDatos.on(&QComboBox::activated, [this](int, int) { EmpezarEdicion(); });
    for (auto [j, box] : CmbDatos) {
        if (box->lineEdit())
            connect(box->lineEdit(), &QLineEdit::textEdited, this, [this] { EmpezarEdicion(); });
    }
}

// --- Triggers ---------------------------------------------------------------------------------

// What every trigger does: edit mode for the patient shown, and the position of the
// patient being edited.
void FrmPacientes::EmpezarEdicion()
{
    if (!esVisible(PicGuardar)) {
        if (!MuestraPaciente())
            return;
        ActivarEdicion();
    }
    RecordSet *rs = app_.RsPacientes.get();
    if (!PacienteNuevo && rs) {
        const int posicion = rs->AbsolutePosition();
        if (posicion >= 0 && posicion != PosicionGuardada)
            PosicionGuardada = posicion;
    }
}

void FrmPacientes::CmbDatos_DropDown(int)
{
    EmpezarEdicion();
}

void FrmPacientes::TxtDatos_KeyUp(int, int, Qt::KeyboardModifiers Shift)
{
    if (TeclaActivaEdicion(Shift))
        EmpezarEdicion();
}

void FrmPacientes::TxtDatos_DblClick(int Index)
{
    selectAll(TxtDatos[Index]);
    if (DobleClicActivaEdicion(Index))
        TxtDatos_KeyUp(Index, 0, Qt::NoModifier);
}

std::optional<QChar> FrmPacientes::TxtDatos_KeyPress(int Index, QChar KeyAscii)
{
    return FiltrarTecla(FiltroDeTxtDatos(Index), boxText(TxtDatos[Index]), KeyAscii);
}

// --- Leaving a box ----------------------------------------------------------------------------

void FrmPacientes::TxtDatos_LostFocus(int Index)
{
    if (std::find(kCajasFecha.begin(), kCajasFecha.end(), Index) != kCajasFecha.end())
        ValidarFecha(Index);
    if (esVisible(PicCrecimiento))
        CalcularIMC();
    if (esVisible(PicFamilia))
        CalcularPotencialGen();
}

void FrmPacientes::ValidarFecha(int Index)
{
    QWidget *box = TxtDatos[Index];
    const ResultadoFecha r = ficha::ValidarFecha(boxText(box), esVisible(PicCalendario) || pidiendoCita_);
    if (r == ResultadoFecha::Aceptada)
        return;
    if (r == ResultadoFecha::Rechazada)
        app_.dialogs().message(kFechaIncorrecta.titulo, kFechaIncorrecta.texto);
    setBoxText(box, QString());
}

void FrmPacientes::CalcularIMC()
{
    const ResultadoIMC r = ficha::CalcularIMC(boxText(TxtDatos[caja::Talla]), boxText(TxtDatos[caja::Peso]));
    setBoxText(TxtDatos[caja::Talla], r.talla);
    setBoxText(TxtDatos[caja::Peso], r.peso);
    if (r.imc)
        setBoxText(TxtDatos[caja::IMC], *r.imc);
}

void FrmPacientes::CalcularPotencialGen()
{
    const auto hombre = EsHombreParaPotencial(PacienteNuevo, LblLimite->text(), GeneroMostrado);
    const ResultadoPotencial r = ficha::CalcularPotencialGen(boxText(TxtDatos[caja::EstaturaPadre]),
                                                             boxText(TxtDatos[caja::EstaturaMadre]), hombre);
    setBoxText(TxtDatos[caja::EstaturaPadre], r.padre);
    setBoxText(TxtDatos[caja::EstaturaMadre], r.madre);
    if (r.potencial)
        setBoxText(TxtDatos[caja::PotencialGen], *r.potencial);
    if (r.limite)
        LblLimite->setText(*r.limite);
}

// --- Gender -----------------------------------------------------------------------------------

// The first click in an edit decides: the other picture hides, and the one left stands
// where a single picture stands. The limit label tells the target height of a new
// patient which sex was picked.
void FrmPacientes::ImgGenero_Click(int Index)
{
    if (!esVisible(PicGuardar))
        return;
    const bool mujer = Index == 0;
    ImgGenero[mujer ? 1 : 0]->hide();
    LblLimite->setText(TextoLimiteElegido(mujer));
    twips::move(ImgGenero[0], fichas::kGeneroVista, fichas::LayoutPaciente().at("ImgGenero", 0).top);
}
