#pragma once
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include <QString>
#include <QStringList>

#include "vb/Variant.h"

class cConcepto;

// The concept table of one model of the 60A, 60S and 60T declarations as the reference database
// holds it, read in one call: the versions, each version's concepts with their display texts and
// rules in both languages, and the rates the rate list offers at each version. The entry form
// reads it once when it opens and then answers the date's, the concept's and the rate's changes
// from it, so that taking a box's value never reaches the database. Texts come in the language
// of the run at the time they are asked for. A few hundred rows at most.
class CatalogoConceptos {
public:
    // The table of `modelo`; the error of an unreadable reference database rises.
    static CatalogoConceptos Leer(const QString& modelo);

    // The version date in force at `fecha` (the latest not after it), 0 when there is none.
    int32_t Version(int32_t fecha) const;
    // The display texts of the version's concepts in the list's order; one empty entry when the
    // version has none.
    QStringList Lista(int32_t version) const;
    // The code of the concept whose display text is `texto`, compared whole; "" when none.
    QString Codigo(int32_t version, const QString& texto) const;
    // Concept `codigo` of the version into `concepto`; false when the version lacks it, and then
    // `concepto` is untouched.
    bool Concepto(int32_t version, const QString& codigo, cConcepto& concepto) const;
    // The rates the rate list offers for concept `codigo`, as the list writes them (TP0 has no
    // 0.5); one empty entry when the version has none.
    QStringList Tipos(int32_t version, const QString& codigo) const;

private:
    struct Fila {
        int32_t version;
        QString codigo;
        std::array<QString, 2> lista;      // Spanish, Basque
        std::array<vb::Variant, 2> datos;  // vBufferDatosConcepto in each language
    };
    const Fila* Buscar(int32_t version, const QString& codigo) const;

    std::vector<Fila> filas_;                             // by version, then in the list's order
    std::vector<std::pair<int32_t, vb::Variant>> tipos_;  // (version, rate) by version, then rate
};
