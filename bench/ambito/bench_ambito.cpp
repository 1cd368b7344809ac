// Saving a 60A declaration with 20 parties through the data server's members (check, save, one
// party insert per party) inside one scope, which commits once, against the same members
// without a scope (each its own durable commit) and against the same rows written directly on
// SQLite in one transaction. Prints the ratios.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "cAmbitoSvr.h"
#include "comun/Guardar60A.h"
#include "comun/Informe.h"

namespace {

using guardar60a::Bases;
using guardar60a::Directo;
using guardar60a::Guardar;
using guardar60a::Servidor;

// The same members, each run inside one scope as the program runs a save and a deletion.
class EnAmbito : public Servidor {
public:
    int32_t Guardar() {
        svr::cAmbitoSvr ambito;
        ambito.Iniciar(Bases().Mod());
        const int32_t csde = Servidor::Guardar();
        ambito.Confirmar();
        return csde;
    }
    void Borrar(int32_t csde) {
        svr::cAmbitoSvr ambito;
        ambito.Iniciar(Bases().Mod());
        Servidor::Borrar(csde);
        ambito.Confirmar();
    }
};

BENCHMARK(Guardar<EnAmbito>)->Name("Ambito_Guardar60A_20partes")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Guardar<Servidor>)->Name("SinAmbito_Guardar60A_20partes")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Guardar<Directo>)->Name("SQLite_Guardar60A_20partes")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return Correr(argc, argv, [](const Informe& informe) {
        const double ambito = informe.Tiempo("Ambito_Guardar60A_20partes");
        const double sinAmbito = informe.Tiempo("SinAmbito_Guardar60A_20partes");
        const double directo = informe.Tiempo("SQLite_Guardar60A_20partes");
        if (ambito <= 0 || sinAmbito <= 0 || directo <= 0) return;
        std::printf("save of a 60A with 20 parties: in one scope %.2f ms, without a scope %.2f ms, "
                    "SQLite in one transaction %.2f ms\n",
                    ambito, sinAmbito, directo);
        std::printf("scope / one SQLite transaction: %.2f\n", ambito / directo);
        std::printf("without a scope / one SQLite transaction: %.2f\n", sinAmbito / directo);
        std::printf("without a scope / in one scope: %.2f\n", sinAmbito / ambito);
    });
}
