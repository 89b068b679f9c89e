/*
 * Opens and closes the main database connection held in AppState together with its four record
 * sets, using a password read from the settings, or a built-in default when the setting is absent.
 */
#include "app/BaseDatos.h"

#include "app/AppState.h"
#include "platform/db/RecordSet.h"

QString ClaveBaseDatosPredeterminada()
{
    return QStringLiteral("mopetralugzine");
}

QString ClaveBaseDatos(AppState &app)
{
    return app.LeerIni(QStringLiteral("BaseDatos"), QStringLiteral("Clave"), ClaveBaseDatosPredeterminada());
}

DbStatus AbrirBaseDatos(AppState &app)
{
    // Closing first makes opening repeatable, because any earlier connection and record sets are
    // released.
    CerrarBaseDatos(app);
    DbStatus status;
    app.BdPrincipal = Database::open(app.RutaApp + QStringLiteral("DbfNubrovel.mdb"), ClaveBaseDatos(app), status);
    if (!status)
        return status;
    const std::pair<std::unique_ptr<RecordSet> *, const char *> sets[] = {
        {&app.RsPacientes, "TblPacientes"},
        {&app.RsAgenda, "TblAgenda"},
        {&app.RsEnfermedades, "TblEnfermedades"},
        {&app.RsVademecum, "TblVademecum"},
    };
    for (const auto &[rs, table] : sets) {
        *rs = RecordSet::open(app.BdPrincipal, QString::fromLatin1(table), status);
        // A table that does not open closes everything opened so far, so no partial set of record
        // sets remains.
        if (!status) {
            CerrarBaseDatos(app);
            return status;
        }
    }
    return status;
}

bool CerrarBaseDatos(AppState &app)
{
    // The record sets are released before the database is closed, and the result says whether the
    // close succeeded.
    for (auto *rs : {&app.RsPacientes, &app.RsAgenda, &app.RsEnfermedades, &app.RsVademecum})
        rs->reset();
    return app.BdPrincipal.close();
}
