// Saving the record of the patient window: the duplicate refusals, the new blocks of
// the clinical history and the growth log, every field written in one transaction,
// and the return to view mode on the saved patient with its place in its specialty.
// The save command's own checks come first (FrmPacientesComandos.cpp).
#include "core/AppState.h"
#include "patients/record/BloquesHistorial.h"
#include "patients/record/CamposPaciente.h"
#include "patients/record/CartillaVacunas.h"
#include "patients/record/DerivadosPaciente.h"
#include "patients/record/ReglasGuardado.h"
#include "patients/window/ComandosMenu.h"
#include "patients/window/FrmPacientes.h"
#include "patients/window/PanelVacunas.h"
#include "platform/db/BackToRow.h"
#include "platform/ui/BoxText.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/MenuItems.h"

#include <QAction>
#include <QComboBox>

using namespace ficha;

namespace {

// True when a patient other than the row `propia` (0: none) matches the criteria.
bool otroPaciente(RecordSet &rs, const Criteria &criterio, qint64 propia)
{
    for (bool hay = rs.FindFirst(criterio); hay; hay = rs.FindNext(criterio)) {
        if (rs.Bookmark() != propia)
            return true;
    }
    return false;
}

// The same for the current row, which is current again afterwards.
bool otroPacienteQueElActual(RecordSet &rs, const Criteria &criterio)
{
    const BackToRow vuelta(rs);
    return otroPaciente(rs, criterio, vuelta.row());
}

} // namespace

bool FrmPacientes::GuardarPaciente(const ClavesPaciente &claves)
{
    ImgSel_Click(menu::kPaciente);
    RecordSet *rs = app_.RsPacientes.get();
    if (!rs || !BuscarDuplicados(claves))
        return false;

    qint64 fila = 0;
    if (const DbStatus estado = EscribirRegistro(claves, fila); !estado) {
        app_.dialogs().message(kErrorAlGuardar.titulo, kErrorAlGuardar.texto + QStringLiteral("\r\r") + estado.message);
        // Deliberately unchecked: the failure is shown and the edit stays in the boxes;
        // the patient shown is current again where it still can be.
        if (!PacienteNuevo && FilaMostrada != 0)
            (void)rs->SetBookmark(FilaMostrada);
        return false;
    }
    MostrarGuardado(fila);
    return true;
}

// The record number and the name pair belong to one patient only. Names are compared
// trimmed and without regard to letter case; a stored patient is compared with the
// others only for what the user changed. A refusal gives an edited patient its stored
// number or names back in the boxes and puts the focus in the box concerned.
bool FrmPacientes::BuscarDuplicados(const ClavesPaciente &claves)
{
    RecordSet &rs = *app_.RsPacientes;
    Dialogs &dialogs = app_.dialogs();
    const Criteria porNumero = Criteria::eq(QStringLiteral("Registro"), TextoRegistro(claves.registro));
    const Criteria porNombre = Criteria::eq(QStringLiteral("Nombre"), claves.nombre)
                               && Criteria::eq(QStringLiteral("Apellidos"), claves.apellidos);

    if (PacienteNuevo) {
        if (rs.RecordCount() == 0)
            return true;
        if (otroPaciente(rs, porNumero, 0)) {
            dialogs.message(kRegistroExistente.titulo, kRegistroExistente.texto);
            TxtDatos[caja::Registro]->setFocus();
            return false;
        }
        if (otroPaciente(rs, porNombre, 0)) {
            dialogs.message(kNombreExistente.titulo, kNombreExistente.texto);
            TxtDatos[caja::Nombre]->setFocus();
            return false;
        }
        return true;
    }

    if (const DbStatus estado = rs.SetBookmark(FilaMostrada); !estado) {
        dialogs.message(kErrorAlGuardar.titulo, kErrorAlGuardar.texto + QStringLiteral("\r\r") + estado.message);
        return false;
    }
    // What is stored, to compare with what was typed: a record that cannot be read is
    // not saved over.
    const DbRead<RecordSet::Row> guardado = rs.CurrentRow();
    if (!guardado) {
        dialogs.message(kErrorAlGuardar.titulo,
                        kErrorAlGuardar.texto + QStringLiteral("\r\r") + guardado.status().message);
        return false;
    }
    const QString registro = guardado->field(QStringLiteral("Registro"));
    const QString nombre = guardado->field(QStringLiteral("Nombre"));
    const QString apellidos = guardado->field(QStringLiteral("Apellidos"));

    if (RegistroCambiado(registro, claves.registro)) {
        const bool duplicado = otroPacienteQueElActual(rs, porNumero);
        if (duplicado) {
            dialogs.message(kRegistroDeOtro.titulo, kRegistroDeOtro.texto);
            setBoxText(TxtDatos[caja::Registro], RegistroMostrado(registro));
            TxtDatos[caja::Registro]->setFocus();
            return false;
        }
    }
    if (NombreCambiado(nombre, apellidos, claves)) {
        const bool duplicado = otroPacienteQueElActual(rs, porNombre);
        if (duplicado) {
            dialogs.message(kNombreExistente.titulo, kNombreExistente.texto);
            setBoxText(TxtDatos[caja::Nombre], nombre);
            setBoxText(TxtDatos[caja::Apellidos], apellidos);
            TxtDatos[caja::Nombre]->setFocus();
            return false;
        }
    }
    return true;
}

