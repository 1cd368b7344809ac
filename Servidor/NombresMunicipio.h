#pragma once
#include <map>
#include <string>

#include "vb/Variant.h"

namespace svr {

// The municipality column of the taxpayer and presenter lists, read from the reference
// database that the list member holds open as the auxiliary database. A row whose code is 0
// (any province but the home one) shows the name stored with it; a row with a code shows the
// reference name of that code, or its stored name when the reference table does not hold the
// code. Each code is asked once per list.
class NombresMunicipio {
public:
    vb::Variant Nombre(const vb::Variant& codigo, const vb::Variant& nombreGuardado);

private:
    static vb::Variant Buscar(const std::string& clave);

    std::map<std::string, vb::Variant> nombres_;
};

}  // namespace svr
