/*
 * Keeps two 1-based tables of taxpayer entries: the listed ones and those chosen for export. Each
 * entry holds its key, either a row of a shared server list or -1 for a record stored whole, and a
 * shared origin, so a record is built only when Registro is called. vecesExportado_ counts how
 * often each key appears in the export table, which lets membership be checked without scanning.
 */
#include "cExportar.h"

#include "vb/Error.h"

namespace {

// A position outside the table: the caller took it from a row the table no longer has.
constexpr int32_t kErrSubindice = 9;

}  // namespace

RegistroContribuyente cExportar::Entrada::Registro() const {
    // A negative row means TablaContriANADIR stored the record whole; otherwise the record is
    // rebuilt from the list on every call.
    return fila < 0 ? origen->registro : RegistroContribuyente::DeLista(origen->lista, fila);
}

void cExportar::TablaContriANADIR(RegistroContribuyente r) {
    r.Ajustar();
    const int32_t csco = r.CSCO;
    listados_.push_back({csco, -1, std::make_shared<const Origen>(Origen{vb::Variant(), std::move(r)})});
    NUMCONTRISEL(Cuenta(listados_));
}

void cExportar::TablaContriANADIRLISTA(const vb::Variant& lista, int32_t filas) {
    auto origen = std::make_shared<const Origen>(Origen{lista, {}});
    listados_.reserve(listados_.size() + static_cast<size_t>(std::max(filas, 0)));
    for (int32_t fila = 0; fila < filas; ++fila)
        listados_.push_back({RegistroContribuyente::ClaveDeLista(origen->lista, fila), fila, origen});
    NUMCONTRISEL(Cuenta(listados_));
}

void cExportar::TablaContriExpCLEAR() {
    exportados_.clear();
    vecesExportado_.clear();
    numContriExp_ = 0;
}

void cExportar::Exportar(const Entrada& e) {
    exportados_.push_back(e);
    ++vecesExportado_[e.csco];
    numContriExp_ = Cuenta(exportados_);
}

void cExportar::COPIARELEMENTOENTRETABLAS(int32_t posicion) { Exportar(En(listados_, posicion)); }

void cExportar::CopiarListadosNoExportados() {
    // Exportar raises the key's count as it goes, so a key listed twice is exported once.
    for (const Entrada& e : listados_)
        if (!vecesExportado_.count(e.csco)) Exportar(e);
}

void cExportar::TablaContriExpBORRAR(int32_t posicion) {
    const Entrada& e = En(exportados_, posicion);
    // The count is lowered while e still refers to the entry, before the entry is erased. A key
    // whose count reaches 0 is removed, so count() still means the key is present.
    if (--vecesExportado_[e.csco] == 0) vecesExportado_.erase(e.csco);
    exportados_.erase(exportados_.begin() + (posicion - 1));
    numContriExp_ = Cuenta(exportados_);
}

int32_t cExportar::TablaContriExpPERTENECE(int32_t csco) const {
    return vecesExportado_.count(csco) ? Posicion(exportados_, csco) : 0;
}

int32_t cExportar::Posicion(const Tabla& t, int32_t csco) {
    for (size_t i = 0; i < t.size(); ++i)
        if (t[i].csco == csco) return static_cast<int32_t>(i + 1);
    return 0;
}

const cExportar::Entrada& cExportar::En(const Tabla& t, int32_t posicion) {
    // Positions run from 1 to the table's size; anything else raises error 9.
    if (posicion < 1 || posicion > Cuenta(t)) throw vb::Error(kErrSubindice, "cExportar", "Subscript out of range");
    return t[static_cast<size_t>(posicion - 1)];
}
