#pragma once
// A presenter service on fresh copies of both databases, with plain SQLite beside it to lay
// out rows and look at them afterwards.
#include <gtest/gtest.h>

#include <string>

#include "Registros.h"
#include "cPresenSvr.h"
#include "comun/BasesPrueba.h"
#include "comun/Sqlite.h"
#include "vb/Conversion.h"

class BasePresentadores : public ::testing::Test {
protected:
    BasePresentadores() {
        svr_.mdbnameM(bases_.Mod());
        svr_.mdbnameL(bases_.Lec());
    }

    void Ejecutar(const std::string& sql) { Sqlite(bases_.Mod(), true).Ejecutar(sql); }
    std::string Valor(const std::string& sql) { return Sqlite(bases_.Mod()).Valor(sql); }
    int Presentadores() { return std::stoi(Valor("Select count(*) From T01_PRESENTADORES")); }

    // A stored presenter of the home province with this municipality code ("0" for another
    // province, which keeps its municipality by name).
    void Presentador(int32_t clave, const std::string& dni, const std::string& nombre,
                     const std::string& codmun = "0", const std::string& nommun = "") {
        Ejecutar("Insert into T01_PRESENTADORES (T01_CSPR, T01_DNIP, T01_NOMBREP, T01_VIAP, "
                 "T01_DOMICILIOP, T01_NUMEROP, T01_LETRAP, T01_ESCALERAP, T01_PISOP, T01_MANOP, "
                 "T01_CODPROVP, T01_CODPOSP, T01_CODMUNP, T01_NOMMUNP, T01_TELEFONOP) Values (" +
                 std::to_string(clave) + ",'" + dni + "','" + nombre + "','CL','CALLE " + nombre +
                 "',1,'','','','',20,20069," + codmun + ",'" + nommun + "',0)");
    }
    void Declaracion(int32_t cspr, const std::string& modelo) {
        Ejecutar("Insert into T03_COMUNDECLA (T03_CSPR, T03_MODELO) Values (" + std::to_string(cspr) +
                 ",'" + modelo + "')");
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

    BasesPrueba bases_;
    svr::cPresenSvr svr_;
};
