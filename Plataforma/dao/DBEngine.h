#pragma once
#include <memory>
#include <string>

#include "Database.h"
#include "Workspace.h"
#include "Exporta.h"

namespace dao {

// The engine: workspaces and databases.
class DAO_EXPORTA DBEngine {
public:
    // User, password and type are accepted and not used: the files have no users.
    static std::shared_ptr<Workspace> CreateWorkspace(const std::string& name, const std::string& user,
                                                      const std::string& password, int32_t type = 0);
    // As Workspace::OpenDatabase, in the engine's default workspace.
    static std::shared_ptr<Database> OpenDatabase(const std::string& path, bool exclusive = false,
                                                  bool readOnly = false, const std::string& connect = "");
    // Creates a new, empty database file (3204 when the file exists) and opens it.
    static std::shared_ptr<Database> CreateDatabase(const std::string& path);

    // How long a statement waits for a lock held by another process before it fails: by
    // default kEsperaBloqueoMs. A database takes the wait in force when it is opened; tests that
    // wait for a lock on purpose shorten it.
    static constexpr int kEsperaBloqueoMs = 5000;
    static int EsperaBloqueoMs();
    static void EsperaBloqueoMs(int ms);
};

// Workspace type argument of CreateWorkspace.
constexpr int32_t dbUseJet = 2;

}  // namespace dao
