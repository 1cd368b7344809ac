// The data copy of an office's ten years of work: an earlier installation of 100,000 and 300,000
// taxpayers with as many 60A declarations of 3.5 parties each, copied into an empty user database by
// the program (the utilities' copy, its server classes in this process) and, in the same run, the
// same rows copied by plain SQLite in one transaction through its C API. Prints, for each size,
//   escala traspaso <n>: program X ms, query Y ms, ratio Z, peak P MB
// where the peak is the resident memory of the program's copy. Goals: ratio at most 2, peak under
// 200 MB. The earlier databases are made once, in the build folder, and kept for later runs.
// The machine is shared: the two copies take turns, three rounds of each, and the quickest of each
// is compared.
#include <sqlite3.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "Utilidades/TraspasoDatos.h"
#include "comun/BasesPrueba.h"
#include "comun/Informe.h"
#include "comun/ServidorEnProceso.h"
#include "comun/Sqlite.h"
#include "escala/Medida.h"

namespace {

namespace fs = std::filesystem;

constexpr double kRazonObjetivo = 2;
constexpr double kPicoObjetivoMb = 200;
const int32_t kTamanos[] = {100000, 300000};
constexpr int kRondas = 3;

fs::path Cache() { return fs::path(QUELVA_ESCALA_CACHE); }

std::string Numeros(int64_t hasta) {
    return "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(hasta) + ") ";
}

// A valid identity number for each i.
std::string Dni(const char* i) {
    return std::string("printf('%08d', ") + i + ") || substr('TRWAGMYFPDXBNJZSQVHLCKE', (" + i + ") % 23 + 1, 1)";
}

// n taxpayers, n / 100 presenters, n 60A declarations with their 60X part, and 3.5 parties per
// declaration (a subject liable and two transferors, and a third transferor every other one), every
// text within its column's width and every key pointing at a row that exists.
void Llenar(const std::string& ruta, int32_t n) {
    const std::string presentadores = std::to_string(n / 100);
    const std::string contribuyentes = std::to_string(n);
    Sqlite(ruta, true).Ejecutar(
        "BEGIN;" + Numeros(n) +
        "INSERT INTO T02_CONTRIBUYENTES (T02_CSCO, T02_TIPODNI, T02_DNIC, T02_NOMBREC, T02_VIAC, T02_DOMICILIOC, T02_NUMEROC, T02_LETRAC, "
        "T02_ESCALERAC, T02_PISOC, T02_MANOC, T02_TIPODOMI, T02_PAIS, T02_CODPROVC, T02_NOMPROVC, "
        "T02_CODPOSC, T02_CODMUNC, T02_NOMMUNC, T02_NUMSP, T02_NUMTR) SELECT i, 'F', " + Dni("i") +
        ", 'CONTRIBUYENTE ' || i, 'CL', 'CALLE ' || (i % 97), i % 200, ' ', ' ', '1', 'A', 'N', ' ', 20, "
        "'ARVENZA', 20000 + i % 500, i % 42, 'VILLA ' || (i % 42), i % 5, i % 3 FROM n;" +
        Numeros(n / 100) +
        "INSERT INTO T01_PRESENTADORES (T01_CSPR, T01_DNIP, T01_NOMBREP, T01_VIAP, T01_DOMICILIOP, T01_NUMEROP, T01_LETRAP, "
        "T01_ESCALERAP, T01_PISOP, T01_MANOP, T01_CODPROVP, T01_CODPOSP, T01_CODMUNP, T01_NOMMUNP, "
        "T01_TELEFONOP) SELECT i, " + Dni("i + 50000000") +
        ", 'GESTORIA ' || i, 'AV', 'RIO', i, ' ', ' ', ' ', ' ', 20, 20001, i % 42, 'VILLA ' || (i % 42), "
        "945000000 + i FROM n;" +
        Numeros(n) +
        "INSERT INTO T03_COMUNDECLA (T03_CSDE, T03_REFERENCIA, T03_CSPR, T03_MODELO, T03_DNISP, T03_NOMBRESP, T03_FECHADT, T03_TOTAL, "
        "T03_MONEDA) SELECT i, 'R' || i, i % " + presentadores + " + 1, '60A', " + Dni("i") +
        ", 'CONTRIBUYENTE ' || i, 20240101 + i % 28, i * 100, 'E' FROM n;" +
        Numeros(n) +
        "INSERT INTO T04_60XDECLA (T04_CSDE, T04_CODCON, T04_TIPODOC, T04_NOTFED, T04_NUMPRO, T04_IDENTIFICACION, T04_CODPROV, "
        "T04_CODMUN, T04_REFCAT1, T04_RECIBI1, T04_REFCAT2, T04_RECIBI2, T04_REFCAT3, T04_RECIBI3, "
        "T04_VALORD, T04_EXENTO, T04_NOSUJETO, T04_BENEFICIO, T04_BASEI, T04_PORRED, T04_IMPRED, "
        "T04_BASEL, T04_TIPOIMP, T04_CUOTA, T04_PORBON, T04_IMPBON) SELECT i, 'PG2', '1', 'NOTARIA ' || (i % 50), 'P' || i, 'INMUEBLE ' || i, 20, "
        "i % 42, 'R1', 'C1', ' ', ' ', ' ', ' ', i * 1000, ' ', ' ', ' ', i * 1200, 2.5, 0, i * 1200, 7, i * 84, "
        "0.25, 0 FROM n;" +
        Numeros(n) +
        ", p(clave, cst) AS (VALUES ('S', 1), ('T', 1), ('T', 2), ('T', 3)) "
        "INSERT INTO T06_TERCEROS (T06_CSDE, T06_CLAVEST, T06_CST, T06_CSCO, T06_TIPODNI, T06_DNIT, T06_NOMBRET, T06_VIAT, "
        "T06_DOMICILIOT, T06_NUMEROT, T06_LETRAT, T06_ESCALERAT, T06_PISOT, T06_MANOT, T06_TIPODOMI, "
        "T06_PAIS, T06_CODPROVT, T06_NOMPROVT, T06_CODPOST, T06_CODMUN, T06_NOMMUN, T06_PPARTI) SELECT i, clave, cst, (i * 2 + cst + (clave = 'T')) % " + contribuyentes +
        " + 1, 'F', " + Dni("i") + ", 'TERCERO ' || i, 'CL', 'CALLE', 1, ' ', ' ', ' ', ' ', 'N', ' ', 20, "
        "'ARVENZA', 20001, 12, 'VILLA 12', CASE clave WHEN 'S' THEN 100 ELSE 50 END "
        "FROM n, p WHERE cst < 3 OR i % 2 = 0;"
        "COMMIT;");
}

