// The print command: its checks, the cut of the letterhead and footer, the print
// dialog and copies (ImprimirCopias), the pictures chosen by the patient's age and sex
// or by the user, and one document per copy (ImpresionReceta).
#include "core/AppState.h"
#include "core/ImprimirCopias.h"
#include "platform/ui/BoxText.h"
#include "platform/ui/Dialogs.h"
#include "prescriptions/DisenoRecetas.h"
#include "prescriptions/FrmRecetas.h"
#include "prescriptions/ImagenesReceta.h"
#include "prescriptions/ImpresionReceta.h"
#include "prescriptions/PanelImagenes.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

using namespace recetas;

void FrmRecetas::Imprimir()
{
    Dialogs &dialogs = app.dialogs();
    if (modoTecleado() && TxtPaciente->text().trimmed().isEmpty()) {
        dialogs.message(QStringLiteral("Imposible imprimir"),
                        QStringLiteral("Por favor introduzca el nombre del paciente."));
        TxtPaciente->setFocus();
        return;
    }
    if (boxText(TxtDatos[1]).isEmpty()) {
        dialogs.message(QStringLiteral("Imposible imprimir"),
                        QStringLiteral("Por favor, seleccione o escriba la medicación\r"
                                       "que desea incluir en la receta médica."));
        TxtDatos[1]->setFocus();
        return;
    }
    Membrete->recortar();
    ElegirImagenes();

    Receta receta;
    receta.encabezado = TxtDatos[0];
    receta.cuerpo = TxtDatos[1];
    receta.pie = TxtDatos[2];
    receta.etiquetaPaciente = LblPaciente;
    receta.fuenteVentana = font();
    receta.arribaPie = disenoRecetas().at("TxtDatos", 2).top;
    receta.paciente = modoTecleado() ? TxtPaciente->text() : LblPaciente->text();
    receta.marco = PicCfg->opcion(PanelImagenes::kImprimirMarco) ? ImgMembrete4 : QImage();
    receta.fondo = PicCfg->opcion(PanelImagenes::kImprimirFondo) ? ImgFondo4 : QImage();
    ImprimirCopias(app, {QStringLiteral("Receta"), receta.paciente, app.clock().hoy()}, [&] {
        // The date of the moment each copy prints.
        receta.fecha = app.clock().hoy();
        imprimirReceta(app.printer(), receta);
    });
}

// The slot of each kind that the print takes, by the user or by the patient's age and
// sex; the picture of that slot goes into the work slot.
void FrmRecetas::ElegirImagenes()
{
    PacienteImagen paciente;
    paciente.tecleado = modoTecleado();
    if (paciente.tecleado) {
        paciente.adulto = ChkAdulto->isChecked();
        paciente.hombre = OptGenero[0]->isChecked();
    } else {
        paciente.fnac = fnacFicha_;
        paciente.genero = generoFicha_;
    }
    const QDate inicio = app.fechaInicio();
    ImgMembrete4 = PicCfg->imagen(Clase::Marco,
                                  ranuraElegida(PicCfg->opcion(PanelImagenes::kMarcoAutomatico), paciente, inicio));
    ImgFondo4 = PicCfg->imagen(Clase::Fondo,
                               ranuraElegida(PicCfg->opcion(PanelImagenes::kFondoAutomatico), paciente, inicio));
}
