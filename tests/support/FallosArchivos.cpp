#include "support/FallosArchivos.h"

#include "support/CadaPaso.h"
#include "support/Fallo.h"

#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

// The C library's functions are replaced for the whole test program by the ones at the
// end of this file, which the dynamic linker finds before the library's own (this is
// how every interposed library works); each one calls the library's own through
// dlsym(RTLD_NEXT). They are only linked into a test program that uses FallosArchivos.

namespace testsupport {

namespace {

// Paso: only the step that PasosDeDisco was started on fails (none for 0).
enum class Modo { Paso, Lleno, SoloLectura };

struct Estado {
    PasosDeDisco pasos;
    std::atomic<Modo> modo{Modo::Paso};
    std::mutex mutex;
    std::string carpeta; // canonical, ending in "/"
    std::atomic_bool hayIlegible{false};
    std::string ilegible; // canonical: the file whose reads fail
};

Estado &estado()
{
    static Estado e;
    return e;
}

bool terminaEn(const std::string &s, const char *fin)
{
    const size_t n = std::strlen(fin);
    return s.size() >= n && s.compare(s.size() - n, n, fin) == 0;
}

// Whether a path is one of the watched files: under the folder, and not a database or
// a journal (written by SQLite, whose failures FallosDisco gives).
// An unnamed temporary file (QSaveFile's) is named "(temporal)".
bool vigilado(std::string &ruta)
{
    if (ruta.empty())
        return false;
    const std::string borrado = " (deleted)";
    if (terminaEn(ruta, borrado.c_str()))
        ruta = ruta.substr(0, ruta.rfind('/') + 1) + "(temporal)";
    if (terminaEn(ruta, ".mdb") || terminaEn(ruta, "-journal"))
        return false;
    std::lock_guard<std::mutex> cerrado(estado().mutex);
    return ruta.compare(0, estado().carpeta.size(), estado().carpeta) == 0;
}

std::string rutaDe(int fd)
{
    char enlace[64];
    std::snprintf(enlace, sizeof enlace, "/proc/self/fd/%d", fd);
    char ruta[PATH_MAX];
    const ssize_t n = ::readlink(enlace, ruta, sizeof ruta - 1);
    return n > 0 ? std::string(ruta, size_t(n)) : std::string();
}

// A path as the kernel would name it: its folder made canonical (the file itself may
// not exist yet).
std::string rutaCanonica(const char *ruta)
{
    if (!ruta)
        return {};
    std::string s(ruta);
    const size_t barra = s.rfind('/');
    const std::string carpeta = barra == std::string::npos ? std::string(".") : s.substr(0, barra == 0 ? 1 : barra);
    const std::string nombre = barra == std::string::npos ? s : s.substr(barra + 1);
    char real[PATH_MAX];
    if (!::realpath(carpeta.c_str(), real))
        return s;
    std::string r(real);
    if (r.back() != '/')
        r += '/';
    return r + nombre;
}

// Counts one operation on a watched file; the errno it must fail with, or 0 to let it
// through.
int contar(const std::string &ruta, const char *que, int error)
{
    return estado().pasos.contar(que, ruta.c_str(), estado().modo != Modo::Paso) ? error : 0;
}

// A folder's own sync, which makes a rename durable after it was made, is not counted:
// the rename has happened whatever it says.
int enDescriptor(int fd, const char *que, int error)
{
    // A read-only folder refuses the opening, not the writes to a file already open.
    if (!estado().pasos.activo() || estado().modo == Modo::SoloLectura || fd <= 2)
        return 0;
    struct stat info;
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode))
        return 0;
    std::string ruta = rutaDe(fd);
    return vigilado(ruta) ? contar(ruta, que, error) : 0;
}

// Whether a read of this descriptor must fail: it is the file that cannot be read.
bool ilegible(int fd)
{
    Estado &e = estado();
    if (!e.hayIlegible || fd <= 2)
        return false;
    const std::string ruta = rutaDe(fd);
    std::lock_guard<std::mutex> cerrado(e.mutex);
    return ruta == e.ilegible;
}

int enRuta(const char *destino, const char *que)
{
    if (!estado().pasos.activo())
        return 0;
    std::string ruta = rutaCanonica(destino);
    return vigilado(ruta) ? contar(ruta, que, estado().modo == Modo::SoloLectura ? EACCES : ENOSPC) : 0;
}

// An opening that makes a file or opens one for writing, refused in a read-only folder
// (and neither counted nor failed otherwise). An unnamed temporary file (O_TMPFILE) is
// opened on its folder.
int enApertura(const char *ruta, int flags)
{
    if (!estado().pasos.activo() || estado().modo != Modo::SoloLectura || (flags & (O_WRONLY | O_RDWR | O_CREAT)) == 0)
        return 0;
    std::string r = (flags & O_TMPFILE) == O_TMPFILE ? rutaCanonica((std::string(ruta) + "/(temporal)").c_str())
                                                     : rutaCanonica(ruta);
    return vigilado(r) ? contar(r, "apertura", EACCES) : 0;
}

template <typename F>
F original(const char *nombre)
{
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, nombre));
}

} // namespace

