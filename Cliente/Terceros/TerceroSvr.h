#pragma once
#include <cstdint>
#include <memory>

#include "_cTerceroSvr.h"

// A fresh party service of the data server, set to the user database; one per operation.
std::shared_ptr<SvrQuelva::_cTerceroSvr> CrearTerceroSvr();
// The same without a database: the party check works on the values alone.
std::shared_ptr<SvrQuelva::_cTerceroSvr> CrearTerceroSvrSinBase();

// Errors raised by the party layer.
// A party the store refused while a declaration's parties were written back.
constexpr int32_t kErrTerceroNoGuardado = 30200;
