#pragma once
#include <cstdint>

#include <QString>

namespace ui {

// The texts of a grid's data rows kept elsewhere (the records of a list, as the server answered
// them): the grid asks for the cells it paints or is asked for, and holds nothing of them, so a
// list of any length costs the grid no more than the rows in view.
class FuenteRejilla {
public:
    virtual ~FuenteRejilla() = default;
    // Data rows it has, from grid row 1.
    virtual int32_t Filas() const = 0;
    // The text of a cell of grid row `fila` (1 to Filas()).
    virtual QString Texto(int32_t fila, int32_t columna) const = 0;
};

}  // namespace ui
