/*
 * Holds a table's name and its field collection. For a stored table bound with leerCampos, the
 * first Fields call reads the columns from the schema, then binds the collection to the table.
 * CreateField only checks the type and builds a field not yet added anywhere.
 */
#include "TableDef.h"

#include "Conexion.h"
#include "Dao.h"
#include "Errores.h"
#include "Esquema.h"
#include "Tipos.h"

namespace dao {

TableDef::TableDef(std::string name) : name_(std::move(name)) {}

std::shared_ptr<Field> TableDef::CreateField(const std::string& name, int16_t type, int32_t size) {
    if (!detail::TipoConocido(type)) detail::Lanzar(err::InvalidFieldType, "DAO.TableDef", "Invalid field data type.");
    // Only text fields keep a size: zero or negative becomes 255, e.g. CreateField("x", dbText,
    // -5) gives 255.
    return std::make_shared<Field>(name, type, type == dbText ? (size > 0 ? size : 255) : 0);
}

dao::Fields& TableDef::Fields() {
    if (camposPorLeer_) {
        for (const auto& col : detail::Columnas(*conexion_, name_)) {
            auto f = std::make_shared<Field>(col.nombre, col.tipo, col.size);
            f->fijarDefinicion(col.defaultValue, col.required, col.allowZeroLength);
            fields_.agregar(std::move(f));
        }
        // Cleared so that a second call does not append the same columns again.
        camposPorLeer_ = false;
        fields_.enlazarTabla(conexion_, name_);
    }
    return fields_;
}

void TableDef::enlazar(std::shared_ptr<detail::Conexion> conexion, bool leerCampos) {
    conexion_ = conexion;
    camposPorLeer_ = leerCampos;
    fields_.enlazarTabla(conexion, name_);
}

}  // namespace dao
