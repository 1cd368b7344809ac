// What one copy of the program reads, and its start-up check, while another copy holds the user
// database's write lock for a long save or import.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "Registros.h"
#include "cContribSvr.h"
#include "cDatosGeneral.h"
#include "cDeclaSvr.h"
#include "cPresenSvr.h"
#include "cTerceroSvr.h"
#include "cTraspaso.h"
#include "comun/BasesPrueba.h"
#include "comun/FilasPresentadores.h"
#include "comun/Partes.h"
#include "comun/Sqlite.h"
#include "dao/DBEngine.h"
#include "general.h"
#include "vb/Error.h"

namespace {

// Another copy of the program in the middle of a save: it holds the file's write lock until it
// is let go, its changes not yet written into the file.
class OtraCopiaGuardando {
public:
    explicit OtraCopiaGuardando(const std::string& ruta) : bd_(ruta, true) {
        bd_.Ejecutar("BEGIN IMMEDIATE; UPDATE T00_GENERAL SET T00_ActOnline = T00_ActOnline");
    }
    ~OtraCopiaGuardando() { bd_.Ejecutar("ROLLBACK"); }

private:
    Sqlite bd_;
};

// Another copy of the program writing a long piece of work (an import) into the file: nobody can
// read it until the copy lets it go, `ms` milliseconds from now.
class OtraCopiaEscribiendo {
public:
    OtraCopiaEscribiendo(const std::string& ruta, int ms) : bd_(ruta, true) {
        bd_.Ejecutar("BEGIN EXCLUSIVE");
        suelta_ = std::thread([this, ms] {
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
            bd_.Ejecutar("ROLLBACK");
        });
    }
    ~OtraCopiaEscribiendo() { suelta_.join(); }

private:
    Sqlite bd_;
    std::thread suelta_;
};

// The lock is not waited for long: a member that would wait for it fails at once.
class EsperaCorta {
public:
    EsperaCorta() { dao::DBEngine::EsperaBloqueoMs(50); }
    ~EsperaCorta() { dao::DBEngine::EsperaBloqueoMs(dao::DBEngine::kEsperaBloqueoMs); }
};

TEST(DosCopias, WhatOneCopyReadsItReadsWhileTheOtherIsSaving) {
    BasesPrueba bases;
    {
        Sqlite bd(bases.Mod(), true);
        partes::ContribuyenteDirecto(bd, 1, "11111111H", 1, 0);
        filas::Presentador(bd, 1, "33333333P", "GESTORIA", "MAYOR", "69", "", "0");
    }
    svr::cDeclaSvr decla;
    decla.mdbname(bases.Mod());
    const int32_t csde = decla.GuardarDeclaracion60X(partes::Declaracion60A(0, "REF", "SUJETO", "11111111H", 20100615));
    svr::cTerceroSvr terceros;
    terceros.mdbname(bases.Mod());
    ASSERT_TRUE(terceros.InsertarTercero(partes::Tercero(csde, "S", 1, 1, "11111111H", 100)));
    svr::cContribSvr contrib;
    contrib.mdbname(bases.Mod());
    contrib.mdbnameL(bases.Lec());
    svr::cPresenSvr presen;
    presen.mdbname(bases.Mod());
    presen.mdbnameL(bases.Lec());
    svr::cDatosGeneral general;
    general.mdbname(bases.Mod());
    vb::Variant sinFiltro = vb::Variant::Array(0, SvrQuelva::arrayValoresNombreDni::Ultimo);
    for (int32_t i = 0; i <= SvrQuelva::arrayValoresNombreDni::Ultimo; ++i) sinFiltro(i) = "";
    namespace F = SvrQuelva::arrayValoresDeclaracion;
    vb::Variant todas = vb::Variant::Array(0, F::Ultimo);
    for (int32_t i = 0; i <= F::Ultimo; ++i) todas(i) = "";
    todas(F::CSDE) = 0;
    todas(F::FECHADT) = 0;
    constexpr int16_t porClave = SvrQuelva::OrdenDeclaraciones::CSDE;

    struct Caso {
        const char* que;
        std::function<void()> leer;
    };
    vb::Variant v, w;
    std::string texto, otro;
    const std::vector<Caso> casos = {
        {"counts of the main window", [&] { general.NumeroDeclaraciones(), general.NumeroContribuyentes(), general.NumeroPresentadores(); }},
        {"settings", [&] { general.DameIdioma(), general.ObtenerActOnline(), general.DameCarpetaPdf(); }},
        {"the latest declarations", [&] { decla.ObtenerUltimasDeclaraciones(v); }},
        {"a declaration", [&] { decla.CargarDeclaracion60X(csde, v); }},
        {"the first transferor", [&] { decla.ObtenerDNIPrimerTransmitente(csde, texto); }},
        {"the list of declarations", [&] { decla.dameResultadoBusqueda(todas, v, porClave, "ASC"); }},
        {"a taxpayer's declarations", [&] { decla.dameDeclaracionesContribuyente(todas, v, 1, porClave, "ASC"); }},
        {"a presenter's declarations", [&] { decla.dameDeclaracionesPresentador(todas, v, 1, porClave, "ASC"); }},
        {"a taxpayer", [&] { contrib.CargarContribuyente(1, v); }},
        {"the list of taxpayers", [&] { contrib.dameResultadoBusqueda(sinFiltro, v, 0); }},
        {"a taxpayer's counters", [&] { contrib.ObtenerNumspNumtr(1); }},
        {"a presenter", [&] { presen.CargarPresentador(1, v); }},
        {"the list of presenters", [&] { presen.dameResultadoBusqueda(sinFiltro, v, 0); }},
        {"a presenter's name", [&] { presen.ObtenerDNINombrePresentador(1, texto, otro); }},
        {"the parties", [&] { terceros.CargarTablasMemoria(csde, v, w); }},
        {"a party", [&] { terceros.CargarTerceroDec(csde, "11111111H", v); }},
        {"a party's taxpayer", [&] { terceros.CargarTercero("11111111H", v); }},
        {"whether a party is stored", [&] { terceros.NumeroTerceros(csde, "S"); }},
        {"the start-up check of an upgraded file",
         [&] {
             svr::cTraspaso traspaso;
             traspaso.mdbmod(bases.Mod());
             traspaso.Traspaso();
         }},
        {"the start-up's language, unchanged", [&] { general.CambiarIdioma(general.DameIdioma()); }},
    };
    OtraCopiaGuardando otra(bases.Mod());
    EsperaCorta espera;
    for (const Caso& c : casos) {
        try {
            c.leer();
        } catch (const vb::Error& e) {
            ADD_FAILURE() << c.que << ": " << e.number() << " " << e.description();
        }
    }
}

// The start-up cannot go on without the settings that the user database holds: beside another copy
// that is writing a long import into the file it waits for the import, longer than a save waits.
TEST(DosCopias, TheStartUpCheckWaitsForAnotherCopysLongImport) {
    BasesPrueba bases;
    EsperaCorta espera;
    OtraCopiaEscribiendo otra(bases.Mod(), 500);
    svr::cTraspaso traspaso;
    traspaso.mdbmod(bases.Mod());
    EXPECT_FALSE(traspaso.Traspaso());
}

}  // namespace
