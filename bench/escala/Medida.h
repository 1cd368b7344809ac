#pragma once
// Wall time and the peak of resident memory of one action.
#include <malloc.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

namespace escala {

// A field of /proc/self/status in kB ("VmRSS", "VmHWM"), read whatever the process locale.
inline double KbDe(const char* campo) {
    std::ifstream estado("/proc/self/status");
    std::string linea;
    const std::string clave = std::string(campo) + ":";
    while (std::getline(estado, linea)) {
        if (linea.rfind(clave, 0) != 0) continue;
        const size_t inicio = linea.find_first_not_of(" \t", clave.size());
        double kb = 0;
        if (inicio != std::string::npos) std::from_chars(linea.data() + inicio, linea.data() + linea.size(), kb);
        return kb;
    }
    return 0;
}

// The kernel's peak of resident memory set back to what is resident now.
inline void ReiniciarPico() { std::ofstream("/proc/self/clear_refs") << "5"; }

// A figure with a point and `decimales` decimals whatever the process locale: the benchmarks make
// the program's application object, which takes the desktop's locale for printf.
inline std::string Cifra(double v, int decimales) {
    char texto[64];
    return std::string(texto, std::to_chars(texto, texto + sizeof texto, v, std::chars_format::fixed, decimales).ptr);
}

// From its making: the peak of resident memory above what was resident then, in MB. The memory
// freed before is given back to the system first, so that what was resident then is what was in
// use, and the kernel's peak is set back to it (clear_refs 5).
class PicoMemoria {
public:
    PicoMemoria() {
        malloc_trim(0);
        ReiniciarPico();
        base_ = KbDe("VmRSS");
    }
    double MB() const { return std::max(0.0, KbDe("VmHWM") - base_) / 1024; }

private:
    double base_;
};

class Cronometro {
public:
    Cronometro() : inicio_(std::chrono::steady_clock::now()) {}
    double Ms() const { return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio_).count(); }

private:
    std::chrono::steady_clock::time_point inicio_;
};

inline double Mediana(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

}  // namespace escala
