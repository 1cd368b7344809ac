#pragma once
#include <string>

#include "_cAmbitoSvr.h"
#include "com/Objeto.h"

namespace SvrQuelva {

// Upgrade of the user database's structure at start-up: postal codes become 32-bit integer
// columns, the settings table T00_GENERAL is created with its one row when it is missing, every
// column added since the file was made is added with its default, and the file records the
// version of the tables it now holds. A file without every table and column of the first version
// of the user database, or without its row of settings, is refused before anything changes, and
// so is a file of a later version of the program.
class _cTraspaso : public com::Object {
public:
    // Kept and not used.
    virtual void mdblec(const std::string& path) = 0;
    // Full path of the user database to upgrade.
    virtual void mdbmod(const std::string& path) = 0;
    // Kept and not used (the program sets the data folder).
    virtual void mdbPath(const std::string& path) = 0;
    // Upgrades the database named by mdbmod: all of it takes effect or none. Always False
    // (True would tell the program to end); an error of the engine rises to the caller,
    // EstructuraDesconocida for a file that is not a user database of this program, and
    // VersionPosterior for one of a later version.
    virtual bool Traspaso() = 0;

    // The file lacks a table or a column of the user database, or its row of settings (source
    // "svrQuelva.cTraspaso"); numbered after the errors of the scope.
    static constexpr int32_t EstructuraDesconocida = _cAmbitoSvr::Perdido + 1;
    // The file holds the tables of a later version of the program, which this one does not know
    // (source "svrQuelva.cTraspaso"): it is left as it is.
    static constexpr int32_t VersionPosterior = EstructuraDesconocida + 1;
};

}  // namespace SvrQuelva
