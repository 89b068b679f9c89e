// The record in the patient window: clearing it and loading the current patient of
// RsPacientes into every control, with the header lines, the age, the gender, the
// target-height limit, the photo or the default picture and the vaccination card.
// Loading never moves the record set and never writes. A patient whose record cannot
// be read (a damaged page of the database) is not shown as empty boxes: the sheet
// stays clear, no patient counts as shown (so nothing can be saved over it) and the
// window says that the database is damaged.
#include "patients/window/FrmPacientes.h"

#include "core/AppState.h"
#include "core/BaseDatosDanada.h"
#include "patients/record/CamposPaciente.h"
#include "patients/record/CartillaVacunas.h"
#include "patients/record/DerivadosPaciente.h"
#include "patients/record/LayoutFichas.h"
#include "patients/record/MedidasPaciente.h"
#include "patients/window/PanelVacunas.h"
#include "platform/ui/BoxText.h"
#include "platform/ui/EditColors.h"
#include "platform/ui/Pictures.h"
#include "platform/ui/Twips.h"

#include <QComboBox>
#include <QLabel>

using namespace ficha;

bool FrmPacientes::FotoEsCamara() const
{
    return ImgFoto->picture().cacheKey() == ImgCamara->picture().cacheKey();
}

void FrmPacientes::CargarVacunasPorDefecto()
{
    PicVacunas->ponerTitulos(titulosPorDefecto());
}

void FrmPacientes::LimpiarFicha()
{
    for (auto [i, box] : TxtDatos) {
        setBoxText(box, QString());
        setEditColor(box, false);
    }
    for (auto [j, box] : CmbDatos) {
        if (box->isEditable())
            box->setCurrentIndex(-1);
        else
            box->setCurrentIndex(0);
        setEditColor(box, false);
    }
    PicVacunas->limpiar();
    for (auto [i, linea] : LblDatosPaciente)
        linea->clear();
    ImgFoto->setPicture(ImgCamara->picture());
    twips::move(ImgGenero[0], fichas::kGeneroVista, fichas::LayoutPaciente().at("ImgGenero", 0).top);
    for (auto [i, genero] : ImgGenero)
        genero->hide();
    LblEdad->setText(QStringLiteral("?"));
}

void FrmPacientes::NoMostrarIlegible()
{
    LimpiarFicha();
    FilaMostrada = 0; // no patient shown, so nothing can be saved over this one
    AvisarLecturaFallida(app_, QStringLiteral("los datos de este paciente"));
}

void FrmPacientes::CargarPaciente()
{
    LimpiarFicha();
    RecordSet *rs = app_.RsPacientes.get();
    if (!rs || rs->Bookmark() == 0)
        return;
    const DbRead<RecordSet::Row> ficha = rs->CurrentRow();
    if (!ficha) {
        NoMostrarIlegible();
        return;
    }
    FilaMostrada = rs->Bookmark();

    // The fields, each into its control.
    for (const CampoPaciente &campo : camposPaciente()) {
        const QString valor = ficha->field(campo.campo());
        if (campo.control == Control::TxtDatos)
            setBoxText(TxtDatos[campo.indice], campo.indice == caja::Registro ? RegistroMostrado(valor) : valor);
        else if (campo.control == Control::CmbDatos)
            setBoxText(CmbDatos[campo.indice], valor); // a list keeps its placeholder for a value not listed
    }
    PicVacunas->mostrar(DesempaquetarVacunas(ficha->field(QStringLiteral("Campo6")), PicVacunas->titulos()));

    // Header and age, from what the boxes now show.
    const QString genero = ficha->field(QStringLiteral("Genero"));
    GeneroMostrado = genero;
    const QString edad = TextoEdad(boxText(TxtDatos[caja::FNac]), app_.fechaInicio());
    const auto cabeceras = CabecerasPaciente({boxText(CmbDatos[caja::Especialidad]), boxText(TxtDatos[caja::Nombre]),
                                              boxText(TxtDatos[caja::Apellidos]), boxText(TxtDatos[caja::FNac]), genero,
                                              edad, boxText(TxtDatos[caja::FCitaControl])});
    for (int i = 0; i < int(cabeceras.size()); ++i) {
        LblDatosPaciente[i]->setText(cabeceras[i]);
        LblDatosPaciente[i]->adjustSize();
    }
    LblEdad->setText(edad);

    // Gender: one picture, not clickable while the patient is only shown.
    const bool mujer = EsMujer(genero);
    ImgGenero[mujer ? 0 : 1]->show();
    for (auto [i, imagen] : ImgGenero)
        imagen->setEnabled(false);
    LblLimite->setText(TextoLimite(mujer));

    // The photo, or the default picture for the age and sex; the camera when neither
    // can be shown.
    const QString fotografia = ficha->field(QStringLiteral("Fotografia"));
    RutaFoto = TieneFotoPropia(fotografia, app_.RutaApp) ? fotografia : app_.RutaApp + ImagenPorDefecto(edad, mujer);
    const QImage foto = fotos_.load(RutaFoto);
    if (!foto.isNull())
        ImgFoto->setPicture(QPixmap::fromImage(foto));
}
