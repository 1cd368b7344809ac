#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Field.h"
#include "Exporta.h"

namespace dao {

namespace detail {
struct Conexion;
}

// The fields of a recordset or of a table definition, by position from 0 or by name
// (without regard to case; an unknown name or position raises 3265).
class DAO_EXPORTA Fields {
public:
    int32_t Count() const { return static_cast<int32_t>(items_.size()); }
    Field& Item(int32_t index) const;
    Field& Item(const std::string& name) const;
    Field& operator()(int32_t index) const { return Item(index); }
    Field& operator()(const std::string& name) const { return Item(name); }
    // A copy of the list, safe to walk while fields are appended or deleted.
    std::vector<std::shared_ptr<Field>> Items() const { return items_; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    // Table definitions only. On a stored table, Append adds the column at the end of the
    // table (existing rows hold Null in it) and Delete drops the column with its data.
    void Append(std::shared_ptr<Field> field);
    void Delete(const std::string& name);

    // Internal.
    void enlazarTabla(std::shared_ptr<detail::Conexion> conexion, std::string tabla);
    void agregar(std::shared_ptr<Field> field) { items_.push_back(std::move(field)); }
    void vaciar() { items_.clear(); }

private:
    int32_t buscar(const std::string& name) const;

    std::vector<std::shared_ptr<Field>> items_;
    std::shared_ptr<detail::Conexion> conexion_;
    std::string tabla_;
};

}  // namespace dao
