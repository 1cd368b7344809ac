#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <type_traits>

#include <QString>

#include "General/general.h"
#include "vb/Conversion.h"
#include "vb/Variant.h"

// A field of a record and the entry of its save buffer that carries it (the layouts of
// Registros.h): how the field goes into the buffer, how it comes back and what a new record
// starts it with. A record's one table of these is its save vector, its load and the clearing of
// a new record, all by walking it, so a field is named once.
template <class Registro>
struct CampoBuffer {
    int32_t lugar;
    // None for an entry the caller of the save fills (the key of the row the record belongs to).
    vb::Variant (*tomar)(const Registro&);
    // None for an entry the record sends but keeps its own value of (its key).
    void (*poner)(Registro&, const vb::Variant&);
    // The member of an amount, which is read in the currency the buffer names, so it is put after
    // every other field.
    dinero::Importe Registro::*importe = nullptr;
    // The stored value a new record starts the field with, put as a load puts it ("" empty, 0, no
    // amount); none for a field a new record keeps (a value the opening form hands over).
    const char* nuevo = "";
    // A field kept as a text (its member).
    QString Registro::*texto = nullptr;
    // The entry box that shows the field: of a text, exactly as typed (the model's plain box rows,
    // whose take sets the member and whose display is the member); of an amount, its amount box
    // (with 12 whole digits, `larga`, or 11, and typed by the user, `tecleado`, or worked out by
    // the form). None for a box whose text the model computes.
    const char* caja = nullptr;
    bool larga = false;
    bool tecleado = false;

    CampoBuffer EnCaja(const char* control) const {
        CampoBuffer c = *this;
        c.caja = control;
        return c;
    }
    // A field a new record keeps, or starts with `valor`.
    CampoBuffer Conserva() const { return Empieza(nullptr); }
    CampoBuffer Empieza(const char* valor) const {
        CampoBuffer c = *this;
        c.nuevo = valor;
        return c;
    }
};

namespace campos {

inline QString ComoTexto(const vb::Variant& v) { return QString::fromStdString(vb::CStr(v)); }

// A text, and a text of an indexed field.
template <auto Campo, class R>
CampoBuffer<R> Texto(int32_t lugar) {
    CampoBuffer<R> c{lugar, [](const R& r) { return Variante(r.*Campo); }, [](R& r, const vb::Variant& v) { r.*Campo = ComoTexto(v); }};
    c.texto = Campo;
    return c;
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

// Each field the record takes back, the currency before the amounts.
template <class R, class F>
void CadaCampoQueEntra(std::span<const CampoBuffer<R>> tabla, F&& f) {
    for (const bool importes : {false, true})
        for (const CampoBuffer<R>& c : tabla)
            if ((c.importe != nullptr) == importes && c.poner) f(c);
}

// A loaded buffer into the record.
template <class R>
void Cargar(R& r, std::span<const CampoBuffer<R>> tabla, const vb::Variant& v) {
    CadaCampoQueEntra(tabla, [&](const CampoBuffer<R>& c) { c.poner(r, v(c.lugar)); });
}

// The fields of a new record: each one but those it keeps, as a load of its starting value.
template <class R>
void Nuevo(R& r, std::span<const CampoBuffer<R>> tabla) {
    CadaCampoQueEntra(tabla, [&](const CampoBuffer<R>& c) {
        if (!c.nuevo) return;
        c.poner(r, *c.nuevo ? vb::Variant(std::string(c.nuevo)) : vb::Variant());
    });
}

// The row of the field a box shows as typed; none when no row names that box.
template <class R>
const CampoBuffer<R>* DeCaja(std::span<const CampoBuffer<R>> tabla, const QString& caja) {
    for (const CampoBuffer<R>& c : tabla)
        if (c.texto && c.caja && caja == QLatin1String(c.caja)) return &c;
    return nullptr;
}

// What a box of a text kept as typed shows: its field ("" when no row names that box).
template <class R>
QString MostradoEnCaja(const R& r, std::span<const CampoBuffer<R>> tabla, const QString& caja) {
    const CampoBuffer<R>* c = DeCaja(tabla, caja);
    return c ? std::invoke(c->texto, r) : QString();
}

// A box of a text kept as typed, left showing `texto`, into its field: true when the field took
// a new value.
template <class R>
bool TomadoDeCaja(R& r, std::span<const CampoBuffer<R>> tabla, const QString& caja, const QString& texto) {
    const CampoBuffer<R>* c = DeCaja(tabla, caja);
    if (!c || std::invoke(c->texto, r) == texto) return false;
    std::invoke(c->texto, r) = texto;
    return true;
}

}  // namespace campos
