#pragma once
#include <cstdint>

#include "VistaLista.h"

// The grid utility of a list screen, one instance per screen: it paints the chosen row and lays
// the search box over the grid's current cell. The screen gives it its grid and search box when
// it loads; using it before raises 91.
class cUtilidadesGrid {
public:
    void Flex(RejillaLista& rejilla) { flex_ = &rejilla; }
    void txtBusqueda(CajaBusqueda& caja) { caja_ = &caja; }

    // Paints the row `filaASeleccionar` (the grid's current row when it is not above 0) in the
    // two colours, gives the row painted before the grid's own colours again (when the grid still
    // has it), and leaves the painted row as the current row with the current column unchanged.
    void SeleccionarGrid(ui::ColorVB colorBackSel, ui::ColorVB colorForeSel, int32_t filaASeleccionar);
    // Lays the search box over the current cell (one row high, 5 twips under the cell's top),
    // holding the cell's text, and shows it.
    void PosicionarTxtBusqueda();
    void OcultarTxtBusqueda();

    // The row painted last; 0 none.
    int32_t FilaPintada() const { return anterior_; }

private:
    RejillaLista& Rejilla() const;
    CajaBusqueda& Caja() const;
    void Pintar(int32_t fila, ui::ColorVB fondo, ui::ColorVB tinta);

    RejillaLista* flex_ = nullptr;
    CajaBusqueda* caja_ = nullptr;
    int32_t anterior_ = 0;
};
