// A 60A declaration with its parties, from the check to its deletion, as the program drives
// the server: each step a fresh object created by class identifier, its path set first.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Clases.h"
#include "Registros.h"
#include "_cAmbitoSvr.h"
#include "_cContribSvr.h"
#include "_cDeclaSvr.h"
#include "_cTerceroSvr.h"
#include "com/Objeto.h"
#include "comun/BasesPrueba.h"
#include "comun/Partes.h"
#include "comun/Sqlite.h"
#include "vb/Conversion.h"

namespace {

namespace clsid = SvrQuelva::clsid;
namespace VT = SvrQuelva::vBufferValidacionTercero;
namespace T = SvrQuelva::vBufferTercero;
namespace C = SvrQuelva::vBufferContribuyente;
namespace F = SvrQuelva::arrayValoresDeclaracion;
namespace L = SvrQuelva::vBufferListaDeclaraciones;
namespace LC = SvrQuelva::vBufferDeclaracionesContribuyente;
namespace LS = SvrQuelva::vBufferResultadoSP;
namespace U = SvrQuelva::vBufferUltimasDeclaraciones;
namespace NT = SvrQuelva::vNumspNumtr;
namespace O = SvrQuelva::OrdenDeclaraciones;

// Each helper creates a new server object through com::CreateObject and sets its path to
// bases_.Mod() before returning it. Every step therefore works on the same database file through a
// fresh object.
class Programa : public ::testing::Test {
protected:
    std::shared_ptr<SvrQuelva::_cDeclaSvr> Declaraciones() {
        auto o = com::CreateObject<SvrQuelva::_cDeclaSvr>(clsid::cDeclaSvr);
        o->mdbname(bases_.Mod());
        return o;
    }
    std::shared_ptr<SvrQuelva::_cTerceroSvr> Terceros() {
        // The class is named here by text in a different case from clsid. The factory test shows
        // that the identifier is accepted in any case.
        auto o = com::CreateObject<SvrQuelva::_cTerceroSvr>("svrQuelva.cTerceroSvr");
        o->mdbname(bases_.Mod());
        return o;
    }
    // Contadores joins NUMSP and NUMTR as "NUMSP/NUMTR", for example "3/3", so one comparison
    // checks both counters.
    std::string Contadores(int32_t csco) {
        auto o = com::CreateObject<SvrQuelva::_cContribSvr>(clsid::cContribSvr);
        o->mdbname(bases_.Mod());
        vb::Variant n = o->ObtenerNumspNumtr(csco);
        return vb::CStr(n(NT::NUMSP)) + "/" + vb::CStr(n(NT::NUMTR));
    }

