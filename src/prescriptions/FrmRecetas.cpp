#include "prescriptions/FrmRecetas.h"

#include "core/AppState.h"
#include "core/BaseDatosDanada.h"
#include "platform/text/Formats.h"
#include "platform/ui/BoxText.h"
#include "platform/ui/Dialogs.h"
#include "prescriptions/ComandosRecetas.h"
#include "prescriptions/CuerpoReceta.h"
#include "prescriptions/PanelImagenes.h"
#include "prescriptions/PanelMedicinas.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

using namespace recetas;

namespace {

const QString kSeGuardara = QStringLiteral("Se guardará para las próximas recetas.");

} // namespace

FrmRecetas::FrmRecetas(AppState &estado, ModoPaciente modo, QWidget *parent) : QDialog(parent), app(estado), modo_(modo)
{
    setModal(true);
    construirControles();
    Form_Load();
}

FrmRecetas::~FrmRecetas() = default;

bool FrmRecetas::modoTecleado() const
{
    return !TxtPaciente->isHidden();
}

// --- Opening and closing -----------------------------------------------------------------------

void FrmRecetas::Form_Load()
{
    for (auto [i, caja] : TxtDatos)
        caja->clear();
    TxtPaciente->clear();

    Membrete->cargar(
        app.RutaApp,
        {app.NombreDoctor + QStringLiteral("\r\nEscriba aquí el encabezado de la receta...\r\n") + kSeGuardara,
         QStringLiteral("Escriba aquí el pie de la receta...\r\n") + kSeGuardara},
        app.dialogs());
    PicCfg->CargarConfiguracion();

    if (!modo_.esPaciente()) {
        for (QWidget *w : {static_cast<QWidget *>(TxtPaciente), static_cast<QWidget *>(ChkAdulto),
                           static_cast<QWidget *>(OptGenero[0]), static_cast<QWidget *>(OptGenero[1])})
            w->show();
        PicCfg->CmdCfgOk_Click();
        return;
    }
    // The patient is read once, whole: the name and treatment now, the birth date and
    // gender for the pictures of the print. A patient who cannot be read is said so and
    // the window does not open, so nothing is shown or printed for it.
    const DbRead<RecordSet::Row> ficha = LeerPaciente(app, modo_);
    if (!ficha) {
        AvisarLecturaFallida(app, QStringLiteral("los datos de este paciente"));
        abrible_ = false;
        return;
    }
    LblPaciente->setText(ficha->field(QStringLiteral("Apellidos")) + QStringLiteral(", ")
                         + ficha->field(QStringLiteral("Nombre")));
    setBoxText(TxtDatos[1], cuerpoDesdeTratamiento(ficha->field(QStringLiteral("Tratamiento")),
                                                   formats::fechaLarga(app.clock().hoy())));
    fnacFicha_ = ficha->field(QStringLiteral("FNac"));
    generoFicha_ = ficha->field(QStringLiteral("Genero"));
}

int FrmRecetas::exec()
{
    if (!abrible_) {
        descargado_ = true; // nothing was shown, so nothing is saved
        return QDialog::Rejected;
    }
    return QDialog::exec();
}

bool FrmRecetas::Form_Unload()
{
    if (!PicCfg->isHidden()) {
        app.dialogs().message(QStringLiteral("Imposible cerrar"),
                              QStringLiteral("No se puede cerrar la sección «Recetas».\rGuarde las modificaciones."));
        return false;
    }
    // Texts that cannot be saved keep the window open with them, unless the user
    // chooses to close without saving.
    return Membrete->guardarAlCerrar(app.RutaApp, app.dialogs());
}

void FrmRecetas::reject()
{
    if (descargado_ || Form_Unload()) {
        descargado_ = true;
        QDialog::reject();
    }
}

void FrmRecetas::closeEvent(QCloseEvent *e)
{
    if (!descargado_ && isVisible() && !Form_Unload()) {
        e->ignore();
        return;
    }
    descargado_ = true;
    QDialog::closeEvent(e);
}

// --- Commands ----------------------------------------------------------------------------------------

void FrmRecetas::ImgSel_Click(int Index)
{
    if (!PicBuscar->isHidden())
        return;
    switch (Index) {
    case kImprimir: Imprimir(); break;
    case kBuscar: AbrirBusqueda(); break;
    case kConfiguracion:
        PicCfg->show();
        PicCfg->raise();
        PicCfg->CargarConfiguracion();
        break;
    default: break;
    }
}

// --- The typed patient's choices ------------------------------------------------------------------

// "Adulto" clicked with the mouse: an adult has no gender choice for the pictures.
void FrmRecetas::ChkAdulto_MouseUp()
{
    const bool adulto = ChkAdulto->isChecked();
    OptGenero[0]->setVisible(!adulto);
    OptGenero[1]->setVisible(!adulto);
}

void FrmRecetas::CfgAceptada(bool conImagen)
{
    ChkAdulto->setEnabled(conImagen);
    OptGenero[0]->setEnabled(conImagen);
    OptGenero[1]->setEnabled(conImagen);
}
