#pragma once
// Records of parties, taxpayers, presenters and 60A declarations (with their check) as the
// program fills them, and taxpayer rows written straight into a user database file.
#include <cstdint>
#include <string>
#include <vector>

#include "InsertarPorColumna.h"
#include "Registros.h"
#include "comun/Numeros.h"
#include "comun/Sqlite.h"
#include "vb/Variant.h"

namespace partes {

namespace T = SvrQuelva::vBufferTercero;
namespace C = SvrQuelva::vBufferContribuyente;
namespace D60 = SvrQuelva::vBufferDeclaracion60X;
namespace V60 = SvrQuelva::vBufferValidacion60X;

// A party with a national address in the home province; the program's kinds per entry.
inline vb::Variant Tercero(int32_t csde, const std::string& rol, int32_t cst, int32_t csco,
                           const std::string& dni, double parte = 50) {
    vb::Variant b = vb::Variant::Array(0, T::Ultimo);
    b(T::CSDE) = csde;
    b(T::CLAVEST) = rol;
    b(T::CST) = static_cast<int16_t>(cst);
    b(T::CSCO) = csco;
    b(T::TIPODNI) = "O";
    b(T::DNIT) = dni;
    b(T::NOMBRET) = "NOMBRE " + dni;
    b(T::VIAT) = "CL";
    b(T::DOMICILIOT) = "MAYOR";
    b(T::NUMEROT) = int32_t{7};
    b(T::LETRAT) = "";
    b(T::ESCALERAT) = "";
    b(T::PISOT) = "2";
    b(T::MANOT) = "IZQ";
    b(T::TIPODOMI) = "N";
    b(T::PAIS) = "";
    b(T::CODPROVT) = "20";
    b(T::NOMPROVT) = "";
    b(T::CODPOST) = "20001";
    b(T::CODMUN) = "69";
    b(T::NOMMUN) = "";
    b(T::PPARTI) = parte;
    return b;
}

// A taxpayer of the register, entries 0 to 19.
inline vb::Variant Contribuyente(int32_t csco, const std::string& dni, const std::string& nombre,
                                 int numsp = 0, int numtr = 0) {
    vb::Variant b = vb::Variant::Array(0, C::Ultimo);
    b(C::CSCO) = csco;
    b(C::TIPODNI) = "O";
    b(C::DNIC) = dni;
    b(C::NOMBREC) = nombre;
    b(C::VIAC) = "CL";
    b(C::DOMICILIOC) = "MAYOR";
    b(C::NUMEROC) = "12";
    b(C::LETRAC) = "";
    b(C::ESCALERAC) = "";
    b(C::PISOC) = "1";
    b(C::MANOC) = "A";
    b(C::TIPODOMI) = "N";
    b(C::PAIS) = "";
    b(C::CODPROVC) = "20";
    b(C::NOMPROVC) = "";
    b(C::CODPOSC) = "20001";
    b(C::CODMUNC) = "69";
    b(C::NOMMUNC) = "";
    b(C::NUMSP) = std::to_string(numsp);
    b(C::NUMTR) = std::to_string(numtr);
    return b;
}

// A presenter of another province, whose municipality goes by its name, as the entry form fills it.
inline vb::Variant Presentador(int32_t cspr, const std::string& dni, const std::string& nombre) {
    namespace P = SvrQuelva::vBufferPresentador;
    vb::Variant v = vb::Variant::Array(0, P::Ultimo);
    v(P::CSPR) = cspr;
    v(P::DNIP) = dni;
    v(P::NOMBREP) = nombre;
    v(P::VIAP) = "CL";
    v(P::DOMICILIOP) = "MAYOR";
    v(P::NUMEROP) = "12";
    v(P::LETRAP) = "B";
    v(P::ESCALERAP) = "";
    v(P::PISOP) = "3";
    v(P::MANOP) = "IZD";
    v(P::CODPROVP) = "01";
    v(P::CODPOSP) = "01001";
    v(P::CODMUNP) = "";
    v(P::NOMMUNP) = "GASTEIZ";
    v(P::TELEFONOP) = "012345678";
    return v;
}

// A new 60A declaration (key 0) that passes its checks.
inline vb::Variant Declaracion60A(int32_t cspr, const std::string& referencia,
                                  const std::string& nombresp, const std::string& dnisp,
                                  int32_t fecha = 20240115) {
    vb::Variant b = vb::Variant::Array(0, D60::Ultimo);
    b(D60::CSDE) = int32_t{0};
    b(D60::REFERENCIA) = referencia;
    b(D60::CSPR) = cspr;
    b(D60::MODELO) = "60A";
    b(D60::DNISP) = dnisp;
    b(D60::NOMBRESP) = nombresp;
    b(D60::FECHADT) = fecha;
    b(D60::TOTAL) = 150025.0;
    b(D60::MONEDA) = "E";
    b(D60::CODCON) = "PG2";
    b(D60::TIPODOC) = "1";
    b(D60::NOTFED) = "NOTARIO";
    b(D60::NUMPRO) = "1234";
    b(D60::IDENTIFICACION) = "FINCA";
    b(D60::CODPROV) = "20";
    b(D60::CODMUN) = "69";
    for (int32_t k : {D60::REFCAT1, D60::RECIBI1, D60::REFCAT2, D60::RECIBI2, D60::REFCAT3,
                      D60::RECIBI3, D60::EXENTO, D60::NOSUJETO, D60::BENEFICIO})
        b(k) = "";
    b(D60::VALORD) = 1000000.0;
    b(D60::BASEI) = 1200000.0;
    b(D60::PORRED) = 0.0f;
    b(D60::IMPRED) = 0.0;
    b(D60::BASEL) = 1200000.0;
    b(D60::TIPOIMP) = 7.0f;
    b(D60::CUOTA) = 84000.0;
    b(D60::PORBON) = 0.0f;
    b(D60::IMPBON) = 0.0;
    return b;
}

// The check the entry form sends for that declaration.
inline vb::Variant Validacion60A() {
    vb::Variant v = vb::Variant::Array(0, V60::Ultimo);
    for (int32_t k = 0; k <= V60::Ultimo; ++k) v(k) = "";
    v(V60::CODCON) = "PG2";
    v(V60::NOTFED) = "NOTARIO";
    v(V60::NUMPRO) = "1234";
    v(V60::IDENTIFICACION) = "FINCA";
    v(V60::CODPROV) = "20";
    v(V60::CODMUN) = "69";
    v(V60::IMPRED) = 0.0;
    v(V60::IMPBON) = 0.0;
    v(V60::T_CAT) = "0";
    v(V60::TIPODOC) = "1";
    v(V60::VALORD) = 1000000.0;
    v(V60::T_VAL) = "0";
    v(V60::BASEI) = 1200000.0;
    v(V60::T_PRO) = "0";
    return v;
}

// A taxpayer row under its own key, with its counters.
inline void ContribuyenteDirecto(Sqlite& f, int32_t csco, const std::string& dni, double numsp,
                                 double numtr, const std::string& letra = "B") {
    f.Ejecutar(insertar::T02 + "(" + std::to_string(csco) + ", 'O', '" +
               dni + "', 'CONTRIBUYENTE " + std::to_string(csco) + "', 'AV', 'LUNA', 4, '" +
               letra + "', ' ', '3', 'D', 'N', '', 20, 'ARVENZA', 20005, 69, 'PUEBLO', " +
               ConPunto(numsp) + ", " + ConPunto(numtr) + ")");
}

// The stored parties of a declaration, one text each: role, number and identity number
// ("S1 11111111H"), by role and number.
inline std::vector<std::string> Guardadas(Sqlite& f, int32_t csde) {
    std::vector<std::string> filas;
    for (const auto& fila : f.Filas("Select T06_CLAVEST || T06_CST || ' ' || trim(T06_DNIT) From T06_TERCEROS "
                                    "Where T06_CSDE = " + std::to_string(csde) + " Order by T06_CLAVEST, T06_CST"))
        filas.push_back(fila[0]);
    return filas;
}

inline std::string Contadores(Sqlite& f, int32_t csco) {
    auto filas = f.Filas("Select T02_NUMSP, T02_NUMTR From T02_CONTRIBUYENTES Where T02_CSCO = " +
                         std::to_string(csco));
    return filas.empty() ? "none" : std::to_string(std::stoi(filas[0][0])) + "/" +
                                        std::to_string(std::stoi(filas[0][1]));
}

}  // namespace partes
