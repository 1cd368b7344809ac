#include "Averia.h"

#include <atomic>
#include <stdexcept>

namespace dao {

namespace {

struct Rechazo {
    int accion = 0;
    std::string detalle;
};

Rechazo rechazo;
std::atomic<bool> activa{false};

// The engine asks this of every action of a statement it prepares, on the databases opened while
// a fault was on; once the fault is over it lets everything through.
int Autorizar(void*, int accion, const char* detalle, const char*, const char*, const char*) {
    if (!activa.load(std::memory_order_acquire) || accion != rechazo.accion || !detalle) return SQLITE_OK;
    return sqlite3_stricmp(detalle, rechazo.detalle.c_str()) == 0 ? SQLITE_DENY : SQLITE_OK;
}

}  // namespace

Averia::Averia(int accion, const std::string& detalle) {
    if (activa.load()) throw std::logic_error("dao::Averia: a fault is already on");
    rechazo = {accion, detalle};
    activa.store(true, std::memory_order_release);
}

Averia::~Averia() { activa.store(false, std::memory_order_release); }

namespace detail {

void AplicarAveria(sqlite3* db) {
    if (activa.load(std::memory_order_acquire)) sqlite3_set_authorizer(db, Autorizar, nullptr);
}

}  // namespace detail

}  // namespace dao
