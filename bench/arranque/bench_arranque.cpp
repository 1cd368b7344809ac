// The program's start, from the moment it is started to its main window painted, beside the same
// for the smallest Qt Widgets program (an empty main window), both started afresh at every
// iteration on the offscreen platform. The program starts from a folder of its own with copies of
// the built databases, and its required waits last nothing. Prints the ratio of the two times, and
// that of the processor time each process used until then, which depends less on the machine's
// other work.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "comun/BasesPrueba.h"
#include "comun/Informe.h"
#include "comun/Sqlite.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The programs this benchmark starts, built beside it.
fs::path Medidos() { return fs::read_symlink("/proc/self/exe").parent_path() / "arranque"; }

// A program folder of its own: a copy of the program (which finds its folder, the libraries it
// loads and its data through its own file), those libraries and copies of the built databases. The
// user database is that of an installation started before: the language has been chosen and the
// update check is not run at start.
class Instalacion {
public:
    Instalacion() {
        auto plantilla = (fs::temp_directory_path() / "quelva-arranque-XXXXXX").string();
        if (!mkdtemp(plantilla.data())) throw std::runtime_error("cannot make a temporary folder");
        carpeta_ = plantilla;
        const fs::path bin = Medidos().parent_path();
        fs::create_directories(carpeta_ / "Tablas");
        fs::copy_file(Medidos() / "Quelvar", carpeta_ / "Quelvar");
        for (const char* modulo : {"libsvrQuelva.so", "libquelvaRed.so"}) fs::create_symlink(bin / modulo, carpeta_ / modulo);
        fs::copy_file(BasesPrueba::TablasConstruidas() / "QuelvaLec.mdb", carpeta_ / "Tablas" / "QuelvaLec.mdb");
        fs::copy_file(BasesPrueba::UsuarioVacia(), carpeta_ / "Tablas" / "QuelvaMod.mdb");
        Sqlite((carpeta_ / "Tablas" / "QuelvaMod.mdb").string(), true).Ejecutar("UPDATE T00_GENERAL SET T00_ActOnline = 0");
    }
    ~Instalacion() {
        std::error_code ec;
        fs::remove_all(carpeta_, ec);
    }
    Instalacion(const Instalacion&) = delete;
    Instalacion& operator=(const Instalacion&) = delete;

    fs::path Programa() const { return carpeta_ / "Quelvar"; }

private:
    fs::path carpeta_;
};

// Reads what the program writes until it ends or the time runs out.
std::string LeerSalida(int tubo, std::chrono::seconds plazo) {
    std::string salida;
    const auto fin = std::chrono::steady_clock::now() + plazo;
    while (std::chrono::steady_clock::now() < fin) {
        pollfd p{tubo, POLLIN, 0};
        const auto resto = std::chrono::duration_cast<std::chrono::milliseconds>(fin - std::chrono::steady_clock::now());
        if (poll(&p, 1, static_cast<int>(std::max<long long>(resto.count(), 1))) <= 0) break;
        char bloque[256];
        const ssize_t n = read(tubo, bloque, sizeof bloque);
        if (n <= 0) break;
        salida.append(bloque, static_cast<size_t>(n));
    }
    return salida;
}

struct Arranque {
    double segundos;    // from its start to its main window painted
    double procesador;  // seconds of processor time of the process, all its threads
};

// Starts the program and measures it until its main window was first painted; nothing when it
// ended without saying so or took more than half a minute.
std::optional<Arranque> Arrancar(const fs::path& programa) {
    int tubo[2];
    if (pipe2(tubo, O_CLOEXEC) != 0) return std::nullopt;
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_adddup2(&acciones, tubo[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&acciones, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const std::string ruta = programa.string();
    char* argumentos[] = {const_cast<char*>(ruta.c_str()), nullptr};
    pid_t hijo = 0;
    const auto inicio = std::chrono::steady_clock::now();
    const int error = posix_spawn(&hijo, ruta.c_str(), &acciones, nullptr, argumentos, environ);
    posix_spawn_file_actions_destroy(&acciones);
    close(tubo[1]);
    if (error != 0) {
        close(tubo[0]);
        return std::nullopt;
    }
    const std::string salida = LeerSalida(tubo[0], std::chrono::seconds(30));
    close(tubo[0]);
    kill(hijo, SIGKILL);
    rusage uso{};
    wait4(hijo, nullptr, 0, &uso);
    long long mostrada = 0;
    const size_t pos = salida.rfind("mostrada ");
    if (pos == std::string::npos || std::sscanf(salida.c_str() + pos, "mostrada %lld", &mostrada) != 1) return std::nullopt;
    const auto fin = std::chrono::steady_clock::time_point(std::chrono::nanoseconds(mostrada));
    auto segundos = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return Arranque{std::chrono::duration<double>(fin - inicio).count(), segundos(uso.ru_utime) + segundos(uso.ru_stime)};
}

// Processor time of every start, in milliseconds, by benchmark.
std::map<std::string, std::vector<double>>& TiemposDeProcesador() {
    static std::map<std::string, std::vector<double>> tiempos;
    return tiempos;
}

double Mediana(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

void Medir(benchmark::State& state, const std::string& nombre, const fs::path& programa) {
    double procesador = 0;
    for (auto _ : state) {
        const auto a = Arrancar(programa);
        if (!a) {
            state.SkipWithError("the program did not show its main window");
            break;
        }
        state.SetIterationTime(a->segundos);
        procesador += a->procesador * 1e3;
        TiemposDeProcesador()[nombre].push_back(a->procesador * 1e3);
    }
    state.counters["cpu_ms"] = benchmark::Counter(procesador, benchmark::Counter::kAvgIterations);
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const Instalacion instalacion;
    const fs::path vacia = Medidos() / "VentanaVacia";
    const fs::path programa = instalacion.Programa();
    for (const auto& [nombre, ruta] : {std::pair{"VentanaVacia", vacia}, std::pair{"Programa", programa}}) {
        benchmark::RegisterBenchmark(nombre, [nombre, ruta](benchmark::State& s) { Medir(s, nombre, ruta); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(4)
            ->Repetitions(12);
    }
    // The repetitions of the two alternate, so that a change of the machine's load during the run
    // weighs on both alike.
    std::vector<char*> argumentos(argv, argv + argc);
    std::string alternar = "--benchmark_enable_random_interleaving=true";
    if (std::none_of(argumentos.begin(), argumentos.end(),
                     [](const char* a) { return std::string(a).starts_with("--benchmark_enable_random_interleaving"); }))
        argumentos.insert(argumentos.begin() + 1, alternar.data());
    int n = static_cast<int>(argumentos.size());
    return Correr(n, argumentos.data(), [](const Informe& informe) {
        const double vacia = informe.Tiempo("VentanaVacia");
        const double programa = informe.Tiempo("Programa");
        if (vacia <= 0 || programa <= 0) return;
        std::printf("\nStart to main window shown: program %.1f ms, empty Qt window %.1f ms, ratio %.2f (goal: at most 1.5)\n",
                    programa, vacia, programa / vacia);
        const double cpuVacia = Mediana(TiemposDeProcesador()["VentanaVacia"]);
        const double cpuPrograma = Mediana(TiemposDeProcesador()["Programa"]);
        if (cpuVacia > 0)
            std::printf("Processor time until then (median): program %.1f ms, empty Qt window %.1f ms, ratio %.2f\n",
                        cpuPrograma, cpuVacia, cpuPrograma / cpuVacia);
    });
}
