/*
 * Follows a name through its chain of symbolic links, at most 40 steps, and returns the last name
 * reached; an unreadable link ends the walk there.
 */
#include "FicheroNombrado.h"

#include <filesystem>
#include <system_error>

namespace vb {

namespace fs = std::filesystem;

std::string FicheroNombrado(const std::string& ruta) {
    fs::path p(ruta);
    // As many links as the system itself follows.
    for (int i = 0; i < 40; ++i) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(p, ec)) || ec) break;
        const fs::path destino = fs::read_symlink(p, ec);
        if (ec) break;
        // A relative target is read from the link's folder: link a/b naming ../c becomes a/../c,
        // normalized to c.
        p = destino.is_absolute() ? destino : (p.parent_path() / destino).lexically_normal();
    }
    return p.string();
}

}  // namespace vb
