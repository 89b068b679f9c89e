#pragma once
// A catalogue window: one entry of a catalogue table at a time, with a counter,
// browsing with wrap-around, the list of all names or of the names holding a search
// text, and new entries, changes and deletion. It works on the program-wide record
// set of its table, whose current record is the entry shown. Opened in select mode it
// is also a picker: the select button hands the shown entry back (its name and a second
// value, read with elegido() after exec()) and closes the window.
//
// FrmPatologias and FrmVademecum are this window over their own description:
//
//   FrmVademecum(app, catalogo::Modo::General, this).exec();
//
//   FrmVademecum picker(app, catalogo::Modo::Seleccion, this);
//   picker.exec();
//   if (const auto &e = picker.elegido()) ... e->nombre, e->segundo
//
// Modal; Esc and the close box both go through Form_Unload, which refuses while an
// entry is being edited and, in select mode without a choice, asks first.
#include "catalogues/DescripcionCatalogo.h"
#include "platform/db/RecordSet.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/ImageButtons.h"

#include <QDialog>
#include <optional>

class AppState;
class QLabel;
class QLineEdit;
class QToolButton;
class SortedList;

namespace catalogo {
// The commands of the image buttons ImgSel(i), by index. ImgSel_Click(i) runs a
// click, ImgSel_DblClick(i) a double click.
enum Comando : int {
    kNuevo = 0,
    kEliminar = 1,
    kBuscar = 2,
    kGuardar = 3, // save and cancel act on a double click, while an entry is edited
    kCancelar = 4,
    kSeleccionar = 5, // select mode only: hands the entry shown back
    kVerTodos = 6, // lists every entry
};

// General mode (the main menu), or select mode (the patient window's picker).
enum class Modo { General, Seleccion };

// The entry a picker hands back: its name and the value beside it (a disease's
// diagnosis, a medicine's posology).
struct Elegido {
    QString nombre;
    QString segundo;
};
} // namespace catalogo

class FrmCatalogo : public QDialog {
    Q_OBJECT
public:
    FrmCatalogo(AppState &app, const DescripcionCatalogo &descripcion, catalogo::Modo modo, QWidget *parent = nullptr);

    // Select mode, after exec(): the entry chosen; none when the window closed without
    // a choice.
    const std::optional<catalogo::Elegido> &elegido() const { return elegido_; }

    // --- Controls ---------------------------------------------------------------
    ControlArray<QWidget> TxtDatos{"TxtDatos"}; // 0: a QLineEdit (the name); the others QPlainTextEdit
    ControlArray<QLabel> LblDatos{"LblDatos"};
    QLineEdit *TxtBuscar = nullptr;
    SortedList *LstTodas = nullptr; // every line keeps the row id of its entry
    QToolButton *CmdMas = nullptr;
    QToolButton *CmdMenos = nullptr;
    QLabel *LblTotal = nullptr;
    QLabel *ImgNoDatos = nullptr;
    ImageButtons ImgSel{"ImgSel"}; // catalogo::Comando
    HoverFrame *ShapeRojo = nullptr;

    // --- Handlers -----------------------------------------------------------------
    void Form_Load();
    // Shows the select button in select mode. Runs at the first showing.
    void Form_Activate();
    // True when the window may close.
    bool Form_Unload();
    void CmdMas_Click();
    void CmdMenos_Click();
    void ImgSel_Click(int Index);
    void ImgSel_DblClick(int Index);
    // Shows the entry of a line of LstTodas (a double click on it, or Enter).
    void LstTodas_DblClick(int row);
    void TxtDatos_KeyUp(int Index);

    // --- State, for the callers and the tests ----------------------------------------
    bool enEdicion() const; // the data boxes are in the edit colour
    bool modoSeleccion() const; // the select button is shown
    bool ElementoNuevo = false; // a new entry is being entered
    QString texto(int Index) const; // TxtDatos(Index)'s text, line breaks as CR LF

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    void construir();
    void construirDatos();
    void construirComandos();
    void conectar();

    RecordSet &rs() const;
    schema::Line lineaNombres() const;
    void ponerTexto(int Index, const QString &valor);
    void mostrarRechazo(const Rechazo &r, const QString &detalle = QString());

    void PrepararCampos();
    void MostrarElemento();
    void ActivarEdicion();
    DbStatus GuardarElemento();
    // Makes the entry shown (or, adding, the one shown before) the current record again.
    void volverAlMostrado();
    // Browsing acts on a catalogue with entries, and is refused while one is edited.
    bool puedeNavegar();

    void nuevo();
    void eliminar();
    void buscar();
    void listarTodas();
    void mostrarLista(ListLines lineas);
    void AvisarListaIlegible();
    void seleccionar();
    void guardar();
    void cancelar();
    void guardarEn(bool nueva);

    AppState &app_;
    const DescripcionCatalogo &d_;
    const catalogo::Modo modo_;
    std::optional<catalogo::Elegido> elegido_;
    bool activada_ = false;
    bool mostrando_ = false; // the boxes are being filled by the program, not typed in
    // The row id of the entry shown (0: none). The current record is this entry again
    // after every search, list, refused save and cancel: it is where the window returns.
    qint64 FilaMostrada = 0;
    bool ilegible_ = false; // the entry shown could not be read: its boxes are empty
};
