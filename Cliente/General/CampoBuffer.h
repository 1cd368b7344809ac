#pragma once
#include <cstddef>
#include <cstdint>
#include <climits>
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
    // A field of what the record's date decides (the version of the concepts in force then): a
    // new date starts it again as a new record does.
    bool segunFecha = false;
    // The control the user reads the field in when it is not the entry box above: a check box, an
    // option, a frame of options, a list, a box the model fills, or the box of another form where
    // the field is typed. Its caption, or the label beside it, names the field, as the data copy
    // names its column.
    const char* muestra = nullptr;

    // The control that shows the field, with the caption that names it; none for a field no
    // control shows.
    const char* Control() const { return muestra ? muestra : caja; }

    CampoBuffer EnCaja(const char* control) const {
        CampoBuffer c = *this;
        c.caja = control;
        return c;
    }
    CampoBuffer Muestra(const char* control) const {
        CampoBuffer c = *this;
        c.muestra = control;
        return c;
    }
    CampoBuffer SegunFecha() const {
        CampoBuffer c = *this;
        c.segunFecha = true;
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

// The entries `primera` to `ultima` of a record's layout, which another buffer holds shifted down
// by `primera` (a stored party's person fields where a taxpayer's buffer has them, a row of a list
// that starts at the party's number); the whole layout by default.
struct Tramo {
    int32_t primera = 0;
    int32_t ultima = INT32_MAX;

    bool Tiene(int32_t lugar) const { return lugar >= primera && lugar <= ultima; }
};

// The save vector of a record, up to entry `ultimo` of its layout, or of the buffer that holds the
// run `tramo` of it.
template <class R>
vb::Variant Vector(const R& r, std::span<const CampoBuffer<R>> tabla, int32_t ultimo, Tramo tramo = {}) {
    vb::Variant v = vb::Variant::Array(0, ultimo);
    for (const CampoBuffer<R>& c : tabla)
        if (c.tomar && tramo.Tiene(c.lugar)) v(c.lugar - tramo.primera) = c.tomar(r);
    return v;
}

// Each field the record takes back, the currency before the amounts.
template <class R, class F>
void CadaCampoQueEntra(std::span<const CampoBuffer<R>> tabla, F&& f) {
    for (const bool importes : {false, true})
        for (const CampoBuffer<R>& c : tabla)
            if ((c.importe != nullptr) == importes && c.poner) f(c);
}

// A loaded buffer into the record, or the buffer that holds the run `tramo` of its layout: the
// fields outside it stay.
template <class R>
void Cargar(R& r, std::span<const CampoBuffer<R>> tabla, const vb::Variant& v, Tramo tramo = {}) {
    CadaCampoQueEntra(tabla, [&](const CampoBuffer<R>& c) {
        if (tramo.Tiene(c.lugar)) c.poner(r, v(c.lugar - tramo.primera));
    });
}
// Row `fila` of a (field, row) answer whose fields are the run `tramo` of the record's layout.
template <class R>
void CargarFila(R& r, std::span<const CampoBuffer<R>> tabla, const vb::Variant& v, int32_t fila, Tramo tramo) {
    CadaCampoQueEntra(tabla, [&](const CampoBuffer<R>& c) {
        if (tramo.Tiene(c.lugar)) c.poner(r, v(c.lugar - tramo.primera, fila));
    });
}

// The fields of a new record: each one but those it keeps, as a load of its starting value.
template <class R>
void Nuevo(R& r, std::span<const CampoBuffer<R>> tabla) {
    CadaCampoQueEntra(tabla, [&](const CampoBuffer<R>& c) {
        if (!c.nuevo) return;
        c.poner(r, *c.nuevo ? vb::Variant(std::string(c.nuevo)) : vb::Variant());
    });
}
// The fields a new date of the record starts again, as in a new record.
template <class R>
void NuevaFecha(R& r, std::span<const CampoBuffer<R>> tabla) {
    CadaCampoQueEntra(tabla, [&](const CampoBuffer<R>& c) {
        if (!c.nuevo || !c.segunFecha) return;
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
