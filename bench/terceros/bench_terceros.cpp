// Saving a 60A declaration with 20 parties through the data server (check, save, one party
// insert per party, each member its own open-work-close cycle) and deleting it (parties, model
// part, common part), beside the same rows written directly on SQLite in one transaction.
// Prints the ratio of each and the time per save against its goal.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "comun/Guardar60A.h"
#include "comun/Informe.h"

namespace {

using guardar60a::Borrar;
using guardar60a::Directo;
using guardar60a::Guardar;
using guardar60a::Servidor;

constexpr double kObjetivoMs = 50;

BENCHMARK(Guardar<Servidor>)->Name("Servidor_Guardar60A_20partes")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Guardar<Directo>)->Name("SQLite_Guardar60A_20partes")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Borrar<Servidor>)->Name("Servidor_Borrar60A_20partes")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Borrar<Directo>)->Name("SQLite_Borrar60A_20partes")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return Correr(argc, argv, [](const Informe& informe) {
        for (const char* que : {"Guardar60A_20partes", "Borrar60A_20partes"}) {
            const double servidor = informe.Tiempo(std::string("Servidor_") + que);
            const double directo = informe.Tiempo(std::string("SQLite_") + que);
            if (servidor > 0 && directo > 0)
                std::printf("%s: server %.2f ms, SQLite in one transaction %.2f ms, ratio %.1f\n", que, servidor,
                            directo, servidor / directo);
        }
        if (const double guardar = informe.Tiempo("Servidor_Guardar60A_20partes"); guardar > 0)
            std::printf("time per save: %.2f ms (goal: under %.0f ms) %s\n", guardar, kObjetivoMs,
                        guardar < kObjetivoMs ? "met" : "NOT MET");
    });
}
