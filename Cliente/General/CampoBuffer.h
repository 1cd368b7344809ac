#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

#include <QString>

#include "General/general.h"
#include "vb/Conversion.h"
#include "vb/Variant.h"

// A field of a record and the entry of its save buffer that carries it (the layouts of
// Registros.h): how the field goes into the buffer and how it comes back. A record's one table of
// these is its save vector and its load, both by walking it, so a field is named once.
template <class Registro>
struct CampoBuffer {
    int32_t lugar;
    // None for an entry the caller of the save fills (the key of the row the record belongs to).
    vb::Variant (*tomar)(const Registro&);
    // None for an entry the record sends but keeps its own value of (its key).
    void (*poner)(Registro&, const vb::Variant&);
    // An amount is read in the currency the buffer names, so it is put after every other field.
    bool importe = false;
};

namespace campos {

inline QString ComoTexto(const vb::Variant& v) { return QString::fromStdString(vb::CStr(v)); }

// A text, and a text of an indexed field.
template <auto Campo, class R>
CampoBuffer<R> Texto(int32_t lugar) {
    return {lugar, [](const R& r) { return Variante(r.*Campo); }, [](R& r, const vb::Variant& v) { r.*Campo = ComoTexto(v); }};
}
template <auto Campo, size_t I, class R>
CampoBuffer<R> TextoDe(int32_t lugar) {
    return {lugar, [](const R& r) { return Variante((r.*Campo)[I]); },
            [](R& r, const vb::Variant& v) { (r.*Campo)[I] = ComoTexto(v); }};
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
// A number the record sends and does not take back from a load (its key).
template <auto Campo, class R>
CampoBuffer<R> SoloSale(int32_t lugar) {
    return {lugar, [](const R& r) { return vb::Variant(r.*Campo); }, nullptr};
}

// The save vector of a record, up to entry `ultimo` of its layout.
template <class R>
vb::Variant Vector(const R& r, std::span<const CampoBuffer<R>> tabla, int32_t ultimo) {
    vb::Variant v = vb::Variant::Array(0, ultimo);
    for (const CampoBuffer<R>& c : tabla)
        if (c.tomar) v(c.lugar) = c.tomar(r);
    return v;
}

// A loaded buffer into the record: the currency before the amounts.
template <class R>
void Cargar(R& r, std::span<const CampoBuffer<R>> tabla, const vb::Variant& v) {
    for (const bool importes : {false, true})
        for (const CampoBuffer<R>& c : tabla)
            if (c.importe == importes && c.poner) c.poner(r, v(c.lugar));
}

}  // namespace campos
