#pragma once
// A service of the data server on fresh copies of both databases, with plain SQLite beside it to
// lay out rows of the user database and look at them afterwards. A service with a path for each
// database is given both; one with a single path is given the user database.
#include <gtest/gtest.h>

#include <string>

#include "comun/BasesPrueba.h"
#include "comun/Sqlite.h"

template <class Servicio>
class ServicioEnBases : public ::testing::Test {
protected:
    ServicioEnBases() {
        if constexpr (requires(Servicio& s) { s.mdbnameL(std::string()); }) {
            svr_.mdbnameM(bases_.Mod());
            svr_.mdbnameL(bases_.Lec());
        } else {
            svr_.mdbname(bases_.Mod());
        }
    }

    void Ejecutar(const std::string& sql) { Sqlite(bases_.Mod(), true).Ejecutar(sql); }
    std::string Valor(const std::string& sql) { return Sqlite(bases_.Mod()).Valor(sql); }
    int Cuenta(const std::string& desde) { return Sqlite(bases_.Mod()).Cuenta(desde); }

    BasesPrueba bases_;
    Servicio svr_;
};