FallosArchivos::FallosArchivos(const QString &carpeta)
{
    std::string c = QFileInfo(carpeta).canonicalFilePath().toStdString();
    if (c.empty())
        failTest(QStringLiteral("No existe la carpeta ") + carpeta);
    if (c.empty() || c.back() != '/')
        c += '/';
    std::lock_guard<std::mutex> cerrado(estado().mutex);
    estado().carpeta = c;
}

FallosArchivos::~FallosArchivos()
{
    parar();
}

void FallosArchivos::contar()
{
    fallarEn(0);
}

void FallosArchivos::fallarEn(int n)
{
    if (n == DiscoLleno) {
        llenar();
        return;
    }
    estado().modo = Modo::Paso;
    estado().pasos.empezar(n);
}

void FallosArchivos::llenar()
{
    fallarEn(0);
    estado().modo = Modo::Lleno;
}

void FallosArchivos::soloLectura()
{
    fallarEn(0);
    estado().modo = Modo::SoloLectura;
}

void FallosArchivos::noSeLee(const QString &archivo)
{
    Estado &e = estado();
    {
        std::lock_guard<std::mutex> cerrado(e.mutex);
        e.ilegible = QFileInfo(archivo).canonicalFilePath().toStdString();
        if (e.ilegible.empty())
            failTest(QStringLiteral("No existe el archivo ") + archivo);
    }
    e.hayIlegible = true;
}

void FallosArchivos::parar()
{
    estado().hayIlegible = false;
    estado().pasos.parar();
    estado().modo = Modo::Paso;
}

int FallosArchivos::pasos() const
{
    return estado().pasos.pasos();
}

bool FallosArchivos::fallado() const
{
    return estado().pasos.fallado();
}

QString FallosArchivos::queFallo() const
{
    return estado().pasos.queFallo();
}

void EnCadaPasoDeArchivo(const QString &carpeta, const std::function<void(FallosArchivos &disco, int paso)> &escenario,
                         Lleno lleno)
{
    FallosArchivos disco(carpeta);
    RecorrerPasos(disco, escenario, QStringLiteral("La operación no ha escrito ningún archivo"));
    if (lleno == Lleno::SinDiscoLleno || QTest::currentTestFailed())
        return;
    escenario(disco, DiscoLleno);
    if (!disco.fallado())
        failTest(QStringLiteral("Con el disco lleno no ha fallado nada"));
}

} // namespace testsupport

using testsupport::enApertura;
using testsupport::enDescriptor;
using testsupport::enRuta;
using testsupport::ilegible;
using testsupport::original;

namespace {

// Calls the C library's `real` on a descriptor unless this operation must fail.
template <typename R, typename... Args>
R porDescriptor(R (*real)(int, Args...), const char *que, int error, int fd, Args... args)
{
    if (const int e = enDescriptor(fd, que, error)) {
        errno = e;
        return -1;
    }
    return real(fd, args...);
}

// Opens a file with the C library's `real` unless the opening must fail; the mode is
// there only when a file may be made.
template <typename Abrir>
int abrir(Abrir real, const char *ruta, int flags, va_list argumentos)
{
    mode_t modo = 0;
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE)
        modo = mode_t(va_arg(argumentos, int));
    if (const int e = enApertura(ruta, flags)) {
        errno = e;
        return -1;
    }
    return real(ruta, flags, modo);
}

} // namespace

extern "C" {

int open(const char *ruta, int flags, ...)
{
    static const auto real = original<int (*)(const char *, int, ...)>("open");
    va_list argumentos;
    va_start(argumentos, flags);
    const int fd = abrir(real, ruta, flags, argumentos);
    va_end(argumentos);
    return fd;
}

int open64(const char *ruta, int flags, ...)
{
    static const auto real = original<int (*)(const char *, int, ...)>("open64");
    va_list argumentos;
    va_start(argumentos, flags);
    const int fd = abrir(real, ruta, flags, argumentos);
    va_end(argumentos);
    return fd;
}

ssize_t read(int fd, void *datos, size_t n)
{
    static const auto real = original<ssize_t (*)(int, void *, size_t)>("read");
    if (ilegible(fd)) {
        errno = EIO;
        return -1;
    }
    return real(fd, datos, n);
}

ssize_t write(int fd, const void *datos, size_t n)
{
    static const auto real = original<ssize_t (*)(int, const void *, size_t)>("write");
    return porDescriptor(real, "escritura", ENOSPC, fd, datos, n);
}

int fsync(int fd)
{
    static const auto real = original<int (*)(int)>("fsync");
    return porDescriptor(real, "sincronización", EIO, fd);
}

int fdatasync(int fd)
{
    static const auto real = original<int (*)(int)>("fdatasync");
    return porDescriptor(real, "sincronización", EIO, fd);
}

int ftruncate(int fd, off_t largo)
{
    static const auto real = original<int (*)(int, off_t)>("ftruncate");
    return porDescriptor(real, "truncado", EIO, fd, largo);
}

int ftruncate64(int fd, off64_t largo)
{
    static const auto real = original<int (*)(int, off64_t)>("ftruncate64");
    return porDescriptor(real, "truncado", EIO, fd, largo);
}

int rename(const char *de, const char *a)
{
    static const auto real = original<int (*)(const char *, const char *)>("rename");
    if (const int error = enRuta(a, "cambio de nombre")) {
        errno = error;
        return -1;
    }
    return real(de, a);
}

} // extern "C"
