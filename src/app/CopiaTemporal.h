#pragma once
// Database files copied without risk to the copy they replace.
//
// A CopiaTemporal writes the bytes of a file into a new temporary file beside its
// destination, can check that the copy opens with the database password and holds the
// tables of its kind, and only then renames it over the destination, in one step.
// Until colocar() succeeds the destination is untouched; a copy that was never placed
// is removed when the object goes.
//
//   CopiaTemporal copia(destino);
//   QString error = copia.copiarDe(origen);            // "" when done
//   DbStatus s = copia.comprobar(clave, schema::tablasPrincipales());
//   if (error.isEmpty() && s) error = copia.colocar();
//
// Every error is a text in Spanish for the user: what failed, then the path on the
// next line.
#include "platform/db/Database.h"

#include <QString>
#include <vector>

class CopiaTemporal {
public:
    explicit CopiaTemporal(QString destino);
    ~CopiaTemporal();
    CopiaTemporal(const CopiaTemporal &) = delete;
    CopiaTemporal &operator=(const CopiaTemporal &) = delete;

    // Copies the whole file into a new temporary file beside the destination, written
    // through to the disk. "" when done, or what failed.
    QString copiarDe(const QString &origen);
    // Opens the copy with the password, checks its tables and closes it again.
    DbStatus comprobar(const QString &clave, const std::vector<const schema::Table *> &tablas) const;
    // Renames the copy over the destination. "" when done, or what failed.
    QString colocar();

    const QString &destino() const { return destino_; }
    const QString &temporal() const { return temporal_; }

private:
    QString destino_;
    QString temporal_; // empty until copiarDe() made it, and again once it is placed
};

// Copies a database file to a destination through a CopiaTemporal that must pass the
// check before it is placed. "" when done, or what failed; on failure the destination
// is as it was.
QString CopiarComprobado(const QString &origen, const QString &destino, const QString &clave,
                         const std::vector<const schema::Table *> &tablas, const QString &tipo);

// The text of a failed check of a copy: what is wrong with it, and its path. `tipo`
// names what it should have been ("una base de datos principal de Nubrovel").
QString TextoComprobacion(const DbStatus &status, const QString &archivo, const QString &tipo);

// Keeps a file under a second name beside it (a hard link, or a copy where links
// cannot be made), so that it can be put back if what replaces it fails. The second
// name is removed when the object goes, unless devolver() put it back.
class ArchivoReservado {
public:
    ArchivoReservado() = default;
    ~ArchivoReservado();
    ArchivoReservado(const ArchivoReservado &) = delete;
    ArchivoReservado &operator=(const ArchivoReservado &) = delete;

    // "" when the file is kept, or what failed.
    QString reservar(const QString &archivo);
    // Renames the kept file back over the original name. "" when done.
    QString devolver();

private:
    QString archivo_;
    QString reserva_;
};
