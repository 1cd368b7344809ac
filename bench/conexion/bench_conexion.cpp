// One member's cycle on the connection (InicializaBD, one keyed SELECT read to the end,
// Cerrar) beside the same work done directly on SQLite, and the ratio of the two.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "cConexionDAO.h"
#include "comun/Informe.h"
#include "general.h"

namespace {

namespace fs = std::filesystem;

// Number of rows in the test table. The keys read by both benchmarks cycle through 1..kFilas.
constexpr int kFilas = 2000;

// Built once, on the first call, and reused by both benchmarks and by main. The process id in the
// file name keeps runs in parallel from sharing a file.
const std::string& Ruta() {
    static const std::string ruta = [] {
        auto r = (fs::temp_directory_path() / ("quelva_bench_" + std::to_string(getpid()) + ".mdb")).string();
        auto db = dao::DBEngine::CreateDatabase(r);
        db->Execute("CREATE TABLE T02_CONTRIBUYENTES (T02_CSCO INTEGER PRIMARY KEY AUTOINCREMENT, "
                    "T02_DNIC TEXT(9) COLLATE NOCASE, T02_NOMBREC TEXT(40) COLLATE NOCASE, "
                    "T02_DOMICILIOC TEXT(20) COLLATE NOCASE, T02_NUMEROC INTEGER, T02_CODPOSC INTEGER, "
                    "T02_NUMSP DOUBLE, T02_NUMTR DOUBLE)");
        // All 2000 inserts run in one transaction. Because AUTOINCREMENT starts at 1 on an empty
        // table, keys 1..2000 all exist.
        db->BeginTrans();
        for (int i = 0; i < kFilas; ++i)
            db->Execute("INSERT INTO T02_CONTRIBUYENTES (T02_DNIC, T02_NOMBREC, T02_DOMICILIOC, T02_NUMEROC, "
                        "T02_CODPOSC, T02_NUMSP, T02_NUMTR) VALUES ('" + std::to_string(10000000 + i) +
                        "A', 'NOMBRE " + std::to_string(i) + "', 'CALLE MAYOR', 7, 20001, 1, 0)");
        db->CommitTrans();
        // Closed after filling, so each timed cycle opens the file from scratch.
        db->Close();
        return r;
    }();
    return ruta;
}

std::string Consulta(int clave) {
    return "Select * From T02_CONTRIBUYENTES WHERE T02_CSCO=" + std::to_string(clave);
}

// Each iteration opens the connection, reads every field of the one matching row, and closes it.
void Conexion(benchmark::State& state) {
    const std::string& ruta = Ruta();
    int clave = 1;
    for (auto _ : state) {
        svr::Conexion().InicializaBD(ruta);
        auto rs = svr::Conexion().openRecordset(Consulta(clave));
        for (; !rs->Eof(); rs->MoveNext())
            for (int i = 0; i < rs->Fields().Count(); ++i) benchmark::DoNotOptimize(rs->Fields(i).Value());
        svr::Conexion().Cerrar();
        // Moves to the next key and wraps around: 1999 → 2000, then 2000 % 2000 + 1 → 1.
        clave = clave % kFilas + 1;
    }
}

// The same cycle on bare SQLite handles. Return codes are not checked.
void SQLiteDirecto(benchmark::State& state) {
    const std::string& ruta = Ruta();
    int clave = 1;
    for (auto _ : state) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(ruta.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_stmt* st = nullptr;
        std::string sql = Consulta(clave);
        sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW)
            for (int i = 0; i < sqlite3_column_count(st); ++i) {
                // Text is copied into a string. Every other column type, including the integer
                // key, is read as a double.
                if (sqlite3_column_type(st, i) == SQLITE_TEXT)
                    benchmark::DoNotOptimize(std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, i))));
                else
                    benchmark::DoNotOptimize(sqlite3_column_double(st, i));
            }
        sqlite3_finalize(st);
        sqlite3_close(db);
        clave = clave % kFilas + 1;
    }
}

// main looks up the times by these names.
BENCHMARK(Conexion)->Name("InicializaBD_SelectClave_Cerrar");
BENCHMARK(SQLiteDirecto)->Name("SQLite_directo");

}  // namespace

int main(int argc, char** argv) {
    return Correr(argc, argv, [](const Informe& informe) {
        // Tiempo gives 0 for a benchmark the command line filtered out, so the ratio is printed
        // only when both ran.
        const double conexion = informe.Tiempo("InicializaBD_SelectClave_Cerrar");
        const double directo = informe.Tiempo("SQLite_directo");
        if (conexion > 0 && directo > 0)
            std::printf("ratio connection / SQLite: %.2f (goal: at most 1.50)\n", conexion / directo);
        // If neither benchmark ran, this call to Ruta still creates the file, and then it is
        // removed.
        fs::remove(Ruta());
    });
}
