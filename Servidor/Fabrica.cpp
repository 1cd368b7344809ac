/*
 * Maps lower-cased class names to creators; static Registrar calls fill it, and CrearObjeto strips
 * the library prefix to look them up.
 */
#include "Fabrica.h"

#include <map>

#include "vb/Cadenas.h"

namespace svr {

namespace {
std::map<std::string, Fabrica::Creador>& registro() {
    // A function-local static is built on first use, so registrations from other files' static
    // initializers never find it unbuilt.
    static std::map<std::string, Fabrica::Creador> r;
    return r;
}
}  // namespace

bool Fabrica::Registrar(const std::string& clase, Creador creador) {
    registro()[vb::LCase(clase)] = std::move(creador);
    return true;
}

com::Object* CrearObjeto(const char* classId) {
    // "SvrQuelva.cDeclaSvr" and "svrquelva.CDECLASVR" name the same class.
    std::string id = vb::LCase(classId ? classId : "");
    auto punto = id.find('.');
    // For example, "svrquelva.cdeclasvr" looks up "cdeclasvr". No dot, another prefix, or a null
    // classId gives null.
    if (punto == std::string::npos || id.substr(0, punto) != "svrquelva") return nullptr;
    auto it = registro().find(id.substr(punto + 1));
    return it == registro().end() ? nullptr : it->second();
}

}  // namespace svr
