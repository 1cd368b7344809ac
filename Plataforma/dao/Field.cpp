/*
 * Field plays one of two roles: a recordset column bound by enlazarCursor, or a table column bound
 * by enlazarTabla. Value, AppendTo and IsNull need the cursor and check it through EnFila first.
 * The definition setters store the new value and then call cambiarDefinicion, which rebuilds the
 * stored column only when the field is bound to a table. fijarDefinicion sets all three properties
 * without touching the table.
 */
#include "Field.h"

#include "Conexion.h"
#include "Dao.h"
#include "Errores.h"
#include "Esquema.h"
#include "Tipos.h"

namespace dao {

Field::Field(std::string name, int16_t type, int32_t size) : name_(std::move(name)), type_(type), size_(size) {}

void Field::setName(const std::string& name) {
    // The database column is renamed before name_ changes, so a rename that raises leaves the
    // field's name as it was.
    if (cursor_) detail::Lanzar(err::OperationNotSupported, "DAO.Field", "Operation is not supported for this type of object.");
    if (conexion_) detail::RenombrarColumna(*conexion_, tabla_, name_, name);
    name_ = name;
}

// The checks run in order: a field with no recordset, then a closed recordset, then a position
// past the last row.
void Field::EnFila() const {
    if (!cursor_) detail::Lanzar(err::OperationNotSupported, "DAO.Field", "Operation is not supported for this type of object.");
    if (!cursor_->stmt) detail::Lanzar(err::ObjectClosed, "DAO.Field", "Object invalid or no longer set.");
    if (cursor_->eof) detail::Lanzar(err::NoCurrentRecord, "DAO.Field", "No current record.");
}

vb::Variant Field::Value() const {
    EnFila();
    return detail::Valor(cursor_->stmt, columna_, type_);
}

void Field::AppendTo(vb::PackedArray& rows) const {
    EnFila();
    detail::AnadirValor(rows, cursor_->stmt, columna_, type_);
}

bool Field::IsNull() const {
    EnFila();
    return sqlite3_column_type(cursor_->stmt, columna_) == SQLITE_NULL;
}

void Field::setDefaultValue(const std::string& value) {
    // The value is stored first because RedefinirColumna reads the new definition through *this.
    defaultValue_ = value;
    cambiarDefinicion();
}

void Field::setRequired(bool value) {
    required_ = value;
    cambiarDefinicion();
}

void Field::setAllowZeroLength(bool value) {
    allowZeroLength_ = value;
    cambiarDefinicion();
}

void Field::cambiarDefinicion() {
    if (cursor_) detail::Lanzar(err::OperationNotSupported, "DAO.Field", "Operation is not supported for this type of object.");
    if (conexion_) detail::RedefinirColumna(*conexion_, tabla_, *this);
}

void Field::enlazarTabla(std::shared_ptr<detail::Conexion> conexion, std::string tabla) {
    conexion_ = std::move(conexion);
    tabla_ = std::move(tabla);
}

void Field::enlazarCursor(std::shared_ptr<detail::Cursor> cursor, int columna) {
    cursor_ = std::move(cursor);
    columna_ = columna;
}

void Field::fijarDefinicion(const std::string& defaultValue, bool required, bool allowZeroLength) {
    defaultValue_ = defaultValue;
    required_ = required;
    allowZeroLength_ = allowZeroLength;
}

}  // namespace dao
