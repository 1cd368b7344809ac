#pragma once
// The user database of an office at scale: n taxpayers and n declarations of model 60A with their
// parties (3.5 a declaration), 40 presenters, written with plain SQLite into a copy of the built
// empty database, every table's rules kept: valid identity numbers, addresses of the home
// province with its municipalities and postal codes, the concept and the amounts of a 60A, the
// parties' shares adding up to 100 per role, and each taxpayer's counters equal to the parties
// that name him. The file is made once per size in the cache folder and kept between runs.
#include <cstdint>
#include <string>

namespace escala {

inline constexpr int32_t kPresentadores = 40;

// The cached file of n rows, made when missing (the build's empty user database and reference
// database are taken from the folder Tablas beside the program).
std::string BaseEnCache(const std::string& carpeta, int32_t n);

// What the actions look for, as the fill made it: the identity number and name of taxpayer i,
// and a taxpayer that is party to a few declarations.
std::string Dni(int32_t i);
std::string Nombre(int32_t i);

}  // namespace escala
