#pragma once
// A copy of the built user database, open on the server's one connection for the length of a
// test, as a service member holds it between InicializaBD and Cerrar.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "comun/BasesPrueba.h"
#include "dao/Recordset.h"
#include "general.h"
#include "vb/Conversion.h"

class BaseUsuario : public ::testing::Test {
protected:
    void SetUp() override { svr::Conexion().InicializaBD(bases_.Mod()); }
    void TearDown() override { svr::Conexion().Cerrar(); }

    // Every row of a query, each value as the engine gives it.
    std::vector<std::vector<vb::Variant>> Filas(const std::string& sql) {
        auto rs = svr::Conexion().openRecordset(sql, 8);
        EXPECT_TRUE(rs) << sql;
        std::vector<std::vector<vb::Variant>> filas;
        if (!rs) return filas;
        for (; !rs->Eof(); rs->MoveNext()) {
            std::vector<vb::Variant> fila;
            for (int32_t i = 0; i < rs->Fields().Count(); ++i) fila.push_back(rs->Fields(i).Value());
            filas.push_back(std::move(fila));
        }
        rs->Close();
        return filas;
    }
    vb::Variant Valor(const std::string& sql) {
        auto filas = Filas(sql);
        return filas.empty() ? vb::Variant() : filas[0][0];
    }
    int32_t Cuenta(const std::string& tabla) { return vb::CLng(Valor("Select count(*) From " + tabla)); }

    BasesPrueba bases_;
};
