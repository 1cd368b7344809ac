// cDeclaSvr: the saves of the data copy, which store the declaration tables of an earlier
// installation's database with the keys they had there. A row of each table holds the columns of
// its column table in their order (see Columnas.h), and is read into its record through it.
#include "CopiaTabla.h"
#include "Registros.h"
#include "cDeclaSvr.h"
#include "cT03.h"
#include "cT04.h"
#include "cT05.h"
#include "general.h"
#include "vb/Conversion.h"

namespace svr {

namespace {

namespace C = SvrQuelva::vBufferComunDeclaTraspaso;
namespace M = SvrQuelva::MotivoTraspaso;
namespace X = SvrQuelva::vBuffer60xDeclaTraspaso;
namespace V = SvrQuelva::vBuffer620DeclaTraspaso;

// The model parts send nothing for a key below 1. A common part under such a key would be a
// declaration that never existed (the empty row of a buffer from an empty table), counted as
// one: it is not stored either.
void Insertar(cT03& r) {
    if (r.KeyT03_CSDE() < 1) return;
    bool traspaso = true;
    r.Insertar(traspaso);
}
void Insertar(cT04& r) { r.Insertar(); }
void Insertar(cT05& r) { r.Insertar(); }

int32_t Clave(const cT03& r) { return r.KeyT03_CSDE(); }
int32_t Clave(const cT04& r) { return r.KeyT04_CSDE(); }
int32_t Clave(const cT05& r) { return r.KeyT05_CSDE(); }

// Every row of the buffer through one record object, in one transaction: a row that fails
// leaves none of the buffer stored. Answers the last row's key.
template <class Registro>
int32_t GuardarFilas(const std::string& ruta, const vb::Variant& buffer) {
    Ciclo ciclo(ruta);
    Registro r;
    const int32_t ultima = buffer.UBound(2);
    for (int32_t i = 0; i <= ultima; ++i) {
        LeerFilaTraspaso(r, Entradas(buffer, i));
        Insertar(r);
    }
    ciclo.Cerrar();
    return Clave(r);
}

// The rows of the earlier database's table, each read and stored as GuardarFilas does.
template <class Registro>
vb::Variant TraspasarFilas(CopiaTabla& copia) {
    Registro r;
    return copia.Copiar(
        [&](const Entradas& e) {
            LeerFilaTraspaso(r, e);
            return Clave(r) >= 1;
        },
        [&] { Insertar(r); });
}

// A model part whose declaration is missing is left out.
template <class Registro>
vb::Variant TraspasarParte(CopiaTabla& copia, int32_t csde) {
    copia.PorDeclaracion();
    copia.ExigirClave(csde, "T03_COMUNDECLA", "T03_CSDE", CopiaTabla::SinPadre::Dejar, M::SinDeclaracion, M::ConSuDeclaracion);
    return TraspasarFilas<Registro>(copia);
}

}  // namespace

int32_t cDeclaSvr::GuardarComunDeclaTraspaso(const vb::Variant& vBufferResultado) {
    return GuardarFilas<cT03>(mdbname_, vBufferResultado);
}

int32_t cDeclaSvr::Guardar60xDeclaTraspaso(const vb::Variant& vBufferResultado) {
    return GuardarFilas<cT04>(mdbname_, vBufferResultado);
}

int32_t cDeclaSvr::Guardar620DeclaTraspaso(const vb::Variant& vBufferResultado) {
    return GuardarFilas<cT05>(mdbname_, vBufferResultado);
}

// A declaration whose presenter is missing is stored without one.
vb::Variant cDeclaSvr::TraspasarComunDecla(const std::string& anterior) {
    CopiaTabla copia(mdbname_, anterior, "T03_COMUNDECLA");
    copia.PorDeclaracion();
    copia.ExigirClave(C::CSPR, "T01_PRESENTADORES", "T01_CSPR", CopiaTabla::SinPadre::Soltar, M::SinPresentador,
                      M::PresentadorNoTraspasado, true);
    return TraspasarFilas<cT03>(copia);
}

vb::Variant cDeclaSvr::Traspasar60xDecla(const std::string& anterior) {
    CopiaTabla copia(mdbname_, anterior, "T04_60XDECLA");
    return TraspasarParte<cT04>(copia, X::CSDE);
}

vb::Variant cDeclaSvr::Traspasar620Decla(const std::string& anterior) {
    CopiaTabla copia(mdbname_, anterior, "T05_620DECLA");
    return TraspasarParte<cT05>(copia, V::CSDE);
}

}  // namespace svr
