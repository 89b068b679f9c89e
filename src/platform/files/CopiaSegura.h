#pragma once
// Files copied and replaced without risk to the file they replace.
//
// A CopiaSegura writes the bytes of a file into a new temporary file beside its
// destination (hidden, readable and writable by its owner only), written through to
// the disk; the copy can then be checked, and only then is it renamed over the
// destination, in one step. Until colocar() succeeds the destination is untouched; a
// copy that was never placed is removed when the object goes.
//
//   CopiaSegura copia(destino);
//   QString error = copia.copiarDe(origen);           // "" when done
//   if (error.isEmpty()) error = comprobar(copia.temporal());
//   if (error.isEmpty()) error = copia.colocar();
//
// CopiarSeguro() does the three steps at once; EscribirSeguro() writes given bytes the
// same way. Every error is a text in Spanish for the user: what failed, then the path
// on the next line.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

class QFile;

class CopiaSegura {
public:
    explicit CopiaSegura(QString destino);
    ~CopiaSegura();
    CopiaSegura(const CopiaSegura &) = delete;
    CopiaSegura &operator=(const CopiaSegura &) = delete;

    // Copies the whole file into a new temporary file beside the destination, written
    // through to the disk. "" when done, or what failed.
    [[nodiscard]] QString copiarDe(const QString &origen);
    // Writes these bytes into a new temporary file beside the destination, checked and
    // written through to the disk, as copiarDe() does. "" when done, or what failed.
    [[nodiscard]] QString escribir(const QByteArray &bytes);
    // Renames the copy over the destination. "" when done, or what failed.
    [[nodiscard]] QString colocar();

    const QString &destino() const { return destino_; }
    // The copy not yet placed: empty until copiarDe() or escribir() made it, and again
    // once placed.
    const QString &temporal() const { return temporal_; }

private:
    // Makes a new temporary file and fills it through `contenido`, which says whether
    // every write was taken; "" when the file is whole and on the disk.
    QString escribirTemporal(const std::function<bool(QFile &salida)> &contenido);

    QString destino_;
    QString temporal_;
};

// What a check of a copy says of the temporary file it is given: "" to let it be
// placed, or why it may not be.
using ComprobarCopia = std::function<QString(const QString &temporal)>;

// Copies `origen` over `destino` through a CopiaSegura; `comprobar`, when given, sees the
// copy before it is placed. "" when done, or what failed (the check's text when it
// refused); on failure the destination is as it was and no temporary file is left.
[[nodiscard]] QString CopiarSeguro(const QString &origen, const QString &destino, const ComprobarCopia &comprobar = {});
// Writes `bytes` as the whole of `destino` through a CopiaSegura. "" when done, or what
// failed; on failure the destination is as it was and no temporary file is left.
[[nodiscard]] QString EscribirSeguro(const QByteArray &bytes, const QString &destino);

// Creates a folder (and its parents) with owner-only permissions; true when it exists
// afterwards.
bool CrearCarpetaPrivada(const QString &path);
// Removes from a folder the temporary files that a CopiaSegura or an ArchivoReservado
// left when the program was killed before placing or removing them: hidden files named
// "." + the name of a file with one of `extensiones` ("mdb", "nbk") + an optional
// ".anterior" + "." + six letters or digits. Nothing else is touched. Gives how many
// were removed.
int BorrarCopiasSinTerminar(const QString &carpeta, const QStringList &extensiones);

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
    [[nodiscard]] QString reservar(const QString &archivo);
    // Renames the kept file back over the original name. "" when done.
    [[nodiscard]] QString devolver();

private:
    QString archivo_;
    QString reserva_;
};
