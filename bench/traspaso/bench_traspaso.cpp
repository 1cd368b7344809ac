// The whole data copy of a large earlier installation into an empty user database: the time
// of one copy and the rows it writes per second.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "comun/BasesPrueba.h"
#include "servidor/traspaso_datos/AnteriorGrande.h"
#include "servidor/traspaso_datos/CopiaDatos.h"

namespace {

void CopiaDeDatos(benchmark::State& state) {
    BasesPrueba bases;
    BaseAnterior anterior(bases);
    anterior_grande::Llenar(anterior);
    const auto vacia = BasesPrueba::TablasConstruidas() / "QuelvaMod.mdb";
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::copy_file(vacia, bases.Mod(), std::filesystem::copy_options::overwrite_existing);
        state.ResumeTiming();
        const auto n = copia_datos::Copiar(anterior.Ruta(), bases.Mod());
        if (n.declaraciones != anterior_grande::kDeclaraciones || n.contribuyentes != anterior_grande::kContribuyentes)
            state.SkipWithError("the earlier database was not read whole");
    }
    state.counters["filas"] = static_cast<double>(anterior_grande::kFilas);
    state.counters["filas_por_segundo"] = benchmark::Counter(
        static_cast<double>(anterior_grande::kFilas) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate);
}

BENCHMARK(CopiaDeDatos)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
