// The taxpayer list over 40,000 taxpayers, against one direct SQLite query that gives the same
// rows and columns. Both open the databases, read every row into values and close them.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "Registros.h"
#include "cContribSvr.h"
#include "comun/BasesPrueba.h"
#include "comun/Informe.h"
#include "comun/Padron.h"
#include "dao/Funciones.h"

namespace {

// The number of taxpayers filled into the model database once, for all four benchmarks.
constexpr int32_t kContribuyentes = 40000;

// Built on first use and never deleted, so the databases stay for the rest of the run.
BasesPrueba& Bases() {
    static BasesPrueba* bases = [] {
        auto* b = new BasesPrueba;
        padron::Llenar(b->Mod(), kContribuyentes);
        return b;
    }();
    return *bases;
}

vb::Variant Filtro(const std::string& nombre) {
    vb::Variant a = vb::Variant::Array(0, SvrQuelva::arrayValoresNombreDni::Ultimo);
    a(SvrQuelva::arrayValoresNombreDni::NoLeido) = 0;
    a(SvrQuelva::arrayValoresNombreDni::NOMBRE) = nombre;
    a(SvrQuelva::arrayValoresNombreDni::DNI) = "";
    return a;
}

// The server object is created once. Only dameResultadoBusqueda and the list it fills are timed.
void Servidor(benchmark::State& state, const std::string& prefijo) {
    svr::cContribSvr svr;
    svr.mdbnameM(Bases().Mod());
    svr.mdbnameL(Bases().Lec());
    vb::Variant filtro = Filtro(prefijo);
    int32_t filas = 0;
    for (auto _ : state) {
        vb::Variant lista;
        filas = svr.dameResultadoBusqueda(filtro, lista, SvrQuelva::OrdenNombreDni::NOMBRE);
        benchmark::DoNotOptimize(lista);
    }
    // The count from the last iteration, shown beside Directo's so the two can be checked for the
    // same number of rows.
    state.counters["filas"] = filas;
}

struct Fila {
    int64_t csco;
    std::string nombre, dni, domicilio, municipio;
    double numsp, numtr;
};

// sqlite3_column_text gives null for a NULL column, which becomes an empty string here.
std::string Texto(sqlite3_stmt* st, int columna) {
    auto t = sqlite3_column_text(st, columna);
    return t ? reinterpret_cast<const char*>(t) : "";
}

// The same text order and Like as the database layer gives every connection.
void Directo(benchmark::State& state, const std::string& prefijo) {
    // Municipality code 0 takes the taxpayer's own municipality name. Any other code takes the
    // reference table's name, falling back to the taxpayer's own when no reference row matches.
    std::string sql =
        "SELECT c.T02_CSCO, c.T02_NOMBREC, c.T02_DNIC, c.T02_DOMICILIOC, "
        "CASE WHEN c.T02_CODMUNC = 0 THEN c.T02_NOMMUNC ELSE COALESCE(m.T08_NOMMUN, c.T02_NOMMUNC) END, "
        "c.T02_NUMSP, c.T02_NUMTR FROM T02_CONTRIBUYENTES c "
        "LEFT JOIN lec.T08_MUNICIPIOS m ON m.T08_CODMUN = c.T02_CODMUNC WHERE c.T02_CSCO >= 1";
    // The layer's Like uses '*' as its wildcard. For example, "GAR" gives LIKE 'GAR*'.
    if (!prefijo.empty()) sql += " AND c.T02_NOMBREC LIKE '" + prefijo + "*'";
    sql += " ORDER BY c.T02_NOMBREC";
    size_t filas = 0;
    for (auto _ : state) {
        sqlite3* db = nullptr;
        // Opened and closed inside the loop, so the open and close cost is timed, as it is on the
        // server path.
        if (sqlite3_open(Bases().Mod().c_str(), &db) != SQLITE_OK) throw std::runtime_error("open");
        // Must come before prepare, so that ORDER BY and LIKE use the registered text order and
        // Like.
        dao::detail::RegistrarOrden(db);
        // Attaches the reference database under the name lec that the join uses. The result is not
        // checked.
        sqlite3_exec(db, ("ATTACH '" + Bases().Lec() + "' AS lec").c_str(), nullptr, nullptr, nullptr);
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
        std::vector<Fila> lista;
        while (sqlite3_step(st) == SQLITE_ROW)
            lista.push_back({sqlite3_column_int64(st, 0), Texto(st, 1), Texto(st, 2), Texto(st, 3),
                             Texto(st, 4), sqlite3_column_double(st, 5), sqlite3_column_double(st, 6)});
        sqlite3_finalize(st);
        sqlite3_close(db);
        filas = lista.size();
        benchmark::DoNotOptimize(lista);
    }
    state.counters["filas"] = static_cast<double>(filas);
}

BENCHMARK_CAPTURE(Servidor, Todos, std::string())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Directo, Todos, std::string())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Servidor, PrefijoGAR, std::string("GAR"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Directo, PrefijoGAR, std::string("GAR"))->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return Correr(argc, argv, [](const Informe& informe) {
        // One ratio per filter. A case is printed only when both of its benchmarks ran.
        for (const char* caso : {"Todos", "PrefijoGAR"}) {
            const double servidor = informe.Tiempo(std::string("Servidor/") + caso);
            const double directo = informe.Tiempo(std::string("Directo/") + caso);
            if (servidor > 0 && directo > 0)
                std::printf("dameResultadoBusqueda/%s: %.2f x the direct query (goal <= 3)\n", caso, servidor / directo);
        }
    });
}
