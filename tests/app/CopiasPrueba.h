#pragma once
// Helpers of the backup tests: patients and invoices put into the databases and read
// back from any file, the files of a folder, a folder that cannot be written, a manual
// backup and a restore answered as the user would, and a program with a manual backup
// made.
#include "app/Arranque.h"
#include "app/CopiasSeguridad.h"
#include "core/BaseDatos.h"
#include "support/ArchivoBaseDatos.h"
#include "support/Archivos.h"
#include "support/TempApp.h"

#include <QtTest>

namespace copiasprueba {

using testsupport::bytesDe;
using testsupport::TempApp;

inline const QString kCrear = QStringLiteral("Resultado de crear copia de seg.");
inline const QString kCreada = QStringLiteral("La copia de seguridad se\rha creado correctamente.");
inline const QString kRestaurar = QStringLiteral("Resultado de restaurar");
inline const QString kRestaurada = QStringLiteral("La copia de seguridad se\rha restaurado correctamente.");
inline const QString kAbrir = QStringLiteral("Seleccione una copia de seguridad para restaurarla.");
inline const QString kPregunta = QStringLiteral("Restaurar copia de seguridad");
inline const QString kRechazo = QStringLiteral("Imposible restaurar copia");

inline void agregarPaciente(AppState &app, const QString &nombre)
{
    QVERIFY(app.RsPacientes->AddNew());
    QVERIFY(app.RsPacientes->SetField("Nombre", nombre));
    QVERIFY(app.RsPacientes->Update());
}

// The first names of a main database file's patients, in their order.
inline QStringList pacientes(const QString &archivo)
{
    DbStatus status;
    Database db = Database::open(archivo, ClaveBaseDatosPredeterminada(), status);
    if (!status)
        return {status.message};
    auto rs = RecordSet::open(db, "TblPacientes", status);
    QStringList out;
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
        out << *rs->Field("Nombre");
    return out;
}

// The same of the open main database; the record set is left on its first record.
inline QStringList pacientes(AppState &app)
{
    QStringList out;
    for (app.RsPacientes->MoveFirst(); !app.RsPacientes->Eof(); app.RsPacientes->MoveNext())
        out << *app.RsPacientes->Field("Nombre");
    app.RsPacientes->MoveFirst();
    return out;
}

// Adds invoices to a month's invoice database, made from the template when missing.
inline void agregarFacturas(TempApp &t, const QString &archivo, const QStringList &nombres)
{
    QDir().mkpath(QFileInfo(archivo).absolutePath());
    if (!QFileInfo::exists(archivo))
        QVERIFY(QFile::copy(t.ruta("DbfFacturas.mdb"), archivo));
    QFile::setPermissions(archivo, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    DbStatus status;
    Database db = Database::open(archivo, ClaveBaseDatosPredeterminada(), status);
    QVERIFY2(status, qPrintable(status.message));
    auto rs = RecordSet::open(db, "TblDatos", status);
    for (const QString &n : nombres) {
        QVERIFY(rs->AddNew());
        QVERIFY(rs->SetField("NomFact", n));
        QVERIFY(rs->Update());
    }
}

inline QStringList facturas(const QString &archivo)
{
    DbStatus status;
    Database db = Database::open(archivo, ClaveBaseDatosPredeterminada(), status);
    if (!status)
        return {status.message};
    auto rs = RecordSet::open(db, "TblDatos", status);
    QStringList out;
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
        out << *rs->Field("NomFact");
    return out;
}

// Every file in a folder, hidden ones included (left-over temporary files show).
inline QStringList archivos(const QString &carpeta)
{
    return QDir(carpeta).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Overwrites a database file with 4 KiB that are no database.
inline void danhar(const QString &archivo)
{
    QFile f(archivo);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QByteArray(4096, 'x'));
}

// Adds a patient with a history of some 20 kB, which the main database keeps on pages
// of their own at the end of its file (or on free pages, when it has some).
inline void agregarHistorialLargo(AppState &app, const QString &nombre)
{
    QVERIFY(app.RsPacientes->AddNew());
    QVERIFY(app.RsPacientes->SetField("Nombre", nombre));
    QVERIFY(
        app.RsPacientes->SetField("Historial", QStringLiteral("Tos seca nocturna desde hace meses. ").repeated(600)));
    QVERIFY(app.RsPacientes->Update());
}

// Adds a patient with a long history (agregarHistorialLargo); then, with the database
// closed, 8 bytes of one of its pages are changed, and the database is opened again. It
// opens, and every record set with it, but it is damaged: the history of that patient
// cannot be read.
inline void danharHistorialLargo(TempApp &t, const QString &nombre)
{
    AppState &app = t.app();
    agregarHistorialLargo(app, nombre);
    QVERIFY(CerrarBaseDatos(app));
    const QString principal = ArchivoBaseDatos(app);
    testsupport::danharPagina(principal, testsupport::paginas(principal) - 1);
    const DbStatus abierta = AbrirBaseDatos(app);
    QVERIFY2(abierta, qPrintable(abierta.message));
}

// A folder in which no file can be made: a folder without write permission or, for a
// user whom permissions do not stop, a folder of the kernel's own.
inline QString carpetaSinEscritura(const QTemporaryDir &dir)
{
    const QString carpeta = dir.filePath("solo_lectura");
    QDir().mkpath(carpeta);
    QFile::setPermissions(carpeta, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QFile prueba(carpeta + "/prueba");
    if (!prueba.open(QIODevice::WriteOnly))
        return carpeta;
    prueba.close();
    prueba.remove();
    return QStringLiteral("/proc");
}

inline void conexionAbiertaEnPrimerRegistro(AppState &app)
{
    QVERIFY(app.BdPrincipal.isOpen());
    for (auto *rs : {&app.RsPacientes, &app.RsAgenda, &app.RsEnfermedades, &app.RsVademecum}) {
        QVERIFY(*rs && (*rs)->IsOpen());
        QCOMPARE((*rs)->AbsolutePosition(), (*rs)->RecordCount() > 0 ? 0 : -1);
    }
}

// A manual backup into a folder, answered and checked.
inline void copiaManual(TempApp &t, const QString &carpeta)
{
    t.dialogs().expectFolder(carpeta).expectMessage(kCrear, kCreada);
    QVERIFY(GenerarCopia(t.app()).hecha());
}

// A restore of that backup file, confirmed and said to be done; its result.
inline ResultadoCopia restaurar(TempApp &t, const QString &copia)
{
    t.dialogs().expectOpenFile(kAbrir, copia).expectQuestion(kPregunta, true).expectMessage(kRestaurar, kRestaurada);
    return RestaurarCopia(t.app());
}

// A program whose manual backup holds patient Ana and invoice "Factura 1", with
// patient Blas added after the backup.
struct ConCopia {
    TempApp t;
    QTemporaryDir destino;

    ConCopia()
    {
        t.abrirBaseDatos();
        agregarPaciente(app(), "Ana");
        agregarFacturas(t, arranque::ArchivoFacturasDelMes(app()), {"Factura 1"});
        copiaManual(t, destino.path());
        agregarPaciente(app(), "Blas");
    }
    AppState &app() { return t.app(); }
    QString copia() const { return destino.filePath("DbfNubrovel_03_2012.nbk"); }
    QString copiaMes() const { return destino.filePath("DbfActividad_2012_03.nbk"); }
};

} // namespace copiasprueba
