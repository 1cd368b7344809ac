#include "Averia.h"

#include <atomic>
#include <stdexcept>

namespace dao {

namespace {

// Whether a test has a fault on; read at every open, so it is all the normal path pays.
std::atomic<bool> activo{false};

// The fault: the action the engine refuses and its first argument.
struct Rechazo {
    int accion = 0;
    std::string detalle;
};

Rechazo& RechazoEnCurso() {
    static Rechazo r;
    return r;
}

// The engine asks this of every action of a statement it prepares, on the databases opened while
// a fault was on; once the fault is over it lets everything through.
int Autorizar(void*, int accion, const char* detalle, const char*, const char*, const char*) {
    if (!activo.load(std::memory_order_acquire) || !detalle) return SQLITE_OK;
    const Rechazo& r = RechazoEnCurso();
    if (accion != r.accion) return SQLITE_OK;
    return sqlite3_stricmp(detalle, r.detalle.c_str()) == 0 ? SQLITE_DENY : SQLITE_OK;
}

}  // namespace

Averia::Averia(int accion, const std::string& detalle) {
    if (activo.load()) throw std::logic_error("dao::Averia: a fault is already on");
    Rechazo& r = RechazoEnCurso();
    r.accion = accion;
    r.detalle = detalle;
    activo.store(true, std::memory_order_release);
}

Averia::~Averia() { activo.store(false, std::memory_order_release); }

namespace detail {

void AplicarAveria(sqlite3* db) {
    if (activo.load(std::memory_order_acquire)) sqlite3_set_authorizer(db, Autorizar, nullptr);
}

}  // namespace detail

}  // namespace dao
