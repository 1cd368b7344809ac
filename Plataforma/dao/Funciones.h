#pragma once
#include <sqlite3.h>

#include <string>

#include "Exporta.h"

namespace dao::detail {

// Registers, on one connection, the Spanish case-insensitive order under the name NOCASE and
// like() with the Jet wildcards: done at every open.
DAO_EXPORTA void RegistrarOrden(sqlite3* db);
// jet_left, jet_len and jet_concat: done before the first statement that calls them.
DAO_EXPORTA void RegistrarFuncionesJet(sqlite3* db);

// The order of the collation: negative, 0 or positive. Letters compare without regard to
// case, Ñ comes after N, a letter's marks (accents, diaeresis, caron...) only break ties.
int CompararTexto(const std::string& a, const std::string& b);
// Jet Like: * any text, ? one character, # one digit, [abc], [a-z], [!abc]; case-insensitive, and
// a plain letter of the pattern also matches its marked forms (a matches á, à, ä...; n never ñ).
bool Coincide(const std::string& texto, const std::string& patron, char32_t escape = 0);

}  // namespace dao::detail
