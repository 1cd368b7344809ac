#pragma once
// The console report of the benchmarks, keeping the time of each one to print comparisons and
// goals after the run.
#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

class Informe : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& r : runs) {
            const std::string& nombre = r.run_name.function_name;
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                medianas_[nombre] = r.GetAdjustedRealTime();
            else if (r.run_type == Run::RT_Iteration && r.iterations > 0)
                tiempos_[nombre] = r.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Time per iteration of a benchmark by its name, in the benchmark's unit: the median when it
    // is repeated; 0 when it did not run.
    double Tiempo(const std::string& nombre) const {
        if (auto m = medianas_.find(nombre); m != medianas_.end()) return m->second;
        auto t = tiempos_.find(nombre);
        return t == tiempos_.end() ? 0 : t->second;
    }

private:
    std::map<std::string, double> tiempos_, medianas_;
};

// The body of a benchmark program: runs the benchmarks the command line chooses, then gives
// their times to resumen, which prints what they are compared with.
inline int Correr(int argc, char** argv, const std::function<void(const Informe&)>& resumen) {
    benchmark::Initialize(&argc, argv);
    Informe informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    resumen(informe);
    benchmark::Shutdown();
    return 0;
}
