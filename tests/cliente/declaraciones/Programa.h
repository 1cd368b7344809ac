#pragma once
// The program's shared state on fresh copies of the built databases: the paths the records
// give the data server, the Spanish language and the accepted date range, and the shared
// declaration records, the concept, the presenter record and the party collections as a fresh
// run has them. Messages are scripted by the test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QString>

#include "Contribuyentes/Instancias.h"
#include "Contribuyentes/cConDatos.h"
#include "Declaraciones/Instancias.h"
#include "Declaraciones/cConcepto.h"
#include "Declaraciones/cDecDatos60x.h"
#include "Declaraciones/cDecDatos620.h"
#include "General/Compartido.h"
#include "General/Correcciones.h"
#include "General/cFecha.h"
#include "General/cGeneral.h"
#include "Presentadores/Instancias.h"
#include "Presentadores/cPreDatos.h"
#include "Terceros/Instancias.h"
#include "comun/BasesPrueba.h"
#include "comun/FilasPresentadores.h"
#include "comun/Sqlite.h"
#include "comun/TerceroEnMemoria.h"

class Programa : public ::testing::Test {
protected:
    Programa() {
        Valores().RutaBDMod = QString::fromStdString(bases_.Mod());
        Valores().RutaBDLec = QString::fromStdString(bases_.Lec());
        Idioma(false);
        oGeneral().FECMIN(19900101);
        oGeneral().FECMAX(20301231);
        Olvidar();
    }
    ~Programa() override {
        Olvidar();
        Idioma(false);
        Valores().RutaBDMod.clear();
        Valores().RutaBDLec.clear();
    }

    // The language of the run, as choosing it sets the string table and the date order.
    static void Idioma(bool euskera) {
        Valores().Idioma = euskera ? 10000 : 0;
        oFecha().fecidioma(euskera ? "E" : "C");
    }

    static void Olvidar() {
        oDecDatos60x() = cDecDatos60x();
        oDecDatos620() = cDecDatos620();
        oConcepto() = cConcepto();
        oPreDatos() = cPreDatos();
        colSujetosPasivos().Nothing();
        colTransmitentes().Nothing();
        oConDatos() = cConDatos();
        oCorrecciones() = Correcciones();
    }

    void Ejecutar(const std::string& sql) { Sqlite(bases_.Mod(), true).Ejecutar(sql); }
    std::string Valor(const std::string& sql) { return Sqlite(bases_.Mod()).Valor(sql); }
    int Cuenta(const std::string& desde) { return Sqlite(bases_.Mod()).Cuenta(desde); }

    // A presenter row with a valid identity number, or the one given.
    void Presentador(int32_t clave, const std::string& dni = "33333333P") {
        Sqlite bd(bases_.Mod(), true);
        filas::Presentador(bd, clave, dni, "GESTORIA", "MAYOR", "69", "", "0");
    }

    BasesPrueba bases_;
};
