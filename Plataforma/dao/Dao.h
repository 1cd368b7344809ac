#pragma once
#include <cstdint>

#include "vb/Causas.h"

// Constants of the database layer: field type codes, execute options and the error numbers
// the layer raises (as vb::Error, source "DAO.Database" and the like).
namespace dao {

// Field type codes, as Field::Type() reports them and CreateField takes them.
constexpr int16_t dbBoolean = 1;
constexpr int16_t dbByte = 2;
constexpr int16_t dbInteger = 3;   // 16-bit
constexpr int16_t dbLong = 4;      // 32-bit; also the type of a counter key
constexpr int16_t dbCurrency = 5;
constexpr int16_t dbSingle = 6;
constexpr int16_t dbDouble = 7;
constexpr int16_t dbDate = 8;
constexpr int16_t dbText = 10;
constexpr int16_t dbLongBinary = 11;
constexpr int16_t dbMemo = 12;

// Execute option: a row the engine refuses (a key already stored, a value that cannot be
// converted to the column's type, a Null in a required column) raises instead of being
// skipped, and the statement then changes nothing.
constexpr int32_t dbFailOnError = 128;

// Error numbers. The engine's failures are mapped onto these (see Errores.cpp).
namespace err {
// The failures of a file, by the numbers the whole program reads them by.
using namespace vb::motor;
constexpr int32_t General = 3001;              // invalid argument / other engine failure
constexpr int32_t SyntaxError = 3075;          // the statement cannot be read
constexpr int32_t TableNotFound = 3078;        // an input table or query is missing
constexpr int32_t TooFewParameters = 3061;     // a name that is no column of the tables
constexpr int32_t ItemNotFound = 3265;         // no item of that name in a collection
constexpr int32_t FieldNotFound = 3127;        // an INSERT names a column the table lacks
constexpr int32_t DuplicateKey = 3022;         // a second row under a stored key
constexpr int32_t ValidationRule = 3317;       // a value the column's rule refuses
constexpr int32_t ConversionError = 3421;      // a value that does not fit the column's type
constexpr int32_t ZeroLength = 3315;           // "" in a column that allows no empty text
constexpr int32_t RequiredNull = 3314;         // a Null in a required column
constexpr int32_t NoCurrentRecord = 3021;      // reading past the last row
constexpr int32_t ObjectClosed = 3420;         // the object was closed
constexpr int32_t InvalidFieldType = 3259;     // a field type the layer does not handle
constexpr int32_t TableExists = 3010;          // a table of that name is already there
constexpr int32_t FieldExists = 3191;          // a field of that name is already there
constexpr int32_t DatabaseExists = 3204;       // CreateDatabase over an existing file
constexpr int32_t OperationNotSupported = 3251;
constexpr int32_t TextAfterStatement = 3142;    // characters after the end of the statement
constexpr int32_t NotAStatement = 3129;         // a text that is no statement the engine runs
constexpr int32_t ExecuteSelect = 3065;         // Execute given a SELECT
constexpr int32_t InvalidOperation = 3219;      // OpenRecordset given a statement that writes
constexpr int32_t NoTransaction = 3034;         // commit or rollback with no transaction begun
constexpr int32_t NoFieldDefined = 3264;        // a table appended without fields
}  // namespace err

}  // namespace dao
