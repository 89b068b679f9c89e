/*
 * Builds a single-column folder tree for a folder picker. Its top-level rows are root folders, and
 * each root has its own directories-only QFileSystemModel. Top-level indexes carry a null internal
 * pointer, and their row is the root's number. Every deeper index points to a Grupo that records
 * the root and the source parent node. aFuente and deFuente translate indexes in each direction
 * through that pointer. conectar passes each source model's insertions, removals, data changes,
 * layout changes and resets on to the view, translated, and only for rows inside that root's
 * subtree.
 */
#include "app/DirTree.h"

#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QStorageInfo>

// Home and "/" come first. Then comes each mounted volume that is valid, ready and accepted by
// VolumenVisible.
QList<RaizCarpetas> RaicesPredeterminadas()
{
    QList<RaizCarpetas> raices = {
        {QStringLiteral("Carpeta personal"), QDir::homePath()},
        {QStringLiteral("Equipo (/)"), QStringLiteral("/")},
    };
    for (const QStorageInfo &v : QStorageInfo::mountedVolumes()) {
        if (!v.isValid() || !v.isReady()
            || !VolumenVisible(v.rootPath(), QString::fromLocal8Bit(v.device()),
                               QString::fromLatin1(v.fileSystemType())))
            continue;
        const QString nombre = v.displayName();
        // For a volume named "Datos" at "/mnt/datos", the label is "Datos (/mnt/datos)". A volume
        // whose name is its own path keeps just that path.
        raices.append({nombre == v.rootPath() ? nombre : nombre + QStringLiteral(" (") + v.rootPath() + QChar(')'),
                       v.rootPath()});
    }
    return raices;
}

bool VolumenVisible(const QString &rootPath, const QString &device, const QString &fileSystemType)
{
    if (rootPath.isEmpty() || rootPath == QLatin1String("/"))
        return false;
    // Anything under /run/media/ is let through even though it starts with "/run".
    static const QStringList sistema = {"/proc", "/sys", "/dev", "/run", "/boot",
                                        "/snap", "/var", "/usr", "/tmp", "/efi"};
    const bool medioExtraible = rootPath.startsWith(QLatin1String("/run/media/"));
    for (const QString &s : sistema) {
        // The added '/' means "/usrdatos" is not taken for "/usr", while "/boot/efi" is still
        // rejected.
        if (!medioExtraible && (rootPath == s || rootPath.startsWith(s + QChar('/'))))
            return false;
    }
    static const QStringList red = {"nfs", "nfs4", "cifs", "smb3", "smbfs", "fuse.sshfs"};
    if (red.contains(fileSystemType))
        return true;
    // Any other volume must be backed by a /dev/ device that is not a loop device.
    return device.startsWith(QLatin1String("/dev/")) && !device.startsWith(QLatin1String("/dev/loop"));
}

ArbolCarpetas::ArbolCarpetas(QObject *parent)
        : QAbstractItemModel(parent), iconos_(std::make_unique<QFileIconProvider>())
{ }

ArbolCarpetas::~ArbolCarpetas()
{
    borrarRaices();
}

// grupos_ is cleared along with the models, because its keys are node pointers of the source
// models being deleted.
void ArbolCarpetas::borrarRaices()
{
    for (Raiz &r : raices_)
        delete r.modelo;
    raices_.clear();
    grupos_.clear();
}

void ArbolCarpetas::setRaices(const QList<RaizCarpetas> &raices)
{
    beginResetModel();
    borrarRaices();
    for (const RaizCarpetas &datos : raices) {
        // Paths are stored clean and absolute, which is what buscar's prefix comparison depends
        // on. Roots that are not existing folders are dropped, so a root's row is its place among
        // the kept ones.
        const QString ruta = QDir::cleanPath(QFileInfo(datos.ruta).absoluteFilePath());
        if (!QFileInfo(ruta).isDir())
            continue;
        Raiz r;
        r.datos = {datos.texto, ruta};
        r.modelo = new QFileSystemModel(this);
        r.modelo->setFilter(QDir::Dirs | QDir::NoDotAndDotDot);
        r.modelo->setReadOnly(true);
        r.modelo->setIconProvider(iconos_.get());
        r.modelo->setRootPath(ruta);
        r.modelo->sort(0, Qt::AscendingOrder);
        // The root's own source index is kept so that dentro, raizEn and deFuente can tell where
        // the root's subtree begins.
        r.indice = r.modelo->index(ruta);
        raices_.push_back(r);
        // Each connection captures this position r, so raices_ must not be reordered while the
        // connections exist.
        conectar(int(raices_.size()) - 1);
    }
    endResetModel();
}

