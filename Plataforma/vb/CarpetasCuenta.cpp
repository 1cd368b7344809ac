/*
 * Finds the account's home and the desktop base folders from the environment, falling back to the
 * system's account entry. CrearCarpetaPrivada walks the normalized path from its start and makes
 * each missing folder with mode 0700.
 */
#include "CarpetasCuenta.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "FalloFichero.h"

namespace vb {

std::string CarpetaPersonal() {
    if (const char* casa = std::getenv("HOME"); casa && *casa) return casa;
    const passwd* cuenta = getpwuid(getuid());
    return cuenta && cuenta->pw_dir ? std::string(cuenta->pw_dir) : std::string();
}

std::string CarpetaBase(const char* variable, const char* predeterminada) {
    if (const char* valor = std::getenv(variable); valor && *valor == '/') return valor;
    const std::string casa = CarpetaPersonal();
    return casa.empty() ? casa : casa + "/" + predeterminada;
}

void CrearCarpetaPrivada(const std::string& carpeta) {
    std::filesystem::path camino;
    for (const auto& parte : std::filesystem::path(carpeta).lexically_normal()) {
        camino /= parte;
        // The root and empty parts are only joined onto the path, never made.
        if (parte.empty() || parte == "/") continue;
        if (mkdir(camino.c_str(), 0700) == 0) {
            // The mask may have taken the owner's own rights.
            if (chmod(camino.c_str(), 0700) != 0) throw FalloFichero(camino.string(), errno);
            continue;
        }
        struct stat st {};
        // A folder that is already there is passed over untouched; anything else there that is not
        // a folder is reported as ENOTDIR.
        if (errno == EEXIST && stat(camino.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) continue;
        throw FalloFichero(camino.string(), errno == EEXIST ? ENOTDIR : errno);
    }
}

}  // namespace vb
