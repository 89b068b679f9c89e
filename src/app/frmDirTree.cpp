/*
 * Builds the modal folder picker over an ArbolCarpetas model and hands the confirmed folder to
 * QtDialogs through SelectorCarpetas. The constructor wires clicks, collapses and keyboard
 * selection to tvwDirTree_NodeClick, then runs Form_Load, which places the controls and loads the
 * default top folders. The path label is the one store of the chosen folder: tvwDirTree_NodeClick
 * writes it, carpetaMostrada reads it back, and cmdOK_Click copies a non-empty result into
 * carpetaElegida_ before accepting.
 */
#include "app/frmDirTree.h"

#include "core/AppState.h"
#include "platform/ui/DesignFont.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FixedWindows.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WaitCursor.h"

#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>

namespace {

// Places of the window and its controls by object name; the frmDirTree entry gives only the fixed
// window size used in Form_Load.
const Layout kVentana = {
    {"frmDirTree", Layout::kNoIndex, 0, 0, 3810, 5520},     {"tvwDirTree", Layout::kNoIndex, 60, 60, 3690, 4320},
    {"lblPath", Layout::kNoIndex, 60, 4440, 3690, 480},     {"cmdOK", Layout::kNoIndex, 600, 5040, 1215, 375},
    {"cmdCancel", Layout::kNoIndex, 1995, 5040, 1215, 375},
};

} // namespace

frmDirTree::frmDirTree(AppState &app, QWidget *parent) : QDialog(parent), app_(app)
{
    setObjectName(QStringLiteral("frmDirTree"));
    setWindowTitle(QStringLiteral("Seleccione carpeta..."));
    setFont(designFont(false, 8));

    tvwDirTree = new QTreeView(this);
    tvwDirTree->setObjectName(QStringLiteral("tvwDirTree"));
    tvwDirTree->setHeaderHidden(true);
    tvwDirTree->setUniformRowHeights(true);
    tvwDirTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tvwDirTree->setModel(&arbol_);
    // Deep folders widen the tree instead of being cut: a horizontal scroll bar.
    tvwDirTree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tvwDirTree->header()->setStretchLastSection(false);

    lblPath = new QLabel(this);
    lblPath->setObjectName(QStringLiteral("lblPath"));
    // Plain text, so a folder name is shown as it is and never read as markup.
    lblPath->setTextFormat(Qt::PlainText);
    lblPath->setWordWrap(true);
    lblPath->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    cmdOK = new QPushButton(QStringLiteral("Aceptar"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // Neither button ever becomes the default, so Enter pressed in the tree presses no button.
    cmdOK->setAutoDefault(false);
    cmdCancel = new QPushButton(QStringLiteral("Cancelar"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);

    connect(tvwDirTree, &QTreeView::clicked, this, &frmDirTree::tvwDirTree_NodeClick);
    connect(tvwDirTree, &QTreeView::collapsed, this, &frmDirTree::tvwDirTree_Collapse);
    // Keyboard moves change the selection without a click; a change that leaves nothing selected
    // leaves the label as it is.
    connect(tvwDirTree->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (tvwDirTree->selectionModel()->hasSelection())
            tvwDirTree_NodeClick(tvwDirTree->currentIndex());
    });
    connect(cmdOK, &QPushButton::clicked, this, &frmDirTree::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmDirTree::cmdCancel_Click);

    Form_Load();
}

void frmDirTree::Form_Load()
{
    kVentana.place(tvwDirTree, "tvwDirTree");
    kVentana.place(lblPath, "lblPath");
    kVentana.place(cmdOK, "cmdOK");
    kVentana.place(cmdCancel, "cmdCancel");
    setFixedSize(kVentana.rect("frmDirTree").size());
    centreOnScreenWhenShown(this);
    CargarArbol(RaicesPredeterminadas());
}

void frmDirTree::CargarArbol(const QList<RaizCarpetas> &raices)
{
    WaitCursor wait;
    arbol_.setRaices(raices);
    // No folder is current: the tree would otherwise make its first node current when it
    // takes the focus, and show it as chosen while nothing is.
    tvwDirTree->setCurrentIndex(QModelIndex());
    // With the label empty, carpetaMostrada gives nothing and Aceptar is refused until a node is
    // chosen.
    lblPath->clear();
    // The first top folder (the home folder) opens with its folders in view.
    if (arbol_.rowCount() > 0)
        tvwDirTree->expand(arbol_.raiz(0));
}

void frmDirTree::tvwDirTree_NodeClick(const QModelIndex &node)
{
    const QString ruta = arbol_.ruta(node);
    lblPath->setToolTip(ruta);
    // A node with no path empties the label, so Aceptar is refused while it is chosen.
    if (ruta.isEmpty()) {
        lblPath->clear();
        return;
    }
    // A path that fits on one line stands on the label's second line.
    if (twips::textWidth(lblPath->font(), ruta) > twips::fromPx(lblPath->width()))
        lblPath->setText(ruta);
    else
        lblPath->setText(QChar('\n') + ruta);
}

void frmDirTree::tvwDirTree_Collapse(const QModelIndex &node)
{
    tvwDirTree_NodeClick(node);
}

QString frmDirTree::carpetaMostrada() const
{
    // Drops the leading line break that tvwDirTree_NodeClick puts before short paths.
    QString texto = lblPath->text();
    if (texto.startsWith(QChar('\n')))
        texto.remove(0, 1);
    return texto;
}

void frmDirTree::cmdOK_Click()
{
    const QString carpeta = carpetaMostrada();
    if (carpeta.isEmpty()) {
        app_.dialogs().message(QStringLiteral("Seleccione la carpeta destino"),
                               QStringLiteral("No ha seleccionado ninguna carpeta."));
        return;
    }
    // Stored before accept() so the caller can read it once exec() returns.
    carpetaElegida_ = carpeta;
    accept();
}

void frmDirTree::cmdCancel_Click()
{
    QDialog::reject();
}

// Esc goes through cmdCancel_Click, so it closes as Cancelar does and carpetaElegida_ stays empty.
void frmDirTree::reject()
{
    cmdCancel_Click();
}

QtDialogs::FolderPicker SelectorCarpetas(AppState &app)
{
    // The QString argument is ignored; app is captured by reference and must outlive the picker,
    // and each call builds a new window, so no choice carries over between calls.
    return [&app](const QString &) -> std::optional<QString> {
        frmDirTree ventana(app, QApplication::activeWindow());
        if (ventana.exec() != QDialog::Accepted)
            return std::nullopt;
        return ventana.carpetaElegida();
    };
}
