#pragma once
#include <string>

#include "com/Objeto.h"

namespace SvrQuelva {

// Upgrade of the user database's structure at start-up: postal codes become 32-bit integer
// columns and the settings table T00_GENERAL is created with its one row when it is missing.
class _cTraspaso : public com::Object {
public:
    // Kept and not used.
    virtual void mdblec(const std::string& path) = 0;
    // Full path of the user database to upgrade.
    virtual void mdbmod(const std::string& path) = 0;
    // Kept and not used (the program sets the data folder).
    virtual void mdbPath(const std::string& path) = 0;
    // Upgrades the database named by mdbmod: all of it takes effect or none. Always False
    // (True would tell the program to end); an error of the engine rises to the caller.
    virtual bool Traspaso() = 0;
};

}  // namespace SvrQuelva
