// The whole data copy of a large earlier installation (71,000 rows) into an empty user database,
// measured side by side: the program's copy, all of it inside one scope of the data server with
// one commit at the end, against the same member calls each committing on its own (one durable
// commit per row). Prints the ratio; the goal is a copy at least 10 times faster in the scope.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "Utilidades/TraspasoDatos.h"
#include "comun/BasesPrueba.h"
#include "comun/Informe.h"
#include "comun/ServidorEnProceso.h"
#include "servidor/traspaso_datos/AnteriorGrande.h"
#include "servidor/traspaso_datos/CopiaDatos.h"

namespace {

constexpr double kObjetivo = 10;

void Copia(benchmark::State& state, bool enAmbito) {
    ServidorEnProceso();
    BasesPrueba bases;
    BaseAnterior anterior(bases);
    anterior_grande::Llenar(anterior);
    const auto vacia = BasesPrueba::UsuarioVacia();
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::copy_file(vacia, bases.Mod(), std::filesystem::copy_options::overwrite_existing);
        state.ResumeTiming();
        int32_t declaraciones = 0, contribuyentes = 0;
        if (enAmbito) {
            const ResultadoTraspaso r = TraspasarDatos(QString::fromStdString(anterior.Ruta()), QString::fromStdString(bases.Mod()));
            if (!r.Hecho()) state.SkipWithError(r.descripcion.toStdString().c_str());
            declaraciones = r.declaraciones;
            contribuyentes = r.contribuyentes;
        } else {
            const auto n = copia_datos::Copiar(anterior.Ruta(), bases.Mod());
            declaraciones = n.declaraciones;
            contribuyentes = n.contribuyentes;
        }
        if (declaraciones != anterior_grande::kDeclaraciones || contribuyentes != anterior_grande::kContribuyentes)
            state.SkipWithError("the earlier database was not copied whole");
    }
    state.counters["filas"] = static_cast<double>(anterior_grande::kFilas);
    state.counters["filas_por_segundo"] = benchmark::Counter(
        static_cast<double>(anterior_grande::kFilas) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK_CAPTURE(Copia, EnUnAmbito, true)->Name("Copia_EnUnAmbito")->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);
BENCHMARK_CAPTURE(Copia, UnaConfirmacionPorFila, false)
    ->Name("Copia_UnaConfirmacionPorFila")
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    return Correr(argc, argv, [](const Informe& informe) {
        const double ambito = informe.Tiempo("Copia_EnUnAmbito");
        const double porFila = informe.Tiempo("Copia_UnaConfirmacionPorFila");
        if (ambito <= 0 || porFila <= 0) return;
        std::printf("copy of %lld rows: in one scope %.2f s, one commit per row %.2f s\n",
                    static_cast<long long>(anterior_grande::kFilas), ambito, porFila);
        std::printf("one commit per row / in one scope: %.1f (goal: at least %.0f) %s\n", porFila / ambito, kObjetivo,
                    porFila / ambito >= kObjetivo ? "met" : "NOT MET");
    });
}
