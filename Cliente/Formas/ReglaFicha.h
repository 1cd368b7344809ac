#pragma once
#include <cstdint>
#include <span>

#include <QString>

// The answer of the data server's check of a person's entry form (a presenter, a taxpayer, a
// party) to the user.
namespace ficha {

// A rule of the check: the message it shows and the box that takes the focus.
struct Regla {
    int16_t numero;
    int mensaje;
    const char* control;
};

// True when no rule failed (`regla` 0). Otherwise the rule's message is shown in a box titled
// `titulo`, `foco` names its box and the answer is false; a number without a row in `tabla`
// stops too, with a message that names it.
bool AtenderRegla(int16_t regla, std::span<const Regla> tabla, const QString& titulo, QString& foco);

}  // namespace ficha