// The earlier database of n taxpayers, made the first time it is asked for.
std::string Anterior(int32_t n) {
    const fs::path carpeta = Cache() / ("traspaso-" + std::to_string(n));
    const fs::path ruta = carpeta / "BdQuelva.mdb";
    if (fs::exists(ruta)) return ruta.string();
    fs::create_directories(carpeta);
    const fs::path haciendose = carpeta / "BdQuelva.mdb.nueva";
    fs::copy_file(BasesPrueba::UsuarioVacia(), haciendose, fs::copy_options::overwrite_existing);
    Llenar(haciendose.string(), n);
    fs::rename(haciendose, ruta);
    return ruta.string();
}

// An empty user database to copy into, beside the cached ones.
std::string UsuarioVacio() {
    const fs::path ruta = Cache() / "trabajo" / "QuelvaMod.mdb";
    fs::create_directories(ruta.parent_path());
    fs::remove(ruta.string() + "-journal");
    fs::copy_file(BasesPrueba::UsuarioVacia(), ruta, fs::copy_options::overwrite_existing);
    return ruta.string();
}

std::map<std::string, double> picos;

// Plain SQLite: each table read by its SELECT and written by one prepared INSERT, value by value.
const char* const kTablas[] = {"T02_CONTRIBUYENTES", "T01_PRESENTADORES", "T03_COMUNDECLA", "T04_60XDECLA",
                               "T06_TERCEROS"};

void Comprobar(sqlite3* db, int rc, int esperado) {
    if (rc != esperado) throw std::runtime_error(sqlite3_errmsg(db));
}

