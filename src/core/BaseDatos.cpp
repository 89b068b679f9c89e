/*
 * Builds the paths of the main and monthly invoice databases and creates missing invoice files
 * from the empty template. It also opens and closes the main database together with its four
 * record sets. AbrirBaseDatos always starts by closing, and any table that fails to open closes
 * everything again.
 */
#include "core/BaseDatos.h"

#include "core/AppState.h"
#include "platform/db/RecordSet.h"
#include "platform/files/CopiaSegura.h"

#include <QDir>
#include <QFileInfo>

QString ClaveBaseDatosPredeterminada()
{
    return QStringLiteral("mopetralugzine");
}

QString ClaveBaseDatos(AppState &app)
{
    return app.LeerIni(QStringLiteral("BaseDatos"), QStringLiteral("Clave"), ClaveBaseDatosPredeterminada());
}

QString ArchivoBaseDatos(const AppState &app)
{
    return app.RutaApp + QStringLiteral("DbfNubrovel.mdb");
}

QString ArchivoActividad(const AppState &app, int anho, int mes)
{
    // The year is padded to four digits and the month to two: 2011 and 3 give
    // "Datos/DbfActividad_2011-03.mdb".
    return app.RutaApp
           + QStringLiteral("Datos/DbfActividad_%1-%2.mdb").arg(anho, 4, 10, QChar('0')).arg(mes, 2, 10, QChar('0'));
}

QString NombreCopiaActividad(int anho, int mes)
{
    return QStringLiteral("DbfActividad_%1_%2.nbk").arg(anho, 4, 10, QChar('0')).arg(mes, 2, 10, QChar('0'));
}

QString CrearDesdeVacia(const QString &vacia, const QString &destino, const QString &queFalta,
                        const QString &queNoSeCrea)
{
    // An existing destination counts as done and is never overwritten, whatever it holds.
    if (QFileInfo::exists(destino))
        return QString();
    if (!QFileInfo(vacia).isFile())
        return queFalta + QStringLiteral(":\r") + QDir::toNativeSeparators(vacia);
    // CopiarSeguro reports failure as non-empty text; that text is dropped in favour of the
    // caller's message naming the destination.
    if (!CopiarSeguro(vacia, destino).isEmpty())
        return queNoSeCrea + QStringLiteral(":\r") + QDir::toNativeSeparators(destino);
    return QString();
}

QString CrearArchivoActividad(const AppState &app, int anho, int mes)
{
    const QString destino = ArchivoActividad(app, anho, mes);
    if (QFileInfo::exists(destino))
        return QString();
    const QString datos = QFileInfo(destino).absolutePath();
    // The folder is made before the copy; if that fails, the folder's own path is returned instead
    // of the file's.
    if (!CrearCarpetaPrivada(datos))
        return QStringLiteral("No se puede crear la carpeta:\r") + QDir::toNativeSeparators(datos);
    return CrearDesdeVacia(app.RutaApp + QStringLiteral("DbfFacturas.mdb"), destino,
                           QStringLiteral("Falta la base de datos vacía con la que se crean las de facturas"),
                           QStringLiteral("No se puede crear la base de datos de facturas del mes"));
}

DbStatus AbrirBaseDatos(AppState &app)
{
    CerrarBaseDatos(app);
    DbStatus status;
    app.BdPrincipal = Database::open(ArchivoBaseDatos(app), ClaveBaseDatos(app), status);
    if (!status)
        return status;
    // The callback holds app by reference, so the AppState must outlive the BdPrincipal it owns.
    app.BdPrincipal.onReadFailure([&app](const DbStatus &fallo) {
        // Only the first failure is kept: once LecturaFallida is not OK, later failures leave it
        // unchanged.
        if (app.LecturaFallida.ok())
            app.LecturaFallida = fallo;
    });
    const std::pair<std::unique_ptr<RecordSet> *, const char *> sets[] = {
        {&app.RsPacientes, "TblPacientes"},
        {&app.RsAgenda, "TblAgenda"},
        {&app.RsEnfermedades, "TblEnfermedades"},
        {&app.RsVademecum, "TblVademecum"},
    };
    for (const auto &[rs, table] : sets) {
        *rs = RecordSet::open(app.BdPrincipal, QString::fromLatin1(table), status);
        if (!status) {
            // The sets opened so far and the database are closed, so no partial set of the four is
            // left behind.
            CerrarBaseDatos(app);
            return status;
        }
    }
    return status;
}

bool CerrarBaseDatos(AppState &app)
{
    for (auto *rs : {&app.RsPacientes, &app.RsAgenda, &app.RsEnfermedades, &app.RsVademecum})
        rs->reset();
    // The sets are released while the database they were opened on is still open.
    return app.BdPrincipal.close();
}
