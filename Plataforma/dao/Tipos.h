#pragma once
#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "vb/PackedArray.h"
#include "vb/Variant.h"

// How field type codes map onto SQLite declared types, both ways:
//   1 BIT, 2 BYTE, 3 SMALLINT, 4 INTEGER, 5 CURRENCY, 6 SINGLE, 7 DOUBLE, 8 DATETIME,
//   10 TEXT(n), 11 BLOB, 12 LONGTEXT.
// Read back, other spellings are accepted too: BOOLEAN/YESNO/LOGICAL 1, TINYINT 2,
// SHORT/INTEGER2 3, INT/LONG/INTEGER4/COUNTER 4, MONEY 5, FLOAT4 6, REAL/FLOAT/FLOAT8/NUMERIC 7,
// DATE 8, CHAR/VARCHAR/STRING 10, BINARY/IMAGE/LONGBINARY 11, MEMO/NOTE/LONGCHAR 12.
// Numeric columns carry a check (constraint jet_tipo) that refuses a value that is no number
// or does not fit the type; a text column that allows no empty text carries jet_vacio.
namespace dao::detail {

// The type code of a declared type (0 when unknown); size receives the text size, if any.
int16_t TipoDeDeclaracion(std::string_view declarado, int32_t* size = nullptr);
bool TipoConocido(int16_t tipo);
bool EsTexto(int16_t tipo);
// The declared type written for a code ("TEXT(9)", "SMALLINT", ...).
std::string Declaracion(int16_t tipo, int32_t size);
// The check of a numeric column, "" for other types.
std::string CheckDeTipo(const std::string& columna, int16_t tipo);
std::string CheckDeVacio(const std::string& columna);
// A whole column definition.
std::string DefinirColumna(const std::string& columna, int16_t tipo, int32_t size, bool required,
                           const std::string& defaultValue, bool allowZeroLength);
// The value of a result column as the field's type gives it.
vb::Variant Valor(sqlite3_stmt* stmt, int columna, int16_t tipo);
// The same value appended to packed rows; a text goes in without a Variant of its own.
void AnadirValor(vb::PackedArray& filas, sqlite3_stmt* stmt, int columna, int16_t tipo);

}  // namespace dao::detail
