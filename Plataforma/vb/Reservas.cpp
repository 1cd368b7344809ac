/*
 * Keeps a process-wide list of the program's own paths in canonical form, guarded by one mutex.
 * Both queries canonicalize the asked path the same way and test whether it is an entry or lies
 * under one; InstaladoConElPrograma checks only entries registered as installed.
 */
#include "Reservas.h"

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <vector>

#include "FicheroNombrado.h"

namespace vb {

namespace fs = std::filesystem;

namespace {

struct Reservado {
    std::string ruta;
    bool instalado;
};

std::vector<Reservado>& Reservados() {
    // The list is allocated and never deleted, so it is never destroyed and calls made while the
    // process exits still find it.
    static auto* reservados = new std::vector<Reservado>;
    return *reservados;
}

std::mutex& MutexReservados() {
    static auto* m = new std::mutex;
    return *m;
}

// The name as the system reaches it: absolute, links followed as far as they exist.
fs::path Canonico(const std::string& ruta) {
    std::error_code ec;
    const fs::path p = fs::weakly_canonical(fs::absolute(FicheroNombrado(ruta), ec), ec);
    // On an error, the given name is only lexically normalized: it is neither made absolute nor
    // resolved through links.
    return ec ? fs::path(ruta).lexically_normal() : p;
}

// Whether the file is the one `propio` names, or lies in it.
bool Dentro(const fs::path& fichero, const fs::path& propio) {
    // Compares whole components, so /a/bc is not inside /a/b. Empty components of `propio` are
    // skipped, so /a/b/ matches like /a/b.
    auto parte = fichero.begin();
    for (const fs::path& suya : propio) {
        if (suya.empty()) continue;
        if (parte == fichero.end() || *parte != suya) return false;
        ++parte;
    }
    return true;
}

}  // namespace

void ReservarAlPrograma(const std::string& ruta, bool instalado) {
    const fs::path canonico = Canonico(ruta);
    const std::lock_guard bloqueo(MutexReservados());
    Reservados().push_back({canonico.string(), instalado});
}

bool ReservadoAlPrograma(const std::string& ruta) {
    const fs::path fichero = Canonico(ruta);
    const std::lock_guard bloqueo(MutexReservados());
    return std::any_of(Reservados().begin(), Reservados().end(), [&](const Reservado& r) { return Dentro(fichero, r.ruta); });
}

bool InstaladoConElPrograma(const std::string& ruta) {
    const fs::path fichero = Canonico(ruta);
    const std::lock_guard bloqueo(MutexReservados());
    return std::any_of(Reservados().begin(), Reservados().end(),
                       [&](const Reservado& r) { return r.instalado && Dentro(fichero, r.ruta); });
}

}  // namespace vb
