#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <type_traits>
#include <vector>

#include <QString>

#include "Declaraciones/Carga.h"
#include "General/general.h"
#include "Registros.h"
#include "vb/Conversion.h"
#include "vb/Variant.h"

// A field of a declaration record and the entry of the save buffer that carries it (the layouts
// of Registros.h): how the field goes into the buffer and how it comes back. A record's one table
// of these is its save vector and its load, both by walking it, so a field is named once.
template <class Registro>
struct CampoBuffer {
    int32_t lugar;
    vb::Variant (*tomar)(const Registro&);
    void (*poner)(Registro&, const vb::Variant&);
    // An amount is read in the currency the buffer names, so it is put after every other field.
    bool importe = false;
};

namespace campos {

// A text, and a text of an indexed field.
template <auto Campo, class R>
CampoBuffer<R> Texto(int32_t lugar) {
    return {lugar, [](const R& r) { return Variante(r.*Campo); }, [](R& r, const vb::Variant& v) { r.*Campo = carga::Texto(v); }};
}
template <auto Campo, size_t I, class R>
CampoBuffer<R> TextoDe(int32_t lugar) {
    return {lugar, [](const R& r) { return Variante((r.*Campo)[I]); },
            [](R& r, const vb::Variant& v) { (r.*Campo)[I] = carga::Texto(v); }};
}
// A number kept as the member's own type (a key, a date, a count, a rate kept in double precision).
template <auto Campo, class R>
CampoBuffer<R> Numero(int32_t lugar) {
    return {lugar, [](const R& r) { return vb::Variant(r.*Campo); },
            [](R& r, const vb::Variant& v) {
                using T = std::decay_t<decltype(r.*Campo)>;
                if constexpr (std::is_same_v<T, int32_t>) r.*Campo = vb::CLng(v);
                else if constexpr (std::is_same_v<T, int16_t>) r.*Campo = vb::CInt(v);
                else r.*Campo = vb::CDbl(v);
            }};
}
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

// The save vector of a record, up to entry `ultimo` of its layout.
template <class R>
vb::Variant Vector(const R& r, std::span<const CampoBuffer<R>> tabla, int32_t ultimo) {
    vb::Variant v = vb::Variant::Array(0, ultimo);
    for (const CampoBuffer<R>& c : tabla) v(c.lugar) = c.tomar(r);
    return v;
}

// A loaded buffer into the record: the currency before the amounts.
template <class R>
void Cargar(R& r, std::span<const CampoBuffer<R>> tabla, const vb::Variant& v) {
    for (const bool importes : {false, true})
        for (const CampoBuffer<R>& c : tabla)
            if (c.importe == importes) c.poner(r, v(c.lugar));
}

}  // namespace campos
