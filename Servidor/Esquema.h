#pragma once
// The statements that make the user database's tables as the column tables declare them
// (Columnas.h): the build writes a new file's whole schema from them, and the start-up's upgrade
// makes what an earlier file lacks with the same statements.
#include <cstdint>
#include <limits>
#include <string>

#include "Columnas.h"

namespace svr {

// "CREATE TABLE ...": the table with its columns up to the version `hasta` and its key.
std::string SentenciaCrearTabla(const Tabla& t, int32_t hasta = std::numeric_limits<int32_t>::max());
// "CREATE INDEX IF NOT EXISTS ..." of an index of the table.
std::string SentenciaCrearIndice(const Tabla& t, const Indice& i);
// "INSERT INTO ...": the one row a new file holds in the table.
std::string SentenciaFilaNueva(const Tabla& t);
// The whole schema of a new user database: every table with its indexes and its row, and the
// version of the tables it records.
std::string EsquemaUsuario();

}  // namespace svr
