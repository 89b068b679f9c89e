#pragma once
// The specialty editor ("Gestión de especialidades"): adds a specialty chosen from the
// predefined names or typed, removes one into the removed list, restores one from
// there, and makes one the default with a double click. The list lives only in the
// window while it is open; closing it, in whatever way, stores all 50 T and 50 E keys
// and the default. The patient window, which opens it, then rebuilds its specialty
// menu from them.
//
//   FrmEspecialidad(app, this).exec();
#include "catalogues/ListaEspecialidades.h"
#include "platform/ui/ImageButtons.h"

#include <QDialog>

class AppState;
class QComboBox;
class QLabel;
class SortedList;

namespace especialidades {
// The commands of the editor's image buttons ImgSel(i), by index.
enum Comando : int {
    kAnadir = 0, // adds the name in CmbEspecialidad
    kEliminar = 1, // moves the name selected in LstEspecialidad to the removed list
    kRestaurar = 2, // moves the name selected in LstEliminadas back
};
} // namespace especialidades

class FrmEspecialidad : public QDialog {
    Q_OBJECT
public:
    explicit FrmEspecialidad(AppState &app, QWidget *parent = nullptr);

    // --- Controls ---------------------------------------------------------------
    QLabel *LblPrede = nullptr;
    QComboBox *CmbEspecialidad = nullptr;
    SortedList *LstEspecialidad = nullptr;
    SortedList *LstEliminadas = nullptr;
    ImageButtons ImgSel{"ImgSel"}; // especialidades::Comando

    // --- Handlers -------------------------------------------------------------------
    void Form_Load();
    void ImgSel_Click(int Index);
    void LstEspecialidad_DblClick(int row);
    void Form_Unload();

    const especialidades::ListaEspecialidades &lista() const { return lista_; }

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    void construir();
    // Shows the two lists as the editor holds them, keeping a selected name selected.
    void mostrarListas();

    AppState &app_;
    especialidades::ListaEspecialidades lista_;
};
