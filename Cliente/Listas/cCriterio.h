#pragma once
#include <optional>
#include <vector>

#include <QString>

// One search criterion of a list: the value typed under a column and the column it belongs to,
// the column held as text ("1", "2"), numbered as the list numbers its columns.
class cCriterio {
public:
    QString VALORSELECCION() const { return valor_; }
    void VALORSELECCION(const QString& v) { valor_ = v; }
    QString CAMPOSELECCION() const { return campo_; }
    void CAMPOSELECCION(const QString& v) { campo_ = v; }

private:
    QString valor_;
    QString campo_;
};

// The criteria of a list, at most one per column, in the order their columns were first typed.
// No collection at all (std::nullopt) means that no search is in force; a collection may exist
// and hold only empty values, which filter nothing.
using ColeccionCriterios = std::vector<cCriterio>;
using TablaSeleccion = std::optional<ColeccionCriterios>;
