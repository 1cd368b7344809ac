#pragma once
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include <QString>

#include "Terceros/cTerceros.h"
#include "vb/Variant.h"

// The parties of one role of the declaration being edited: either Nothing (no collection at
// all) or an ordered collection of entries. Nothing and an empty collection both mean that the
// declaration has no party of the role.
//
// Entries are only appended, never removed: a deleted party stays, marked "E", so that its
// number is not given again while the declaration is edited. The entries stand in ascending
// CST order, each number once. Every reader works on the live entries (Vivos, NumeroVivos,
// PrimerVivo, BuscarVivo); only the reconciliation with the store walks them all.
//
// An entry keeps its address while the collection lives (appending moves nothing); setting the
// collection to Nothing or loading it again discards the entries.
class ColeccionTerceros {
public:
    bool EsNothing() const { return !entradas_; }
    // Back to Nothing.
    void Nothing() { entradas_.reset(); }
    // An empty collection in place of Nothing; an existing collection stays as it is.
    void Crear();
    // Appends a copy of the party (the collection is created when Nothing) and gives it back.
    cTerceros& Add(const cTerceros& tercero);
    // Replaces the contents by the stored parties of one role as the party service answers them
    // (vBufferResultadoSP: (column, row) in CST order), each marked "": Nothing when the answer
    // is no array.
    void Cargar(const vb::Variant& vBufferResultado);

    // Every entry, deleted ones included; 0 when Nothing.
    int32_t Count() const { return entradas_ ? static_cast<int32_t>(entradas_->size()) : 0; }
    // Every entry, in collection order (none when Nothing).
    std::deque<cTerceros>::iterator begin();
    std::deque<cTerceros>::iterator end();
    std::deque<cTerceros>::const_iterator begin() const;
    std::deque<cTerceros>::const_iterator end() const;

    // The live entries, in collection order.
    std::vector<cTerceros*> Vivos();
    std::vector<const cTerceros*> Vivos() const;
    int32_t NumeroVivos() const;
    // The first live entry; nullptr when there is none.
    const cTerceros* PrimerVivo() const;
    // The first live entry with exactly this identity number; nullptr when there is none.
    cTerceros* BuscarVivo(const QString& dni);
    const cTerceros* BuscarVivo(const QString& dni) const;
    // The first entry with this number, live or deleted; nullptr when there is none.
    const cTerceros* BuscarCST(int16_t cst) const;
    // The number of the last entry, live or deleted; 0 when there is none. A new party takes
    // the next one.
    int16_t UltimoCST() const;

private:
    std::optional<std::deque<cTerceros>> entradas_;
};
