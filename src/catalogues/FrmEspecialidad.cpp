/*
 * Builds and runs the specialty editor dialog over the ListaEspecialidades held in lista_. The
 * constructor first builds the controls and then loads the list through especialidades::cargar.
 * Each command click calls the matching list method with the combo box text or the selected name.
 * It then shows the refusal, or redraws both lists when there is none. A double click on an active
 * name makes it the default. Both Esc and the close box go through reject, which stores the list
 * with especialidades::guardar before the dialog closes.
 */
#include "catalogues/FrmEspecialidad.h"

#include "catalogues/AlmacenEspecialidades.h"
#include "catalogues/EspecialidadesPredefinidas.h"
#include "core/AppState.h"
#include "platform/ui/DesignFont.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EditColors.h"
#include "platform/ui/FixedWindows.h"
#include "platform/ui/Labels.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Pictures.h"
#include "platform/ui/SortedList.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// Twips on the 600 by 423 pixel window. The commands are hot areas over the icons of
// the background picture, which also writes the numbered instructions.
const Layout kEspecialidad = {
    {"Form", Layout::kNoIndex, 0, 0, 9000, 6345},
    {"LblPrede", Layout::kNoIndex, 480, 1050, 3750, 300},
    {"CmbEspecialidad", Layout::kNoIndex, 300, 1980, 3540, 330},
    {"LstEspecialidad", Layout::kNoIndex, 300, 2850, 4080, 3150},
    {"LstEliminadas", Layout::kNoIndex, 5160, 2850, 3540, 3150},
    {"ImgSel", 0, 3930, 1890, 510, 510},
    {"ImgSel", 1, 4515, 3600, 510, 510},
    {"ImgSel", 2, 4515, 4650, 510, 510},
};

// Backgrounds of the active list and the removed list, so the two lists can be told apart at a
// glance.
const QColor kFondoActivas(255, 255, 192);
const QColor kFondoEliminadas(255, 224, 192);
const QColor kAzulOscuro(0, 0, 128);

// By command.
const char *const kComandos[] = {"Añadir - Add", "Eliminar - Remove", "Restaurar - Restore"};

// Returns the text of the first selected row, or an empty string when nothing is selected. The
// list methods read that empty string as "no selection".
QString seleccionada(const SortedList *lista)
{
    const std::vector<int> elegidas = lista->selectedRows();
    return elegidas.empty() ? QString() : lista->text(elegidas.front());
}

// Remembers the selected name, replaces every line (each with id 0), then makes that name's row
// current again if the name is still listed. After a removal the moved name is gone, so rowOfText
// gives a negative row and no row is set.
void rellenar(SortedList *lista, const QStringList &nombres)
{
    const QString elegida = seleccionada(lista);
    std::vector<IdList::Line> lineas;
    for (const QString &nombre : nombres)
        lineas.push_back({nombre, 0});
    lista->setAll(std::move(lineas));
    if (elegida.isEmpty())
        return;
    if (const int fila = lista->rowOfText(elegida); fila >= 0)
        lista->setCurrentRow(fila);
}

// One of the two name lists, placed by its name in kEspecialidad and given its background.
SortedList *listaEn(QWidget *parent, const char *name, const QColor &fondo)
{
    auto *lista = new SortedList(parent);
    lista->setObjectName(QLatin1String(name));
    kEspecialidad.place(lista, name);
    setBoxColor(lista, fondo);
    return lista;
}

} // namespace

FrmEspecialidad::FrmEspecialidad(AppState &app, QWidget *parent) : QDialog(parent), app_(app)
{
    // Build first: Form_Load writes into the controls that construir creates.
    construir();
    Form_Load();
}

