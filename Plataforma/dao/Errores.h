#pragma once
#include <sqlite3.h>

#include <cstdint>
#include <string>

namespace dao::detail {

// Raises the engine's failure as the error the layer answers: a Jet-like number and
// description, and the source given.
[[noreturn]] void Lanzar(sqlite3* db, int rc, const std::string& fuente, const std::string& sql = {});
[[noreturn]] void Lanzar(int32_t numero, const std::string& fuente, const std::string& descripcion);

}  // namespace dao::detail