    BasesPrueba bases_;
};

// Criterios is a filter with every entry zero or empty. With it the lists below return every
// stored declaration: one after the save, none after the deletion.
vb::Variant Criterios() {
    vb::Variant f = vb::Variant::Array(0, F::Ultimo);
    f(F::CSDE) = 0;
    f(F::MODELO) = "";
    f(F::FECHADT) = 0;
    for (int32_t k : {F::REFERENCIA, F::NOMBRESP, F::DNISP, F::MONEDA}) f(k) = "";
    return f;
}

// What the party form checks before it accepts a party.
vb::Variant ValidacionDe(const vb::Variant& t) {
    // The party record and the validation buffer use different layouts, so each entry is copied by
    // name, pair by pair.
    vb::Variant v = vb::Variant::Array(0, VT::Ultimo);
    v(VT::CLAVEST) = t(T::CLAVEST);
    v(VT::TIPODNI) = t(T::TIPODNI);
    v(VT::DNIT) = t(T::DNIT);
    v(VT::NOMBRET) = t(T::NOMBRET);
    v(VT::DOMICILIOT) = t(T::DOMICILIOT);
    v(VT::TIPODOMI) = t(T::TIPODOMI);
    v(VT::PAIS) = t(T::PAIS);
    v(VT::CODPROVT) = t(T::CODPROVT);
    v(VT::CODPOST) = t(T::CODPOST);
    v(VT::NOMPROVT) = t(T::NOMPROVT);
    v(VT::NOMMUN) = t(T::NOMMUN);
    v(VT::CODMUN) = t(T::CODMUN);
    v(VT::PPARTI) = t(T::PPARTI);
    return v;
}

TEST_F(Programa, Declaracion60AConSusPartesDeGuardarABorrar) {
    const int32_t cspr = 3;
    // The register before: one taxpayer that already had declarations, one new party that the
    // party form writes to the register, and one taxpayer taken from it.
    const int32_t sujeto =
        Terceros()->InsertarContribuyente(partes::Contribuyente(0, "12345678Z", "GARCIA, ANA", 2, 3));
    // Keys grow with each insertion, and the ASSERTs below depend on that order: sujeto < elegido
    // < nuevo.
    const int32_t elegido =
        Terceros()->InsertarContribuyente(partes::Contribuyente(0, "22222222J", "LOPEZ, EVA", 0, 1));
    ASSERT_GT(sujeto, 0);
    ASSERT_GT(elegido, sujeto);
    // These are the counters before the save. They are compared again after the deletion to show
    // that it undoes every increment.
    const std::string antesSujeto = Contadores(sujeto), antesElegido = Contadores(elegido);

    vb::Variant delPadron;
    // CargarTercero finds the taxpayer by DNI and fills CSCO. ModificarContribuyente then writes
    // the record back unchanged, as when a taxpayer is taken from the register.
    ASSERT_TRUE(Terceros()->CargarTercero("22222222J", delPadron));
    EXPECT_EQ(vb::CLng(delPadron(C::CSCO)), elegido);
    Terceros()->ModificarContribuyente(delPadron);
    const int32_t nuevo =
        Terceros()->InsertarContribuyente(partes::Contribuyente(0, "11111111H", "PEREZ, LUIS"));
    ASSERT_GT(nuevo, elegido);

    // Check and save.
    auto decla = Declaraciones();
    ASSERT_EQ(decla->ValidarDatosDeclaraciones60X(partes::Validacion60A()), 0);
    // GuardarDeclaracion60X returns the new key. Presenter 3 and reference "E2E" are what the
    // lists below must find.
    const int32_t csde =
        decla->GuardarDeclaracion60X(partes::Declaracion60A(cspr, "E2E", "GARCIA, ANA", "12345678Z"));
    ASSERT_GT(csde, 0);

    // There is one subject "S" at 100 and two transferors "T", numbered 1 and 2, at 50 each.
    const vb::Variant partesDe[] = {
        partes::Tercero(csde, "S", 1, sujeto, "12345678Z", 100),
        partes::Tercero(csde, "T", 1, nuevo, "11111111H", 50),
        partes::Tercero(csde, "T", 2, elegido, "22222222J", 50),
    };
    // This object never gets a path, which shows that validating a party needs no database.
    auto sinRuta = com::CreateObject<SvrQuelva::_cTerceroSvr>(clsid::cTerceroSvr);
    for (const auto& p : partesDe) {
        EXPECT_EQ(sinRuta->ValidarDatosTercero(ValidacionDe(p)), 0) << vb::CStr(p(T::DNIT));
        // In existe, index 0 is the declaration and index 1 the DNI. Each party must still be new
        // to the declaration before it is inserted.
        vb::Variant existe = vb::Variant::Array(0, 1);
        existe(0) = csde;
        existe(1) = p(T::DNIT);
        EXPECT_FALSE(Terceros()->ExisteTercero(existe));
        EXPECT_TRUE(Terceros()->InsertarTercero(p));
    }
    // Counters move with the kind of party. sujeto goes from 2/3 to 3/3 with one "S". nuevo, given
    // no counters, goes to 0/1 with one "T". elegido goes from 0/1 to 0/2.
    EXPECT_EQ(Contadores(sujeto), "3/3");
    EXPECT_EQ(Contadores(nuevo), "0/1");
    EXPECT_EQ(Contadores(elegido), "0/2");

    // The lists.
    vb::Variant lista;
    // Each list call returns its row count and fills lista as (column, row).
    ASSERT_EQ(Declaraciones()->dameResultadoBusqueda(Criterios(), lista, O::CSDE, "ASC"), 1);
    EXPECT_EQ(vb::CLng(lista(L::CSDE, 0)), csde);
    EXPECT_EQ(vb::CStr(lista(L::REFERENCIA, 0)), "E2E");
    ASSERT_EQ(Declaraciones()->dameDeclaracionesPresentador(Criterios(), lista, cspr, O::CSDE, "ASC"), 1);
    EXPECT_EQ(vb::CLng(lista(L::CSDE, 0)), csde);
    // The next presenter key has no declarations, so a count of 0 shows that the filter uses the
    // presenter.
    EXPECT_EQ(Declaraciones()->dameDeclaracionesPresentador(Criterios(), lista, cspr + 1, O::CSDE, "ASC"), 0);
    // The taxpayer list finds the declaration through the party and reports its kind, "T".
    ASSERT_EQ(Declaraciones()->dameDeclaracionesContribuyente(Criterios(), lista, elegido, O::CSDE, "ASC"), 1);
    EXPECT_EQ(vb::CLng(lista(LC::CSDE, 0)), csde);
    EXPECT_EQ(vb::CStr(lista(LC::CLAVEST, 0)), "T");
    vb::Variant ultimas;
    // This buffer is indexed (row, column), the reverse of lista. Only one declaration exists, so
    // row 1 stays Empty.
    Declaraciones()->ObtenerUltimasDeclaraciones(ultimas);
    EXPECT_EQ(vb::CLng(ultimas(0, U::CSDE)), csde);
    EXPECT_EQ(vb::CStr(ultimas(0, U::MODELO)), "60A");
    EXPECT_TRUE(ultimas(1, U::CSDE).isEmpty());

    // Its two party lists, as the declaration opens.
    vb::Variant sp, tr;
    // CargarTablasMemoria splits the parties by kind: sp holds the one "S", and tr holds the two
    // "T" in their order. UBound(2) is the last row index.
    Terceros()->CargarTablasMemoria(csde, sp, tr);
    ASSERT_TRUE(sp.isArray());
    ASSERT_TRUE(tr.isArray());
    EXPECT_EQ(sp.UBound(2), 0);
    EXPECT_EQ(vb::CStr(sp(LS::DNIT, 0)), "12345678Z");
    EXPECT_EQ(tr.UBound(2), 1);
    EXPECT_EQ(vb::CStr(tr(LS::DNIT, 0)), "11111111H");
    EXPECT_EQ(vb::CLng(tr(LS::CSCO, 1)), elegido);
    EXPECT_EQ(Terceros()->NumeroTerceros(csde, "T"), 2);

    // The deletion, in the program's order, on one object.
    auto borrar = Declaraciones();
    borrar->BorrarTerceros(csde);
    borrar->BorrarDatosNoComunes(csde, "60A");
    borrar->BorrarDeclaracion(csde);

    EXPECT_EQ(Contadores(sujeto), antesSujeto);
    EXPECT_EQ(Contadores(elegido), antesElegido);
    EXPECT_EQ(Contadores(nuevo), "0/0");
    // Sqlite reads the file directly, apart from any server object, and counts the rows still
    // carrying the key in each table.
    Sqlite archivo(bases_.Mod());
    const std::string clave = std::to_string(csde);
    for (const std::string desde : {"T03_COMUNDECLA Where T03_CSDE = ", "T04_60XDECLA Where T04_CSDE = ",
                                     "T06_TERCEROS Where T06_CSDE = "})
        EXPECT_EQ(archivo.Valor("Select count(*) From " + desde + clave), "0") << desde;
    EXPECT_EQ(Declaraciones()->dameResultadoBusqueda(Criterios(), lista, O::CSDE, "ASC"), 0);
    Declaraciones()->ObtenerUltimasDeclaraciones(ultimas);
    EXPECT_TRUE(ultimas(0, U::CSDE).isEmpty());
}

// The save of a declaration with its parties and a new taxpayer inside one scope, as the
// program runs it: undone, or released unconfirmed, nothing is stored; confirmed, all of it.
TEST_F(Programa, Declaracion60AGuardadaEnUnAmbito) {
    // The scope ends in one of three ways. Soltar calls neither Deshacer nor Confirmar and only
    // lets the scope go out of use.
    enum class Final { Deshacer, Soltar, Confirmar };
    for (Final final : {Final::Deshacer, Final::Soltar, Final::Confirmar}) {
        {
            // Iniciar opens the scope on the same database. The helpers' separate objects created
            // afterwards are expected to write inside it.
            auto ambito = com::CreateObject<SvrQuelva::_cAmbitoSvr>(clsid::cAmbitoSvr);
            ambito->Iniciar(bases_.Mod());
            const int32_t nuevo =
                Terceros()->InsertarContribuyente(partes::Contribuyente(0, "11111111H", "PEREZ, LUIS"));
            const int32_t csde =
                Declaraciones()->GuardarDeclaracion60X(partes::Declaracion60A(3, "AMBITO", "PEREZ, LUIS", "11111111H"));
            ASSERT_GT(nuevo, 0);
            ASSERT_GT(csde, 0);
            ASSERT_TRUE(Terceros()->InsertarTercero(partes::Tercero(csde, "S", 1, nuevo, "11111111H", 100)));
            // Under Soltar, ambito is released untouched when the inner block closes.
            if (final == Final::Deshacer) ambito->Deshacer();
            if (final == Final::Confirmar) ambito->Confirmar();
        }
        // The count runs after the block, once the scope is released. Every iteration uses the
        // same bases_, so Deshacer and Soltar must leave all four tables empty for the count of
        // "1" under Confirmar, which comes last, to hold.
        Sqlite archivo(bases_.Mod());
        const std::string esperado = final == Final::Confirmar ? "1" : "0";
        for (const char* desde : {"T02_CONTRIBUYENTES", "T03_COMUNDECLA", "T04_60XDECLA", "T06_TERCEROS"})
            EXPECT_EQ(archivo.Valor(std::string("Select count(*) From ") + desde), esperado) << desde;
    }
}

}  // namespace
