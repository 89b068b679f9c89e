#pragma once
// The settings file Nubrovel.ini: sections of "key=value" lines.
//
// Reading: section and key names match ignoring letter case; blanks around a value
// and one pair of surrounding double quotes are dropped; a missing file, section or
// key gives the default; a key present with an empty value gives "". Values are
// read whole (no length cut).
//
// Writing: creates what is missing, replaces a value in place, keeps every other
// line and comment, appends a new key at the end of its section and a new section
// at the end of the file, and reaches the disk at once through a temporary file
// and a rename. A value with a line break or a NUL is refused. Several keys written
// together are one write of the file: all of them reach the disk, or none. A file that
// is there but cannot be read is never written over (its other keys would be lost).
#include <QList>
#include <QString>
#include <QStringList>

// One key to write: section, key and value.
struct ValorIni {
    QString seccion;
    QString clave;
    QString valor;
};

class IniFile {
public:
    explicit IniFile(QString path = QString()) : path_(std::move(path)) { }

    const QString &ruta() const { return path_; }
    void fijarRuta(const QString &path) { path_ = path; }

    QString leer(const QString &section, const QString &key, const QString &def) const;
    // False when refused (line break or NUL in a name or value), when the file is
    // there but cannot be read, or when it could not be written; the file is then
    // unchanged, byte for byte.
    [[nodiscard]] bool escribir(const QString &section, const QString &key, const QString &value) const;
    // The keys in one write of the file, in order; false as above, and then none of
    // them is written.
    [[nodiscard]] bool escribir(const QList<ValorIni> &valores) const;

private:
    QString path_;
};
