#pragma once
// Numbers written by the fixtures into statements and into expected texts, with a point whatever
// the C library's locale: std::to_string and printf follow it, and under a Spanish or Basque
// locale write "33,5", which SQL reads as two values.
#include <charconv>
#include <string>

// The shortest text that reads back as the same double ("33.5", "1e+20").
inline std::string ConPunto(double v) {
    char texto[32];
    return std::string(texto, std::to_chars(texto, texto + sizeof texto, v).ptr);
}

// Six decimals, as std::to_string writes a double in the C locale ("33.500000").
inline std::string SeisDecimales(double v) {
    char texto[400];
    return std::string(texto, std::to_chars(texto, texto + sizeof texto, v, std::chars_format::fixed, 6).ptr);
}

// A number read back from a statement's text, with a point whatever the locale (std::stod follows it).
inline double DePunto(const std::string& texto) {
    double v = 0;
    std::from_chars(texto.data(), texto.data() + texto.size(), v);
    return v;
}
