#include "FicheroJunto.h"

#include "CarpetasCuenta.h"
#include "Causas.h"
#include "FicheroNombrado.h"
#include "Marcas.h"
#include "Reservas.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <mutex>
#include <random>

namespace vb {

namespace fs = std::filesystem;

namespace {

const std::string kMarca = ".quelvaro-";
constexpr size_t kLetrasAzar = 6;

std::string Carpeta(const fs::path& fichero) {
    return fichero.parent_path().empty() ? std::string(".") : fichero.parent_path().string();
}

std::string NombreTemporal(const fs::path& junto) {
    static const char kLetras[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937 azar{std::random_device{}()};
    std::uniform_int_distribution<size_t> letra(0, sizeof kLetras - 2);
    std::string nombre = "." + junto.filename().string() + kMarca;
    for (size_t i = 0; i < kLetrasAzar; ++i) nombre += kLetras[letra(azar)];
    return (junto.parent_path() / nombre).string();
}

// The random part of a temporary name.
bool LetrasAzar(std::string_view letras) {
    return letras.size() == kLetrasAzar && std::all_of(letras.begin(), letras.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
           });
}

// The names FicheroJunto gives, and no other: a dot, a name, the mark and six letters or digits.
bool EsResto(const std::string& nombre) {
    if (nombre.size() < 2 + kMarca.size() + kLetrasAzar || nombre[0] != '.') return false;
    const size_t marca = nombre.size() - kLetrasAzar - kMarca.size();
    return nombre.compare(marca, kMarca.size(), kMarca) == 0 &&
           LetrasAzar(std::string_view(nombre).substr(nombre.size() - kLetrasAzar));
}

// The open file still has that name: a cleaner did not take it away meanwhile.
bool SigueConSuNombre(int fd, const std::string& ruta) {
    struct stat abierto {}, nombrado {};
    return fstat(fd, &abierto) == 0 && stat(ruta.c_str(), &nombrado) == 0 && abierto.st_dev == nombrado.st_dev &&
           abierto.st_ino == nombrado.st_ino;
}

// The list of the folders where files with a temporary name were made, in the user's state folder.
std::string ListaDeCarpetas() {
    const std::string base = CarpetaBase("XDG_STATE_HOME", ".local/state");
    return base.empty() ? base : base + "/quelvaro/carpetas-con-restos";
}

std::vector<std::string> Lineas(int fd) {
    std::string todo;
    char trozo[4096];
    for (ssize_t n; (n = pread(fd, trozo, sizeof trozo, static_cast<off_t>(todo.size()))) > 0;) todo.append(trozo, static_cast<size_t>(n));
    std::vector<std::string> lineas;
    for (size_t desde = 0, fin; (fin = todo.find('\n', desde)) != std::string::npos; desde = fin + 1)
        lineas.push_back(todo.substr(desde, fin - desde));
    return lineas;
}

// The folder goes on the list, once: a writer killed there is cleaned after at the next start,
// wherever the user chose to write. A list that cannot be kept leaves that to the next writer there.
void Recordar(const std::string& carpeta) {
    const std::string lista = ListaDeCarpetas();
    std::error_code ec;
    const std::string absoluta = fs::absolute(carpeta, ec).lexically_normal().string();
    if (lista.empty() || ec) return;
    try {
        CrearCarpetaPrivada(fs::path(lista).parent_path().string());
    } catch (const FalloFichero&) {
        return;
    }
    const int fd = open(lista.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) return;
    if (flock(fd, LOCK_EX) == 0) {
        const auto lineas = Lineas(fd);
        const std::string linea = absoluta + "\n";
        if (std::find(lineas.begin(), lineas.end(), absoluta) == lineas.end()) (void)!write(fd, linea.data(), linea.size());
    }
    close(fd);
}

// A file of the folder with no name, locked; -1 where the file system cannot make one, or the
// system cannot give it a name afterwards (through its handle in /proc).
int SinNombre(const std::string& carpeta) {
    const int fd = open(carpeta.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0) return -1;
    if (flock(fd, LOCK_EX) != 0 || access(("/proc/self/fd/" + std::to_string(fd)).c_str(), F_OK) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

// The lock is one of the whole file (flock) on a handle of its own: it lasts until this object
// closes it, whatever else opens and closes the file meanwhile. A file that a cleaner removed in
// the moment between its making and its lock is made again under another name. Any failure to make
// a file with no name leaves it to the named one, which raises what a real cause (no folder, no
// permission) gives.
FicheroJunto::FicheroJunto(const std::string& junto, bool sinNombre) : junto_(FicheroNombrado(junto)) {
    const fs::path p(junto_);
    if (sinNombre && (fd_ = SinNombre(Carpeta(p))) >= 0) return;
    for (;;) {
        std::string ruta = NombreTemporal(p);
        // Its owner's only while it is written: PonerEn gives it the permissions it is to have.
        const int fd = open(ruta.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            throw FalloFichero(Carpeta(p), errno);
        }
        if (flock(fd, LOCK_EX) != 0) {
            const int codigo = errno;
            unlink(ruta.c_str());
            close(fd);
            throw FalloFichero(Carpeta(p), codigo);
        }
        if (SigueConSuNombre(fd, ruta)) {
            ruta_ = std::move(ruta);
            fd_ = fd;
            Recordar(Carpeta(p));
            return;
        }
        close(fd);
    }
}

FicheroJunto::FicheroJunto(FicheroJunto&& otro) noexcept
    : junto_(std::move(otro.junto_)), ruta_(std::move(otro.ruta_)), fd_(otro.fd_), escritos_(otro.escritos_) {
    otro.ruta_.clear();
    otro.fd_ = -1;
}

FicheroJunto::~FicheroJunto() {
    if (!ruta_.empty()) unlink(ruta_.c_str());
    Soltar();
}

void FicheroJunto::Soltar() {
    if (fd_ >= 0) {
        close(fd_);
        marcas::Barrer();
    }
    fd_ = -1;
    ruta_.clear();
}

void FicheroJunto::Escribir(std::string_view contenido) {
    Anadir(contenido);
    Terminar();
}

void FicheroJunto::Anadir(std::string_view contenido) {
    const char* datos = contenido.data();
    size_t quedan = contenido.size();
    while (quedan > 0) {
        const ssize_t n = write(fd_, datos, quedan);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) throw FalloFichero(ruta_, n < 0 ? errno : ENOSPC);
        datos += n;
        quedan -= static_cast<size_t>(n);
        escritos_ += static_cast<uint64_t>(n);
    }
}

void FicheroJunto::Terminar() {
    if (fsync(fd_) != 0) throw FalloFichero(ruta_, errno);
    struct stat s {};
    if (fstat(fd_, &s) != 0) throw FalloFichero(ruta_, errno);
    if (static_cast<uint64_t>(s.st_size) != escritos_) throw FalloFichero(ruta_, EIO);
    // A copy of the handle is closed, so that the lock holds on.
    const int copia = dup(fd_);
    if (copia < 0 || close(copia) != 0) throw FalloFichero(ruta_, errno);
}

void FicheroJunto::Nombrar() {
    const std::string propio = "/proc/self/fd/" + std::to_string(fd_);
    for (;;) {
        std::string ruta = NombreTemporal(fs::path(junto_));
        if (linkat(AT_FDCWD, propio.c_str(), AT_FDCWD, ruta.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            ruta_ = std::move(ruta);
            return;
        }
        if (errno != EEXIST) throw FalloFichero(Carpeta(fs::path(junto_)), errno);
    }
}

namespace {

// Asked first: a file of the program's own is refused as such, whether this copy marks it (it
// works on it, as on its reference database) or not, and whatever the account (root may write it).
void NoReservado(const std::string& destino) {
    if (ReservadoAlPrograma(destino)) throw FalloFichero(destino, kFicheroPropio);
}

// A writer that may not make a file in the folder cannot replace what is there: it is refused
// before anything is asked. A missing folder is left to the writer, which names it.
void CarpetaEscribible(const std::string& destino) {
    const std::string carpeta = Carpeta(fs::path(FicheroNombrado(destino)));
    if (faccessat(AT_FDCWD, carpeta.c_str(), W_OK | X_OK, AT_EACCESS) == 0) return;
    if (errno == EACCES || errno == EPERM || errno == EROFS) throw FalloFichero(destino, errno);
}

}  // namespace

void NoEnUso(const std::string& destino) {
    NoReservado(destino);
    SeguirMarcas();
    const marcas::Retenido retenido(FicheroNombrado(destino));
    if (retenido.Que() == marcas::Estado::Marcado) throw FalloFichero(destino, kBaseAbierta);
    if (retenido.Que() == marcas::Estado::Ilegible) throw FalloFichero(destino, retenido.Error());
    CarpetaEscribible(destino);
}

// The file takes the replaced file's permissions only once it is in its place: until then no one
// else may read it, under any name. A file system that keeps no permissions says so by refusing.
void FicheroJunto::PonerEn(const std::string& destino) {
    NoReservado(destino);
    // A database of this copy put at the name from outside meanwhile is this copy's too.
    SeguirMarcas();
    const std::string nombrado = FicheroNombrado(destino);
    // Held alone until it is replaced: no running copy takes the file up meanwhile. A file that
    // cannot be looked at may be a running copy's: it is not replaced.
    const marcas::Retenido retenido(nombrado);
    if (retenido.Que() == marcas::Estado::Marcado) throw FalloFichero(destino, kBaseAbierta);
    if (retenido.Que() == marcas::Estado::Ilegible) throw FalloFichero(destino, retenido.Error());
    struct stat anterior {};
    // A new file holds what the user wrote, taxpayers' data as a rule: his alone, whatever the
    // file creation mask; he may open it to others himself, and a later writer keeps that.
    mode_t modo = 0600;
    if (stat(nombrado.c_str(), &anterior) == 0 && S_ISREG(anterior.st_mode)) {
        // Only the owner's own group, or root, may give a file away: the file is then the user's.
        if (fchown(fd_, anterior.st_uid, anterior.st_gid) != 0 && errno != EPERM) throw FalloFichero(destino, errno);
        modo = anterior.st_mode & 07777;
    }
    if (ruta_.empty()) Nombrar();
    if (rename(ruta_.c_str(), nombrado.c_str()) != 0) throw FalloFichero(destino, errno);
    ruta_.clear();
    const int error = fchmod(fd_, modo) == 0 ? 0 : errno;
    Soltar();
    if (error != 0 && error != EPERM && error != ENOTSUP) throw FalloFichero(destino, error);
}

std::string FicheroJunto::Conservar(const std::string& base) {
    if (ruta_.empty()) Nombrar();
    const fs::path p(base);
    char fecha[32];
    const std::time_t ahora = std::time(nullptr);
    std::tm local{};
    localtime_r(&ahora, &local);
    std::strftime(fecha, sizeof fecha, "%Y%m%d-%H%M%S", &local);
    for (int n = 0;; ++n) {
        const std::string nombre = p.stem().string() + "_" + fecha + (n ? "_" + std::to_string(n) : std::string()) +
                                   p.extension().string();
        const std::string visible = (p.parent_path() / nombre).string();
        // A new name only: a link fails when the name is taken.
        if (link(ruta_.c_str(), visible.c_str()) == 0) {
            unlink(ruta_.c_str());
            Soltar();
            return visible;
        }
        if (errno == EEXIST) continue;
        // A file system without links.
        std::error_code ec;
        if (!fs::exists(visible, ec) && !ec) {
            fs::rename(ruta_, visible, ec);
            if (!ec) {
                Soltar();
                return visible;
            }
        }
        // It stays under its hidden name, locked while the program runs, so that no one takes it
        // for a file left behind meanwhile.
        const std::string donde = ruta_;
        ruta_.clear();
        return donde;
    }
}

EscritorEntero::EscritorEntero(const std::string& destino) : destino_(destino), temporal_(Empezar(destino)) {}

FicheroJunto EscritorEntero::Empezar(const std::string& destino) {
    NoEnUso(destino);
    QuitarRestos(Carpeta(fs::path(FicheroNombrado(destino))));
    return FicheroJunto(destino, true);
}

void EscritorEntero::Terminar() {
    temporal_.Terminar();
    std::error_code ec;
    if (fs::is_directory(FicheroNombrado(destino_), ec)) throw FalloFichero(destino_, EISDIR);
}

void EscribirEntero(const std::string& destino, std::string_view contenido) {
    EscritorEntero escritor(destino);
    escritor.Anadir(contenido);
    escritor.Terminar();
    escritor.Poner();
}

namespace {

// Removes the file when no one holds it locked, it still has its name and `libre` says so of its
// state; answers whether it did.
bool QuitarSiLibre(const std::string& ruta, const std::function<bool(const struct stat&)>& libre) {
    const int fd = open(ruta.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat s {};
    // Held by no writer: a writer's lock goes only with its process or once the file left that
    // name.
    const bool quitado = fstat(fd, &s) == 0 && S_ISREG(s.st_mode) && libre(s) && flock(fd, LOCK_EX | LOCK_NB) == 0 &&
                         SigueConSuNombre(fd, ruta) && unlink(ruta.c_str()) == 0;
    marcas::Soltar(fd);
    return quitado;
}

// One listing of the folder: the temporary files of FicheroJunto, and with `anterior` those of
// earlier versions beside it unwritten since `antes`.
std::vector<std::string> Quitar(const std::string& carpeta, const std::string& anterior, std::time_t antes) {
    std::vector<std::string> quitados;
    const std::string prefijo = anterior.empty() ? std::string() : "." + fs::path(anterior).filename().string() + ".";
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(carpeta.empty() ? "." : carpeta, ec)) {
        const std::string nombre = e.path().filename().string();
        bool quitado = false;
        if (EsResto(nombre))
            quitado = QuitarSiLibre(e.path().string(), [](const struct stat&) { return true; });
        else if (!prefijo.empty() && nombre.starts_with(prefijo) && LetrasAzar(std::string_view(nombre).substr(prefijo.size())))
            quitado = QuitarSiLibre(e.path().string(), [antes](const struct stat& s) { return s.st_mtime < antes; });
        if (quitado) quitados.push_back(e.path().string());
    }
    return quitados;
}

}  // namespace

std::vector<std::string> QuitarRestos(const std::string& carpeta) { return Quitar(carpeta, {}, 0); }

std::vector<std::string> QuitarRestosRecordados() {
    const std::string lista = ListaDeCarpetas();
    const int fd = lista.empty() ? -1 : open(lista.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return {};
    std::vector<std::string> quitados;
    if (flock(fd, LOCK_EX) == 0) {
        std::string quedan;
        for (const std::string& carpeta : Lineas(fd)) {
            const auto aqui = QuitarRestos(carpeta);
            quitados.insert(quitados.end(), aqui.begin(), aqui.end());
            // A folder where another running copy still writes stays on the list.
            std::error_code ec;
            for (const auto& e : fs::directory_iterator(carpeta, ec)) {
                if (EsResto(e.path().filename().string())) {
                    quedan += carpeta + "\n";
                    break;
                }
            }
        }
        if (ftruncate(fd, 0) == 0) (void)!write(fd, quedan.data(), quedan.size());
    }
    close(fd);
    return quitados;
}

std::vector<std::string> QuitarRestosJunto(const std::string& destino, std::chrono::seconds quietud) {
    const std::string nombrado = FicheroNombrado(destino);
    return Quitar(Carpeta(fs::path(nombrado)), nombrado, std::time(nullptr) - quietud.count());
}

void CopiarEn(FicheroJunto& copia, const std::string& origen) {
    // The file may be a database this process works on: a descriptor kept for it is read, and one
    // opened here is closed only where that ends no lock of the engine.
    const int entrada = marcas::AbrirParaLeer(origen);
    if (entrada < 0) throw FalloFichero(origen, errno);
    struct Cierre {
        int fd;
        ~Cierre() { marcas::Soltar(fd); }
    } cierre{entrada};
    char trozo[64 * 1024];
    for (off_t leidos = 0;;) {
        const ssize_t n = pread(entrada, trozo, sizeof trozo, leidos);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw FalloFichero(origen, errno);
        if (n == 0) break;
        leidos += n;
        copia.Anadir(std::string_view(trozo, static_cast<size_t>(n)));
    }
    copia.Terminar();
}

}  // namespace vb
