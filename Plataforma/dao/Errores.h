#pragma once
#include <sqlite3.h>

#include <cstdint>
#include <string>

#include "Exporta.h"

namespace dao::detail {

// Raises the engine's failure as the error the layer answers: a Jet-like number and
// description, and the source given. A failure of the file itself (locked, read-only, not a
// database, damaged, cannot be opened) names the file: the one given, else the database's.
[[noreturn]] void Lanzar(sqlite3* db, int rc, const std::string& fuente, const std::string& sql = {},
                         const std::string& fichero = {});
[[noreturn]] void Lanzar(int32_t numero, const std::string& fuente, const std::string& descripcion);
// The number Lanzar would raise for the failure, for code that works on the engine directly and
// tells its failures its own way (the backup component).
DAO_EXPORTA int32_t NumeroDeFallo(sqlite3* db, int rc);

}  // namespace dao::detail
