#include "cContribSvr.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string_view>
#include <vector>

#include "Columnas.h"
#include "CopiaTabla.h"
#include "Fabrica.h"
#include "NombresMunicipio.h"
#include "Registros.h"
#include "ValidaNifCif.h"
#include "cDatosGeneral.h"
#include "cT02.h"
#include "dao/Recordset.h"
#include "general.h"
#include "vb/Cadenas.h"
#include "vb/Conversion.h"

namespace svr {

namespace {
const bool registrado = Fabrica::Registrar("cContribSvr", [] { return new cContribSvr; });

namespace L = SvrQuelva::vBufferDatosImportar;

// The failed codes of one line, in the order the checks ran: a (code, row) list whose last row
// stays empty. The list is made once, when the checks are over, in the size it ends with.
class Errores {
public:
    void Anotar(int16_t codigo) { codigos_.push_back(codigo); }
    void AnotarSi(bool falla, int16_t codigo) {
        if (falla) Anotar(codigo);
    }
    vb::Variant Resultado() const {
        vb::Variant e;
        const auto n = static_cast<int32_t>(codigos_.size());
        e.ReDim(0, 0, 0, n);
        for (int32_t k = 0; k < n; ++k) e(SvrQuelva::vErroresImportar::CODIGO, k) = codigos_[k];
        return e;
    }

private:
    std::vector<int16_t> codigos_;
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

bool Numerico(const std::string& campo) { return vb::IsNumericText(campo); }

// The fields of a line as texts, read where the line holds them. The kinds of document and
// address are upper-cased once, so that the kind test and the branches that follow it read the
// same value.
struct Linea {
    explicit Linea(const vb::Variant& v)
        : tipoDni(vb::UCase(vb::CStr(v(L::TIPODNI)))),
          dni(TextoDe(v(L::DNI), propios[0])),
          nombre(TextoDe(v(L::NOMBRE), propios[1])),
          domicilio(TextoDe(v(L::DOMICILIO), propios[2])),
          tipoDomicilio(vb::UCase(vb::CStr(v(L::TIPODOMICILIO)))),
          pais(TextoDe(v(L::PAIS), propios[3])),
          codProvincia(TextoDe(v(L::CODPROVINCIA), propios[4])),
          codPostal(TextoDe(v(L::CODPOSTAL), propios[5])),
          nomProvincia(TextoDe(v(L::NOMPROVINCIA), propios[6])),
          nomMunicipio(TextoDe(v(L::NOMMUNICIPIO), propios[7])),
          codMunicipio(TextoDe(v(L::CODMUNICIPIO), propios[8])),
          numero(TextoDe(v(L::NUMERO), propios[9])),
          numsp(TextoDe(v(L::NUMSP), propios[10])),
          numtr(TextoDe(v(L::NUMTR), propios[11])),
          siglas(TextoDe(v(L::SIGLAS), propios[12])) {}
    Linea(const Linea&) = delete;
    Linea& operator=(const Linea&) = delete;

