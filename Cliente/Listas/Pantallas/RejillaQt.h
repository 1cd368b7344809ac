/*
 * Lets the list machinery drive the program's grid control through the RejillaLista interface. The
 * adapter holds only a reference to the control, so each call reaches the control directly and the
 * control must outlive the adapter.
 */
#pragma once
#include "Listas/VistaLista.h"

namespace ui {
class Rejilla;
}

// The list machinery's grid on the program's grid control. Places are in twips within the grid's
// parent, where the search box and the sort arrows lie too.
class RejillaQt : public RejillaLista {
public:
    // Binds to the control for the object's whole life; the reference cannot be changed
    // afterwards.
    explicit RejillaQt(ui::Rejilla& rejilla) : r_(rejilla) {}

    int32_t Rows() const override;
    void Rows(int32_t filas) override;
    int32_t Cols() const override;
    void Cols(int32_t columnas) override;
    QString TextMatrix(int32_t fila, int32_t columna) const override;
    void TextMatrix(int32_t fila, int32_t columna, const QString& texto) override;
    void Datos(std::shared_ptr<const ui::FuenteRejilla> filas) override;
    int ColWidth(int32_t columna) const override;
    void ColWidth(int32_t columna, int twips) override;
    void ColAlignment(int32_t columna, int alineacion) override;
    int ColPos(int32_t columna) const override;
    int RowPos(int32_t fila) const override;
    int RowHeight(int32_t fila) const override;
    int32_t Row() const override;
    void Row(int32_t fila) override;
    int32_t Col() const override;
    void Col(int32_t columna) override;
    int32_t TopRow() const override;
    void TopRow(int32_t fila) override;
    ui::ColorVB BackColor() const override;
    ui::ColorVB ForeColor() const override;
    void ColoresCelda(int32_t fila, int32_t columna, ui::ColorVB fondo, ui::ColorVB tinta) override;
    void Redraw(bool redibujar) override;
    void HighLight(bool resaltar) override;
    int Left() const override;
    int Top() const override;

    // Gives the screen the control itself, for what the interface does not cover; the reference is
    // non-const even through a const adapter.
    ui::Rejilla& Control() const { return r_; }

private:
    ui::Rejilla& r_;
};
