#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "Fields.h"
#include "Exporta.h"

namespace dao {

namespace detail {
struct Conexion;
struct Cursor;
}  // namespace detail

// The rows of a query, read forward from the first: Eof, MoveNext, Fields, Close. A recordset
// stays open (and listed in its database's Recordsets) until it is closed or its database is.
class DAO_EXPORTA Recordset {
public:
    Recordset(std::shared_ptr<detail::Conexion> conexion, std::shared_ptr<detail::Cursor> cursor);
    ~Recordset();
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    // True past the last row (at once for a query without rows). "EOF" is a C macro.
    bool Eof() const;
    void MoveNext();
    dao::Fields& Fields();
    Field& Fields(int32_t index) { return Fields().Item(index); }
    Field& Fields(const std::string& name) { return Fields().Item(name); }
    // Closing twice does nothing.
    void Close();
    bool IsOpen() const;

private:
    std::shared_ptr<detail::Conexion> conexion_;
    std::shared_ptr<detail::Cursor> cursor_;
    dao::Fields fields_;
};

}  // namespace dao
