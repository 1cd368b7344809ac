/*
 * Paints a list's chosen row and lays the search box over the grid's current cell, working through
 * the grid and box the screen handed over. Both accessors raise error 91 when these have not been
 * given yet.
 */
#include "cUtilidadesGrid.h"

#include "vb/Error.h"

namespace {
constexpr int32_t kErrObjetoNoEstablecido = 91;
}

RejillaLista& cUtilidadesGrid::Rejilla() const {
    if (!flex_) throw vb::Error(kErrObjetoNoEstablecido, "cUtilidadesGrid", "Variable de objeto no establecida");
    return *flex_;
}

CajaBusqueda& cUtilidadesGrid::Caja() const {
    if (!caja_) throw vb::Error(kErrObjetoNoEstablecido, "cUtilidadesGrid", "Variable de objeto no establecida");
    return *caja_;
}

void cUtilidadesGrid::Pintar(int32_t fila, ui::ColorVB fondo, ui::ColorVB tinta) {
    RejillaLista& g = Rejilla();
    for (int32_t c = 0; c < g.Cols(); ++c) g.ColoresCelda(fila, c, fondo, tinta);
}

void cUtilidadesGrid::SeleccionarGrid(ui::ColorVB colorBackSel, ui::ColorVB colorForeSel, int32_t filaASeleccionar) {
    RejillaLista& g = Rejilla();
    g.Redraw(false);
    // A row of 0 or less means the grid's current row; if that is 0 as well, only the old row is
    // cleared.
    const int32_t fila = filaASeleccionar > 0 ? filaASeleccionar : g.Row();
    const int32_t columna = g.Col();
    // The old row is repainted in the grid's own colours only while the grid still has that row.
    if (anterior_ > 0 && anterior_ < g.Rows()) Pintar(anterior_, g.BackColor(), g.ForeColor());
    if (fila > 0) {
        g.Row(fila);
        Pintar(fila, colorBackSel, colorForeSel);
        // The row is read back from the grid rather than taken from fila, because setting Row
        // raises the cell-entry event inside the change.
        anterior_ = g.Row();
        g.Col(columna);
    }
    g.Redraw(true);
}

void cUtilidadesGrid::PosicionarTxtBusqueda() {
    RejillaLista& g = Rejilla();
    CajaBusqueda& caja = Caja();
    const int32_t fila = g.Row(), columna = g.Col();
    // The place is in twips within the grid's parent: a grid left of 100 plus a column left of
    // 2800 gives 2900. The height is always row 1's.
    caja.Colocar(g.Left() + g.ColPos(columna), g.Top() + g.RowPos(fila) + 5, g.ColWidth(columna), g.RowHeight(1));
    caja.Text(g.TextMatrix(fila, columna));
    caja.Mostrar();
}

void cUtilidadesGrid::OcultarTxtBusqueda() { Caja().Ocultar(); }