    // The texts of fields that hold none; declared first, so that they are there before the
    // fields refer to them.
    std::array<std::string, 13> propios;
    const std::string tipoDni;
    const std::string &dni, &nombre, &domicilio;
    const std::string tipoDomicilio;
    const std::string &pais, &codProvincia, &codPostal, &nomProvincia, &nomMunicipio, &codMunicipio,
        &numero, &numsp, &numtr, &siglas;
};

// A kind passes when it occurs in the text of admitted ones; an empty kind occurs in every text.
bool TipoAdmitido(const std::string& tipo, std::string_view admitidos) {
    return admitidos.find(tipo) != std::string_view::npos;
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

// Whether a code's text gives a number at all: one too large for the runtime ("1E309") names
// no province or municipality, and looking it up would overflow.
bool CodigoLegible(const std::string& scod) { return std::isfinite(ValorNumerico(scod)); }

// The look-ups of the import check, on the reference database, in one cycle for the line; in a
// scope an answer read for an earlier line is given again while the file is unchanged.
class ConsultasReferencia : public ConsultasImportar {
public:
    explicit ConsultasReferencia(const std::string& ruta) : lecturas_(ruta) {}
    std::string DescriVia(const std::string& scod) override {
        return lecturas_.Respuesta("via " + scod, [&] { return svr::DescriVia(scod); });
    }
    std::string NombreProvincia(const std::string& scod) override {
        if (!CodigoLegible(scod)) return {};
        return lecturas_.Respuesta("provincia " + scod, [&] { return svr::NombreProvincia(scod); });
    }
    std::string NombreMunicipio(const std::string& scod) override {
        if (!CodigoLegible(scod)) return {};
        return lecturas_.Respuesta("municipio " + scod, [&] { return svr::NombreMunicipio(scod); });
    }
    bool ValidaNifCif(const std::string& dni) override { return svr::ValidaNifCif(dni); }
    void Cerrar() { lecturas_.Cerrar(); }

private:
    Lecturas lecturas_;
};

// The rows of a query packed as a (field, row) list, each row given by `fila`; without rows,
// row 0 stays empty. The caller's variable is one row of Empty values until the whole list has
// been read.
template <class Fila>
int32_t LlenarLista(vb::Variant& v, int32_t ultimoCampo, const std::string& consulta, Fila fila) {
    v = vb::Variant::Array(0, ultimoCampo, 0, 0);
    int32_t n = 0;
    v = LeerLista(*AbrirConsulta(consulta), ultimoCampo + 1, n, fila);
    return n;
}

// A transfer row is stored under the key it brings, without any check.
int16_t Guardar(cT02& t, bool btraspaso) {
    if (btraspaso) {
        t.Insertar(btraspaso);
        return cContribSvr::Guardado;
    }
    if (t.KeyT02_CSCO() != 0) {
        if (t.Existe()) {
            t.Modificar();
            return cContribSvr::Guardado;
        }
        if (t.DniDuplicado()) return cContribSvr::DniDeOtro;
        // The key's row is gone: an update would change nothing.
        if (!t.ExisteClave()) return cContribSvr::NoGuardado;
        t.Modificar();
        return cContribSvr::Guardado;
    }
    if (t.ExisteContribAlta()) return cContribSvr::DniExistente;
    bool normal = false;
    return t.Insertar(normal) ? cContribSvr::Guardado : cContribSvr::NoGuardado;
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

vb::Variant cContribSvr::ValidarDatosImportar(const vb::Variant& vBufferResultado) {
    ConsultasReferencia consultas(mdbnameL_);
    vb::Variant errores = ComprobarLineaImportar(vBufferResultado, consultas);
    consultas.Cerrar();
    return errores;
}

int32_t cContribSvr::ObtenerCodigoContribuyente(const std::string& sdni) {
    Ciclo ciclo(mdbnameM_, Ciclo::SoloConsulta{});
    cT02 t;
    t.datT02_DNIC(sdni);
    const int32_t clave = t.ObtenerCodigoContribuyente();
    ciclo.Cerrar();
    return clave;
}

vb::Variant cContribSvr::ObtenerNumspNumtr(const int32_t& csco) {
    Ciclo ciclo(mdbnameM_, Ciclo::SoloConsulta{});
    cT02 t;
    t.KeyT02_CSCO(csco);
    t.Seleccionar();
    ciclo.Cerrar();
    vb::Variant v = vb::Variant::Array(0, SvrQuelva::vNumspNumtr::Ultimo);
    v(SvrQuelva::vNumspNumtr::NUMSP) = t.datT02_NUMSP();
    v(SvrQuelva::vNumspNumtr::NUMTR) = t.datT02_NUMTR();
    return v;
}

void cContribSvr::CargarContribuyente(const int32_t& csco, vb::Variant& vBufferResultado) {
    namespace C = SvrQuelva::vBufferContribuyente;
    Ciclo ciclo(mdbnameM_, Ciclo::SoloConsulta{});
    cT02 t;
    t.KeyT02_CSCO(csco);
    t.Seleccionar();
    vBufferResultado.ReDim(0, C::Ultimo);
    EscribirBuffer(t, vBufferResultado);
    ciclo.Cerrar();
}

int16_t cContribSvr::GuardarContribuyente(const vb::Variant& vBufferResultado,
                                          const bool& btraspaso, const int32_t& i) {
    Ciclo ciclo(mdbnameM_);
    cT02 t;
    LeerBuffer(t, btraspaso ? Entradas(vBufferResultado, i) : Entradas(vBufferResultado));
    const int16_t respuesta = Guardar(t, btraspaso);
    ciclo.Cerrar();
    return respuesta;
}

std::string cContribSvr::HuellaContribuyente(const int32_t& csco) {
    Ciclo ciclo(mdbnameM_, Ciclo::SoloConsulta{});
    cT02 t;
    t.KeyT02_CSCO(csco);
    std::string huella = Huella({t.SentenciaHuella()});
    ciclo.Cerrar();
    return huella;
}

// The check and the save are one piece of work: no other copy can write between them.
int16_t cContribSvr::GuardarContribuyenteCargado(const std::string& shuella, const vb::Variant& vBufferResultado) {
    Ciclo ciclo(mdbnameM_);
    cT02 t;
    LeerBuffer(t, Entradas(vBufferResultado));
    int16_t respuesta = -1;
    if (t.KeyT02_CSCO() != 0) {
        cT02 guardado;
        guardado.KeyT02_CSCO(t.KeyT02_CSCO());
        const std::string huella = Huella({guardado.SentenciaHuella()});
        if (huella.empty()) {
            respuesta = NoGuardado;
        } else if (huella != shuella) {
            respuesta = CambiadoPorOtro;
        } else {
            // The counters count the parties that the saves of declarations store, in any copy.
            guardado.Seleccionar();
            t.datT02_NUMSP(guardado.datT02_NUMSP());
            t.datT02_NUMTR(guardado.datT02_NUMTR());
        }
    }
    if (respuesta < 0) respuesta = Guardar(t, false);
    ciclo.Cerrar();
    return respuesta;
}

vb::Variant cContribSvr::TraspasarContribuyentes(const std::string& anterior) {
    CopiaTabla copia(mdbnameM_, anterior, "T02_CONTRIBUYENTES");
    copia.AvisarRepetidos("T02_DNIC", "T02_CSCO", SvrQuelva::MotivoTraspaso::DniRepetido);
    return CopiarRegistros<cT02>(copia);
}

int16_t cContribSvr::BorrarContribuyente(const int32_t& csco) {
    Ciclo ciclo(mdbnameM_);
    cT02 t;
    t.KeyT02_CSCO(csco);
    const int16_t borrado = t.EnDeclaraciones() ? EnDeclaraciones : t.Borrar() ? -1 : 0;
    ciclo.Cerrar();
    return borrado;
}

int32_t cContribSvr::dameResultadoBusqueda(const vb::Variant& arrayValores,
                                           vb::Variant& vBufferResultado, const int16_t& iorder) {
    namespace R = SvrQuelva::vBufferListaContribuyentes;
    Ciclo ciclo(mdbnameM_, mdbnameL_, Ciclo::SoloConsulta{});
    cT02 t;
    NombresMunicipio municipios;
    static_assert(R::CSCO == 0 && R::NOMBREC == 1 && R::DNIC == 2 && R::DOMICILIOC == 3 && R::NOMMUN == 4 &&
                  R::NUMSP == 5 && R::NUMTR == 6);
    const int32_t n = LlenarLista(vBufferResultado, R::Ultimo, t.SQLBusqueda(arrayValores, iorder),
                                  [&, nulos = std::vector<const vb::Variant*>()](dao::Recordset& rs, vb::PackedArray& fila) mutable {
        if (nulos.empty()) nulos = NulosDe(rs, 8);
        for (int32_t c = 0; c <= 3; ++c) AnadirLeido(rs.Fields(c), nulos[c], fila);
        fila.Append(municipios.Nombre(Leido(rs.Fields(4), nulos[4]), Leido(rs.Fields(5), nulos[5])));
        AnadirLeido(rs.Fields(6), nulos[6], fila);
        AnadirLeido(rs.Fields(7), nulos[7], fila);
    });
    ciclo.Cerrar();
    return n;
}

int32_t cContribSvr::ExisteContribuyente(const std::string& sdni) {
    Ciclo ciclo(mdbnameM_, Ciclo::SoloConsulta{});
    cT02 t;
    t.datT02_DNIC(sdni);
    const int32_t clave = t.ExisteContribAltaCSCO();
    ciclo.Cerrar();
    return clave;
}

int32_t cContribSvr::dameResultadoBusquedaTodo(const vb::Variant& arrayValores,
                                               vb::Variant& vBufferResultado,
                                               const int16_t& iorder) {
    namespace R = SvrQuelva::vBufferListaContribuyentesTodo;
    Ciclo ciclo(mdbnameM_, Ciclo::SoloConsulta{});
    cT02 t;
    const int32_t n = LlenarLista(vBufferResultado, R::Ultimo, t.SQLBusquedaTodo(arrayValores, iorder),
                                  [&, nulos = std::vector<const vb::Variant*>()](dao::Recordset& rs, vb::PackedArray& fila) mutable {
        if (nulos.empty()) nulos = NulosDe(rs, R::Ultimo + 1);
        for (int32_t campo = 0; campo <= R::Ultimo; ++campo) AnadirLeido(rs.Fields(campo), nulos[campo], fila);
    });
    ciclo.Cerrar();
    return n;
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

bool cContribSvr::ValidarNifInterv(const std::string& strDNI) { return svr::ValidaNifCif(strDNI); }

}  // namespace svr
