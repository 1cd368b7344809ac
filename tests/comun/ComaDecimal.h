#pragma once
// The C library's locale set to a Spanish or Basque one while it lives, as the program has it on
// such a desktop (its toolkit takes the locale from the environment when it starts): numbers are
// written and read there with a decimal comma. scripts/setup makes both locales.
#include <gtest/gtest.h>

#include <clocale>
#include <string>

class ComaDecimal {
public:
    explicit ComaDecimal(const char* nombre = "es_ES.UTF-8") : anterior_(std::setlocale(LC_ALL, nullptr)) {
        puesta_ = std::setlocale(LC_ALL, nombre) && std::localeconv()->decimal_point[0] == ',';
        if (!puesta_) ADD_FAILURE() << "no locale " << nombre << " with a decimal comma: scripts/setup makes it";
    }
    ~ComaDecimal() { std::setlocale(LC_ALL, anterior_.c_str()); }
    ComaDecimal(const ComaDecimal&) = delete;
    ComaDecimal& operator=(const ComaDecimal&) = delete;

    bool Puesta() const { return puesta_; }

private:
    std::string anterior_;
    bool puesta_ = false;
};
