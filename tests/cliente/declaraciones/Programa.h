#pragma once
// The program's shared state on fresh copies of the built databases: the paths the records
// give the data server, the Spanish language, and the shared declaration records, the concept
// and the party collections as a fresh run has them. Messages are scripted by the test.
#include <gtest/gtest.h>

#include "Declaraciones/Instancias.h"
#include "Declaraciones/cConcepto.h"
#include "Declaraciones/cDecDatos60x.h"
#include "Declaraciones/cDecDatos620.h"
#include "General/Compartido.h"
#include "General/cGeneral.h"
#include "comun/BasesPrueba.h"
#include "comun/Sqlite.h"

class Programa : public ::testing::Test {
protected:
    Programa() {
        Valores().RutaBDMod = QString::fromStdString(bases_.Mod());
        Valores().RutaBDLec = QString::fromStdString(bases_.Lec());
        Valores().Idioma = 0;
        oDecDatos60x() = cDecDatos60x();
        oDecDatos620() = cDecDatos620();
        oConcepto() = cConcepto();
    }
    ~Programa() override {
        Valores().RutaBDMod.clear();
        Valores().RutaBDLec.clear();
        Valores().Idioma = 0;
    }

    void Ejecutar(const std::string& sql) { Sqlite(bases_.Mod(), true).Ejecutar(sql); }
    std::string Valor(const std::string& sql) { return Sqlite(bases_.Mod()).Valor(sql); }
    int Cuenta(const std::string& desde) { return Sqlite(bases_.Mod()).Cuenta(desde); }

    BasesPrueba bases_;
};
