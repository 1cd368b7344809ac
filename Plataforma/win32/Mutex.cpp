#include "Mutex.h"

#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace win32 {

namespace {

// Names are per user, as a session's named objects are.
std::string RutaDelNombre(const std::string& nombre) {
    const char* carpeta = std::getenv("XDG_RUNTIME_DIR");
    std::string base = carpeta && *carpeta ? carpeta : "/tmp";
    return base + "/quelva-" + std::to_string(getuid()) + "-" + nombre + ".mutex";
}

}  // namespace

// The kernel drops a file lock when its last holder closes the file or ends, so a shared
// lock on a file of the name lives exactly as long as the holders of the name do.
std::unique_ptr<Mutex> CreateMutex(const std::string& nombre) {
    const int fd = open(RutaDelNombre(nombre).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return std::unique_ptr<Mutex>(new Mutex(-1, false));
    const bool libre = flock(fd, LOCK_EX | LOCK_NB) == 0;
    flock(fd, LOCK_SH);
    return std::unique_ptr<Mutex>(new Mutex(fd, !libre));
}

// A holder keeps its shared lock: only with none is the whole file free.
bool MutexAbierto(const std::string& nombre) {
    const int fd = open(RutaDelNombre(nombre).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool libre = flock(fd, LOCK_EX | LOCK_NB) == 0;
    close(fd);
    return !libre;
}

Mutex::~Mutex() {
    if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace win32
