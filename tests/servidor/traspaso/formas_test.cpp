// The upgrade of every shape of user database the program has made: each is brought to the
// shape of today's file with its rows kept, every stored row then loads and a declaration saves;
// a second start changes nothing; a file of a later version is refused untouched.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "Clases.h"
#include "Registros.h"
#include "_cContribSvr.h"
#include "_cDeclaSvr.h"
#include "_cPresenSvr.h"
#include "_cTerceroSvr.h"
#include "_cTraspaso.h"
#include "com/Objeto.h"
#include "comun/BasesPrueba.h"
#include "comun/Partes.h"
#include "comun/Sqlite.h"
#include "comun/VersionesPublicadas.h"
#include "vb/Conversion.h"
#include "vb/Error.h"

namespace {

void Traspasar(const std::string& ruta) {
    auto traspaso = com::CreateObject<SvrQuelva::_cTraspaso>("svrQuelva.cTraspaso");
    traspaso->mdbmod(ruta);
    traspaso->Traspaso();
}

std::string Bytes(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// The columns of every table and the version of the tables a file holds.
std::string FormaDe(const std::string& ruta) {
    Sqlite db(ruta);
    std::string forma = "version " + db.Valor("PRAGMA user_version");
    for (auto& f : db.Filas("select m.name, c.name, c.type, c.\"notnull\" from sqlite_master m, pragma_table_info(m.name) c "
                            "where m.type = 'table' and m.name like 'T0%' order by m.name, c.cid"))
        forma += "\n" + f[0] + "." + f[1] + " " + f[2] + (f[3] == "1" ? " NOT NULL" : "");
    return forma;
}

// A presenter, a taxpayer, a 60A declaration (key 1) with its subject liable and transferor and a
// 620 declaration (key 2), laid out in today's file with the columns every shape has.
void Filas(const std::string& ruta) {
    Sqlite db(ruta, true);
    db.Ejecutar(
        "INSERT INTO T01_PRESENTADORES (T01_CSPR, T01_DNIP, T01_NOMBREP, T01_CODPROVP, T01_CODPOSP) "
        "VALUES (1, '12345678Z', 'GESTORIA ARVENZA', 20, 20001);"
        "INSERT INTO T02_CONTRIBUYENTES (T02_CSCO, T02_TIPODNI, T02_DNIC, T02_NOMBREC, T02_NUMSP, T02_NUMTR) "
        "VALUES (1, 'O', '11111111H', 'GARCIA LOPEZ, ANA', 1, 1);"
        "INSERT INTO T03_COMUNDECLA (T03_CSDE, T03_REFERENCIA, T03_CSPR, T03_MODELO, T03_NOMBRESP, T03_FECHADT, "
        "T03_TOTAL, T03_MONEDA) VALUES (1, 'REF1', 1, '60A', 'GARCIA LOPEZ, ANA', 20240115, 150, 'E'),"
        "(2, 'REF2', 1, '620', 'GARCIA LOPEZ, ANA', 20240116, 70, 'E');"
        "INSERT INTO T04_60XDECLA (T04_CSDE, T04_CODCON, T04_IDENTIFICACION, T04_BASEI) VALUES (1, 'TIU', 'FINCA', 1000);"
        "INSERT INTO T05_620DECLA (T05_CSDE, T05_MARCA, T05_PRECIOCV) VALUES (2, 'SEAT', 3000);"
        "INSERT INTO T06_TERCEROS (T06_CSDE, T06_CLAVEST, T06_CST, T06_CSCO, T06_DNIT, T06_NOMBRET, T06_PPARTI) "
        "VALUES (1, 'S', 1, 1, '11111111H', 'GARCIA LOPEZ, ANA', 100), (1, 'T', 1, 1, '11111111H', 'GARCIA LOPEZ, ANA', 100);");
}

// Every stored row through the members that load it: what each showed of it.
std::string Cargar(const BasesPrueba& b, const std::string& ruta) {
    auto presentadores = com::CreateObject<SvrQuelva::_cPresenSvr>("svrQuelva.cPresenSvr");
    presentadores->mdbnameM(ruta);
    presentadores->mdbnameL(b.Lec());
    auto contribuyentes = com::CreateObject<SvrQuelva::_cContribSvr>("svrQuelva.cContribSvr");
    contribuyentes->mdbnameM(ruta);
    contribuyentes->mdbnameL(b.Lec());
    auto declaraciones = com::CreateObject<SvrQuelva::_cDeclaSvr>("svrQuelva.cDeclaSvr");
    declaraciones->mdbname(ruta);
    auto terceros = com::CreateObject<SvrQuelva::_cTerceroSvr>("svrQuelva.cTerceroSvr");
    terceros->mdbname(ruta);
    vb::Variant presentador, contribuyente, d60, d620, sp, tr;
    presentadores->CargarPresentador(1, presentador);
    contribuyentes->CargarContribuyente(1, contribuyente);
    declaraciones->CargarDeclaracion60X(1, d60);
    declaraciones->CargarDeclaracion620(2, d620);
    terceros->CargarTablasMemoria(1, sp, tr);
    namespace D60 = SvrQuelva::vBufferDeclaracion60X;
    namespace D620 = SvrQuelva::vBufferDeclaracion620;
    namespace SP = SvrQuelva::vBufferResultadoSP;
    return vb::CStr(presentador(SvrQuelva::vBufferPresentador::NOMBREP)) + "|" +
           vb::CStr(contribuyente(SvrQuelva::vBufferContribuyente::NOMBREC)) + "|" + vb::CStr(d60(D60::REFERENCIA)) + " " +
           vb::CStr(d60(D60::CODCON)) + " " + vb::CStr(d60(D60::BASEI)) + "|" + vb::CStr(d620(D620::REFERENCIA)) + " " +
           vb::CStr(d620(D620::MARCA)) + "|" + vb::CStr(sp(SP::NOMBRET, 0)) + " " + vb::CStr(tr(SP::PPARTI, 0));
}

// Drops from today's file every setting that the files of the first version lack.
std::string SinAjustesPosteriores(const BasesPrueba& bases) {
    const std::string primera = bases.Ruta("primera.mdb");
    Sqlite(primera, true).Ejecutar(VersionesPublicadas().begin()->second);
    const Sqlite tenia(primera);
    std::string sql;
    for (auto& c : Sqlite(bases.Mod()).Filas("select name from pragma_table_info('T00_GENERAL')"))
        if (tenia.Valor("select count(*) from pragma_table_info('T00_GENERAL') where name = '" + c[0] + "'") == "0")
            sql += "ALTER TABLE T00_GENERAL DROP COLUMN " + c[0] + "; ";
    return sql;
}

TEST(FormasAnteriores, EveryEarlierShapeIsUpgradedItsRowsLoadAndASecondStartChangesNothing) {
    struct Forma {
        const char* que;
        std::string cambio;  // from today's file
    };
    BasesPrueba bases;
    const Forma formas[] = {
        {"today's", ""},
        {"today's, before the files recorded their version", "PRAGMA user_version = 0"},
        {"with the settings of the first version", SinAjustesPosteriores(bases) + "PRAGMA user_version = 0"},
    };
    const std::string hoy = FormaDe(bases.Mod());
    for (const auto& f : formas) {
        SCOPED_TRACE(f.que);
        const std::string ruta = bases.Ruta(std::string(f.que) + ".mdb");
        std::filesystem::copy_file(bases.Mod(), ruta);
        Filas(ruta);
        Sqlite(ruta, true).Ejecutar(f.cambio);

        Traspasar(ruta);

        EXPECT_EQ(FormaDe(ruta), hoy);
        EXPECT_EQ(Cargar(bases, ruta), "GESTORIA ARVENZA|GARCIA LOPEZ, ANA|REF1 TIU 1000|REF2 SEAT|GARCIA LOPEZ, ANA 100");
        const std::string antes = Bytes(ruta);
        Traspasar(ruta);
        EXPECT_EQ(Bytes(ruta), antes);
        // Every column is there to be saved.
        auto declaraciones = com::CreateObject<SvrQuelva::_cDeclaSvr>("svrQuelva.cDeclaSvr");
        declaraciones->mdbname(ruta);
        EXPECT_GT(declaraciones->GuardarDeclaracion60X(partes::Declaracion60A(1, "NUEVA", "PEREZ", "22222222J")), 2);
    }
}

TEST(FormasAnteriores, AFileOfALaterVersionIsRefusedInItsOwnWordsAndLeftAsItWas) {
    BasesPrueba bases;
    Sqlite(bases.Mod(), true).Ejecutar("PRAGMA user_version = 999; ALTER TABLE T04_60XDECLA DROP COLUMN T04_IMPBON");
    const std::string antes = Bytes(bases.Mod());
    try {
        Traspasar(bases.Mod());
        ADD_FAILURE() << "no error";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), SvrQuelva::_cTraspaso::VersionPosterior);
        EXPECT_NE(e.description().find("later version"), std::string::npos) << e.description();
    }
    EXPECT_EQ(Bytes(bases.Mod()), antes);
}

}  // namespace
