/*
 * Wraps a cursor shared with its fields and steps it through the connection's database handle. A
 * null statement in the cursor marks the recordset closed: Eof and Fields then raise ObjectClosed,
 * and Close returns at once. Close also takes this recordset out of the connection's list of open
 * recordsets, which the destructor does not.
 */
#include "Recordset.h"

#include <algorithm>

#include "Conexion.h"
#include "Dao.h"
#include "Errores.h"

namespace dao {

Recordset::Recordset(std::shared_ptr<detail::Conexion> conexion, std::shared_ptr<detail::Cursor> cursor)
    : conexion_(std::move(conexion)), cursor_(std::move(cursor)) {
    int n = sqlite3_column_count(cursor_->stmt);
    for (int i = 0; i < n; ++i) {
        // Each field takes the column's name and the cursor's recorded type at that position, with
        // size 0. It is bound to the cursor and index so it reads the current row.
        auto f = std::make_shared<Field>(sqlite3_column_name(cursor_->stmt, i), cursor_->tipos[i], 0);
        f->enlazarCursor(cursor_, i);
        fields_.agregar(std::move(f));
    }
}

Recordset::~Recordset() { cursor_->cerrar(); }

bool Recordset::Eof() const {
    if (!cursor_->stmt) detail::Lanzar(err::ObjectClosed, "DAO.Recordset", "Object invalid or no longer set.");
    return cursor_->eof;
}

void Recordset::MoveNext() {
    // Eof raises ObjectClosed first, so a closed recordset gives that error rather than
    // NoCurrentRecord.
    if (Eof()) detail::Lanzar(err::NoCurrentRecord, "DAO.Recordset", "No current record.");
    cursor_->avanzar(conexion_->db);
}

dao::Fields& Recordset::Fields() {
    if (!cursor_->stmt) detail::Lanzar(err::ObjectClosed, "DAO.Recordset", "Object invalid or no longer set.");
    return fields_;
}

bool Recordset::IsOpen() const { return cursor_->stmt != nullptr; }

void Recordset::Close() {
    if (!cursor_->stmt) return;
    cursor_->cerrar();
    auto& lista = conexion_->abiertos;
    // Entries match by address, so only this recordset's own entry is removed.
    lista.erase(std::remove_if(lista.begin(), lista.end(), [this](const auto& p) { return p.get() == this; }),
                lista.end());
}

}  // namespace dao
