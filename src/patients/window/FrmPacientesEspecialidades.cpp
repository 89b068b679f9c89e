// The specialty menu and browsing: the menu built from [TipoPaciente], selecting a
// specialty, counting its patients, the next and previous patient (cyclic), and
// showing a patient found elsewhere within its specialty.
//
// While no specialty is ticked, or the ticked one has no patients, browsing does
// nothing, so the window never shows (or lets anyone edit) a patient of another
// specialty under the ticked one.
#include "patients/window/FrmPacientes.h"

#include "catalogues/AlmacenEspecialidades.h"
#include "catalogues/FrmEspecialidad.h"
#include "core/AppState.h"
#include "core/BaseDatosDanada.h"
#include "patients/record/CamposPaciente.h"
#include "patients/window/BarraGuardar.h"
#include "patients/window/ComandosMenu.h"
#include "patients/window/PanelBuscar.h"
#include "patients/window/PanelImprimir.h"
#include "platform/db/BackToRow.h"
#include "platform/ui/ComboBoxes.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/MenuItems.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>

namespace {

const QString kLibre = QStringLiteral("Vacio");

Criteria criterioEspecialidad(const QString &especialidad)
{
    return Criteria::eq(QStringLiteral("TipoPaciente"), especialidad);
}

} // namespace

int FrmPacientes::EspecialidadMarcada() const
{
    for (int i = 0; i < int(mnuTipoPaciente.size()); ++i) {
        if (mnuTipoPaciente[i]->isChecked())
            return i;
    }
    return -1;
}

bool FrmPacientes::MuestraPaciente() const
{
    return EspecialidadMarcada() >= 0 && !esVisible(ImgNoDatos) && TotalPacientes > 0 && FilaMostrada != 0
           && app_.RsPacientes && app_.RsPacientes->RecordCount() > 0;
}

// --- The menu ------------------------------------------------------------------------------------

void FrmPacientes::CargarEspecialidades()
{
    for (QAction *item : mnuTipoPaciente) {
        setItemName(item, kLibre);
        item->setVisible(true);
    }
    QComboBox *especialidades = CmbDatos[ficha::caja::Especialidad];
    especialidades->clear();
    especialidades->addItem(ficha::placeholderEspecialidad());

    for (int i = 0; i < int(mnuTipoPaciente.size()); ++i) {
        QString nombre = app_.LeerIni(QStringLiteral("TipoPaciente"), especialidades::clave(QChar('T'), i), kLibre);
        // An empty value is a free slot, as the specialty editor reads it.
        if (nombre.isEmpty())
            nombre = kLibre;
        QAction *item = mnuTipoPaciente[i];
        setItemName(item, nombre);
        item->setVisible(nombre != kLibre);
        item->setChecked(false);
        if (nombre != kLibre)
            especialidades->addItem(nombre);
    }

    const QString predeterminada = app_.LeerIni(QStringLiteral("Doctor"), QStringLiteral("Especialidad"), kLibre);
    for (int i = 0; i < int(mnuTipoPaciente.size()); ++i) {
        if (itemName(mnuTipoPaciente[i]) == predeterminada) {
            mnuTipoPaciente[i]->setChecked(true);
            mnuTipoPaciente_Click(i);
            return;
        }
    }
    // No item has the default's name: nothing is selected until the user picks one.
}

void FrmPacientes::mnuTipoPaciente_Click(int Index)
{
    if (esVisible(ImgNoDatos))
        ImgNoDatos->hide();
    for (int i = 0; i < int(mnuTipoPaciente.size()); ++i)
        mnuTipoPaciente[i]->setChecked(i == Index);
    const QString nombre = itemName(mnuTipoPaciente[Index]);

    if (!setListText(CmbDatos[ficha::caja::Especialidad], nombre)) {
        // Only a free slot is missing from the list: the default specialty was read as
        // "Vacio" while a slot is free.
        mnuTipoPaciente[Index]->setChecked(false);
        app_.dialogs().message(QStringLiteral("El programa se cerrará"),
                               QStringLiteral("No se ha encontrado la especialidad por defecto."),
                               Dialogs::Critical | Dialogs::Help);
        TerminarPrograma();
        return;
    }
    ImgOrientIco->setVisible(nombre == especialidades::Orientacion);
    ImgSel_Click(menu::kPaciente);

    PosicionPaciente = 0;
    if (!ContarPacientes(criterioEspecialidad(CmbDatos[ficha::caja::Especialidad]->currentText()))) {
        // Not the empty state: the patients are there but cannot be counted.
        LimpiarFicha();
        FilaMostrada = 0;
        return;
    }
    if (TotalPacientes == 0) {
        PicPaciente->hide();
        ImgNoDatos->show();
        LblTotal->setText(QStringLiteral("Total = 0"));
        for (auto [i, linea] : LblDatosPaciente)
            linea->clear();
    }
    CmdMas_Click();
}

// The specialty editor stores the list when it closes; the menu is then built again
// from it, on the default specialty.
void FrmPacientes::mnuEspecialidad_Click()
{
    FrmEspecialidad(app_, this).exec();
    RecordSet *rs = app_.RsPacientes.get();
    const bool hayPacientes = rs && rs->RecordCount() > 0;
    CargarEspecialidades();
    if (terminando_)
        return;
    // The record shown keeps its specialty in the rebuilt list (in the empty state the
    // current record is not the one shown, and the box keeps its placeholder).
    if (hayPacientes && !esVisible(ImgNoDatos) && FilaMostrada != 0) {
        const DbRead<QString> tipo = rs->Field(QStringLiteral("TipoPaciente"));
        if (tipo)
            setListText(CmbDatos[0], *tipo);
        else
            NoMostrarIlegible();
    }
    if (esVisible(TxtDatos[0]) && esVisible(PicPaciente) && isVisible())
        TxtDatos[0]->setFocus();
    Form_Activate();
}

