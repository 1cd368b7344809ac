#pragma once
#include <cstdint>
#include <vector>

#include <QString>

#include "ui/FuenteRejilla.h"
#include "vb/Variant.h"

// The text of a cell from field `campo` of record `fila` of a list's answer (field, row), which
// may be packed: read through ValorCampo or TextoCampo.
using TextoDeCampo = QString (*)(const vb::Variant& resultado, int32_t campo, int32_t fila);

// The records of a list as the data server answered them, shown by the list's grid from its row
// 1: the text of a cell is made only when the grid paints it or is asked for it, by the column's
// own function or as the field's text. The answer is kept as it came, so a list of every record
// of the register holds its packed rows (vb::PackedArray) and no text per cell. Records the list
// dropped since it was loaded (a deletion) are skipped.
class RespuestaLista : public ui::FuenteRejilla {
public:
    // `registros` of the answer's rows, from its first; `textos` by grid column, nullptr for the
    // field's own text.
    RespuestaLista(vb::Variant resultado, int32_t registros, std::vector<TextoDeCampo> textos);

    int32_t Filas() const override;
    QString Texto(int32_t fila, int32_t columna) const override;
    // Drops the record of grid row `fila`; the later ones move up a row.
    void Quitar(int32_t fila);

private:
    // The answer's row of a grid row.
    int32_t Registro(int32_t fila) const;

    vb::Variant resultado_;
    int32_t registros_;
    int32_t campo0_, fila0_, campos_;
    std::vector<TextoDeCampo> textos_;
    std::vector<int32_t> quitados_;  // answer rows dropped, ascending
};
