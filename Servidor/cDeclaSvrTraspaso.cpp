// cDeclaSvr: the saves of the data copy, which store the declaration tables of an earlier
// installation's database with the keys they had there.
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

// The entries of one row of a buffer, converted as each property takes them: Null raises
// invalid use of Null, a value that cannot be converted or does not fit raises too.
struct Fila {
    explicit Fila(const Entradas& entradas) : e(entradas) {}

    Entradas e;
    mutable std::string propio;  // each text is copied by its property before the next is read

    const std::string& Texto(int32_t c) const { return TextoDe(e(c), propio); }
    int32_t Largo(int32_t c) const { return vb::CLng(e(c)); }
    int16_t Entero(int32_t c) const { return vb::CInt(e(c)); }
    double Doble(int32_t c) const { return vb::CDbl(e(c)); }
    float Simple(int32_t c) const { return vb::CSng(e(c)); }
    // "020" becomes "20".
    std::string TextoDelNumero(int32_t c) const { return vb::CStr(vb::Variant(vb::Val(Texto(c)))); }
};

void Leer(const Fila& f, cT03& r) {
    r.KeyT03_CSDE(f.Largo(C::CSDE));
    r.datT03_REFERENCIA(f.Texto(C::REFERENCIA));
    r.datT03_CSPR(f.Largo(C::CSPR));
    r.datT03_MODELO(f.Texto(C::MODELO));
    r.datT03_DNISP(f.Texto(C::DNISP));
    r.datT03_NOMBRESP(f.Texto(C::NOMBRESP));
    r.datT03_FECHADT(f.Largo(C::FECHADT));
    r.datT03_TOTAL(f.Doble(C::TOTAL));
    r.datT03_MONEDA(f.Texto(C::MONEDA));
}

// The municipality code is not read: the record never stores it, and an earlier database may
// hold a code that a byte cannot take.
void Leer(const Fila& f, cT04& r) {
    r.KeyT04_CSDE(f.Largo(X::CSDE));
    r.datT04_CODCON(f.Texto(X::CODCON));
    r.datT04_TIPODOC(f.Texto(X::TIPODOC));
    r.datT04_NOTFED(f.Texto(X::NOTFED));
    r.datT04_NUMPRO(f.Texto(X::NUMPRO));
    r.datT04_IDENTIFICACION(f.Texto(X::IDENTIFICACION));
    r.datT04_CODPROV(f.TextoDelNumero(X::CODPROV));
    r.datT04_REFCAT1(f.Texto(X::REFCAT1));
    r.datT04_RECIBI1(f.Texto(X::RECIBI1));
    r.datT04_REFCAT2(f.Texto(X::REFCAT2));
    r.datT04_RECIBI2(f.Texto(X::RECIBI2));
    r.datT04_REFCAT3(f.Texto(X::REFCAT3));
    r.datT04_RECIBI3(f.Texto(X::RECIBI3));
    r.datT04_VALORD(f.Doble(X::VALORD));
    r.datT04_EXENTO(f.Texto(X::EXENTO));
    r.datT04_NOSUJETO(f.Texto(X::NOSUJETO));
    r.datT04_BENEFICIO(f.Texto(X::BENEFICIO));
    r.datT04_BASEI(f.Doble(X::BASEI));
    r.datT04_PORRED(f.Simple(X::PORRED));
    r.datT04_IMPRED(f.Doble(X::IMPRED));
    r.datT04_BASEL(f.Doble(X::BASEL));
    r.datT04_TIPOIMP(f.Simple(X::TIPOIMP));
    r.datT04_CUOTA(f.Doble(X::CUOTA));
    r.datT04_PORBON(f.Simple(X::PORBON));
    r.datT04_IMPBON(f.Doble(X::IMPBON));
}

void Leer(const Fila& f, cT05& r) {
    r.KeyT05_CSDE(f.Largo(V::CSDE));
    r.datT05_MARCA(f.Texto(V::MARCA));
    r.datT05_POTENCIA(f.Doble(V::POTENCIA));
    r.datT05_GASOLINA(f.Texto(V::GASOLINA));
    r.datT05_DIESEL(f.Texto(V::DIESEL));
    r.datT05_CILINDRADA(f.Entero(V::CILINDRADA));
    r.datT05_NBASTIDOR(f.Texto(V::NBASTIDOR));
    r.datT05_NMATRICULA(f.Texto(V::NMATRICULA));
    r.datT05_FECHAM(f.Largo(V::FECHAM));
    r.datT05_ANOS(f.Entero(V::ANOS));
    r.datT05_PRECIOCV(f.Doble(V::PRECIOCV));
    r.datT05_EXENTO(f.Texto(V::EXENTO));
    r.datT05_BASEI(f.Doble(V::BASEI));
    r.datT05_TIPOIMP(f.Doble(V::TIPOIMP));
}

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
        Leer(Fila{Entradas(buffer, i)}, r);
        Insertar(r);
    }
    ciclo.Cerrar();
    return Clave(r);
}

// The rows of the earlier database's table, each read and stored as GuardarFilas does.
template <class Registro>
vb::Variant TraspasarFilas(CopiaTabla& copia, const std::string& scadena, int32_t ultimaColumna) {
    Registro r;
    return copia.Copiar(
        scadena, ultimaColumna,
        [&](const Entradas& e) {
            Leer(Fila{e}, r);
            return Clave(r) >= 1;
        },
        [&] { Insertar(r); });
}

// A model part whose declaration is missing is left out.
template <class Registro>
vb::Variant TraspasarParte(CopiaTabla& copia, const std::string& scadena, int32_t csde, int32_t ultimaColumna) {
    copia.PorDeclaracion();
    copia.ExigirClave(csde, "T03_COMUNDECLA", "T03_CSDE", CopiaTabla::SinPadre::Dejar, M::SinDeclaracion, M::ConSuDeclaracion);
    return TraspasarFilas<Registro>(copia, scadena, ultimaColumna);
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
vb::Variant cDeclaSvr::TraspasarComunDecla(const std::string& anterior, const std::string& scadena) {
    CopiaTabla copia(mdbname_, anterior, "T03_COMUNDECLA");
    copia.PorDeclaracion();
    copia.ExigirClave(C::CSPR, "T01_PRESENTADORES", "T01_CSPR", CopiaTabla::SinPadre::Soltar, M::SinPresentador,
                      M::PresentadorNoTraspasado, true);
    return TraspasarFilas<cT03>(copia, scadena, C::Ultimo);
}

vb::Variant cDeclaSvr::Traspasar60xDecla(const std::string& anterior, const std::string& scadena) {
    CopiaTabla copia(mdbname_, anterior, "T04_60XDECLA");
    return TraspasarParte<cT04>(copia, scadena, X::CSDE, X::Ultimo);
}

vb::Variant cDeclaSvr::Traspasar620Decla(const std::string& anterior, const std::string& scadena) {
    CopiaTabla copia(mdbname_, anterior, "T05_620DECLA");
    return TraspasarParte<cT05>(copia, scadena, V::CSDE, V::Ultimo);
}

}  // namespace svr
