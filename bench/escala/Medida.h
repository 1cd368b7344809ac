#pragma once
// Wall time and the peak of resident memory of one action.
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

namespace escala {

// A field of /proc/self/status in kB ("VmRSS", "VmHWM").
inline double KbDe(const char* campo) {
    std::ifstream estado("/proc/self/status");
    std::string linea;
    const std::string clave = std::string(campo) + ":";
    while (std::getline(estado, linea))
        if (linea.rfind(clave, 0) == 0) return std::stod(linea.substr(clave.size()));
    return 0;
}

// From its making: the peak of resident memory above what was resident then, in MB. The memory
// freed before is given back to the system first, so that what was resident then is what was in
// use, and the kernel's peak is set back to it (clear_refs 5).
class PicoMemoria {
public:
    PicoMemoria() {
        malloc_trim(0);
        std::ofstream("/proc/self/clear_refs") << "5";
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
