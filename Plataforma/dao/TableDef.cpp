#include "TableDef.h"

#include "Conexion.h"
#include "Dao.h"
#include "Errores.h"
#include "Tipos.h"

namespace dao {

TableDef::TableDef(std::string name) : name_(std::move(name)) {}

std::shared_ptr<Field> TableDef::CreateField(const std::string& name, int16_t type, int32_t size) {
    if (!detail::TipoConocido(type)) detail::Lanzar(err::InvalidFieldType, "DAO.TableDef", "Invalid field data type.");
    return std::make_shared<Field>(name, type, type == dbText ? (size > 0 ? size : 255) : 0);
}

void TableDef::enlazar(std::shared_ptr<detail::Conexion> conexion) {
    conexion_ = conexion;
    fields_.enlazarTabla(conexion, name_);
}

}  // namespace dao
