#pragma once
// The presenter service on fresh copies of both databases, with presenter rows laid out below
// the program's layers.
#include <gtest/gtest.h>

#include <string>

#include "Registros.h"
#include "cPresenSvr.h"
#include "comun/FilasPresentadores.h"
#include "comun/ServicioEnBases.h"
#include "vb/Conversion.h"

class BasePresentadores : public ServicioEnBases<svr::cPresenSvr> {
protected:
    int Presentadores() { return Cuenta("T01_PRESENTADORES"); }

    // A stored presenter of the home province with this municipality code ("0" for another
    // province, which keeps its municipality by name).
    void Presentador(int32_t clave, const std::string& dni, const std::string& nombre,
                     const std::string& codmun = "0", const std::string& nommun = "") {
        Sqlite bd(bases_.Mod(), true);
        filas::Presentador(bd, clave, dni, nombre, "CALLE " + nombre, codmun, nommun, "0");
    }
    void Declaracion(int32_t cspr, const std::string& modelo) {
        Sqlite bd(bases_.Mod(), true);
        filas::Declaracion(bd, cspr, modelo);
    }

    // A vBufferPresentador as the entry form sends it.
    static vb::Variant Vector(int32_t clave, const std::string& dni, const std::string& nombre) {
        namespace P = SvrQuelva::vBufferPresentador;
        vb::Variant v = vb::Variant::Array(0, P::Ultimo);
        v(P::CSPR) = clave;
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
};
