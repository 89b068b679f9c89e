#pragma once
// The pictures panel of the prescription window (PicCfg), over the whole window: whether
// the letterhead frame and the page background are printed, whether each is chosen by
// the patient's age and sex, the four pictures of each kind (girls, boys, adults, the
// user's own; a double click replaces one with a JPG file), the previews, the restore of
// the built-in pictures and the accept. Every choice is stored in [Recetas] as it is
// made; the accept stores nothing.
//
//   auto *PicCfg = new recetas::PanelImagenes(app, this);   // hidden, built-in pictures
//   PicCfg->CargarConfiguracion();                          // [Recetas] into the panel
//   connect(PicCfg, &PanelImagenes::aceptado, ...);         // after the accept hid it
//   if (PicCfg->opcion(0)) ... PicCfg->imagen(Clase::Marco, ranura) ...
#include "platform/ui/ControlArray.h"
#include "prescriptions/ImagenesReceta.h"

#include <QImage>
#include <QWidget>
#include <array>

class AppState;
class ImageButton;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace recetas {

class PanelImagenes : public QWidget {
    Q_OBJECT
public:
    // The check boxes ChkOpciones(i), by index.
    enum Opcion : int {
        kImprimirMarco = 0, // "Marco"
        kMarcoAutomatico = 1, // "MarcoAuto"
        kImprimirFondo = 2, // "Fondo"
        kFondoAutomatico = 3, // "FondoAuto"
    };

    // The panel, hidden, with the built-in pictures in slots 0 to 2 of each kind.
    PanelImagenes(AppState &app, QWidget *parent);
    ~PanelImagenes() override;

    // Loads [Recetas] into the check boxes and the slots (a slot whose key is "No" keeps
    // its picture; a file that cannot be read keeps it too, and is said), then the
    // previews. A slot's file that is gone is said, and forgotten: the slot takes its
    // built-in picture (the user's own slot, none) and its key "No", the only thing
    // stored here.
    void CargarConfiguracion();
    // Hides the panel and says whether a frame or a background is to be printed.
    void CmdCfgOk_Click();

    bool opcion(Opcion o) const;
    // The picture of a slot 0..3; null when it holds none.
    QImage imagen(Clase clase, int ranura) const;

signals:
    void aceptado(bool conImagen);

private:
    void construir();
    void ChkOpciones_Click();
    void ChkOpciones_MouseUp(int Index);
    void Ranura_Click(Clase clase, int Index);
    void Ranura_DblClick(Clase clase, int Index);
    void ImgAyuda_Click();
    void CmdRestaurar_Click();

    // The previews from the check boxes.
    void ActualizarMuestras();
    void mostrarMuestra(Clase clase, const QImage &imagen);
    // The picture a slot holds when the window is made: the built-in one of slots 0 to 2
    // (null when its file is missing), none in the user's own.
    QImage incorporada(Clase clase, int ranura) const;
    void ponerImagen(Clase clase, int ranura, const QImage &imagen);
    ControlArray<ImageButton> &ranuras(Clase clase);
    std::array<QImage, kRanuras> &imagenes(Clase clase);

    AppState &app_;
    QGroupBox *FraMembrete = nullptr;
    QGroupBox *FraFondo = nullptr;
    QGroupBox *FraCfg = nullptr;
    ControlArray<QCheckBox> ChkOpciones{"ChkOpciones"};
    ControlArray<QLabel> LblOpciones{"LblOpciones"};
    ControlArray<ImageButton> ImgMembrete{"ImgMembrete"};
    ControlArray<ImageButton> ImgFondo{"ImgFondo"};
    ImageButton *ImgAyuda = nullptr;
    QFrame *Shape1 = nullptr;
    ControlArray<QLabel> ImgMuestra{"ImgMuestra"};
    ControlArray<QLabel> LblFlecha{"LblFlecha"};
    ControlArray<QLabel> LblPagina{"LblPagina"};
    QPushButton *CmdCfgOk = nullptr;
    QPushButton *CmdRestaurar = nullptr;

    std::array<QImage, kRanuras> marcos_;
    std::array<QImage, kRanuras> fondos_;
};

} // namespace recetas
