/*
 * Databases are held by weak pointer, so Close and the destructor close only those still alive and
 * keep none of them alive.
 */
#include "Workspace.h"

#include "Conexion.h"

namespace dao {

Workspace::Workspace(std::string name) : name_(std::move(name)) {}

Workspace::~Workspace() { Close(); }

std::shared_ptr<Database> Workspace::OpenDatabase(const std::string& path, bool, bool readOnly, const std::string&) {
    auto db = std::make_shared<Database>(detail::Abrir(path, readOnly, false));
    databases_.push_back(db);
    return db;
}

void Workspace::Close() {
    for (auto& w : databases_)
        if (auto db = w.lock()) db->Close();
    // Emptying the list means a later Close, such as the destructor's after an explicit one, finds
    // nothing left to close.
    databases_.clear();
}

}  // namespace dao
