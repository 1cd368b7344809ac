#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "vb/PackedArray.h"
#include "vb/Variant.h"
#include "Exporta.h"

namespace dao {

namespace detail {
struct Conexion;
struct Cursor;
}  // namespace detail

// A field: either a column of the current row of a recordset (Name, Type, Value), or a
// column of a table definition (Name, Type, Size, DefaultValue, Required, AllowZeroLength).
// A definition field made by CreateField stays loose until Fields::Append adds it to its
// table; from then on every change of its properties changes the table's structure.
class DAO_EXPORTA Field {
public:
    Field(std::string name, int16_t type, int32_t size);

    const std::string& Name() const { return name_; }
    // On a table's column the column is renamed; its data stay.
    void setName(const std::string& name);
    int16_t Type() const { return type_; }
    int32_t Size() const { return size_; }

    // The value in the current row (Null for a column without a value). Raises 3021 when the
    // recordset is past its last row and 3420 when it is closed. Only for recordset fields.
    vb::Variant Value() const;
    // The same value appended to a row being packed (a list of many rows reads them so).
    void AppendTo(vb::PackedArray& rows) const;
    // Whether the value in the current row is Null, without making the value.
    bool IsNull() const;

    // Text of the default value as written in the column's definition ("" = none).
    const std::string& DefaultValue() const { return defaultValue_; }
    void setDefaultValue(const std::string& value);
    bool Required() const { return required_; }
    void setRequired(bool value);
    bool AllowZeroLength() const { return allowZeroLength_; }
    void setAllowZeroLength(bool value);

    // Internal: binds a definition field to its table, or a result column to its recordset.
    void enlazarTabla(std::shared_ptr<detail::Conexion> conexion, std::string tabla);
    void enlazarCursor(std::shared_ptr<detail::Cursor> cursor, int columna);
    void fijarDefinicion(const std::string& defaultValue, bool required, bool allowZeroLength);
    bool enTabla() const { return conexion_ != nullptr; }

private:
    // Raises the error of a field that is no column of a current row.
    void EnFila() const;
    void cambiarDefinicion();

    std::string name_;
    int16_t type_;
    int32_t size_;
    std::string defaultValue_;
    bool required_ = false;
    bool allowZeroLength_ = false;

    std::shared_ptr<detail::Conexion> conexion_;  // set for a column of a stored table
    std::string tabla_;
    std::shared_ptr<detail::Cursor> cursor_;  // set for a column of a recordset
    int columna_ = -1;
};

}  // namespace dao
