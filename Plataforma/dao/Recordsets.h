#pragma once
#include <cstdint>
#include <memory>

#include "Exporta.h"

namespace dao {

class Recordset;
namespace detail {
struct Conexion;
}

// The recordsets open on a database, in the order they were opened.
class DAO_EXPORTA Recordsets {
public:
    explicit Recordsets(std::shared_ptr<detail::Conexion> conexion) : conexion_(std::move(conexion)) {}
    int32_t Count() const;
    // Position from 0; out of range raises 3265.
    std::shared_ptr<Recordset> Item(int32_t index) const;

private:
    std::shared_ptr<detail::Conexion> conexion_;
};

}  // namespace dao
