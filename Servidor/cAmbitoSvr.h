#pragma once
#include <string>

#include "_cAmbitoSvr.h"

namespace svr {

// The scope lives in the server's connection (general); this object is the program's handle on
// it and ends only a scope it began.
class cAmbitoSvr : public SvrQuelva::_cAmbitoSvr {
public:
    cAmbitoSvr() = default;
    ~cAmbitoSvr() override;
    cAmbitoSvr(const cAmbitoSvr&) = delete;
    cAmbitoSvr& operator=(const cAmbitoSvr&) = delete;

    void Iniciar(const std::string& path) override;
    void Confirmar() override;
    void Deshacer() override;
};

}  // namespace svr
