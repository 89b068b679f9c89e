#pragma once
// The folder tree of the folder picker: a model with several top folders (the home
// folder, "/" and the mounted volumes), each showing its sub-folders, read lazily by
// a QFileSystemModel of its own (folders only, hidden ones left out) when a node is
// expanded. Every node stands for a real folder, whose path ruta() gives, and shows
// the desktop's icon for it (the style's folder, drive and computer icons where the
// desktop has no icon theme).
//
//   ArbolCarpetas arbol;
//   arbol.setRaices(RaicesPredeterminadas());
//   tvwDirTree->setModel(&arbol);
//   QString carpeta = arbol.ruta(tvwDirTree->currentIndex());
#include <QAbstractItemModel>
#include <QList>
#include <QPersistentModelIndex>
#include <QString>
#include <map>
#include <memory>
#include <vector>

class QFileIconProvider;
class QFileSystemModel;

// A top folder of the tree: its text and its path.
struct RaizCarpetas {
    QString texto;
    QString ruta;
};

// The home folder ("Carpeta personal"), the whole file system ("Equipo (/)") and the
// mounted volumes a user keeps files on, in that order.
QList<RaizCarpetas> RaicesPredeterminadas();

// Whether a mounted volume is one a user keeps files on: a disk, a memory stick or a
// network share, not the root itself, nor a system, boot, snap or loop mount.
bool VolumenVisible(const QString &rootPath, const QString &device, const QString &fileSystemType);

class ArbolCarpetas : public QAbstractItemModel {
    Q_OBJECT
public:
    explicit ArbolCarpetas(QObject *parent = nullptr);
    ~ArbolCarpetas() override;

    // Replaces the top folders (a folder that does not exist is left out).
    void setRaices(const QList<RaizCarpetas> &raices);

    // The folder path of a node: no trailing "/" (but "/" itself); "" for none.
    QString ruta(const QModelIndex &index) const;
    // The top node of a root, by its position.
    QModelIndex raiz(int posicion) const { return index(posicion, 0); }
    // The node of a folder inside a root's tree, loading the folders on the way;
    // invalid when no root holds it.
    QModelIndex buscar(const QString &ruta) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool hasChildren(const QModelIndex &parent = QModelIndex()) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

private:
    struct Raiz {
        RaizCarpetas datos;
        QFileSystemModel *modelo = nullptr;
        QPersistentModelIndex indice; // the root folder in its model
    };
    // The parent folder of a group of rows of one root; the internal pointer of every
    // index below the top nodes.
    struct Grupo {
        int raiz = 0;
        QPersistentModelIndex padre;
    };

    void conectar(int r);
    Grupo *grupo(int r, const QModelIndex &padreFuente) const;
    int raizDe(const QModelIndex &index) const;
    QModelIndex aFuente(const QModelIndex &index) const;
    QModelIndex deFuente(int r, const QModelIndex &fuente) const;
    // True when the source index is the root folder or lies below it.
    bool dentro(int r, const QModelIndex &fuente) const;
    bool raizEn(int r, const QModelIndex &padre, int first, int last) const;

    void borrarRaices();

    std::unique_ptr<QFileIconProvider> iconos_; // outlives the models, which use it
    std::vector<Raiz> raices_;
    mutable std::map<std::pair<int, const void *>, std::unique_ptr<Grupo>> grupos_;
    bool insertando_ = false;
    bool quitando_ = false;
    bool reiniciando_ = false;
    QList<QPersistentModelIndex> fuentesGuardadas_; // across a source's layout change
    QModelIndexList proxyGuardados_;
};
