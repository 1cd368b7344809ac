#pragma once
#include <cstdint>

#include <QString>

namespace impresora {
class Printer;
}

// The annex of parties: the page that lists the parties of the declaration being printed, ten
// subjects liable and ten transferors a page, for every model.

// Annex page k (from 1) of a copy, as one print job after the pause every annex page makes: of
// each of colSujetosPasivos and colTransmitentes, the live parties (not marked deleted) at
// places 10(k - 1) + 1 to 10k among the live ones, in collection order. A value wider than its
// cell is printed smaller so that it stays inside the cell. Changes no party.
void ImprimirAnexo(impresora::Printer& p, const QString& copia, int32_t pagina);

// How many annex pages follow each copy: none for at most one party of each role, else one page
// for every ten live parties of the larger role. Parties marked deleted are not counted.
int32_t PaginasAnexo();
