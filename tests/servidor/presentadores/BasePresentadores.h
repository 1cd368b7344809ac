#pragma once
// The presenter service on fresh copies of both databases, with presenter rows laid out below
// the program's layers.
#include <gtest/gtest.h>

#include <string>

#include "Registros.h"
#include "cPresenSvr.h"
#include "comun/FilasPresentadores.h"
#include "comun/Partes.h"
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
        return partes::Presentador(clave, dni, nombre);
    }
};