void FrmEspecialidad::construir()
{
    setUpFixedWindow(this, QStringLiteral("FrmEspecialidad"), QStringLiteral("Gestión de especialidades"),
                     kEspecialidad.rect("Form").size());
    QLabel *fondo = addBackgroundPicture(this, windowPicture(app_.RutaApp, QStringLiteral("fespecialidad.png")));

    LblPrede = newLabel(this, designFont(true), kAzulOscuro);
    LblPrede->setObjectName(QStringLiteral("LblPrede"));
    kEspecialidad.place(LblPrede, "LblPrede");

    CmbEspecialidad = new QComboBox(this);
    CmbEspecialidad->setObjectName(QStringLiteral("CmbEspecialidad"));
    kEspecialidad.place(CmbEspecialidad, "CmbEspecialidad");
    // Editable so a name can be typed; with NoInsert a typed name never becomes a combo box item,
    // and kAnadir reads it from currentText.
    CmbEspecialidad->setEditable(true);
    CmbEspecialidad->setInsertPolicy(QComboBox::NoInsert);
    // A name is stored exactly as typed: no completion with a predefined name while
    // typing, and no swap, when typing ends, for the list entry that differs from it
    // only in letter case (the combo box's own reaction to the end of an edit).
    CmbEspecialidad->setCompleter(nullptr);
    disconnect(CmbEspecialidad->lineEdit(), &QLineEdit::editingFinished, CmbEspecialidad, nullptr);
    // The same limit that anadir applies by cutting, so the box never holds more than is stored.
    CmbEspecialidad->lineEdit()->setMaxLength(especialidades::LargoNombre);
    // Item 0 is the prompt. Form_Load shows it, and anadir refuses it as SinNombre.
    CmbEspecialidad->addItem(especialidades::indicacion());
    CmbEspecialidad->addItems(especialidades::predefinidas());
    CmbEspecialidad->setMaxVisibleItems(16);

    LstEspecialidad = listaEn(this, "LstEspecialidad", kFondoActivas);
    LstEliminadas = listaEn(this, "LstEliminadas", kFondoEliminadas);

    // The command values 0 to 2 double as the indexes of kComandos and of the ImgSel layout
    // entries, so all three must stay in step.
    for (int i = especialidades::kAnadir; i <= especialidades::kRestaurar; ++i) {
        const Place &p = kEspecialidad.at("ImgSel", i);
        ImgSel.add(i, this, {double(p.left), double(p.top), double(p.width), double(p.height)},
                   QString::fromUtf8(kComandos[i]));
    }
    ImgSel.addBackground(fondo);

    connect(&ImgSel, &ImageButtons::clicked, this, &FrmEspecialidad::ImgSel_Click);
    connect(LstEspecialidad, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &linea) { LstEspecialidad_DblClick(linea.row()); });
}

void FrmEspecialidad::mostrarListas()
{
    rellenar(LstEspecialidad, lista_.activas());
    rellenar(LstEliminadas, lista_.eliminadas());
}

void FrmEspecialidad::Form_Load()
{
    lista_ = especialidades::cargar(app_);
    mostrarListas();
    LblPrede->setText(lista_.predeterminada());
    // Starts the combo box on the prompt, not on a predefined name.
    CmbEspecialidad->setCurrentIndex(0);
}

void FrmEspecialidad::ImgSel_Click(int Index)
{
    std::optional<Rechazo> rechazo;
    switch (Index) {
    case especialidades::kAnadir: rechazo = lista_.anadir(CmbEspecialidad->currentText()); break;
    case especialidades::kEliminar: rechazo = lista_.eliminar(seleccionada(LstEspecialidad)); break;
    case especialidades::kRestaurar: rechazo = lista_.restaurar(seleccionada(LstEliminadas)); break;
    // Any other index is ignored and leaves the lists as they are.
    default: return;
    }
    // Only a change that succeeded redraws the lists; after a refusal nothing has changed, so
    // there is nothing to redraw.
    if (rechazo)
        mostrar(app_.dialogs(), *rechazo);
    else
        mostrarListas();
}

void FrmEspecialidad::LstEspecialidad_DblClick(int row)
{
    // The row is checked against the list, and a name that is not active makes
    // elegirPredeterminada return false, leaving the label unchanged.
    if (row >= 0 && row < LstEspecialidad->count() && lista_.elegirPredeterminada(LstEspecialidad->text(row)))
        LblPrede->setText(lista_.predeterminada());
}

// A failed store only shows a message; the dialog still closes, and the edits are lost.
void FrmEspecialidad::Form_Unload()
{
    if (!especialidades::guardar(app_, lista_))
        app_.dialogs().message(QStringLiteral("No se puede guardar"),
                               QStringLiteral("No se ha podido guardar la lista de especialidades\r"
                                              "en el archivo Nubrovel.ini."));
}

void FrmEspecialidad::reject()
{
    // Store first, while the dialog is still open, then close through the base class.
    Form_Unload();
    QDialog::reject();
}

void FrmEspecialidad::closeEvent(QCloseEvent *e)
{
    // The close box takes the same way as Esc: the list is stored, then the window closes.
    e->ignore();
    reject();
}
