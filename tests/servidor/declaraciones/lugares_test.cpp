// Each stored column of a declaration at its own place of the save buffer: a row written by SQL
// under the column's name is loaded at the place the layout names, and a buffer saved is read
// back by SQL under the name. Save and load share one column table, so a table that pairs a column
// with another's place passes every round trip and only a pairing made apart from it shows it.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "Registros.h"
#include "Columnas.h"
#include "cDeclaSvr.h"
#include "cT01.h"
#include "cT02.h"
#include "cT03.h"
#include "cT04.h"
#include "cT05.h"
#include "cT06.h"
#include "comun/ServicioEnBases.h"
#include "vb/Conversion.h"

namespace {

namespace D60 = SvrQuelva::vBufferDeclaracion60X;
namespace D620 = SvrQuelva::vBufferDeclaracion620;

// A column, its place in the save buffer, and a value no other column of the row holds (as SQL,
// and as the buffer carries it).
struct Lugar {
    const char* columna;
    int32_t lugar;
    const char* sql;
    vb::Variant valor;
};

const std::string kLineas = std::string("PRIMERA") + std::string(43, ' ') + "SEGUNDA" + std::string(43, ' ');

// The common part of both models, apart from the key: it stands at the same places in both.
std::vector<Lugar> Comun(const char* modelo) {
    return {
        {"T03_REFERENCIA", D60::REFERENCIA, "'REF'", "REF"},
        {"T03_CSPR", D60::CSPR, "7", int32_t{7}},
        {"T03_MODELO", D60::MODELO, nullptr, modelo},
        {"T03_DNISP", D60::DNISP, "'87654321X'", "87654321X"},
        {"T03_NOMBRESP", D60::NOMBRESP, "'NOMBRE'", "NOMBRE"},
        {"T03_FECHADT", D60::FECHADT, "20240301", int32_t{20240301}},
        {"T03_TOTAL", D60::TOTAL, "24000", 24000.0},
        {"T03_MONEDA", D60::MONEDA, "'E'", "E"},
    };
}
static_assert(D620::REFERENCIA == D60::REFERENCIA && D620::MONEDA == D60::MONEDA);

const Lugar kVehiculo[] = {
    {"T05_MARCA", D620::MARCA, "'SEAT'", "SEAT"},
    {"T05_POTENCIA", D620::POTENCIA, "12.5", 12.5},
    {"T05_GASOLINA", D620::GASOLINA, "'G'", "G"},
    {"T05_DIESEL", D620::DIESEL, "'D'", "D"},
    {"T05_CILINDRADA", D620::CILINDRADA, "1390", int16_t{1390}},
    {"T05_NBASTIDOR", D620::NBASTIDOR, "'VIN'", "VIN"},
    {"T05_NMATRICULA", D620::NMATRICULA, "'MAT'", "MAT"},
    {"T05_FECHAM", D620::FECHAM, "20150610", int32_t{20150610}},
    {"T05_ANOS", D620::ANOS, "8", int16_t{8}},
    {"T05_PRECIOCV", D620::PRECIOCV, "500000", 500000.0},
    {"T05_EXENTO", D620::EXENTO, "'E'", "E"},
    {"T05_BASEI", D620::BASEI, "600000", 600000.0},
    {"T05_TIPOIMP", D620::TIPOIMP, "4.5", 4.5},
};

// The place of the property is not stored (see ProvinciaYMunicipioSeConviertenPeroSeGuardanCero).
const Lugar kInmueble[] = {
    {"T04_CODCON", D60::CODCON, "'PG2'", "PG2"},
    {"T04_TIPODOC", D60::TIPODOC, "'1'", "1"},
    {"T04_NOTFED", D60::NOTFED, "'NOTARIO'", "NOTARIO"},
    {"T04_NUMPRO", D60::NUMPRO, "'1234'", "1234"},
    {"T04_IDENTIFICACION", D60::IDENTIFICACION, nullptr, kLineas},
    {"T04_REFCAT1", D60::REFCAT1, "'R1'", "R1"},
    {"T04_RECIBI1", D60::RECIBI1, "'C1'", "C1"},
    {"T04_REFCAT2", D60::REFCAT2, "'R2'", "R2"},
    {"T04_RECIBI2", D60::RECIBI2, "'C2'", "C2"},
    {"T04_REFCAT3", D60::REFCAT3, "'R3'", "R3"},
    {"T04_RECIBI3", D60::RECIBI3, "'C3'", "C3"},
    {"T04_VALORD", D60::VALORD, "1000000", 1000000.0},
    {"T04_EXENTO", D60::EXENTO, "'E'", "E"},
    {"T04_NOSUJETO", D60::NOSUJETO, "'N'", "N"},
    {"T04_BENEFICIO", D60::BENEFICIO, "'ART. 5'", "ART. 5"},
    {"T04_BASEI", D60::BASEI, "1200000", 1200000.0},
    {"T04_PORRED", D60::PORRED, "2.5", 2.5f},
    {"T04_IMPRED", D60::IMPRED, "30000", 30000.0},
    {"T04_BASEL", D60::BASEL, "1170000", 1170000.0},
    {"T04_TIPOIMP", D60::TIPOIMP, "7", 7.0f},
    {"T04_CUOTA", D60::CUOTA, "81900", 81900.0},
    {"T04_PORBON", D60::PORBON, "0.25", 0.25f},
    {"T04_IMPBON", D60::IMPBON, "-5", -5.0},
};

std::string Literal(const Lugar& l) { return l.sql ? l.sql : "'" + l.valor.str() + "'"; }

std::string Insertar(const char* tabla, const char* clave, std::span<const Lugar> lugares) {
    std::string columnas = clave, valores = "41";
    for (const Lugar& l : lugares) {
        columnas += std::string(", ") + l.columna;
        valores += ", " + Literal(l);
    }
    return std::string("INSERT INTO ") + tabla + " (" + columnas + ") VALUES (" + valores + ")";
}

void Poner(vb::Variant& b, std::span<const Lugar> lugares) {
    for (const Lugar& l : lugares) b(l.lugar) = l.valor;
}

// The entry at the layout's place holds the column's value, by text or by number.
void EnSuLugar(const vb::Variant& b, std::span<const Lugar> lugares) {
    for (const Lugar& l : lugares) {
        if (l.valor.type() == vb::Variant(std::string()).type())
            EXPECT_EQ(vb::CStr(b(l.lugar)), l.valor.str()) << l.columna;
        else
            EXPECT_EQ(vb::CDbl(b(l.lugar)), vb::CDbl(l.valor)) << l.columna;
    }
}

class Lugares : public ServicioEnBases<svr::cDeclaSvr> {
protected:
    // Each column of the row compared in SQL with its literal, so the engine's own text of a
    // number never enters.
    void EnSuColumna(const char* tabla, const char* clave, int32_t csde, std::span<const Lugar> lugares) {
        for (const Lugar& l : lugares)
            EXPECT_EQ(Cuenta(std::string(tabla) + " Where " + clave + " = " + std::to_string(csde) + " And " +
                             l.columna + " = " + Literal(l)),
                          1)
                << l.columna << " holds " << Valor(std::string("Select ") + l.columna + " From " + tabla);
    }
};

// Each model: its table, the key column, its own columns, the last entry of its buffer, the
// entries the save converts but does not store, and its load and save.
struct Modelo {
    const char* modelo;
    const char* tabla;
    const char* clave;
    std::span<const Lugar> propios;
    int32_t ultimo;
    std::vector<std::pair<int32_t, const char*>> sinColumna;
    void (svr::cDeclaSvr::*cargar)(const int32_t&, vb::Variant&);
    int32_t (svr::cDeclaSvr::*guardar)(const vb::Variant&);
};

const Modelo kModelos[] = {
    {"620", "T05_620DECLA", "T05_CSDE", kVehiculo, D620::Ultimo, {}, &svr::cDeclaSvr::CargarDeclaracion620,
     &svr::cDeclaSvr::GuardarDeclaracion620},
    {"60A", "T04_60XDECLA", "T04_CSDE", kInmueble, D60::Ultimo, {{D60::CODPROV, "20"}, {D60::CODMUN, "7"}},
     &svr::cDeclaSvr::CargarDeclaracion60X, &svr::cDeclaSvr::GuardarDeclaracion60X},
};

TEST_F(Lugares, WrittenByColumnNameEachValueLoadsAtItsPlace) {
    for (const Modelo& m : kModelos) {
        SCOPED_TRACE(m.modelo);
        Ejecutar("DELETE FROM T03_COMUNDECLA");
        Ejecutar(Insertar("T03_COMUNDECLA", "T03_CSDE", Comun(m.modelo)));
        Ejecutar(Insertar(m.tabla, m.clave, m.propios));
        vb::Variant b;
        (svr_.*m.cargar)(41, b);
        EnSuLugar(b, Comun(m.modelo));
        EnSuLugar(b, m.propios);
    }
}

TEST_F(Lugares, SavedFromItsBufferEachPlaceIsStoredUnderItsColumn) {
    for (const Modelo& m : kModelos) {
        SCOPED_TRACE(m.modelo);
        vb::Variant b = vb::Variant::Array(0, m.ultimo);
        b(0) = int32_t{0};
        for (const auto& [lugar, valor] : m.sinColumna) b(lugar) = valor;
        Poner(b, Comun(m.modelo));
        Poner(b, m.propios);
        const int32_t csde = (svr_.*m.guardar)(b);
        ASSERT_GT(csde, 0);
        EnSuColumna("T03_COMUNDECLA", "T03_CSDE", csde, Comun(m.modelo));
        EnSuColumna(m.tabla, m.clave, csde, m.propios);
    }
}

// Each entry of a record's save buffer is carried by exactly one column of its tables each way:
// written from one column (by the places the tables give), and read into one member (seen by
// reading: a buffer with only that entry given changes one member of the records, where a buffer
// of Empty entries changes none). The key of a declaration's model part is its common part's.
template <class... Tablas>
void UnaColumnaPorLugar(const char* registro, int32_t ultimo) {
    std::vector<int> escritas(static_cast<size_t>(ultimo) + 1);
    bool primera = true;
    auto contar = [&](const auto& columnas) {
        for (const auto& c : columnas) {
            if (c.posicion == svr::kSinPosicion || (c.clave && !primera)) continue;
            ASSERT_GE(c.posicion, 0) << registro;
            ASSERT_LE(c.posicion, ultimo) << registro;
            ++escritas[static_cast<size_t>(c.posicion)];
        }
        primera = false;
    };
    (contar(Tablas::Columnas()), ...);
    for (int32_t i = 0; i <= ultimo; ++i)
        EXPECT_EQ(escritas[static_cast<size_t>(i)], 1) << registro << " entry " << i << " written from";

    const vb::Variant vacio = vb::Variant::Array(0, ultimo);
    for (int32_t i = 0; i <= ultimo; ++i) {
        vb::Variant b = vacio;
        // A whole number every kind of reading takes and no Empty entry gives, small enough for a Byte.
        b(i) = int32_t{200} + i;
        int leidas = 0;
        primera = true;
        auto leer = [&]<class Fila>(const Fila*) {
            Fila antes, despues;
            svr::LeerBuffer(antes, svr::Entradas(vacio));
            svr::LeerBuffer(despues, svr::Entradas(b));
            for (const auto& c : Fila::Columnas())
                if (!(c.clave && !primera))
                    std::visit([&](auto m) { leidas += !(antes.*m == despues.*m); }, c.miembro);
            primera = false;
        };
        (leer(static_cast<const Tablas*>(nullptr)), ...);
        EXPECT_EQ(leidas, 1) << registro << " entry " << i << " read into";
    }
}

TEST(LugaresDeColumnas, EachEntryOfEachSaveBufferHasExactlyOneColumnEachWay) {
    UnaColumnaPorLugar<svr::cT03, svr::cT04>("60X", D60::Ultimo);
    UnaColumnaPorLugar<svr::cT03, svr::cT05>("620", D620::Ultimo);
    UnaColumnaPorLugar<svr::cT01>("presenter", SvrQuelva::vBufferPresentador::Ultimo);
    UnaColumnaPorLugar<svr::cT02>("taxpayer", SvrQuelva::vBufferContribuyente::Ultimo);
    UnaColumnaPorLugar<svr::cT06>("party", SvrQuelva::vBufferTercero::Ultimo);
}

}  // namespace
