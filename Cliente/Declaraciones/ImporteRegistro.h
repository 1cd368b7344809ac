#pragma once
#include <functional>
#include <span>

#include "dinero/Importe.h"

// An amount of a declaration record and the box of the entry form that shows it, with 12 whole
// digits (`larga`) or 11. The self-assessment computes it, or the user types it (`tecleado`): a
// typed amount is converted on a copy of a peseta declaration and cleared on a change of currency.
//
// A record's list of these is a view of the amount rows of its field table (CampoBuffer), where
// its amounts are named: a change of currency relabels them, the form's amount boxes are its rows
// and a copy in euros converts the typed ones, all by walking it.
template <class Registro>
struct ImporteRegistro {
    const char* caja;
    dinero::Importe Registro::*campo;
    bool larga;
    bool tecleado;

    // Through std::invoke: GCC's check of dynamic types misreads `(r.*campo)` on a reference
    // member, and would stop the sanitized build on a sound call.
    const dinero::Importe& De(const Registro& r) const { return std::invoke(campo, r); }
    dinero::Importe& De(Registro& r) const { return std::invoke(campo, r); }
};

namespace importes {

// Every amount of the list to no amount, in the record's currency.
template <class Registro>
void Vaciar(Registro& r, std::span<const ImporteRegistro<Registro>> lista) {
    for (const ImporteRegistro<Registro>& i : lista) i.De(r) = r.Cero();
}

// Every amount of the list keeps its units, now of the record's currency.
template <class Registro>
void Reetiquetar(Registro& r, std::span<const ImporteRegistro<Registro>> lista) {
    for (const ImporteRegistro<Registro>& i : lista) i.De(r) = dinero::Importe(i.De(r).Unidades(), r.Moneda());
}

}  // namespace importes
