#pragma once
// The program creates the server's classes by identifier: in a benchmark they come from the
// server code linked into the benchmark itself, so that the program's own logic runs on it.
#include <memory>
#include <string>

#include "Clases.h"
#include "Fabrica.h"
#include "com/Objeto.h"

inline void ServidorEnProceso() {
    for (const char* clase : {SvrQuelva::clsid::cDatosGeneral, SvrQuelva::clsid::cDeclaSvr, SvrQuelva::clsid::cContribSvr,
                              SvrQuelva::clsid::cPresenSvr, SvrQuelva::clsid::cTerceroSvr, SvrQuelva::clsid::cAmbitoSvr}) {
        const std::string id = clase;
        com::Register(id, [id] { return std::shared_ptr<com::Object>(svr::CrearObjeto(id.c_str())); });
    }
}
