#pragma once
// The folder picker window "Seleccione carpeta...": the folder tree (DirTree.h) with the
// chosen folder under it and the buttons "Aceptar" and "Cancelar". Shown modally; after
// exec(), carpetaElegida() is the folder confirmed, a real path with no trailing "/"
// ("/" itself for the root), or empty when the window was cancelled (see
// ElegirCarpeta.h).
//
// main() installs it as the program's folder picker:
//   dialogs->setFolderPicker(SelectorCarpetas(app));
#include "app/DirTree.h"
#include "platform/ui/QtDialogs.h"

#include <QDialog>

class AppState;
class QLabel;
class QPushButton;
class QTreeView;

class frmDirTree : public QDialog {
    Q_OBJECT
public:
    explicit frmDirTree(AppState &app, QWidget *parent = nullptr);

    // Places and centres the window and builds the tree on the default folders.
    void Form_Load();
    // Builds the tree anew on these top folders; the chosen folder is emptied.
    void CargarArbol(const QList<RaizCarpetas> &raices);

    // A node clicked, or selected with the keyboard: it becomes the chosen folder.
    void tvwDirTree_NodeClick(const QModelIndex &node);
    // A collapsed node becomes the chosen folder, as a click on it would.
    void tvwDirTree_Collapse(const QModelIndex &node);
    void cmdOK_Click();
    void cmdCancel_Click();

    // The chosen folder as the window holds it (empty while none).
    QString carpetaMostrada() const;
    // The folder confirmed with "Aceptar"; empty until then.
    const QString &carpetaElegida() const { return carpetaElegida_; }
    ArbolCarpetas &arbol() { return arbol_; }

    QTreeView *tvwDirTree;
    QLabel *lblPath;
    QPushButton *cmdOK;
    QPushButton *cmdCancel;

public slots:
    void reject() override;

private:
    AppState &app_;
    ArbolCarpetas arbol_;
    QString carpetaElegida_;
};

// The program's folder picker for QtDialogs: opens frmDirTree over the active window
// and gives the folder confirmed there, or nothing on Cancel.
QtDialogs::FolderPicker SelectorCarpetas(AppState &app);
