#pragma once
#include <memory>
#include <string>

namespace dao {
class Database;
class TableDef;
class TableDefs;
}  // namespace dao

namespace svr {

// The structure of the user database as the program reads and writes it by name: its tables with
// their columns, and the one row of settings that start-up reads. A file without any of them is
// not a user database of this program, whatever else it holds: the start-up's upgrade checks it
// before it changes anything, and so does a restore before it replaces the user's data.

// Raises _cTraspaso::EstructuraDesconocida naming the first table or column of the first version of
// the tables (see Columnas.h) that `ruta` lacks. The settings table alone may be missing, and the
// columns added since: the upgrade makes them.
void ComprobarEstructura(dao::TableDefs& tablas, const std::string& ruta);
// A table of the file, its name compared without case; null when missing.
std::shared_ptr<dao::TableDef> BuscarTabla(const dao::TableDefs& tablas, const char* nombre);
// Whether a table of the file has the column, its name compared without case.
bool TieneColumna(dao::TableDef& tabla, const char* nombre);
// Raises _cTraspaso::EstructuraDesconocida when the settings table holds no row.
void ComprobarAjustes(dao::Database& db, const std::string& ruta);

}  // namespace svr
