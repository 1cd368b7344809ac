#pragma once
#include <memory>
#include <string>
#include <vector>

namespace dao {
class Field;
class TableDef;
}  // namespace dao

// Changes of table structure, over SQLite's ALTER TABLE where it has one and by rebuilding
// the table (inside one savepoint) where it has none.
namespace dao::detail {

struct Conexion;

struct Columna {
    std::string nombre;
    int16_t tipo = 0;
    int32_t size = 0;
    bool required = false;
    std::string defaultValue;
    bool allowZeroLength = true;
};

std::vector<std::string> Tablas(Conexion& c);
std::vector<Columna> Columnas(Conexion& c, const std::string& tabla);
void CrearTabla(Conexion& c, TableDef& tabla);
void AnadirColumna(Conexion& c, const std::string& tabla, const Field& campo);
void BorrarColumna(Conexion& c, const std::string& tabla, const std::string& columna);
void RenombrarColumna(Conexion& c, const std::string& tabla, const std::string& antes,
                      const std::string& despues);
// Rewrites the definition of one column (default value, required, empty text allowed).
void RedefinirColumna(Conexion& c, const std::string& tabla, const Field& campo);

}  // namespace dao::detail
