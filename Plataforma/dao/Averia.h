#pragma once
#include <sqlite3.h>

#include <string>

#include "Exporta.h"

namespace dao {

// A fault of the engine that a test brings about, to see how the layers above bear a statement
// the engine will not carry out. While the object lives, every database opened from then on has
// the engine refuse each statement of the kind named, at the moment it prepares it, with its
// error "not authorized" (3001). A database opened while none lives carries nothing of it.
//
// The kind is named as the engine names what a statement does (its authorizer's action codes):
// the action and its first argument, the table for a write, "BEGIN", "RELEASE" or "ROLLBACK"
// for a savepoint or a transaction.
//   dao::Averia averia(SQLITE_SAVEPOINT, "ROLLBACK");   // every ROLLBACK TO <savepoint> fails
//   dao::Averia averia(SQLITE_INSERT, "T06_TERCEROS");  // no party row can be added
// One at a time.
class DAO_EXPORTA Averia {
public:
    Averia(int accion, const std::string& detalle);
    ~Averia();
    Averia(const Averia&) = delete;
    Averia& operator=(const Averia&) = delete;
};

namespace detail {
// Puts the fault a test has on in force on a database being opened; nothing when none is on.
void AplicarAveria(sqlite3* db);
}  // namespace detail

}  // namespace dao
