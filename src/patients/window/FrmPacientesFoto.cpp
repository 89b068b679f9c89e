// The photo frame of the personal sheet: linking a picture file to the patient (copied
// into the patient's folder, CopiaFoto.h) and taking the photo out of the frame. The
// record keeps the path of the copy in RutaFoto until the save stores it; the gender
// pictures are chosen with the edit mode's triggers.
#include "patients/window/FrmPacientes.h"

#include "core/AppState.h"
#include "patients/record/CamposPaciente.h"
#include "patients/window/BarraGuardar.h"
#include "patients/window/CopiaFoto.h"
#include "platform/ui/BoxText.h"
#include "platform/ui/Dialogs.h"

#include <QPushButton>

void FrmPacientes::ConectarFoto()
{
    connect(ImgFoto, &ImageButton::clicked, this, [this] { ImgFoto_Click(); });
    connect(CmdEliminarFoto, &QPushButton::clicked, this, &FrmPacientes::CmdEliminarFoto_Click);
}

// Links a picture in view mode and in edit mode alike; in view mode the window enters
// edit mode. Only a patient shown (or being entered) can get a photo.
void FrmPacientes::ImgFoto_Click()
{
    if (!esVisible(PicGuardar) && !MuestraPaciente())
        return;
    const std::optional<QString> elegido = app_.dialogs().openFile(
        {QStringLiteral("Seleccione la imagen que desea vincular a este paciente..."),
         QStringLiteral("JPEG|*.jpg|BMP|*.bmp|CompuServe GIF|*.gif"), foto::carpetaFotografias(app_.RutaApp)});
    if (!elegido || elegido->isEmpty())
        return;

    const foto::Copia copia = foto::copiarFoto(app_.RutaApp, boxText(TxtDatos[ficha::caja::Registro]), *elegido);
    if (!copia.error.isEmpty()) {
        app_.dialogs().message(QStringLiteral("No se puede vincular la fotografía"), copia.error);
        return;
    }
    RutaFoto = copia.ruta;
    EmpezarEdicion();
    ImgFoto->setPicture(QPixmap::fromImage(copia.imagen));
}

// The camera placeholder in the frame: the save then stores no photo. RutaFoto and the
// copied file stay.
void FrmPacientes::CmdEliminarFoto_Click()
{
    ImgFoto->setPicture(ImgCamara->picture());
}
