#pragma once
#include <QString>

namespace dinero {

// A rate or a share in percent: a reduction, a bonus, a tax rate, a party's share. The system's
// arithmetic holds it as a double; wherever it is written (its box, a list, a printed page) it
// shows two decimals and at least one whole digit, with the Spanish separators whatever the
// locale: "7,00", "0,50", "100,00".
class Porcentaje {
public:
    // The display pattern and the decimals of its entry box.
    static constexpr const char* kPatron = "##0.00";
    static constexpr int kDecimales = 2;

    explicit constexpr Porcentaje(double valor) : valor_(valor) {}

    QString Texto() const;

private:
    double valor_;
};

}  // namespace dinero
