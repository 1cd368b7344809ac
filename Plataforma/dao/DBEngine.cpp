/*
 * Carries out the engine's static calls: it keeps the lock wait in an atomic that every thread
 * shares, and opens or creates files through detail::Abrir, wrapping the connection in a Database.
 */
#include "DBEngine.h"

#include <atomic>

#include "Conexion.h"

namespace dao {

namespace {
// Abrir reads this at each open, kept connections included, so a change reaches only databases
// opened afterwards.
std::atomic<int> esperaBloqueoMs{DBEngine::kEsperaBloqueoMs};
}

int DBEngine::EsperaBloqueoMs() { return esperaBloqueoMs; }

void DBEngine::EsperaBloqueoMs(int ms) { esperaBloqueoMs = ms; }

std::shared_ptr<Workspace> DBEngine::CreateWorkspace(const std::string& name, const std::string&, const std::string&,
                                                     int32_t) {
    return std::make_shared<Workspace>(name);
}

std::shared_ptr<Database> DBEngine::OpenDatabase(const std::string& path, bool, bool readOnly, const std::string&) {
    // The exclusive and connect arguments are ignored.
    return std::make_shared<Database>(detail::Abrir(path, readOnly, false));
}

std::shared_ptr<Database> DBEngine::CreateDatabase(const std::string& path) {
    return std::make_shared<Database>(detail::Abrir(path, false, true));
}

}  // namespace dao
