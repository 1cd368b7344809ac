#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "TableDef.h"
#include "Exporta.h"

namespace dao {

namespace detail {
struct Conexion;
}

// The tables of a database, read from the file each time the collection is asked for.
// Names are matched without regard to case; an unknown one raises 3265. Items are shared, so
// a table definition outlives the collection it came from.
class DAO_EXPORTA TableDefs {
public:
    explicit TableDefs(std::shared_ptr<detail::Conexion> conexion);

    int32_t Count() const { return static_cast<int32_t>(items_.size()); }
    std::shared_ptr<TableDef> Item(int32_t index) const;
    std::shared_ptr<TableDef> Item(const std::string& name) const;
    std::shared_ptr<TableDef> operator()(int32_t index) const { return Item(index); }
    std::shared_ptr<TableDef> operator()(const std::string& name) const { return Item(name); }
    std::vector<std::shared_ptr<TableDef>> Items() const { return items_; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    // Creates the table of a new definition with its fields (3010 when the name is taken).
    void Append(std::shared_ptr<TableDef> table);

private:
    std::shared_ptr<detail::Conexion> conexion_;
    std::vector<std::shared_ptr<TableDef>> items_;
};

}  // namespace dao
