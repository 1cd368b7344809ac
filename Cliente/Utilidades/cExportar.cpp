#include "cExportar.h"

#include "vb/Error.h"

namespace {

// A position outside the table: the caller took it from a row the table no longer has.
constexpr int32_t kErrSubindice = 9;

}  // namespace

void cExportar::TablaContriANADIR(RegistroContribuyente r) {
    r.Ajustar();
    listados_.push_back(std::move(r));
    NUMCONTRISEL(Cuenta(listados_));
}

void cExportar::TablaContriExpCLEAR() {
    exportados_.clear();
    numContriExp_ = 0;
}

void cExportar::COPIARELEMENTOENTRETABLAS(int32_t posicion) {
    exportados_.push_back(En(listados_, posicion));
    numContriExp_ = Cuenta(exportados_);
}

void cExportar::TablaContriExpBORRAR(int32_t posicion) {
    En(exportados_, posicion);
    exportados_.erase(exportados_.begin() + (posicion - 1));
    numContriExp_ = Cuenta(exportados_);
}

int32_t cExportar::Posicion(const Tabla& t, int32_t csco) {
    for (size_t i = 0; i < t.size(); ++i)
        if (t[i].CSCO == csco) return static_cast<int32_t>(i + 1);
    return 0;
}

const RegistroContribuyente& cExportar::En(const Tabla& t, int32_t posicion) {
    if (posicion < 1 || posicion > Cuenta(t)) throw vb::Error(kErrSubindice, "cExportar", "Subscript out of range");
    return t[static_cast<size_t>(posicion - 1)];
}
