#pragma once
#include <memory>

#include <QString>

#include "_cContribSvr.h"
#include "_cDeclaSvr.h"
#include "_cPresenSvr.h"
#include "_cTerceroSvr.h"

// Fresh objects of the data server for one call each, created by class identifier and set to
// the database they open.
namespace servidores {

// On the user database, or on the reference database for the tax concepts.
std::shared_ptr<SvrQuelva::_cDeclaSvr> Declaraciones(const QString& mdbname);
// On the user database.
std::shared_ptr<SvrQuelva::_cTerceroSvr> Terceros();
std::shared_ptr<SvrQuelva::_cPresenSvr> Presentadores();
// The identity-number check needs no database.
std::shared_ptr<SvrQuelva::_cContribSvr> Contribuyentes();

}  // namespace servidores
