#include "cContribSvr.h"

#include <cmath>

#include "Fabrica.h"
#include "Registros.h"
#include "cT02.h"
#include "vb/Cadenas.h"
#include "vb/Conversion.h"

namespace svr {

namespace {
const bool registrado = Fabrica::Registrar("cContribSvr", [] { return new cContribSvr; });

namespace L = SvrQuelva::vBufferDatosImportar;

// The failed codes of one line, in the order the checks ran.
class Errores {
public:
    Errores() { e_.ReDim(0, 0, 0, 0); }
    void Anotar(int16_t codigo) {
        ++n_;
        e_.ReDimPreserve(0, 0, 0, n_);
        e_(SvrQuelva::vErroresImportar::CODIGO, n_ - 1) = codigo;
    }
    void AnotarSi(bool falla, int16_t codigo) {
        if (falla) Anotar(codigo);
    }
    const vb::Variant& Resultado() const { return e_; }

private:
    vb::Variant e_;
    int32_t n_ = 0;
};

// The number a field begins with. A number too large for the runtime is not 0, and the field
// has its own "not a number" code, so the check goes on instead of failing.
double ValorNumerico(const std::string& campo) {
    try {
        return vb::Val(campo);
    } catch (const vb::Error& e) {
        if (e.number() != vb::err::Overflow) throw;
        return HUGE_VAL;
    }
}

bool Numerico(const std::string& campo) { return vb::IsNumeric(vb::Variant(campo)); }
bool EnBlanco(const std::string& campo) { return vb::Trim(campo).empty(); }

// The kinds of document and address are upper-cased once, so that the kind test and the
// branches that follow it read the same value.
struct Linea {
    explicit Linea(const vb::Variant& v)
        : tipoDni(vb::UCase(vb::CStr(v(L::TIPODNI)))),
          dni(vb::CStr(v(L::DNI))),
          nombre(vb::CStr(v(L::NOMBRE))),
          domicilio(vb::CStr(v(L::DOMICILIO))),
          tipoDomicilio(vb::UCase(vb::CStr(v(L::TIPODOMICILIO)))),
          pais(vb::CStr(v(L::PAIS))),
          codProvincia(vb::CStr(v(L::CODPROVINCIA))),
          codPostal(vb::CStr(v(L::CODPOSTAL))),
          nomProvincia(vb::CStr(v(L::NOMPROVINCIA))),
          nomMunicipio(vb::CStr(v(L::NOMMUNICIPIO))),
          codMunicipio(vb::CStr(v(L::CODMUNICIPIO))),
          numero(vb::CStr(v(L::NUMERO))),
          numsp(vb::CStr(v(L::NUMSP))),
          numtr(vb::CStr(v(L::NUMTR))),
          siglas(vb::CStr(v(L::SIGLAS))) {}

