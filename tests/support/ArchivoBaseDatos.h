#pragma once
// Database files as a test damages and checks them.
//
//   danharPagina(archivo, paginas(archivo) - 1);   // 8 bytes changed in that page
//   QVERIFY(baseDatosEntera(archivo));             // as the next start would find it
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

namespace testsupport {

// The 4 KiB pages of a database file.
int paginas(const QString &archivo);

// Changes 8 bytes in the middle of a page (1-based), as a failing disk or a stray
// write would: the page no longer passes its authentication check.
void danharPagina(const QString &archivo, int pagina);

// The file as the next start finds it: an unfinished transaction beside it rolled back
// (DeshacerTransaccionPendiente), then checked whole with the program's database
// password. False,
// with the test failed and the reason given, when it does not pass.
bool baseDatosEntera(const QString &archivo);

// Files kept as they are, to be put back before each run of a scenario:
//
//   const ArchivosGuardados inicio({ArchivoBaseDatos(app), copia});
//   ... each run: inicio.devolver(); AbrirBaseDatos(app); ...
class ArchivosGuardados {
public:
    explicit ArchivosGuardados(const QStringList &archivos);
    // Every file with the bytes it had (one that was missing, removed), and no journal
    // beside any of them.
    void devolver() const;

private:
    QList<std::pair<QString, QByteArray>> archivos_;
    QStringList faltan_;
};

} // namespace testsupport
