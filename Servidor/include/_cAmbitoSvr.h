#pragma once
#include <cstdint>
#include <string>

#include "com/Objeto.h"

namespace SvrQuelva {

// One transaction on a database across several member calls of the other classes, so that work
// made of several calls (a declaration's save with its parties and new taxpayers, a deletion,
// an import, the data copy) takes effect whole or not at all.
//
//   auto ambito = com::CreateObject<SvrQuelva::_cAmbitoSvr>(SvrQuelva::clsid::cAmbitoSvr);
//   ambito->Iniciar(rutaMod);   // takes the file's write lock
//   ... members whose database is rutaMod join the scope ...
//   ambito->Confirmar();        // one durable commit of all of it
//   // on a failed answer or an error: ambito->Deshacer(), or release the object
//
// Inside the scope:
// - A member on the scope's file joins it. Its work is on the file only once Confirmar has
//   answered; until then the members of the scope see it and nobody else does.
// - A member that raises undoes its own work only, and raises as it does outside a scope; the
//   work of the members before it stays in the scope, which can go on: the caller decides.
// - A member on another file (the reference database, an earlier installation's database) runs
//   apart, as outside any scope, and commits on its own.
// - The scope holds the file's write lock: another running copy of the program waits for it (a
//   few seconds) and then raises 3260. A scope never waits for the user.
// Outside any scope every member commits its own work, as always.
//
// One scope at a time in the program. An object that is released while its scope is open
// undoes it.
class _cAmbitoSvr : public com::Object {
public:
    // Opens the database and begins the scope on it. A file that cannot be opened or stays
    // locked past the wait raises the engine's error (3024, 3343, 3260...), and no scope is open.
    // A scope already open raises YaIniciado and leaves that scope as it was.
    virtual void Iniciar(const std::string& path) = 0;
    // Stores the scope's work on the file, durably, and ends the scope. A commit that cannot take
    // effect raises the engine's error with nothing stored; the scope has ended all the same.
    // Raises NoIniciado when this object has no scope open, Perdido when the engine had already
    // undone the scope's work.
    virtual void Confirmar() = 0;
    // Undoes the scope's work and ends it; with no scope open, does nothing.
    virtual void Deshacer() = 0;

    // Errors of the scope, source "svrQuelva.cAmbitoSvr" (component errors: vbObjectError + 512 + n).
    static constexpr int32_t ErrorBase = -2147221504 + 512;
    static constexpr int32_t YaIniciado = ErrorBase + 1;  // Iniciar while a scope is open
    static constexpr int32_t NoIniciado = ErrorBase + 2;  // Confirmar without an open scope
    // The engine undid the whole transaction while a member ran (a full disk, a trigger that
    // rolls back): nothing of the scope is kept. Members that would join it and Confirmar raise
    // this until the scope is ended.
    // A member that writes and Confirmar may also raise the engine's error of a full disk
    // (vb::motor::DiskFull, source the database layer's); the engine may have undone the whole
    // scope with it, and the scope's later members then raise Perdido.
    static constexpr int32_t Perdido = ErrorBase + 3;
};

}  // namespace SvrQuelva
