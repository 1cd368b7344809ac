/*
 * Adapts the list machinery's grid calls to the program's grid control. Nearly every member passes
 * its call straight to the held ui::Rejilla, turning each getter and setter pair into the
 * control's Rows/setRows style of call. A few do more: the cell colours take two calls, the
 * highlight flag picks one of the control's two modes, and the grid's place is converted from the
 * control's own position into twips.
 */
#include "RejillaQt.h"

#include "ui/Rejilla.h"
#include "ui/Twips.h"

int32_t RejillaQt::Rows() const { return r_.Rows(); }
void RejillaQt::Rows(int32_t filas) { r_.setRows(filas); }
int32_t RejillaQt::Cols() const { return r_.Cols(); }
void RejillaQt::Cols(int32_t columnas) { r_.setCols(columnas); }
QString RejillaQt::TextMatrix(int32_t fila, int32_t columna) const { return r_.TextMatrix(fila, columna); }
void RejillaQt::TextMatrix(int32_t fila, int32_t columna, const QString& texto) { r_.setTextMatrix(fila, columna, texto); }
// Hands the row source itself to the control, which then asks it for the cells it paints, instead
// of the base class's default of writing every cell.
void RejillaQt::Datos(std::shared_ptr<const ui::FuenteRejilla> filas) { r_.setFuente(std::move(filas)); }
int RejillaQt::ColWidth(int32_t columna) const { return r_.ColWidth(columna); }
void RejillaQt::ColWidth(int32_t columna, int twips) { r_.setColWidth(columna, twips); }
void RejillaQt::ColAlignment(int32_t columna, int alineacion) { r_.setColAlignment(columna, alineacion); }
int RejillaQt::ColPos(int32_t columna) const { return r_.ColPos(columna); }
int RejillaQt::RowPos(int32_t fila) const { return r_.RowPos(fila); }
int RejillaQt::RowHeight(int32_t fila) const { return r_.RowHeight(fila); }
int32_t RejillaQt::Row() const { return r_.Row(); }
void RejillaQt::Row(int32_t fila) { r_.setRow(fila); }
int32_t RejillaQt::Col() const { return r_.Col(); }
void RejillaQt::Col(int32_t columna) { r_.setCol(columna); }
int32_t RejillaQt::TopRow() const { return r_.TopRow(); }
void RejillaQt::TopRow(int32_t fila) { r_.setTopRow(fila); }
ui::ColorVB RejillaQt::BackColor() const { return r_.BackColor(); }
ui::ColorVB RejillaQt::ForeColor() const { return r_.ForeColor(); }

void RejillaQt::ColoresCelda(int32_t fila, int32_t columna, ui::ColorVB fondo, ui::ColorVB tinta) {
    r_.setColorFondoCelda(fila, columna, fondo);
    r_.setColorTextoCelda(fila, columna, tinta);
}

void RejillaQt::Redraw(bool redibujar) { r_.setRedraw(redibujar); }
// The flag picks one of two modes: true keeps the control's highlight always on, false keeps it
// always off.
void RejillaQt::HighLight(bool resaltar) { r_.setHighLight(resaltar ? ui::Rejilla::ResalteSiempre : ui::Rejilla::ResalteNunca); }
// The control's position within its parent, converted to twips, so that it adds up with ColPos and
// RowPos when the search box is placed.
int RejillaQt::Left() const { return ui::ATwips(r_.x()); }
int RejillaQt::Top() const { return ui::ATwips(r_.y()); }
