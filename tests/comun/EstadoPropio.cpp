// Every test program keeps the program's state of the user (the folders where killed writers may
// have left files) in a folder of its own, gone when it ends: a test that starts the program then
// cleans only the folders its own writers used, never those of a test running beside it.
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

struct EstadoPropio {
    EstadoPropio() {
        char plantilla[] = "/tmp/quelva-estado-XXXXXX";
        if (mkdtemp(plantilla)) {
            carpeta = plantilla;
            setenv("XDG_STATE_HOME", plantilla, 1);
        }
    }
    ~EstadoPropio() {
        // Child processes of the tests end with _exit and never get here; the test that made it does.
        std::error_code ec;
        if (!carpeta.empty() && getpid() == dueno) std::filesystem::remove_all(carpeta, ec);
    }
    std::string carpeta;
    pid_t dueno = getpid();
};

const EstadoPropio estado;

}  // namespace
