/*
 * Builds the collection from the tables the connection lists at construction and binds each
 * definition to the shared connection. Items are found by position or by name without regard to
 * case. Append creates the table in the database before listing it, so the list follows what the
 * database holds.
 */
#include "TableDefs.h"

#include "Conexion.h"
#include "Dao.h"
#include "Errores.h"
#include "Esquema.h"
#include "vb/Cadenas.h"

namespace dao {

TableDefs::TableDefs(std::shared_ptr<detail::Conexion> conexion) : conexion_(std::move(conexion)) {
    conexion_->handle("DAO.TableDefs");
    for (const auto& nombre : detail::Tablas(*conexion_)) {
        auto t = std::make_shared<TableDef>(nombre);
        t->enlazar(conexion_, true);
        items_.push_back(std::move(t));
    }
}

std::shared_ptr<TableDef> TableDefs::Item(int32_t index) const {
    if (index < 0 || index >= Count())
        detail::Lanzar(err::ItemNotFound, "DAO.TableDefs", "Item not found in this collection.");
    return items_[index];
}

std::shared_ptr<TableDef> TableDefs::Item(const std::string& name) const {
    std::string buscado = vb::LCase(name);
    // Both sides are lower-cased and the first match wins. If two names differ only in case, only
    // the earlier one can be reached by name.
    for (const auto& t : items_)
        if (vb::LCase(t->Name()) == buscado) return t;
    detail::Lanzar(err::ItemNotFound, "DAO.TableDefs", "Item not found in this collection.");
}

void TableDefs::Append(std::shared_ptr<TableDef> table) {
    // A null or already stored definition is refused before anything is written to the database.
    if (!table || table->almacenada()) detail::Lanzar(err::General, "DAO.TableDefs", "Invalid argument.");
    // The table is created first. If creation throws, the definition is neither bound nor listed
    // and the collection stays as it was.
    detail::CrearTabla(*conexion_, *table);
    table->enlazar(conexion_);
    items_.push_back(std::move(table));
}

}  // namespace dao
