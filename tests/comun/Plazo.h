#pragma once
// How long a test waits for what is to come (a window, a row stored, a helper program's end)
// before it gives up. Every such wait ends as soon as what it waits for comes, so the bound only
// tells a fault from a slow machine: it is far above what one loaded by other builds needs, and
// well within the time the test runner allows a test.
#include <chrono>
#include <thread>

namespace prueba {

inline constexpr int kPlazoMs = 120000;

// Looks at `condicion` until it holds, where no event loop need run meanwhile (another process's
// lock, a file it writes); false once the bound has passed.
template <class Condicion>
bool HastaQue(Condicion condicion) {
    const auto hasta = std::chrono::steady_clock::now() + std::chrono::milliseconds(kPlazoMs);
    while (!condicion()) {
        if (std::chrono::steady_clock::now() >= hasta) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

}  // namespace prueba
