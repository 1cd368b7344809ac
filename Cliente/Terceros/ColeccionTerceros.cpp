/*
 * Implements the party collection over an optional deque. Crear makes the deque exist on the first
 * Add or Cargar, and Cargar rebuilds it row by row from the service's answer. When the collection
 * is Nothing, the iterators fall back to one shared empty deque, so every reader (Vivos,
 * PrimerVivo, BuscarVivo, BuscarCST) walks the same range-for loop without testing EsNothing.
 * UltimoCST reads only the back entry and relies on the ascending CST order.
 */
#include "ColeccionTerceros.h"

#include "Registros.h"
#include "vb/Conversion.h"

namespace {
namespace L = SvrQuelva::vBufferResultadoSP;

// One static empty deque serves every Nothing collection, because begin and end must come from the
// same container. It stays empty, since Add and Cargar append only to entradas_.
std::deque<cTerceros>& Vacia() {
    static std::deque<cTerceros> vacia;
    return vacia;
}

// The row's fields from the party's number on are those of the party's save buffer; then whom its
// taxpayer key names.
cTerceros DeLaFila(const vb::Variant& v, int32_t i) {
    cTerceros t;
    campos::CargarFila<cTerceros>(t, cTerceros::Campos(), v, i, {L::Primera, SvrQuelva::vBufferTercero::Ultimo});
    // The link is named with the row's DNIC and NOMBREC columns, which Vigencia later sends back
    // as DNIENLACE and NOMBREENLACE.
    t.Enlace(campos::ComoTexto(v(L::DNIC, i)), campos::ComoTexto(v(L::NOMBREC, i)));
    return t;
}
}  // namespace

void ColeccionTerceros::Crear() {
    // A collection is created only when absent, so Add on an existing collection keeps its
    // entries.
    if (!entradas_) entradas_.emplace();
}

cTerceros& ColeccionTerceros::Add(const cTerceros& tercero) {
    Crear();
    // emplace_back on a deque keeps the addresses of earlier entries, so pointers from Vivos or
    // BuscarVivo survive an Add, but iterators do not.
    return entradas_->emplace_back(tercero);
}

void ColeccionTerceros::Cargar(const vb::Variant& vBufferResultado) {
    // Clears first, so a non-array answer leaves Nothing rather than the previous entries.
    Nothing();
    if (!vBufferResultado.isArray()) return;
    Crear();
    // Rows are dimension 2, from LBound to UBound inclusive: bounds 0 to 2 give three entries, in
    // the answer's order.
    for (int32_t i = vBufferResultado.LBound(2); i <= vBufferResultado.UBound(2); ++i)
        entradas_->push_back(DeLaFila(vBufferResultado, i));
}

std::deque<cTerceros>::iterator ColeccionTerceros::begin() {
    return entradas_ ? entradas_->begin() : Vacia().begin();
}
std::deque<cTerceros>::iterator ColeccionTerceros::end() {
    return entradas_ ? entradas_->end() : Vacia().end();
}
std::deque<cTerceros>::const_iterator ColeccionTerceros::begin() const {
    return entradas_ ? entradas_->cbegin() : Vacia().cbegin();
}
std::deque<cTerceros>::const_iterator ColeccionTerceros::end() const {
    return entradas_ ? entradas_->cend() : Vacia().cend();
}

// The pointers point into the deque and are valid until Nothing or Cargar discards the entries.
std::vector<cTerceros*> ColeccionTerceros::Vivos() {
    std::vector<cTerceros*> vivos;
    for (cTerceros& t : *this)
        if (t.Vivo()) vivos.push_back(&t);
    return vivos;
}

std::vector<const cTerceros*> ColeccionTerceros::Vivos() const {
    std::vector<const cTerceros*> vivos;
    for (const cTerceros& t : *this)
        if (t.Vivo()) vivos.push_back(&t);
    return vivos;
}

int32_t ColeccionTerceros::NumeroVivos() const { return static_cast<int32_t>(Vivos().size()); }

const cTerceros* ColeccionTerceros::PrimerVivo() const {
    for (const cTerceros& t : *this)
        if (t.Vivo()) return &t;
    return nullptr;
}

cTerceros* ColeccionTerceros::BuscarVivo(const QString& dni) {
    for (cTerceros& t : *this)
        if (t.Vivo() && t.DNI() == dni) return &t;
    return nullptr;
}

const cTerceros* ColeccionTerceros::BuscarVivo(const QString& dni) const {
    // Calls the non-const search, which only reads, and hands back its result as const.
    return const_cast<ColeccionTerceros*>(this)->BuscarVivo(dni);
}

const cTerceros* ColeccionTerceros::BuscarCST(int16_t cst) const {
    for (const cTerceros& t : *this)
        if (t.CST() == cst) return &t;
    return nullptr;
}

// Under the ascending order, the back entry holds the highest number, deleted or not, so a new
// party never reuses a deleted one's number. Nothing and empty both give 0, so the first party
// takes 1.
int16_t ColeccionTerceros::UltimoCST() const {
    return entradas_ && !entradas_->empty() ? entradas_->back().CST() : int16_t{0};
}
