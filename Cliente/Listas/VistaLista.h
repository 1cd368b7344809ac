#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include <QString>

#include "ui/Colores.h"
#include "ui/FuenteRejilla.h"

// What the list machinery needs of a list screen's controls, so that it runs and is tested
// without a window. Places and sizes are in twips; the grid's and the search box's are within the
// screen (the container both lie in).

// The grid of a list. Row 0 holds the headings; Rows counts it. Changing the current cell (Row,
// Col) raises the grid's cell-entry event at once, inside the change, as the user's moves do.
class RejillaLista {
public:
    virtual ~RejillaLista() = default;

    virtual int32_t Rows() const = 0;
    virtual void Rows(int32_t filas) = 0;
    virtual int32_t Cols() const = 0;
    virtual void Cols(int32_t columnas) = 0;
    virtual QString TextMatrix(int32_t fila, int32_t columna) const = 0;
    virtual void TextMatrix(int32_t fila, int32_t columna, const QString& texto) = 0;
    // The texts of the rows from row 1 on, kept by `filas`: the program's grid asks it for the
    // cells it paints and holds none of them; by default every cell is written.
    virtual void Datos(std::shared_ptr<const ui::FuenteRejilla> filas) {
        for (int32_t f = 1; f <= filas->Filas() && f < Rows(); ++f)
            for (int32_t c = 0; c < Cols(); ++c) TextMatrix(f, c, filas->Texto(f, c));
    }

    virtual int ColWidth(int32_t columna) const = 0;
    virtual void ColWidth(int32_t columna, int twips) = 0;
    virtual void ColAlignment(int32_t columna, int alineacion) = 0;
    // Left of a column and top of a row within the grid, as now scrolled.
    virtual int ColPos(int32_t columna) const = 0;
    virtual int RowPos(int32_t fila) const = 0;
    virtual int RowHeight(int32_t fila) const = 0;

    virtual int32_t Row() const = 0;
    virtual void Row(int32_t fila) = 0;
    virtual int32_t Col() const = 0;
    virtual void Col(int32_t columna) = 0;
    virtual int32_t TopRow() const = 0;
    // Held between 1 and the last row that can stand at the top.
    virtual void TopRow(int32_t fila) = 0;

    virtual ui::ColorVB BackColor() const = 0;
    virtual ui::ColorVB ForeColor() const = 0;
    virtual void ColoresCelda(int32_t fila, int32_t columna, ui::ColorVB fondo, ui::ColorVB tinta) = 0;
    virtual void Redraw(bool redibujar) = 0;
    // The grid's own highlight of the current cell (off for the lists, which paint their row).
    virtual void HighLight(bool resaltar) = 0;

    // The grid's place in the screen.
    virtual int Left() const = 0;
    virtual int Top() const = 0;
};

// The search box that is laid over a cell of the grid while a criterion is typed.
class CajaBusqueda {
public:
    virtual ~CajaBusqueda() = default;
    virtual void Colocar(int left, int top, int width, int height) = 0;
    virtual QString Text() const = 0;
    virtual void Text(const QString& texto) = 0;
    // Shown in front of the grid.
    virtual void Mostrar() = 0;
    virtual void Ocultar() = 0;
    virtual void Enfocar() = 0;
    virtual void SeleccionarTexto() = 0;
};

// The rest of a list screen: its two labels, the sort arrows, the buttons and the focus.
class VistaLista {
public:
    enum class Flecha { Ascendente, Descendente };

    virtual ~VistaLista() = default;
    virtual RejillaLista& Rejilla() = 0;
    virtual CajaBusqueda& Busqueda() = 0;

    // The help label over the grid and the result label under it: an empty text hides the
    // label; with a width, a longer text is shown on two lines of that width.
    virtual void Ayuda(const QString& texto, std::optional<int> ancho) = 0;
    virtual void Resultado(const QString& texto, std::optional<int> ancho) = 0;

    // One arrow shown (the other hidden) at a place, in front of the grid; or both hidden.
    virtual void MostrarFlecha(Flecha flecha, int left, int top) = 0;
    virtual void OcultarFlechas() = 0;

    // A button of the screen by its name: enabled or not, with picture k of the main window's
    // button pictures (k + 8 while disabled; 0 keeps the button's own picture).
    virtual void Boton(const QString& nombre, bool habilitado, int imagen) = 0;
    virtual void Caption(const QString& nombre, const QString& texto) = 0;
    // Runs the button's own handler, as a click on it does.
    virtual void Pulsar(const QString& nombre) = 0;
    virtual void Enfocar(const QString& nombre) = 0;
    // Moves the focus on, as the Tab key does.
    virtual void Tabular() = 0;
};
