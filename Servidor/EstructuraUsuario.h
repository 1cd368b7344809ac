#pragma once
#include <string>

namespace dao {
class Database;
class TableDefs;
}  // namespace dao

namespace svr {

// The structure of the user database as the program reads and writes it by name: its tables with
// their columns, and the one row of settings that start-up reads. A file without any of them is
// not a user database of this program, whatever else it holds: the start-up's upgrade checks it
// before it changes anything, and so does a restore before it replaces the user's data.

// Raises _cTraspaso::EstructuraDesconocida naming the first table or column that `ruta` lacks. The
// settings table alone may be missing: the upgrade makes it.
void ComprobarEstructura(dao::TableDefs& tablas, const std::string& ruta);
// Raises _cTraspaso::EstructuraDesconocida when the settings table holds no row.
void ComprobarAjustes(dao::Database& db, const std::string& ruta);

}  // namespace svr
