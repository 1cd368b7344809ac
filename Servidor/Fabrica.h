#pragma once
#include <functional>
#include <string>

#include "com/Objeto.h"

namespace svr {

// The classes the library can create, by class name (without the library prefix).
// Each public class registers itself in its own source file:
//   static const bool registrado = Fabrica::Registrar("cDatosGeneral", [] { return new cDatosGeneral; });
class Fabrica {
public:
    using Creador = std::function<com::Object*()>;
    static bool Registrar(const std::string& clase, Creador creador);
};

com::Object* CrearObjeto(const char* classId);

}  // namespace svr