    std::string tipoDni, dni, nombre, domicilio, tipoDomicilio, pais, codProvincia, codPostal,
        nomProvincia, nomMunicipio, codMunicipio, numero, numsp, numtr, siglas;
};

// An empty kind occurs in every text and so passes.
bool TipoAdmitido(const std::string& tipo, const std::string& admitidos) {
    return tipo.empty() || vb::InStr(admitidos, tipo) > 0;
}

void ComprobarFormato(const Linea& l, ConsultasImportar& consultas, Errores& e) {
    e.AnotarSi(!TipoAdmitido(l.tipoDni, "NO"), 20);
    e.AnotarSi(!TipoAdmitido(l.tipoDomicilio, "NE"), 21);
    e.AnotarSi(!Numerico(l.numero), 14);
    e.AnotarSi(!Numerico(l.codProvincia), 15);
    e.AnotarSi(!Numerico(l.codPostal), 16);
    e.AnotarSi(!Numerico(l.codMunicipio), 17);
    e.AnotarSi(!Numerico(l.numsp), 18);
    e.AnotarSi(!Numerico(l.numtr), 19);
    e.AnotarSi(consultas.DescriVia(l.siglas).empty(), 27);
}

void ComprobarIdentidad(const Linea& l, ConsultasImportar& consultas, Errores& e) {
    if (l.tipoDni == "O") {
        bool valido = consultas.ValidaNifCif(l.dni);
        e.AnotarSi(l.dni == "0000000" || l.dni == "000000" || !valido, 1);
    } else if (l.tipoDni == "N") {
        e.AnotarSi(EnBlanco(l.dni) || (Numerico(l.dni) && ValorNumerico(l.dni) == 0), 2);
    }
    e.AnotarSi(EnBlanco(l.nombre), 3);
    e.AnotarSi(EnBlanco(l.domicilio), 4);
}

void ComprobarExtranjero(const Linea& l, Errores& e) {
    e.AnotarSi(EnBlanco(l.nomProvincia), 10);
    e.AnotarSi(EnBlanco(l.nomMunicipio), 11);
    e.AnotarSi(EnBlanco(l.pais), 5);
    e.AnotarSi(l.codProvincia != "00", 25);
    e.AnotarSi(l.codMunicipio != "000", 26);
}

void ComprobarNacional(const Linea& l, ConsultasImportar& consultas, Errores& e) {
    e.AnotarSi(consultas.NombreProvincia(l.codProvincia).empty(), 28);
    e.AnotarSi(l.codProvincia == "00", 12);
    if (ValorNumerico(l.codPostal) != 0) {
        e.AnotarSi(vb::Left(l.codPostal, 2) != l.codProvincia, 6);
        e.AnotarSi(vb::Len(l.codPostal) != 5, 7);
        e.AnotarSi(vb::Right(l.codPostal, 3) == "000", 8);
    } else {
        e.Anotar(9);
    }
    if (Numerico(l.codProvincia)) {
        if (ValorNumerico(l.codProvincia) != 20) {
            e.AnotarSi(EnBlanco(l.nomMunicipio), 11);
            e.AnotarSi(l.codMunicipio != "000", 24);
        } else {
            e.AnotarSi(l.codMunicipio == "000", 13);
            e.AnotarSi(consultas.NombreMunicipio(l.codMunicipio).empty(), 29);
        }
    }
    e.AnotarSi(!EnBlanco(l.pais), 22);
    e.AnotarSi(!EnBlanco(l.nomProvincia), 23);
}

}  // namespace

vb::Variant ComprobarLineaImportar(const vb::Variant& linea, ConsultasImportar& consultas) {
    Linea l(linea);
    Errores e;
    ComprobarFormato(l, consultas, e);
    ComprobarIdentidad(l, consultas, e);
    if (l.tipoDomicilio == "E") ComprobarExtranjero(l, e);
    else if (l.tipoDomicilio == "N") ComprobarNacional(l, consultas, e);
    return e.Resultado();
}

int16_t cContribSvr::ValidarDatosContribuyentes(const vb::Variant& vBufferResultado) {
    namespace V = SvrQuelva::vBufferValidacionContribuyente;
    const vb::Variant& v = vBufferResultado;
    cT02 t;
    t.datT02_TIPODNI(vb::CStr(v(V::TIPODNI)));
    t.datT02_DNIC(vb::CStr(v(V::DNIC)));
    t.datT02_NOMBREC(vb::CStr(v(V::NOMBREC)));
    t.datT02_DOMICILIOC(vb::CStr(v(V::DOMICILIOC)));
    t.datT02_TIPODOMI(vb::CStr(v(V::TIPODOMI)));
    t.datT02_PAIS(vb::CStr(v(V::PAIS)));
    t.datT02_CODPROVC(vb::CStr(v(V::CODPROVC)));
    t.datT02_CODPOSC(vb::CStr(v(V::CODPOSC)));
    t.datT02_NOMPROVC(vb::CStr(v(V::NOMPROVC)));
    t.datT02_NOMMUNC(vb::CStr(v(V::NOMMUNC)));
    t.datT02_CODMUNC(vb::CStr(v(V::CODMUNC)));
    return t.ValidarDatosContribuyente();
}

bool cContribSvr::ValidarNifInterv(const std::string& strDNI) { return ValidaNifCif(strDNI); }

}  // namespace svr