// Writes every field of the record, a new row for a new patient, else the row shown:
// all of it or, when anything fails, nothing. The history and the growth log grow by
// a block dated today (the day of the save) when their boxes bring something new.
DbStatus FrmPacientes::EscribirRegistro(const ClavesPaciente &claves, qint64 &fila)
{
    RecordSet &rs = *app_.RsPacientes;
    const QDate hoy = app_.clock().hoy();
    std::array<QString, kCajasConsulta.size()> consulta;
    for (size_t i = 0; i < kCajasConsulta.size(); ++i)
        consulta[i] = boxText(TxtDatos[kCajasConsulta[i]]);
    std::array<QString, kNumMedidas> medidas;
    for (int i = 0; i < kNumMedidas; ++i)
        medidas[i] = boxText(TxtDatos[caja::PrimeraMedida + i]);
    const QString historial = NuevoHistorial(boxText(TxtDatos[caja::Historial]), consulta, hoy);
    const QString crecimiento = NuevoCrecimiento(boxText(TxtDatos[caja::CrecimientoAcumulativo]), medidas, hoy);

    const auto valor = [&](const CampoPaciente &campo) -> QString {
        switch (campo.control) {
        case Control::TxtDatos:
            switch (campo.indice) {
            case caja::Nombre: return claves.nombre;
            case caja::Apellidos: return claves.apellidos;
            case caja::Registro: return TextoRegistro(claves.registro);
            case caja::Historial: return historial;
            case caja::CrecimientoAcumulativo: return crecimiento;
            default: return boxText(TxtDatos[campo.indice]);
            }
        case Control::CmbDatos: return boxText(CmbDatos[campo.indice]);
        case Control::Vacunas: return EmpaquetarVacunas(PicVacunas->cartilla());
        case Control::Genero: return GeneroGuardado(esVisible(ImgGenero[0]));
        case Control::Foto: return FotografiaAGuardar(RutaFoto, app_.RutaApp, FotoEsCamara());
        }
        return QString();
    };

    Transaction transaccion(app_.BdPrincipal);
    DbStatus estado = transaccion.status();
    if (estado)
        estado = PacienteNuevo ? rs.AddNew() : rs.SetBookmark(FilaMostrada);
    if (estado && !PacienteNuevo)
        estado = rs.Edit();
    for (const CampoPaciente &campo : camposPaciente()) {
        if (!estado)
            break;
        estado = rs.SetField(campo.campo(), valor(campo));
    }
    if (estado)
        estado = rs.Update();
    if (estado)
        estado = transaccion.commit();
    if (!estado) {
        rs.CancelUpdate();
        return estado;
    }
    fila = rs.LastModified();
    return {};
}

// View mode on the saved patient: its specialty ticked and browsed, its place among
// that specialty's patients in the counter ("n de total"), the record shown as stored.
void FrmPacientes::MostrarGuardado(qint64 fila)
{
    RecordSet &rs = *app_.RsPacientes;
    FilaMostrada = fila;
    const QString especialidad = boxText(CmbDatos[caja::Especialidad]);
    bool elegida = false;
    for (int i = 0; i < int(mnuTipoPaciente.size()) && !elegida; ++i) {
        elegida = itemName(mnuTipoPaciente[i]) == especialidad;
        if (elegida)
            mnuTipoPaciente_Click(i); // counts the specialty; browsing waits while editing
    }
    const Criteria deLaEspecialidad = Criteria::eq(QStringLiteral("TipoPaciente"), especialidad);
    if (elegida || ContarPacientes(deLaEspecialidad))
        PonerPosicion(deLaEspecialidad, fila);
    // Deliberately unchecked: the row was stored just now, so it is there to stand on.
    (void)rs.SetBookmark(fila);
    PosicionGuardada = rs.AbsolutePosition();

    ImgSel_Click(menu::kPaciente);
    CancelarEdicion();
}