void ArbolCarpetas::conectar(int r)
{
    QFileSystemModel *m = raices_[r].modelo;
    connect(m, &QAbstractItemModel::rowsAboutToBeInserted, this, [this, r](const QModelIndex &p, int first, int last) {
        // The flag carries over to rowsInserted. endInsertRows is called only when beginInsertRows
        // was, since the source model also inserts nodes above the root path.
        insertando_ = dentro(r, p);
        if (insertando_)
            beginInsertRows(deFuente(r, p), first, last);
    });
    connect(m, &QAbstractItemModel::rowsInserted, this, [this] {
        if (insertando_)
            endInsertRows();
        insertando_ = false;
    });
    connect(m, &QAbstractItemModel::rowsAboutToBeRemoved, this, [this, r](const QModelIndex &p, int first, int last) {
        // A root folder that goes away (a volume taken out) takes its whole tree along.
        if (raizEn(r, p, first, last)) {
            // This makes the matching rowsRemoved end a reset instead of a row removal.
            reiniciando_ = true;
            beginResetModel();
            return;
        }
        quitando_ = dentro(r, p);
        if (quitando_)
            beginRemoveRows(deFuente(r, p), first, last);
    });
    connect(m, &QAbstractItemModel::rowsRemoved, this, [this] {
        if (reiniciando_) {
            // The groups point at source nodes that are being removed.
            grupos_.clear();
            endResetModel();
        } else if (quitando_) {
            endRemoveRows();
        }
        reiniciando_ = quitando_ = false;
    });
    connect(m, &QAbstractItemModel::dataChanged, this, [this, r](const QModelIndex &tl, const QModelIndex &br) {
        // Only column 0 is passed on, because this model has a single column. The bottom-right
        // corner is moved to column 0 for the same reason.
        if (tl.column() > 0 || !dentro(r, tl))
            return;
        const QModelIndex fin = br.sibling(br.row(), 0);
        emit dataChanged(deFuente(r, tl), deFuente(r, fin));
    });
    connect(m, &QAbstractItemModel::layoutAboutToBeChanged, this, [this, r] {
        emit layoutAboutToBeChanged();
        proxyGuardados_.clear();
        fuentesGuardadas_.clear();
        // Only root r's deeper indexes are saved together with their source indexes. Top-level
        // rows do not move when a source model re-sorts.
        for (const QModelIndex &p : persistentIndexList()) {
            if (p.internalPointer() && raizDe(p) == r) {
                proxyGuardados_.append(p);
                fuentesGuardadas_.append(QPersistentModelIndex(aFuente(p)));
            }
        }
    });
    connect(m, &QAbstractItemModel::layoutChanged, this, [this, r] {
        QModelIndexList nuevos;
        for (const QPersistentModelIndex &f : std::as_const(fuentesGuardadas_))
            nuevos.append(deFuente(r, f));
        changePersistentIndexList(proxyGuardados_, nuevos);
        proxyGuardados_.clear();
        fuentesGuardadas_.clear();
        emit layoutChanged();
    });
    connect(m, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
    connect(m, &QAbstractItemModel::modelReset, this, [this, r] {
        // A source reset invalidates the root's index, so it is looked up again from the stored
        // path.
        raices_[r].indice = raices_[r].modelo->index(raices_[r].datos.ruta);
        grupos_.clear();
        endResetModel();
    });
}

ArbolCarpetas::Grupo *ArbolCarpetas::grupo(int r, const QModelIndex &padreFuente) const
{
    // There is one Grupo per root and source parent node. Its address is the internal pointer of
    // every child index, which is how parent() and aFuente get the source parent back. It is
    // created on first use.
    std::unique_ptr<Grupo> &g = grupos_[{r, padreFuente.internalPointer()}];
    if (!g)
        g = std::make_unique<Grupo>();
    // A folder node of the file system model may reuse the memory of one that went.
    if (g->padre != padreFuente) {
        g->raiz = r;
        g->padre = padreFuente;
    }
    return g.get();
}

int ArbolCarpetas::raizDe(const QModelIndex &index) const
{
    const auto *g = static_cast<const Grupo *>(index.internalPointer());
    // A null pointer marks a top-level row, and its row is the root number.
    return g ? g->raiz : index.row();
}

QModelIndex ArbolCarpetas::aFuente(const QModelIndex &index) const
{
    if (!index.isValid())
        return {};
    const auto *g = static_cast<const Grupo *>(index.internalPointer());
    if (!g)
        return raices_[index.row()].indice;
    // When the source parent no longer exists, the child has no source index.
    if (!g->padre.isValid())
        return {};
    return raices_[g->raiz].modelo->index(index.row(), 0, g->padre);
}

// With root /home/ana, the source index of /home/ana/docs maps to row docs under a Grupo for
// /home/ana. A source index outside the root's subtree maps to nothing.
QModelIndex ArbolCarpetas::deFuente(int r, const QModelIndex &fuente) const
{
    if (!fuente.isValid())
        return {};
    if (fuente == raices_[r].indice)
        return createIndex(r, 0, nullptr);
    if (!dentro(r, fuente))
        return {};
    return createIndex(fuente.row(), 0, grupo(r, fuente.parent()));
}

bool ArbolCarpetas::dentro(int r, const QModelIndex &fuente) const
{
    const QPersistentModelIndex &raiz = raices_[r].indice;
    if (!raiz.isValid())
        return false;
    // The walk starts at column 0 and goes up through the ancestors, so the root counts as inside
    // itself.
    for (QModelIndex i = fuente.sibling(fuente.row(), 0); i.isValid(); i = i.parent()) {
        if (i == raiz)
            return true;
    }
    return false;
}

// This is true when the removed rows include the root or any of its ancestors. For example,
// removing /mnt/datos removes a root at /mnt/datos/fotos.
bool ArbolCarpetas::raizEn(int r, const QModelIndex &padre, int first, int last) const
{
    QModelIndex i = raices_[r].indice;
    for (; i.isValid(); i = i.parent()) {
        if (i.parent() == padre && i.row() >= first && i.row() <= last)
            return true;
    }
    return false;
}

QString ArbolCarpetas::ruta(const QModelIndex &index) const
{
    if (!index.isValid())
        return QString();
    const int r = raizDe(index);
    if (!index.internalPointer())
        return raices_[r].datos.ruta;
    const QModelIndex f = aFuente(index);
    return f.isValid() ? QDir::cleanPath(raices_[r].modelo->filePath(f)) : QString();
}

QModelIndex ArbolCarpetas::buscar(const QString &ruta) const
{
    // The first root whose path equals the target, or is a prefix of it at a '/' boundary, wins.
    // So a folder under home is found under "Carpeta personal" and not under "/".
    const QString buscada = QDir::cleanPath(QFileInfo(ruta).absoluteFilePath());
    for (int r = 0; r < int(raices_.size()); ++r) {
        const QString base = raices_[r].datos.ruta;
        if (buscada == base)
            return createIndex(r, 0, nullptr);
        if (buscada.startsWith(base == QLatin1String("/") ? base : base + QChar('/')))
            return deFuente(r, raices_[r].modelo->index(buscada));
    }
    return {};
}

QModelIndex ArbolCarpetas::index(int row, int column, const QModelIndex &parent) const
{
    if (column != 0 || row < 0)
        return {};
    if (!parent.isValid())
        return row < int(raices_.size()) ? createIndex(row, 0, nullptr) : QModelIndex();
    const QModelIndex padre = aFuente(parent);
    const int r = raizDe(parent);
    if (!padre.isValid() || row >= raices_[r].modelo->rowCount(padre))
        return {};
    // Rows past the source model's count are refused, so an index never points beyond the loaded
    // children.
    return createIndex(row, 0, grupo(r, padre));
}

QModelIndex ArbolCarpetas::parent(const QModelIndex &child) const
{
    const auto *g = child.isValid() ? static_cast<const Grupo *>(child.internalPointer()) : nullptr;
    if (!g)
        return {};
    // A child of a root maps back to that root's top-level row through deFuente.
    return deFuente(g->raiz, g->padre);
}

int ArbolCarpetas::rowCount(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return int(raices_.size());
    const QModelIndex f = aFuente(parent);
    return f.isValid() ? raices_[raizDe(parent)].modelo->rowCount(f) : 0;
}

int ArbolCarpetas::columnCount(const QModelIndex &) const
{
    return 1;
}

QVariant ArbolCarpetas::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const int r = raizDe(index);
    if (role == Qt::ToolTipRole)
        return ruta(index);
    if (!index.internalPointer() && role == Qt::DisplayRole)
        return raices_[r].datos.texto;
    if (!index.internalPointer() && role == Qt::DecorationRole) {
        const QString &ruta = raices_[r].datos.ruta;
        // The "/" root gets the computer icon. Other roots get the icon of their folder.
        return ruta == QLatin1String("/") ? iconos_->icon(QAbstractFileIconProvider::Computer)
                                          : iconos_->icon(QFileInfo(ruta));
    }
    const QModelIndex f = aFuente(index);
    // Deeper rows show only the source model's name and icon.
    if (!f.isValid() || (role != Qt::DisplayRole && role != Qt::DecorationRole))
        return {};
    return raices_[r].modelo->data(f, role);
}

Qt::ItemFlags ArbolCarpetas::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

bool ArbolCarpetas::hasChildren(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return !raices_.empty();
    const QModelIndex f = aFuente(parent);
    return f.isValid() && raices_[raizDe(parent)].modelo->hasChildren(f);
}

bool ArbolCarpetas::canFetchMore(const QModelIndex &parent) const
{
    const QModelIndex f = aFuente(parent);
    // Invalid or stale parents map to no source index, so nothing is fetched for them. Loading of
    // a folder's subfolders is left to its source model.
    return f.isValid() && raices_[raizDe(parent)].modelo->canFetchMore(f);
}

void ArbolCarpetas::fetchMore(const QModelIndex &parent)
{
    const QModelIndex f = aFuente(parent);
    if (f.isValid())
        raices_[raizDe(parent)].modelo->fetchMore(f);
}
