/*
 * Serves the cells of a list's grid straight from the data server's answer: each grid row is
 * mapped to an answer row, skipping dropped records, and a field is read only when its cell is
 * asked for.
 */
#include "RespuestaLista.h"

#include <algorithm>

#include "General/general.h"
#include "vb/PackedArray.h"

// campo0_, fila0_ and campos_ read the bounds of resultado_, which is already set because it is
// declared before them.
RespuestaLista::RespuestaLista(vb::Variant resultado, int32_t registros, std::vector<TextoDeCampo> textos)
    : resultado_(std::move(resultado)),
      registros_(registros),
      campo0_(resultado_.LBound(1)),
      fila0_(resultado_.LBound(2)),
      campos_(resultado_.UBound(1) - campo0_ + 1),
      textos_(std::move(textos)) {}

int32_t RespuestaLista::Filas() const { return registros_ - static_cast<int32_t>(quitados_.size()); }

// Walks the ascending dropped rows, and each one at or before the row reached so far pushes it one
// further. With {1, 3} dropped, grid row 2 starts at 1, passes 1 and moves to 2, then stops at 3,
// giving answer row 2.
int32_t RespuestaLista::Registro(int32_t fila) const {
    int32_t registro = fila - 1;
    for (int32_t q : quitados_) {
        if (q > registro) break;
        ++registro;
    }
    return registro;
}

void RespuestaLista::Quitar(int32_t fila) {
    if (fila < 1 || fila > Filas()) return;
    const int32_t registro = Registro(fila);
    // The row found by Registro is never already dropped, and upper_bound keeps quitados_
    // ascending.
    quitados_.insert(std::upper_bound(quitados_.begin(), quitados_.end(), registro), registro);
}

QString RespuestaLista::Texto(int32_t fila, int32_t columna) const {
    if (fila < 1 || fila > Filas() || columna < 0 || columna >= campos_) return QString();
    const int32_t registro = Registro(fila);
    const TextoDeCampo texto = static_cast<size_t>(columna) < textos_.size() ? textos_[static_cast<size_t>(columna)] : nullptr;
    if (!texto) return TextoCampo(resultado_, campo0_ + columna, fila0_ + registro);
    return texto(resultado_, campo0_ + columna, fila0_ + registro);
}

