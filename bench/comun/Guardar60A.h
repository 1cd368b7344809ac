#pragma once
// A 60A declaration with 20 parties saved and deleted through the data server as the program
// calls its members (check, save, one party insert per party; parties, model part, common part),
// beside the same rows written directly on SQLite (Directo60A.h). The benchmarks time these side
// by side.
#include <stdexcept>
#include <string>
#include <vector>

#include "SvrOrbeLib/SvrOrbeLib.h"
#include "cDeclaSvr.h"
#include "cTerceroSvr.h"
#include "comun/Directo60A.h"

namespace guardar60a {

namespace T = SvrQuelva::vBufferTercero;

// --- Through the data server --------------------------------------------------------------

class Servidor {
public:
    Servidor() : validacion_(partes::Validacion60A()), partes_(Partes()) {
        SvrOrbeLib::RegistrarClases();
        decla_.mdbname(Bases().Mod());
        terceros_.mdbname(Bases().Mod());
    }
    int32_t Guardar() {
        if (decla_.ValidarDatosDeclaraciones60X(validacion_) != 0) throw std::runtime_error("check");
        const int32_t csde = decla_.GuardarDeclaracion60X(
            partes::Declaracion60A(3, "BENCH", "CONTRIBUYENTE 1", "10000001X"));
        for (auto& p : partes_) {
            p(T::CSDE) = csde;
            if (!terceros_.InsertarTercero(p)) throw std::runtime_error("party");
        }
        return csde;
    }
    void Borrar(int32_t csde) {
        decla_.BorrarTerceros(csde);
        decla_.BorrarDatosNoComunes(csde, "60A");
        decla_.BorrarDeclaracion(csde);
    }

private:
    svr::cDeclaSvr decla_;
    svr::cTerceroSvr terceros_;
    vb::Variant validacion_;
    std::vector<vb::Variant> partes_;
};

}  // namespace guardar60a
