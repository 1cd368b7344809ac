#include "Marcas.h"

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <thread>
#include <vector>

#include "Causas.h"
#include "FicheroNombrado.h"
#include "Reservas.h"
#include "VigiaNombres.h"

namespace vb {

namespace fs = std::filesystem;

namespace {

// A file as the system knows it, whatever name reaches it.
struct Clave {
    dev_t dispositivo = 0;
    ino_t nodo = 0;
    bool operator==(const Clave&) const = default;
};

Clave ClaveDe(const struct stat& s) { return {s.st_dev, s.st_ino}; }

// Given from one thread while the watch of the names asks it from its own; made anew in a child
// process, as the lists' lock is.
std::mutex mutexTipo;

// Never destroyed, as the lists below: a mark held by a shared instance ends while the process ends.
std::recursive_mutex& Mutex() {
    static auto* m = [] {
        // The watch of the names works on the lists from a thread of its own: a fork waits until it
        // lets them go, and the child, without that thread, starts with them free.
        pthread_atfork([] { Mutex().lock(); }, [] { Mutex().unlock(); },
                       [] {
                           new (&Mutex()) std::recursive_mutex;
                           new (&mutexTipo) std::mutex;
                       });
        return new std::recursive_mutex;
    }();
    return *m;
}

// Descriptors kept open because the process had their file open otherwise when they were done with:
// one for each file, taken again by the next look at it.
struct Aparcado {
    Clave clave;
    int fd;
    int prestado = 0;  // how many looks at the file use it now, until they give it back (Soltar)
};

std::vector<Aparcado>& Aparcados() {
    static auto* aparcados = new std::vector<Aparcado>;
    return *aparcados;
}

struct Aparcado* AparcadoDe(int fd) {
    auto& a = Aparcados();
    const auto it = std::find_if(a.begin(), a.end(), [fd](const Aparcado& p) { return p.fd == fd; });
    return it == a.end() ? nullptr : &*it;
}

bool EsAparcado(int fd) { return AparcadoDe(fd) != nullptr; }

// The files the process has open through a descriptor other than `fd` and those kept here (which
// hold no engine lock); nothing when it cannot tell.
std::optional<std::vector<Clave>> AbiertosOtraVez(int fd) {
    DIR* carpeta = opendir("/proc/self/fd");
    if (!carpeta) return std::nullopt;
    const int propio = dirfd(carpeta);
    std::vector<Clave> abiertos;
    while (const dirent* e = readdir(carpeta)) {
        char* fin = nullptr;
        const long n = std::strtol(e->d_name, &fin, 10);
        if (fin == e->d_name || *fin || n == fd || n == propio || EsAparcado(static_cast<int>(n))) continue;
        struct stat s {};
        if (fstat(static_cast<int>(n), &s) == 0) abiertos.push_back(ClaveDe(s));
    }
    closedir(carpeta);
    return abiertos;
}

// Whether the process has the file open through a descriptor other than `fd` and those kept here;
// when it cannot tell, it says so.
bool AbiertoOtraVez(int fd, const Clave& clave) {
    const auto abiertos = AbiertosOtraVez(fd);
    return !abiertos || std::find(abiertos->begin(), abiertos->end(), clave) != abiertos->end();
}

// The lock `operacion` of the whole file on the handle, asked again when a signal broke the wait;
// the system's answer.
int Bloquear(int fd, int operacion) {
    int r;
    while ((r = flock(fd, operacion)) != 0 && errno == EINTR) {
    }
    return r;
}

// The lock `tipo` (F_RDLCK, F_WRLCK, F_UNLCK) of the whole lock file, of the kind a file server
// passes on to every machine that locks the file, through the share or on the serving machine itself
// (a lock of the whole file, flock, taken on the serving machine is not passed on): a lock by record of
// the open handle, not of the process, so that no other descriptor's close ends it. Waits with
// `esperar`; the system's answer.
int BloquearJunto(int fd, short tipo, bool esperar) {
    struct flock cerrojo {};
    cerrojo.l_type = tipo;
    cerrojo.l_whence = SEEK_SET;
    int r;
    while ((r = fcntl(fd, esperar ? F_OFD_SETLKW : F_OFD_SETLK, &cerrojo)) != 0 && errno == EINTR) {
    }
    return r;
}

// Whether a lock of the lock file failed because another holds it.
bool Ocupado() { return errno == EAGAIN || errno == EACCES || errno == EWOULDBLOCK; }

// Whether another handle holds a lock of the lock file, looked at through one that may only read
// it (which can take no lock of a writer).
bool Sostenido(int fd) {
    struct flock cerrojo {};
    cerrojo.l_type = F_WRLCK;
    cerrojo.l_whence = SEEK_SET;
    return fcntl(fd, F_OFD_GETLK, &cerrojo) == 0 && cerrojo.l_type != F_UNLCK;
}

// Until when a mark waits for a writer or a restore that holds the file alone: without end
// (nothing), or until that moment.
using Hasta = std::optional<std::chrono::steady_clock::time_point>;

// The lock `bloquear` takes (waiting, or not), waited for as `hasta` says; false, errno telling,
// when it could not be taken.
bool Esperar(const std::function<int(bool esperar)>& bloquear, const Hasta& hasta) {
    if (!hasta) return bloquear(true) == 0;
    for (;;) {
        if (bloquear(false) == 0) return true;
        if (!Ocupado() || std::chrono::steady_clock::now() >= *hasta) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

// The descriptors that hold a mark: the file's own (flock) and its lock file's; -1 where there is
// none.
struct Sujecion {
    int propio = -1;
    int junto = -1;
};

void Soltar(Sujecion& s) {
    marcas::Soltar(s.propio);
    // The engine never opens a lock file: its descriptor ends no lock of the engine.
    if (s.junto >= 0) close(s.junto);
    s = {};
}

// This process's marks, one descriptor for each file, kept for as long as the mark lives: a second
// descriptor of the same process would hold a lock of its own, which the first one's conversion to
// a lock of this copy alone would meet, and closing it would end the engine's locks on the file.
struct Marca {
    Marca(std::string pedido, std::string nombre, const Sujecion& sujecion, const Clave& clave)
        : pedido(std::move(pedido)), nombre(std::move(nombre)), sujecion(sujecion), clave(clave), proceso(getpid()) {}
    ~Marca() {
        // A child process has a copy of the list and of the handles, but is a copy of the program
        // of its own: the locks stay its parent's.
        if (proceso == getpid()) {
            Soltar(sujecion);
            return;
        }
        if (sujecion.propio >= 0) close(sujecion.propio);
        if (sujecion.junto >= 0) close(sujecion.junto);
    }
    Marca(const Marca&) = delete;
    Marca& operator=(const Marca&) = delete;

    std::string pedido;  // the name it was asked for
    std::string nombre;  // the name it follows (links followed)
    Sujecion sujecion;   // holding the locks: the file's own (but on a network file system) and its lock file's
    Clave clave;         // the file marked
    pid_t proceso;
    // Held while the mark moves to another file, or while this copy holds the file alone: the one
    // cannot go under the other, which would lock again a descriptor the move has closed.
    std::mutex cambio;
    bool sola = false;  // held alone by this copy (SoloEstaCopia), under `cambio`: it does not move meanwhile
};

std::vector<std::weak_ptr<Marca>>& Marcas() {
    static auto* marcas = new std::vector<std::weak_ptr<Marca>>;
    return *marcas;
}

std::vector<std::shared_ptr<Marca>> MarcasVivas() {
    const std::lock_guard bloqueo(Mutex());
    std::vector<std::shared_ptr<Marca>> vivas;
    for (const auto& debil : Marcas())
        if (auto marca = debil.lock(); marca && marca->proceso == getpid()) vivas.push_back(marca);
    return vivas;
}

// The mark this process holds on the file, if any, but `salvo`: a mark about to move may find its
// own file's number given again to the file that is to take it.
std::shared_ptr<Marca> Propia(const Clave& clave, const Marca* salvo = nullptr) {
    for (auto& marca : MarcasVivas())
        if (marca.get() != salvo && marca->clave == clave) return marca;
    return nullptr;
}

std::shared_ptr<Marca> PropiaDe(const std::string& nombrado) {
    struct stat s {};
    return stat(nombrado.c_str(), &s) == 0 ? Propia(ClaveDe(s)) : nullptr;
}

// The descriptor kept for the file, taken out of the list when `llevar` (it is then the caller's).
int Aparcado(const Clave& clave, bool llevar) {
    const std::lock_guard bloqueo(Mutex());
    auto& a = Aparcados();
    const auto it = std::find_if(a.begin(), a.end(), [&](const struct Aparcado& p) { return p.clave == clave; });
    if (it == a.end()) return -1;
    const int fd = it->fd;
    if (llevar) a.erase(it);
    else ++it->prestado;
    return fd;
}

// A descriptor of the file for its lock: the one kept for it, or a new one to read it, or to write
// it where this user may only write it (opening it changes nothing); `s` is the file's. -1 when
// the name stands for no file (a folder or a pipe holds no database), for this process's own mark's
// file (nothing is opened for it), or for a file that cannot be opened: `error` is then the
// system's error number, 0 otherwise.
int Tomar(const std::string& nombrado, struct stat& s, bool llevar, int& error, const Marca* salvo = nullptr) {
    error = 0;
    if (stat(nombrado.c_str(), &s) != 0 || !S_ISREG(s.st_mode) || Propia(ClaveDe(s), salvo)) return -1;
    if (const int fd = Aparcado(ClaveDe(s), llevar); fd >= 0) return fd;
    int fd = open(nombrado.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0 && errno == EACCES) fd = open(nombrado.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // Gone meanwhile: no file.
        if (errno != ENOENT) error = errno;
        return -1;
    }
    if (fstat(fd, &s) != 0 || !S_ISREG(s.st_mode) || Propia(ClaveDe(s), salvo)) {
        marcas::Soltar(fd);
        return -1;
    }
    return fd;
}

// The lock file beside a file on a network file system: a mark there is a lock of its own file, which
// neither meets the engine's locks of the database nor ends with them.
std::string Junto(const std::string& nombrado) {
    const fs::path p(nombrado);
    return (p.parent_path() / ("." + p.filename().string() + ".quelvaro-en-uso")).string();
}


std::function<int64_t(const std::string&)>& TipoDado() {
    static auto* tipo = new std::function<int64_t(const std::string&)>;
    return *tipo;
}

int64_t TipoDeSistema(const std::string& nombrado) {
    std::function<int64_t(const std::string&)> dado;
    {
        const std::lock_guard bloqueo(mutexTipo);
        dado = TipoDado();
    }
    if (dado) return dado(nombrado);
    struct statfs s {};
    if (statfs(nombrado.c_str(), &s) != 0) {
        const fs::path carpeta = fs::path(nombrado).parent_path();
        if (statfs(carpeta.empty() ? "." : carpeta.c_str(), &s) != 0) return 0;
    }
    return static_cast<int64_t>(s.f_type);
}

// The lock file beside the file (made when missing, where the folder lets this user make it), with
// the rights of the file it stands for (`base`: its mode and group, as the engine gives its journal
// the database's): who may write the database may lock it as a writer does, who may only read it
// may take a mark's shared lock alone, as he may of the database itself, and no other account may
// open it. A lock file of another account's that this one may only read is opened to read: the mark
// is a shared lock, which reading allows. -1, errno telling, when it cannot be opened, or it is no
// file (ENXIO). None is made beside one of the program's installed files: its folder is the
// installation's, where a copy run by root would otherwise leave a file the package does not know.
int AbrirJunto(const std::string& nombrado, const struct stat& base) {
    const std::string junto = Junto(nombrado);
    const int crear = InstaladoConElPrograma(nombrado) ? 0 : O_CREAT;
    int fd = open(junto.c_str(), O_RDWR | crear | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0 && errno == EACCES) fd = open(junto.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat propio {};
    if (fstat(fd, &propio) != 0 || !S_ISREG(propio.st_mode)) {
        close(fd);
        errno = ENXIO;
        return -1;
    }
    if (propio.st_uid == geteuid()) {
        // Only a group of the user's own, or root, may be given.
        (void)!fchown(fd, static_cast<uid_t>(-1), base.st_gid);
        (void)!fchmod(fd, base.st_mode & 0666);
    }
    return fd;
}

// Why a mark could not be taken: the file it met (the database, or the lock file beside it) and the
// system's error number (EBUSY: held alone past the wait).
struct SinMarca {
    std::string fichero;
    int error = 0;
};

// The locks of the mark on the file, shared: the file's own, but on a network file system, where a
// lock of the whole file is one of the engine's kind; and its lock file's, whatever the file system,
// so that a copy through a share and a copy on the machine that serves the folder see each other's
// marks. A local file whose lock file cannot be made (a folder this user may not write) holds its own
// lock alone; one that stands there and cannot be opened leaves the mark half, which `sinMarca`, when
// given, refuses. Waits while a writer or a restore holds the file alone, as `hasta` says. False when
// the file is not there, cannot be opened or locked, or a mark of this process but `salvo` marks it
// already (`clave` is then the file's); `sinMarca`, when given, then tells why, but for a name that
// is no file.
bool Sujetar(const std::string& nombrado, Clave& clave, Sujecion& sujecion, const Hasta& hasta = {},
             SinMarca* sinMarca = nullptr, const Marca* salvo = nullptr) {
    auto fallo = [&](const std::string& fichero, int error) {
        if (sinMarca) *sinMarca = {fichero, error};
        return false;
    };
    for (;;) {
        struct stat s {};
        Sujecion h;
        const bool enRed = marcas::EnRed(nombrado);
        if (enRed) {
            if (stat(nombrado.c_str(), &s) != 0 || !S_ISREG(s.st_mode)) return false;
            if (Propia(ClaveDe(s), salvo)) return clave = ClaveDe(s), false;
        } else {
            int error;
            h.propio = Tomar(nombrado, s, true, error, salvo);
            if (h.propio < 0) {
                clave = ClaveDe(s);
                return error != 0 ? fallo(nombrado, error) : false;
            }
        }
        h.junto = AbrirJunto(nombrado, s);
        if (h.junto < 0) {
            const int error = errno;
            struct stat junto {};
            if (enRed || (sinMarca && lstat(Junto(nombrado).c_str(), &junto) == 0)) {
                Soltar(h);
                return fallo(Junto(nombrado), error);
            }
        }
        if ((h.propio >= 0 && !Esperar([&](bool esperar) { return Bloquear(h.propio, esperar ? LOCK_SH : LOCK_SH | LOCK_NB); }, hasta)) ||
            (h.junto >= 0 && !Esperar([&](bool esperar) { return BloquearJunto(h.junto, F_RDLCK, esperar); }, hasta))) {
            const int error = Ocupado() ? EBUSY : errno;
            Soltar(h);
            return fallo(nombrado, error);
        }
        // Such a writer may have put another file in its place meanwhile: the mark goes on the
        // file now at the name.
        struct stat ahora {};
        if (stat(nombrado.c_str(), &ahora) == 0 && ClaveDe(ahora) == ClaveDe(s)) {
            clave = ClaveDe(s);
            sujecion = h;
            return true;
        }
        Soltar(h);
    }
}

void Registrar(const std::shared_ptr<Marca>& marca) {
    const std::lock_guard bloqueo(Mutex());
    auto& marcas = Marcas();
    std::erase_if(marcas, [](const std::weak_ptr<Marca>& m) { return m.expired(); });
    marcas.push_back(marca);
}

// Whether the mark is on the file at its name, with the lock file beside it.
bool EnSuSitio(const Marca& marca);

// The mark moves to the file now at its name, when another stands there. It never waits: a file
// held alone meanwhile (by another copy's writer or restore, or by this copy itself, whose own lock
// of the lock file a new handle meets as another's) is taken at a later look, and so is a mark this
// copy holds alone, which keeps its file until it lets it go. Answers whether the mark is on the
// file at its name now (or the name stands for no file it could go on).
bool Remarcar(Marca& marca) {
    const std::lock_guard cambiando(marca.cambio);
    if (marca.sola) return false;
    if (EnSuSitio(marca)) return true;
    Clave clave;
    Sujecion nueva;
    SinMarca sinMarca;
    if (!Sujetar(marca.nombre, clave, nueva, std::chrono::steady_clock::now(), &sinMarca, &marca))
        return sinMarca.error != EBUSY;
    Sujecion anterior;
    {
        const std::lock_guard bloqueo(Mutex());
        anterior = marca.sujecion;
        marca.sujecion = nueva;
        marca.clave = clave;
    }
    Soltar(anterior);
    return true;
}

// Whether the lock file the mark holds is the one beside its name (it leaves with a folder renamed
// away or removed).
bool JuntoEnSuSitio(const Marca& marca) {
    const std::lock_guard bloqueo(Mutex());
    struct stat propio {}, junto {};
    if (marca.sujecion.junto < 0 || fstat(marca.sujecion.junto, &propio) != 0) return true;
    return stat(Junto(marca.nombre).c_str(), &junto) == 0 && ClaveDe(junto) == ClaveDe(propio);
}

bool EnSuSitio(const Marca& marca) {
    struct stat s {};
    if (stat(marca.nombre.c_str(), &s) != 0 || !S_ISREG(s.st_mode)) return true;
    Clave clave;
    {
        const std::lock_guard bloqueo(Mutex());
        clave = marca.clave;
    }
    return ClaveDe(s) == clave && JuntoEnSuSitio(marca);
}

// Every mark of this process whose name now stands for another file (put in its place from
// outside, by a rename) goes on that file. Answers whether each is on its file now: one that could
// not move yet is taken at a later look.
bool SeguirLasQue(const std::function<bool(const Marca&)>& cual) {
    bool todas = true;
    for (const auto& marca : MarcasVivas())
        if (cual(*marca) && !EnSuSitio(*marca)) todas = Remarcar(*marca) && todas;
    return todas;
}

}  // namespace

namespace marcas {

void Soltar(int fd) {
    if (fd < 0) return;
    flock(fd, LOCK_UN);
    struct stat s {};
    const std::lock_guard bloqueo(Mutex());
    if (struct Aparcado* aparcado = AparcadoDe(fd)) {
        if (aparcado->prestado > 0) --aparcado->prestado;
        Barrer();
        return;
    }
    if (fstat(fd, &s) == 0 && S_ISREG(s.st_mode) && AbiertoOtraVez(fd, ClaveDe(s))) {
        Aparcados().push_back({ClaveDe(s), fd});
        return;
    }
    close(fd);
    Barrer();
}

void Barrer() {
    const std::lock_guard bloqueo(Mutex());
    auto& aparcados = Aparcados();
    if (aparcados.empty()) return;
    const auto abiertos = AbiertosOtraVez(-1);
    if (!abiertos) return;
    std::erase_if(aparcados, [&](const struct Aparcado& a) {
        if (a.prestado > 0 || std::find(abiertos->begin(), abiertos->end(), a.clave) != abiertos->end()) return false;
        close(a.fd);
        return true;
    });
}

int AbrirParaLeer(const std::string& fichero) {
    struct stat s {};
    if (stat(fichero.c_str(), &s) == 0) {
        const std::lock_guard bloqueo(Mutex());
        for (struct Aparcado& a : Aparcados())
            if (a.clave == ClaveDe(s) && (fcntl(a.fd, F_GETFL) & O_ACCMODE) != O_WRONLY) {
                ++a.prestado;
                return a.fd;
            }
    }
    return open(fichero.c_str(), O_RDONLY | O_CLOEXEC);
}

bool EnRed(const std::string& nombrado) {
    switch (TipoDeSistema(nombrado)) {
    case 0x6969:      // NFS
    case 0x517B:      // SMB
    case 0xFF534D42:  // CIFS
    case 0xFE534D42:  // SMB2
    case 0x01021997:  // 9P
    case 0x00C36400:  // Ceph
    case 0x5346414F:  // AFS
        return true;
    default: return false;
    }
}

// Both marks are looked at, whatever the file system: the lock file's, which any copy may hold,
// and, but on a network file system, the file's own.
Retenido::Retenido(const std::string& nombrado) {
    if (PropiaDe(nombrado)) {
        estado_ = Estado::Marcado;
        return;
    }
    const std::string junto = Junto(nombrado);
    junto_ = open(junto.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    bool soloLeer = false;
    if (junto_ < 0 && errno == EACCES) {
        junto_ = open(junto.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        soloLeer = junto_ >= 0;
    }
    struct stat sj {};
    if (junto_ < 0 && (errno == EACCES || errno == EPERM)) {
        // One this user may not even read may be a running copy's lock file all the same.
        error_ = errno;
        estado_ = Estado::Ilegible;
    } else if (junto_ >= 0 && (fstat(junto_, &sj) != 0 || !S_ISREG(sj.st_mode))) {
        // A link, a folder or a special file at its name is no lock file a copy holds: every copy
        // opens a file by that very name, or refuses to work on the database (MarcarParaTrabajar).
        close(junto_);
        junto_ = -1;
    }
    // A lock file that nobody holds is no mark, whoever made it.
    if (junto_ >= 0 && (soloLeer ? Sostenido(junto_) : BloquearJunto(junto_, F_WRLCK, false) != 0 && Ocupado())) {
        estado_ = Estado::Marcado;
        return;
    }
    if (EnRed(nombrado)) return;
    struct stat s {};
    int error = 0;
    fd_ = Tomar(nombrado, s, false, error);
    if (fd_ < 0 && Propia(ClaveDe(s))) estado_ = Estado::Marcado;
    // A file this user may not open may be a running copy's all the same: it is not taken for a
    // free one.
    else if (error != 0) error_ = error, estado_ = Estado::Ilegible;
    if (fd_ >= 0 && Bloquear(fd_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) estado_ = Estado::Marcado;
}

Retenido::~Retenido() {
    Soltar(fd_);
    if (junto_ >= 0) close(junto_);
}

}  // namespace marcas

void FijarTipoSistemaFicheros(std::function<int64_t(const std::string&)> tipo) {
    const std::lock_guard bloqueo(mutexTipo);
    TipoDado() = std::move(tipo);
}

namespace {

// A mark just taken, kept among this process's marks and followed at its name from now on, however
// it was asked for.
std::shared_ptr<void> Nueva(const std::string& fichero, const std::string& nombrado, const Sujecion& sujecion, const Clave& clave) {
    auto marca = std::make_shared<Marca>(fichero, nombrado, sujecion, clave);
    Registrar(marca);
    marcas::VigilarNombre(fichero, marca);
    return marca;
}

}  // namespace

void SeguirMarcas() {
    SeguirLasQue([](const Marca&) { return true; });
}

void SeguirMarca(const std::string& fichero) { marcas::SeguirNombre(fichero); }

bool marcas::SeguirNombre(const std::string& fichero) {
    return SeguirLasQue([&fichero](const Marca& m) { return m.pedido == fichero || m.nombre == fichero; });
}

std::shared_ptr<void> MarcarEnUso(const std::string& fichero) {
    SeguirMarcas();
    const std::string nombrado = FicheroNombrado(fichero);
    Clave clave;
    Sujecion sujecion;
    if (!Sujetar(nombrado, clave, sujecion)) return Propia(clave);
    return Nueva(fichero, nombrado, sujecion, clave);
}

std::shared_ptr<void> MarcarParaTrabajar(const std::string& fichero, std::chrono::milliseconds espera) {
    SeguirMarcas();
    const std::string nombrado = FicheroNombrado(fichero);
    Clave clave;
    Sujecion sujecion;
    SinMarca sinMarca;
    if (!Sujetar(nombrado, clave, sujecion, std::chrono::steady_clock::now() + espera, &sinMarca)) {
        if (auto propia = Propia(clave)) return propia;
        if (sinMarca.error != 0) throw FalloFichero(sinMarca.fichero, sinMarca.error);
        return nullptr;
    }
    return Nueva(fichero, nombrado, sujecion, clave);
}

namespace {

marcas::Estado Estado(const std::string& destino) {
    SeguirMarcas();
    return marcas::Retenido(FicheroNombrado(destino)).Que();
}

}  // namespace

bool MarcadoEnUso(const std::string& destino) { return Estado(destino) == marcas::Estado::Marcado; }

bool SoloEstaCopia(const std::string& fichero, const std::function<void()>& hacer) {
    SeguirMarcas();
    const std::string nombrado = FicheroNombrado(fichero);
    const auto propia = PropiaDe(nombrado);
    if (!propia) {
        const marcas::Retenido retenido(nombrado);
        if (retenido.Que() == marcas::Estado::Marcado) return false;
        hacer();
        return true;
    }
    // The mark stays on this file until it is let go: a file put at its name meanwhile is taken at
    // the next look after (Remarcar).
    struct Sola {
        Marca& marca;
        explicit Sola(Marca& m) : marca(m) {
            const std::lock_guard cambiando(marca.cambio);
            marca.sola = true;
        }
        ~Sola() {
            const std::lock_guard cambiando(marca.cambio);
            marca.sola = false;
        }
    } sola(*propia);
    // This copy's own mark becomes the lock of this copy alone, and then a mark again. A conversion
    // that fails has dropped the mark (the system removes a lock before it tries the other), which
    // is taken again at once: the other copies hold only marks.
    const Sujecion s = propia->sujecion;
    if (s.propio >= 0 && Bloquear(s.propio, LOCK_EX | LOCK_NB) != 0) {
        Bloquear(s.propio, LOCK_SH);
        return false;
    }
    // A lock by record that cannot become the lock of this copy alone stays as it was. One of a lock
    // file that this copy may only read (another account's) can become no other: it is enough that
    // no other handle holds one.
    if (s.junto >= 0 && BloquearJunto(s.junto, F_WRLCK, false) != 0 && (errno != EBADF || Sostenido(s.junto))) {
        if (s.propio >= 0) Bloquear(s.propio, LOCK_SH);
        return false;
    }
    struct Vuelta {
        Sujecion s;
        ~Vuelta() {
            if (s.propio >= 0) Bloquear(s.propio, LOCK_SH);
            if (s.junto >= 0) BloquearJunto(s.junto, F_RDLCK, true);
        }
    } vuelta{s};
    hacer();
    return true;
}

}  // namespace vb
