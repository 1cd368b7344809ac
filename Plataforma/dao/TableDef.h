#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "Fields.h"
#include "Exporta.h"

namespace dao {

namespace detail {
struct Conexion;
}

// A table definition: a stored table (from TableDefs) or a new one (from
// Database::CreateTableDef) that TableDefs::Append creates with the fields appended to it.
class DAO_EXPORTA TableDef {
public:
    explicit TableDef(std::string name);

    const std::string& Name() const { return name_; }
    dao::Fields& Fields();
    Field& Fields(int32_t index) { return Fields().Item(index); }
    Field& Fields(const std::string& name) { return Fields().Item(name); }
    // A loose field for this table: Fields().Append adds it. Size counts characters of a
    // text field and is ignored for other types. An unknown type raises 3259.
    std::shared_ptr<Field> CreateField(const std::string& name, int16_t type, int32_t size = 0);

    // Internal. A stored table read from the file (`leerCampos`) reads its fields when they are
    // first asked for: most readers of the structure look at a few tables only.
    void enlazar(std::shared_ptr<detail::Conexion> conexion, bool leerCampos = false);
    bool almacenada() const { return conexion_ != nullptr; }

private:
    std::string name_;
    dao::Fields fields_;
    bool camposPorLeer_ = false;
    std::shared_ptr<detail::Conexion> conexion_;
};

}  // namespace dao