int64_t CopiarConSqlite(const std::string& anterior, const std::string& usuario) {
    sqlite3 *origen = nullptr, *destino = nullptr;
    Comprobar(origen, sqlite3_open_v2(anterior.c_str(), &origen, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    Comprobar(destino, sqlite3_open_v2(usuario.c_str(), &destino, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    Comprobar(destino, sqlite3_exec(destino, "BEGIN", nullptr, nullptr, nullptr), SQLITE_OK);
    int64_t filas = 0;
    for (const char* tabla : kTablas) {
        sqlite3_stmt *leer = nullptr, *escribir = nullptr;
        Comprobar(origen, sqlite3_prepare_v2(origen, (std::string("SELECT * FROM ") + tabla).c_str(), -1, &leer, nullptr),
                  SQLITE_OK);
        const int columnas = sqlite3_column_count(leer);
        // Each value under the name it is read by: a column only the new file has keeps its default.
        std::string nombres = sqlite3_column_name(leer, 0), marcas = "?";
        for (int c = 1; c < columnas; ++c) {
            nombres += std::string(", ") + sqlite3_column_name(leer, c);
            marcas += ",?";
        }
        const std::string insertar = std::string("INSERT INTO ") + tabla + " (" + nombres + ") VALUES (" + marcas + ")";
        Comprobar(destino, sqlite3_prepare_v2(destino, insertar.c_str(), -1, &escribir, nullptr), SQLITE_OK);
        while (sqlite3_step(leer) == SQLITE_ROW) {
            for (int c = 0; c < columnas; ++c) sqlite3_bind_value(escribir, c + 1, sqlite3_column_value(leer, c));
            Comprobar(destino, sqlite3_step(escribir), SQLITE_DONE);
            sqlite3_reset(escribir);
            ++filas;
        }
        sqlite3_finalize(leer);
        sqlite3_finalize(escribir);
    }
    Comprobar(destino, sqlite3_exec(destino, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(origen);
    sqlite3_close(destino);
    return filas;
}

std::string Nombre(const char* que, int32_t n, int ronda) {
    return std::string("traspaso_") + que + "/" + std::to_string(n) + "/" + std::to_string(ronda);
}

void Consulta(benchmark::State& state, int32_t n) {
    const std::string anterior = Anterior(n);
    for (auto _ : state) {
        state.PauseTiming();
        const std::string usuario = UsuarioVacio();
        state.ResumeTiming();
        benchmark::DoNotOptimize(CopiarConSqlite(anterior, usuario));
    }
}

void Programa(benchmark::State& state, int32_t n, const std::string& nombre) {
    ServidorEnProceso();
    const std::string anterior = Anterior(n);
    for (auto _ : state) {
        state.PauseTiming();
        const std::string usuario = UsuarioVacio();
        escala::ReiniciarPico();
        state.ResumeTiming();
        const ResultadoTraspaso r = TraspasarDatos(QString::fromStdString(anterior), QString::fromStdString(usuario));
        state.PauseTiming();
        picos[nombre] = escala::KbDe("VmHWM") / 1024;
        if (!r.Hecho()) state.SkipWithError(MensajeFallo(r).toStdString().c_str());
        else if (r.contribuyentes != n || r.declaraciones != n)
            state.SkipWithError("the earlier database was not copied whole");
        state.ResumeTiming();
    }
}

void Registrar() {
    for (int32_t n : kTamanos) {
        for (int ronda = 1; ronda <= kRondas; ++ronda) {
            benchmark::RegisterBenchmark(Nombre("consulta", n, ronda).c_str(), Consulta, n)
                ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
            const std::string programa = Nombre("programa", n, ronda);
            benchmark::RegisterBenchmark(programa.c_str(), Programa, n, programa)
                ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
        }
    }
}

// The quickest round of a copy (0 when none ran) and the highest peak of the program's rounds.
double Minimo(const Informe& informe, const char* que, int32_t n) {
    double minimo = 0;
    for (int ronda = 1; ronda <= kRondas; ++ronda) {
        const double t = informe.Tiempo(Nombre(que, n, ronda));
        if (t > 0 && (minimo == 0 || t < minimo)) minimo = t;
    }
    return minimo;
}

double PicoMaximo(int32_t n) {
    double pico = 0;
    for (int ronda = 1; ronda <= kRondas; ++ronda) pico = std::max(pico, picos[Nombre("programa", n, ronda)]);
    return pico;
}

}  // namespace

int main(int argc, char** argv) {
    Registrar();
    return Correr(argc, argv, [](const Informe& informe) {
        for (int32_t n : kTamanos) {
            const double programa = Minimo(informe, "programa", n);
            const double consulta = Minimo(informe, "consulta", n);
            if (programa <= 0 || consulta <= 0) continue;
            const double razon = programa / consulta;
            const double pico = PicoMaximo(n);
            std::printf("escala traspaso %d: program %s ms, query %s ms, ratio %s, peak %s MB (goal: ratio at most %s, "
                        "peak under %s MB) %s\n",
                        n, escala::Cifra(programa, 0).c_str(), escala::Cifra(consulta, 0).c_str(), escala::Cifra(razon, 2).c_str(),
                        escala::Cifra(pico, 0).c_str(), escala::Cifra(kRazonObjetivo, 0).c_str(),
                        escala::Cifra(kPicoObjetivoMb, 0).c_str(), razon <= kRazonObjetivo && pico < kPicoObjetivoMb ? "met" : "NOT MET");
        }
    });
}
