#pragma once
#include <string>

#include "_cTraspaso.h"

namespace dao {
class Database;
}

namespace svr {

// Upgrade of the structure of the user database at start-up. It opens the file itself, in
// the engine's default workspace, not through the server's shared connection.
class cTraspaso : public SvrQuelva::_cTraspaso {
public:
    void mdblec(const std::string& path) override { mdblec_ = path; }
    void mdbmod(const std::string& path) override { mdbmod_ = path; }
    void mdbPath(const std::string& path) override { mdbPath_ = path; }
    bool Traspaso() override;

private:
    void Actualizar(dao::Database& db) const;

    std::string mdblec_;
    std::string mdbmod_;
    std::string mdbPath_;
};

}  // namespace svr
