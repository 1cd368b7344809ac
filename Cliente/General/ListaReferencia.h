#pragma once
#include <cstdint>
#include <vector>

#include <QString>

#include "vb/Variant.h"

// The items of a pick list of reference data, each a key and a text, in the order the reference
// database answered them. Positions count from 1, as the pick lists count their items.
class ListaReferencia {
public:
    struct Elemento {
        QString clave;
        QString texto;
    };

    // Adds one item per row of a (2, rows) array as the reference loaders answer it: the key in
    // the first field, the text in the second. The list is not emptied first.
    void Cargar(const vb::Variant& datos);
    void Vaciar() { elementos_.clear(); }

    const std::vector<Elemento>& Elementos() const { return elementos_; }
    int32_t Cantidad() const { return static_cast<int32_t>(elementos_.size()); }
    // The text of the first item whose key is exactly `clave`; empty when none has it.
    QString Texto(const QString& clave) const;
    // Position of the first item whose text begins with `inicio`, without regard to case; 0 when
    // none does.
    int32_t BuscarTexto(const QString& inicio) const;

private:
    std::vector<Elemento> elementos_;
};

// The three pick lists of an address: street types, provinces and municipalities.
struct ListasDomicilio {
    ListaReferencia vias;
    ListaReferencia provincias;
    ListaReferencia municipios;

    // Empties them and fills them again from the reference database, in the current language.
    void Cargar();
};
