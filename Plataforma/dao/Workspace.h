#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Database.h"
#include "Exporta.h"

namespace dao {

// A session of the engine: the databases opened through it close with it.
class DAO_EXPORTA Workspace {
public:
    explicit Workspace(std::string name);
    ~Workspace();
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

    const std::string& Name() const { return name_; }
    // Opens an existing file (never creates one): 3024 when it does not exist, 3343 when it
    // is no database, 3051 when it cannot be opened. Exclusive and connect are not used;
    // readOnly opens the file for reading only.
    std::shared_ptr<Database> OpenDatabase(const std::string& path, bool exclusive = false,
                                           bool readOnly = false, const std::string& connect = "");
    // Closes every database opened through this workspace.
    void Close();

private:
    std::string name_;
    std::vector<std::weak_ptr<Database>> databases_;
};

}  // namespace dao