// --- Counting -----------------------------------------------------------------------------------

void FrmPacientes::EscribirTotal()
{
    LblTotal->setText(QStringLiteral("%1 de %2").arg(PosicionPaciente).arg(TotalPacientes));
}

// The patients matching `criterio`, counted in one query. The record set is left on
// the last of them, as a walk through them would leave it. A count that cannot be read
// is said, counts none and leaves the counter empty (false).
bool FrmPacientes::ContarPacientes(const Criteria &criterio)
{
    TotalPacientes = 0;
    RecordSet *rs = app_.RsPacientes.get();
    if (rs && rs->RecordCount() > 0) {
        rs->MoveFirst();
        const DbRead<int> total = rs->Count(criterio);
        if (!total) {
            AvisarCuentaIlegible();
            return false;
        }
        TotalPacientes = *total;
        if (TotalPacientes > 0)
            rs->FindLast(criterio);
    }
    if (TotalPacientes > 0)
        EscribirTotal();
    else
        LblTotal->setText(QStringLiteral("Total: 0"));
    return true;
}

// The counter on the place of row `fila` among the patients matching `criterio`.
void FrmPacientes::PonerPosicion(const Criteria &criterio, qint64 fila)
{
    const DbRead<int> posicion = app_.RsPacientes->Count(criterio, fila);
    if (!posicion) {
        PosicionPaciente = 0;
        AvisarCuentaIlegible();
        return;
    }
    PosicionPaciente = *posicion;
    EscribirTotal();
}

void FrmPacientes::AvisarCuentaIlegible()
{
    LblTotal->clear();
    AvisarLecturaFallida(app_, QStringLiteral("los pacientes de esta especialidad"));
}

// --- Browsing ------------------------------------------------------------------------------------

// What next and previous share: they do nothing while a record is edited, the ticked
// specialty is empty or none is ticked, or the search is open; otherwise the print
// panel closes and `especialidad` becomes the criteria of the ticked specialty. Gives
// the record set to move, or nullptr when browsing does nothing.
RecordSet *FrmPacientes::PrepararNavegacion(Criteria &especialidad)
{
    if (esVisible(PicGuardar) || esVisible(ImgNoDatos) || esVisible(PicBuscar))
        return nullptr;
    const int marcada = EspecialidadMarcada();
    RecordSet *rs = app_.RsPacientes.get();
    if (marcada < 0 || TotalPacientes <= 0 || !rs)
        return nullptr;
    if (esVisible(PicImprimir))
        PicImprimir->hide();
    especialidad = criterioEspecialidad(itemName(mnuTipoPaciente[marcada]));
    return rs;
}

void FrmPacientes::CmdMas_Click()
{
    Criteria especialidad;
    RecordSet *rs = PrepararNavegacion(especialidad);
    if (!rs)
        return;
    if (PosicionPaciente >= TotalPacientes)
        PosicionPaciente = 0;
    ++PosicionPaciente;
    bool encontrado = PosicionPaciente == 1 ? rs->FindFirst(especialidad) : rs->FindNext(especialidad);
    if (!encontrado) {
        // Another window moved the record set past the specialty's last patient (or
        // removed some): start again from the first.
        PosicionPaciente = 1;
        encontrado = rs->FindFirst(especialidad);
    }
    if (!encontrado)
        return;
    EscribirTotal();
    CargarPaciente();
}

void FrmPacientes::CmdMenos_Click()
{
    Criteria especialidad;
    RecordSet *rs = PrepararNavegacion(especialidad);
    if (!rs)
        return;
    if (PosicionPaciente <= 1)
        PosicionPaciente = TotalPacientes + 1;
    --PosicionPaciente;
    bool encontrado = PosicionPaciente == TotalPacientes ? rs->FindLast(especialidad) : rs->FindPrevious(especialidad);
    if (!encontrado) {
        PosicionPaciente = TotalPacientes;
        encontrado = rs->FindLast(especialidad);
    }
    if (!encontrado)
        return;
    EscribirTotal();
    CargarPaciente();
}

// --- A patient found elsewhere ----------------------------------------------------------------

void FrmPacientes::MostrarPacienteEncontrado()
{
    RecordSet *rs = app_.RsPacientes.get();
    if (!rs || rs->Bookmark() == 0)
        return;
    const qint64 fila = rs->Bookmark();
    PosicionGuardada = rs->AbsolutePosition();
    const DbRead<QString> tipo = rs->Field(QStringLiteral("TipoPaciente"));
    if (!tipo) {
        NoMostrarIlegible();
        return;
    }
    {
        const BackToRow vuelta(*rs); // counting moves to the specialty's last patient
        const Criteria especialidad = criterioEspecialidad(*tipo);
        if (ContarPacientes(especialidad))
            PonerPosicion(especialidad, fila);
    }
    // Coming from the empty state of another specialty, the personal sheet comes back
    // in place of the no-data picture.
    if (esVisible(ImgNoDatos)) {
        ImgNoDatos->hide();
        ImgSel_Click(menu::kPaciente);
    }
    CargarPaciente();
    MarcarEspecialidad(*tipo);
}

// Ticks exactly the menu items named as the specialty.
void FrmPacientes::MarcarEspecialidad(const QString &tipoPaciente)
{
    for (QAction *item : mnuTipoPaciente)
        item->setChecked(itemName(item) == tipoPaciente);
}
