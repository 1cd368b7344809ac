#include "VigiaNombres.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <new>
#include <set>
#include <system_error>
#include <thread>
#include <vector>

#include "Marcas.h"

namespace vb::marcas {

namespace {

namespace fs = std::filesystem;

// How often a name the system cannot report changes of is looked at.
constexpr int kMiradaMs = 500;

// What a folder on the way reports: a name in it made, removed or renamed, and the folder itself
// removed or renamed.
constexpr uint32_t kMascara =
    IN_CREATE | IN_MOVED_TO | IN_MOVED_FROM | IN_DELETE | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR | IN_DONT_FOLLOW;

// One step on the way to a file: a folder as the system finds it now (no link in it) and the name
// in it that leads on.
struct Paso {
    std::string carpeta;
    std::string nombre;
};

std::deque<std::string> Partes(const std::string& ruta) {
    std::deque<std::string> partes;
    for (const fs::path& parte : fs::path(ruta).relative_path()) partes.push_back(parte.string());
    return partes;
}

// The folders on the way to the file the name stands for, each with the name in it that leads on,
// links followed as the system follows them (a link's own folder is a step, and then its target's
// way); the way ends at a name that is missing, whose folder then tells when it comes.
std::vector<Paso> Camino(const std::string& fichero) {
    std::vector<Paso> camino;
    std::string actual = fs::path(fichero).is_absolute() ? "/" : fs::current_path().string();
    std::deque<std::string> quedan = Partes(fichero);
    // As many links as the system itself follows.
    for (int saltos = 0; !quedan.empty();) {
        const std::string parte = quedan.front();
        quedan.pop_front();
        if (parte.empty() || parte == ".") continue;
        if (parte == "..") {
            actual = fs::path(actual).parent_path().string();
            continue;
        }
        camino.push_back({actual, parte});
        const std::string siguiente = (fs::path(actual) / parte).string();
        struct stat s {};
        if (lstat(siguiente.c_str(), &s) != 0) break;
        if (S_ISLNK(s.st_mode)) {
            std::error_code ec;
            const fs::path enlace = fs::read_symlink(siguiente, ec);
            if (ec || ++saltos > 40) break;
            const std::deque<std::string> partes = Partes(enlace.string());
            quedan.insert(quedan.begin(), partes.begin(), partes.end());
            if (enlace.is_absolute()) actual = enlace.root_path().string();
            continue;
        }
        if (!S_ISDIR(s.st_mode)) break;
        actual = siguiente;
    }
    return camino;
}

struct Seguido {
    std::string fichero;
    std::weak_ptr<void> marca;
};

// The watch of one process: the names it follows, given by any thread, and its thread's watches.
class Vigia {
public:
    Vigia() {
        inotify_ = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
        if (pipe2(aviso_, O_CLOEXEC | O_NONBLOCK) != 0) aviso_[0] = aviso_[1] = -1;
        std::thread([this] { Vigilar(); }).detach();
    }

    void Anadir(const std::string& fichero, std::weak_ptr<void> marca) {
        {
            const std::lock_guard bloqueo(mutex_);
            seguidos_.push_back({fichero, std::move(marca)});
        }
        (void)!write(aviso_[1], "n", 1);
    }

    // In a child process, where the thread is not: its descriptors are its parent's watch.
    void Abandonar() {
        if (inotify_ >= 0) close(inotify_);
        close(aviso_[0]);
        close(aviso_[1]);
    }

private:
    // The names of the marks that live, those of marks that ended forgotten.
    std::vector<std::string> Nombres() {
        const std::lock_guard bloqueo(mutex_);
        std::erase_if(seguidos_, [](const Seguido& s) { return s.marca.expired(); });
        std::vector<std::string> nombres;
        for (const Seguido& s : seguidos_) nombres.push_back(s.fichero);
        return nombres;
    }

    // Watches every folder on the way to each name, down from the root, so that a change made after a
    // folder is watched and before the next one is, is reported by the one above it; the watches of
    // folders no longer on the way go. Answers whether a name must be looked at in turns.
    bool Armar(const std::vector<std::string>& nombres) {
        std::map<int, std::set<std::string>> armadas;
        bool mirar = inotify_ < 0;
        for (const std::string& nombre : nombres) {
            mirar = mirar || EnRed(nombre);
            for (const Paso& paso : Camino(nombre)) {
                const int vigilada = inotify_ < 0 ? -1 : inotify_add_watch(inotify_, paso.carpeta.c_str(), kMascara);
                if (vigilada < 0) mirar = true;
                else armadas[vigilada].insert(paso.nombre);
            }
        }
        for (const auto& [vigilada, nombresEn] : armadas_)
            if (!armadas.count(vigilada)) inotify_rm_watch(inotify_, vigilada);
        armadas_ = std::move(armadas);
        return mirar;
    }

    // Whether what the watches report touches a name on the way to a followed file.
    bool Cambio() {
        alignas(inotify_event) char trozo[4096];
        bool cambio = false;
        for (ssize_t n; (n = read(inotify_, trozo, sizeof trozo)) > 0;) {
            for (const char* p = trozo; p < trozo + n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(p);
                p += sizeof(inotify_event) + e->len;
                const auto it = armadas_.find(e->wd);
                if (e->mask & IN_Q_OVERFLOW) cambio = true;
                if (it == armadas_.end()) continue;
                if (e->mask & (IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF)) cambio = true;
                if (e->len && it->second.count(e->name)) cambio = true;
            }
        }
        return cambio;
    }

    void Vigilar() {
        bool cambio = true;
        bool mirar = false;
        for (;;) {
            if (cambio) {
                const std::vector<std::string> nombres = Nombres();
                mirar = Armar(nombres);
                // What changed before the watches were set. A mark that could not move yet (its new
                // file held alone) is looked at again in turns until it has.
                for (const std::string& nombre : nombres) mirar = !SeguirNombre(nombre) || mirar;
            }
            pollfd esperados[] = {{aviso_[0], POLLIN, 0}, {inotify_, POLLIN, 0}};
            const int r = poll(esperados, inotify_ < 0 ? 1 : 2, mirar ? kMiradaMs : -1);
            if (r < 0 && errno != EINTR) return;
            char c;
            bool nuevo = false;
            while (read(aviso_[0], &c, 1) == 1) nuevo = true;
            cambio = r == 0 || nuevo || (inotify_ >= 0 && Cambio());
        }
    }

    std::mutex mutex_;
    std::vector<Seguido> seguidos_;
    int inotify_ = -1;
    int aviso_[2] = {-1, -1};
    std::map<int, std::set<std::string>> armadas_;  // the thread's: each watch with the names in its folder that lead on
};

// The process's watch, never destroyed: the thread may be at work while the process ends. A child
// process starts one of its own when it marks a file.
Vigia* vigia = nullptr;
std::mutex* creacion = new std::mutex;

// Run in a child of a process with threads, where only what a signal handler may do is sound: the
// lock is made anew where it stands (another thread may have held it at the fork), with no
// allocation, whose own locks that thread may have held too.
void EnHijo() {
    new (creacion) std::mutex;
    if (vigia) vigia->Abandonar();
    vigia = nullptr;
}

}  // namespace

void VigilarNombre(const std::string& fichero, std::weak_ptr<void> marca) {
    Vigia* v;
    {
        const std::lock_guard bloqueo(*creacion);
        if (!vigia) {
            static const bool registrado = pthread_atfork(nullptr, nullptr, EnHijo) == 0;
            (void)registrado;
            vigia = new Vigia;
        }
        v = vigia;
    }
    v->Anadir(fichero, std::move(marca));
}

}  // namespace vb::marcas
