/*
 * Reads the connection's list of open recordsets on each call, so Count and Item follow every open
 * and close.
 */
#include "Recordsets.h"

#include "Conexion.h"
#include "Dao.h"
#include "Errores.h"

namespace dao {

int32_t Recordsets::Count() const { return static_cast<int32_t>(conexion_->abiertos.size()); }

std::shared_ptr<Recordset> Recordsets::Item(int32_t index) const {
    if (index < 0 || index >= Count())
        detail::Lanzar(err::ItemNotFound, "DAO.Recordsets", "Item not found in this collection.");
    return conexion_->abiertos[index];
}

}  // namespace dao
