// cDeclaSvr: the checks, the save and the load of one declaration, and its first transferor.
#include <type_traits>
#include <variant>

#include "Columnas.h"
#include "Propiedades.h"
#include "Registros.h"
#include "cDeclaSvr.h"
#include "cT03.h"
#include "cT04.h"
#include "cT05.h"
#include "cT06.h"
#include "general.h"
#include "vb/Cadenas.h"
#include "vb/Conversion.h"

namespace svr {

namespace {

namespace D60 = SvrQuelva::vBufferDeclaracion60X;
namespace D620 = SvrQuelva::vBufferDeclaracion620;
namespace V60 = SvrQuelva::vBufferValidacion60X;
namespace V620 = SvrQuelva::vBufferValidacion620;
static_assert(D620::CSDE == D60::CSDE && D620::MONEDA == D60::MONEDA,
              "the common part stands at the same positions in both records");

// The two lines of the identification of a 60X declaration, 50 characters each.
constexpr int32_t kLargoIdentificacion = 100;

// Conversions of the caller's entries. Each raises when the entry holds Null, cannot be
// converted or does not fit; an entry never assigned gives "" or 0.
std::string Texto(const vb::Variant& v) { return vb::CStr(v); }

double NumeroDelTexto(const vb::Variant& v) { return vb::Val(vb::CStr(v)); }

uint8_t ByteDelNumero(const vb::Variant& v) { return vb::CByte(vb::Variant(NumeroDelTexto(v))); }

void LeerComun(const vb::Variant& b, cT03& c) { LeerBuffer(c, Entradas(b)); }

void Leer60X(const vb::Variant& b, cT04& m) { LeerBuffer(m, Entradas(b)); }

void Leer620(const vb::Variant& b, cT05& m) { LeerBuffer(m, Entradas(b)); }

void EscribirComun(const cT03& c, vb::Variant& b) { EscribirBuffer(c, b); }

// The identification goes out filled to its two lines, so that the second always begins at
// character 51. One longer than both lines (the save accepts it) goes out as stored.
std::string DosLineas(const std::string& identificacion) {
    const int32_t falta = kLargoIdentificacion - vb::Len(identificacion);
    return falta > 0 ? identificacion + vb::Space(falta) : identificacion;
}

void Escribir60X(const cT04& m, vb::Variant& b) {
    EscribirBuffer(m, b);
    b(D60::IDENTIFICACION) = DosLineas(m.datT04_IDENTIFICACION());
}

void Escribir620(const cT05& m, vb::Variant& b) { EscribirBuffer(m, b); }

void PonerClave(cT04& m, int32_t clave) { m.KeyT04_CSDE(clave); }
void PonerClave(cT05& m, int32_t clave) { m.KeyT05_CSDE(clave); }

// Writes both parts of a declaration whose entries are already converted: a new one (key 0)
// gets the key its common part receives; a stored one is changed in place. Both parts take
// effect together or not at all. A key whose common part is not stored writes nothing and
// answers "not saved": 0 for a positive key, so the caller never stores parties under a
// declaration that does not exist.
template <class Modelo>
int32_t Guardar(const std::string& ruta, cT03& comun, Modelo& modelo) {
    Ciclo ciclo(ruta);
    int32_t clave = comun.KeyT03_CSDE();
    if (clave == 0) {
        bool traspaso = false;
        clave = comun.Insertar(traspaso);
        comun.KeyT03_CSDE(clave);
        PonerClave(modelo, clave);
        modelo.Insertar();
    } else if (comun.Existe()) {
        comun.Modificar();
        modelo.Modificar();
    } else {
        clave = clave < 0 ? clave : 0;
    }
    ciclo.Cerrar();
    return clave;
}

}  // namespace

int16_t cDeclaSvr::ValidarDatosDeclaraciones60X(const vb::Variant& vBufferResultado) {
    const vb::Variant& b = vBufferResultado;
    cT04 r;
    r.datT04_CODCON(Texto(b(V60::CODCON)));
    r.datT04_NOTFED(Texto(b(V60::NOTFED)));
    r.datT04_NUMPRO(Texto(b(V60::NUMPRO)));
    r.datT04_IDENTIFICACION(Texto(b(V60::IDENTIFICACION)));
    r.datT04_CODPROV(Texto(b(V60::CODPROV)));
    r.datT04_CODMUN(ByteDelNumero(b(V60::CODMUN)));
    r.datT04_REFCAT1(Texto(b(V60::REFCAT1)));
    r.datT04_REFCAT2(Texto(b(V60::REFCAT2)));
    r.datT04_REFCAT3(Texto(b(V60::REFCAT3)));
    r.datT04_RECIBI1(Texto(b(V60::RECIBI1)));
    r.datT04_RECIBI2(Texto(b(V60::RECIBI2)));
    r.datT04_RECIBI3(Texto(b(V60::RECIBI3)));
    r.datT04_BENEFICIO(Texto(b(V60::BENEFICIO)));
    r.datT04_EXENTO(Texto(b(V60::EXENTO)));
    r.datT04_IMPRED(vb::CDbl(b(V60::IMPRED)));
    r.datT04_IMPBON(vb::CDbl(b(V60::IMPBON)));
    r.T_CAT(Texto(b(V60::T_CAT)));
    r.datT04_TIPODOC(Texto(b(V60::TIPODOC)));
    r.datT04_VALORD(vb::CDbl(b(V60::VALORD)));
    r.T_VAL(Texto(b(V60::T_VAL)));
    r.datT04_BASEI(vb::CDbl(b(V60::BASEI)));
    r.datT04_NOSUJETO(Texto(b(V60::NOSUJETO)));
    r.T_PRO(Texto(b(V60::T_PRO)));
    return r.ValidarDatosDeclaracion();
}

int16_t cDeclaSvr::ValidarDatosDeclaraciones620(const vb::Variant& vBufferResultado) {
    const vb::Variant& b = vBufferResultado;
    cT05 r;
    r.datT05_MARCA(Texto(b(V620::MARCA)));
    r.datT05_POTENCIA(vb::CDbl(b(V620::POTENCIA)));
    r.datT05_CILINDRADA(vb::CInt(b(V620::CILINDRADA)));
    r.datT05_NBASTIDOR(Texto(b(V620::NBASTIDOR)));
    r.datT05_NMATRICULA(Texto(b(V620::NMATRICULA)));
    r.datT05_FECHAM(vb::CLng(b(V620::FECHAM)));
    r.FECHAT(vb::CLng(b(V620::FECHAT)));
    r.datT05_ANOS(vb::CInt(b(V620::ANOS)));
    r.datT05_PRECIOCV(vb::CDbl(b(V620::PRECIOCV)));
    r.datT05_EXENTO(Texto(b(V620::EXENTO)));
    r.datT05_BASEI(vb::CDbl(b(V620::BASEI)));
    return r.ValidarDatosDeclaracion();
}

// Every entry is converted before the database is opened: an entry that cannot be converted
// raises with nothing written.
int32_t cDeclaSvr::GuardarDeclaracion60X(const vb::Variant& vBufferResultado) {
    cT03 comun;
    cT04 modelo;
    LeerComun(vBufferResultado, comun);
    Leer60X(vBufferResultado, modelo);
    return Guardar(mdbname_, comun, modelo);
}

int32_t cDeclaSvr::GuardarDeclaracion620(const vb::Variant& vBufferResultado) {
    cT03 comun;
    cT05 modelo;
    LeerComun(vBufferResultado, comun);
    Leer620(vBufferResultado, modelo);
    return Guardar(mdbname_, comun, modelo);
}

// A key that is not stored gives the key, empty texts and zeros (and 100 blanks as the
// identification of a 60X declaration). The caller's variable is replaced only when the
// whole record was read.
void cDeclaSvr::CargarDeclaracion60X(const int32_t& csde, vb::Variant& vBufferResultado) {
    Ciclo ciclo(mdbname_, Ciclo::SoloConsulta{});
    vb::Variant b = vb::Variant::Array(0, D60::Ultimo);
    cT03 comun;
    comun.KeyT03_CSDE(csde);
    comun.Seleccionar();
    EscribirComun(comun, b);
    cT04 modelo;
    modelo.KeyT04_CSDE(csde);
    modelo.Seleccionar();
    Escribir60X(modelo, b);
    ciclo.Cerrar();
    vBufferResultado = std::move(b);
}

void cDeclaSvr::CargarDeclaracion620(const int32_t& csde, vb::Variant& vBufferResultado) {
    Ciclo ciclo(mdbname_, Ciclo::SoloConsulta{});
    vb::Variant b = vb::Variant::Array(0, D620::Ultimo);
    cT03 comun;
    comun.KeyT03_CSDE(csde);
    comun.Seleccionar();
    EscribirComun(comun, b);
    cT05 modelo;
    modelo.KeyT05_CSDE(csde);
    modelo.Seleccionar();
    Escribir620(modelo, b);
    ciclo.Cerrar();
    vBufferResultado = std::move(b);
}

std::string cDeclaSvr::HuellaDeclaracion(const int32_t& csde) {
    const std::string clave = std::to_string(csde);
    Ciclo ciclo(mdbname_, Ciclo::SoloConsulta{});
    std::string huella = Huella({
        "Select * From T03_COMUNDECLA Where T03_CSDE=" + clave,
        // Both model parts: a part of the other model beside the common part is a change too.
        "Select * From T04_60XDECLA Where T04_CSDE=" + clave,
        "Select * From T05_620DECLA Where T05_CSDE=" + clave,
        // Whom the parties' taxpayer keys name is not part of it: a correction of a taxpayer is
        // no change of the declaration; the save checks those keys on their own (EnlacesVigentes).
        "Select * From T06_TERCEROS Where T06_CSDE=" + clave + " Order by T06_CLAVEST, T06_CST",
    });
    ciclo.Cerrar();
    return huella;
}

void cDeclaSvr::ObtenerDNIPrimerTransmitente(const int32_t& csde, std::string& sdni) {
    Ciclo ciclo(mdbname_, Ciclo::SoloConsulta{});
    cT06 tercero;
    tercero.KeyT06_CSDE(csde);
    tercero.keyT06_CLAVEST("T");
    tercero.MinimoCST();
    ciclo.Cerrar();
    sdni = tercero.datT06_DNIT();
}

}  // namespace svr
