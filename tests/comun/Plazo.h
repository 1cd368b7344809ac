#pragma once
// How long a test waits for what is to come (a window, a row stored, a helper program's end)
// before it gives up. Every such wait ends as soon as what it waits for comes, so the bound only
// tells a fault from a slow machine: it is far above what one loaded by other builds needs, and
// well within the time the test runner allows a test.
namespace prueba {

inline constexpr int kPlazoMs = 120000;

}  // namespace prueba
