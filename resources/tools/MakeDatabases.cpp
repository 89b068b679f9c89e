// Writes the program's empty database files into a folder, with the default database
// password:
//   DBFOriginal.mdb  the four empty tables of the main database (the pristine copy)
//   DbfFacturas.mdb  the empty invoice table (the template of the monthly files)
// Usage: nubrovel_make_databases <folder>
#include "core/BaseDatos.h"
#include "platform/db/Database.h"

#include <QDir>
#include <QFile>
#include <cstdio>

namespace {

bool make(const QDir &dir, const QString &name, const std::vector<const schema::Table *> &tables)
{
    const QString target = dir.filePath(name);
    const QString temporary = target + QStringLiteral(".tmp");
    QFile::remove(temporary);
    DbStatus status;
    Database db = Database::create(temporary, ClaveBaseDatosPredeterminada(), tables, status);
    if (!status || !db.close()) {
        std::fprintf(stderr, "%s\n", qPrintable(status.message));
        QFile::remove(temporary);
        return false;
    }
    QFile::remove(target);
    if (!QFile::rename(temporary, target)) {
        std::fprintf(stderr, "No se puede escribir %s\n", qPrintable(target));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "Uso: %s <carpeta>\n", argv[0]);
        return 2;
    }
    const QDir dir(QFile::decodeName(argv[1]));
    if (!QDir().mkpath(dir.path()))
        return 1;
    const bool ok = make(dir, QStringLiteral("DBFOriginal.mdb"), schema::tablasPrincipales())
                    && make(dir, QStringLiteral("DbfFacturas.mdb"), schema::tablasFacturas());
    return ok ? 0 : 1;
}
