// The presenter list over 5,000 presenters with 20,000 declarations: the time of one whole
// list, as the presenter list and the selection list ask it.
#include <benchmark/benchmark.h>

#include "Registros.h"
#include "cPresenSvr.h"
#include "comun/BasesPrueba.h"
#include "comun/ListaGrande.h"

namespace {

void ListaDePresentadores(benchmark::State& state, int16_t orden) {
    BasesPrueba bases;
    lista_grande::Llenar(bases.Mod());
    svr::cPresenSvr presentadores;
    presentadores.mdbnameM(bases.Mod());
    presentadores.mdbnameL(bases.Lec());
    vb::Variant filtro = vb::Variant::Array(0, SvrQuelva::arrayValoresNombreDni::Ultimo);
    filtro(1) = "";
    filtro(2) = "";
    for (auto _ : state) {
        vb::Variant lista;
        const int32_t filas = presentadores.dameResultadoBusqueda(filtro, lista, orden);
        if (filas != lista_grande::kPresentadores) state.SkipWithError("the list is not whole");
        benchmark::DoNotOptimize(lista);
    }
    state.counters["filas"] = lista_grande::kPresentadores;
}

BENCHMARK_CAPTURE(ListaDePresentadores, por_nombre, SvrQuelva::OrdenNombreDni::NOMBRE)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ListaDePresentadores, por_dni, SvrQuelva::OrdenNombreDni::DNI)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
