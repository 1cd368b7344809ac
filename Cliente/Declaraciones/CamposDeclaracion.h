#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <type_traits>
#include <vector>

#include <QString>

#include "Declaraciones/Carga.h"
#include "General/CampoBuffer.h"
#include "General/general.h"
#include "Registros.h"
#include "vb/Conversion.h"
#include "vb/Variant.h"

namespace campos {

// A rate the database keeps in single precision, read back with its two decimals.
template <auto Campo, class R>
CampoBuffer<R> Porcentaje(int32_t lugar) {
    return {lugar, [](const R& r) { return vb::Variant(r.*Campo); },
            [](R& r, const vb::Variant& v) { r.*Campo = carga::DosDecimales(v); }};
}
// An amount: its units out, a stored fraction of a unit rounded in.
template <auto Campo, class R>
CampoBuffer<R> Importe(int32_t lugar) {
    return {lugar, [](const R& r) { return vb::Variant((r.*Campo).Doble()); },
            [](R& r, const vb::Variant& v) { r.*Campo = r.Redondeado(vb::CDbl(v)); }, true};
}

// The common part of both declaration layouts, which stands at the same entries in both, then
// the model's own fields; `Fecha` is the record's date of the declaration.
template <class R, auto Fecha>
std::vector<CampoBuffer<R>> ConParteComun(std::initializer_list<CampoBuffer<R>> propios) {
    namespace C = SvrQuelva::vBufferDeclaracion60X;
    static_assert(C::MONEDA == SvrQuelva::vBufferDeclaracion620::MONEDA &&
                  C::FECHADT == SvrQuelva::vBufferDeclaracion620::FECHADT);
    std::vector<CampoBuffer<R>> t = {
        Numero<&R::csde_, R>(C::CSDE),         Texto<&R::referencia_, R>(C::REFERENCIA),
        Numero<&R::cspr_, R>(C::CSPR),         Texto<&R::modelo_, R>(C::MODELO),
        Texto<&R::dnisp_, R>(C::DNISP),        Texto<&R::nombresp_, R>(C::NOMBRESP),
        Numero<Fecha, R>(C::FECHADT),          Importe<&R::total_, R>(C::TOTAL),
        Texto<&R::moneda_, R>(C::MONEDA),
    };
    t.insert(t.end(), propios);
    return t;
}

}  // namespace campos
