#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include <QAbstractScrollArea>

#include "Colores.h"
#include "Foco.h"
#include "FuenteRejilla.h"

namespace ui {

// The grid of the list screens. Row 0 is the heading: it stays in place while the data rows
// (1 to Rows - 1) scroll under it, and `Rows` counts it. Sizes and positions are in twips.
// Row and column numbers are 32-bit, so a list may hold any number of records.
//
// EnterCell is raised whenever the current cell changes, by the user or by the program (a
// form ignores the ones it causes itself with a flag of its own). MouseDown carries the press
// in twips from the grid's top-left corner, so a form can tell a press on the heading; a press
// on the heading makes the pressed column current and leaves the row. Setting Row or Col
// outside the grid raises 30009 or 30010; TopRow is held between 1 and the last row that can
// still stand at the top with the grid scrolled to its end.
//
// The grid keeps only what was given to it cell by cell (texts, colours) and the heights of runs
// of rows; the texts of the data rows may come from a source instead (setFuente), which it asks
// only for the cells it paints or is asked for. Its memory so follows what is written and shown,
// not the number of rows.
class Rejilla : public QAbstractScrollArea {
    Q_OBJECT
public:
    enum Alineacion {
        IzquierdaArriba = 0, IzquierdaCentro = 1, IzquierdaAbajo = 2,
        CentroArriba = 3, CentroCentro = 4, CentroAbajo = 5,
        DerechaArriba = 6, DerechaCentro = 7, DerechaAbajo = 8, General = 9
    };
    enum Resalte { ResalteNunca = 0, ResalteSiempre = 1, ResalteConFoco = 2 };
    enum Seleccion { SeleccionLibre = 0, SeleccionPorFila = 1, SeleccionPorColumna = 2 };

    explicit Rejilla(QWidget* parent = nullptr);

    int32_t Rows() const { return filas_; }
    void setRows(int32_t filas);
    int32_t Cols() const { return columnas_; }
    void setCols(int32_t columnas);
    int32_t FixedRows() const { return 1; }

    QString TextMatrix(int32_t fila, int32_t columna) const;
    void setTextMatrix(int32_t fila, int32_t columna, const QString& texto);
    // The texts of rows 1 to the source's Filas() (as far as the grid has rows), where no text
    // was written into a cell; cutting the rows cuts the source's rows with them, and the source
    // goes once none is left. nullptr: none.
    void setFuente(std::shared_ptr<const FuenteRejilla> fuente);
    QString Text() const { return TextMatrix(fila_, columna_); }
    void setText(const QString& texto) { setTextMatrix(fila_, columna_, texto); }

    int ColWidth(int32_t columna) const;
    void setColWidth(int32_t columna, int twips);
    int ColAlignment(int32_t columna) const;
    void setColAlignment(int32_t columna, int alineacion);
    int RowHeight(int32_t fila) const;
    void setRowHeight(int32_t fila, int twips);
    // Left of a column and top of a row, in twips from the grid's corner, as now scrolled.
    int ColPos(int32_t columna) const;
    int RowPos(int32_t fila) const;

    int32_t Row() const { return fila_; }
    void setRow(int32_t fila);
    int32_t Col() const { return columna_; }
    void setCol(int32_t columna);
    int32_t RowSel() const { return filaSel_; }
    void setRowSel(int32_t fila);
    int32_t ColSel() const { return columnaSel_; }
    void setColSel(int32_t columna);
    int32_t TopRow() const { return filaSuperior_; }
    void setTopRow(int32_t fila);
    int32_t MouseRow() const { return filaRaton_; }
    int32_t MouseCol() const { return columnaRaton_; }

    // The current cell, in twips from the grid's corner.
    int CellLeft() const { return ColPos(columna_); }
    int CellTop() const { return RowPos(fila_); }
    int CellWidth() const { return ColWidth(columna_); }
    int CellHeight() const { return RowHeight(fila_); }
    // Colours of the current cell; a cell without colours of its own shows the grid's.
    ColorVB CellBackColor() const;
    void setCellBackColor(ColorVB color);
    ColorVB CellForeColor() const;
    void setCellForeColor(ColorVB color);
    void setColorFondoCelda(int32_t fila, int32_t columna, ColorVB color);
    void setColorTextoCelda(int32_t fila, int32_t columna, ColorVB color);
    ColorVB ColorFondoCelda(int32_t fila, int32_t columna) const;
    ColorVB ColorTextoCelda(int32_t fila, int32_t columna) const;

    ColorVB BackColor() const { return fondo_; }
    void setBackColor(ColorVB color);
    ColorVB ForeColor() const { return texto_; }
    void setForeColor(ColorVB color);
    ColorVB BackColorFixed() const { return fondoFijo_; }
    void setBackColorFixed(ColorVB color);
    ColorVB ForeColorFixed() const { return textoFijo_; }
    void setForeColorFixed(ColorVB color);

    bool Redraw() const { return redibujar_; }
    void setRedraw(bool redibujar);
    int HighLight() const { return resalte_; }
    void setHighLight(int resalte);
    int SelectionMode() const { return modoSeleccion_; }
    void setSelectionMode(int modo);

    // Rows of data that fit in the grid's height under the heading.
    int32_t FilasVisibles() const;

signals:
    void EnterCell();
    void LeaveCell();
    void Click();
    void DblClick();
    void KeyPress(int16_t& KeyAscii);
    void MouseDown(int boton, int mayusculas, int x, int y);
    void MouseUp(int boton, int mayusculas, int x, int y);
    void GotFocus();
    void LostFocus();

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    struct Celda {
        std::optional<QString> texto;
        std::optional<ColorVB> fondo;
        std::optional<ColorVB> tinta;
    };
    static uint64_t Clave(int32_t fila, int32_t columna) {
        return static_cast<uint64_t>(static_cast<uint32_t>(fila)) << 32 | static_cast<uint32_t>(columna);
    }

    Celda& celda(int32_t fila, int32_t columna);
    const Celda* BuscarCelda(int32_t fila, int32_t columna) const;
    // A cell's text and colours: its own where it was given them, else the source's or the
    // grid's (`celda` nullptr for a cell given nothing).
    QString TextoDe(int32_t fila, int32_t columna, const Celda* celda) const;
    ColorVB FondoDe(int32_t fila, const Celda* celda) const;
    ColorVB TintaDe(int32_t fila, const Celda* celda) const;
    template <class Condicion>
    void QuitarCeldas(Condicion quitar);
    void ComprobarCelda(int32_t fila, int32_t columna) const;
    void CambiarCelda(int32_t fila, int32_t columna);
    void VerFila(int32_t fila);
    void PulsarCelda();
    int32_t UltimaFilaSuperior() const;
    void AjustarBarras();
    void Repintar();
    void CambiarColor(ColorVB& propiedad, ColorVB color);
    int AnchoPx(int32_t columna) const;
    int AltoPx(int32_t fila) const;
    int Alto(int32_t fila) const;  // twips
    void FijarAlto(int32_t fila, int twips);
    int XColumnaPx(int32_t columna) const;  // in the viewport
    int YFilaPx(int32_t fila) const;        // in the viewport; -1 when the row is not shown
    void Localizar(const QPoint& p, int32_t& fila, int32_t& columna) const;
    QPoint EnTwips(const QPoint& enVista) const;
    static int Boton(Qt::MouseButton b);
    static int Mayusculas(Qt::KeyboardModifiers m);

    int32_t filas_ = 2;
    int32_t columnas_ = 2;
    std::unordered_map<uint64_t, Celda> celdas_;  // the cells given a text or a colour
    std::shared_ptr<const FuenteRejilla> fuente_;
    int32_t filasFuente_ = 0;  // rows of the source still in the grid
    std::vector<int> anchos_;
    std::vector<int> alineaciones_;
    // Heights in twips by runs of rows: each entry's height holds from its row to the next entry.
    std::map<int32_t, int> altos_;
    int altoNuevas_;  // twips, of the rows setRows adds
    int32_t fila_ = 1;
    int32_t columna_ = 0;
    int32_t filaSel_ = 1;
    int32_t columnaSel_ = 0;
    int32_t filaSuperior_ = 1;
    int32_t filaRaton_ = -1;
    int32_t columnaRaton_ = -1;
    ColorVB fondo_ = SistemaVentana;
    ColorVB texto_ = SistemaTextoVentana;
    ColorVB fondoFijo_ = SistemaBoton;
    ColorVB textoFijo_ = SistemaTextoBoton;
    bool redibujar_ = true;
    int resalte_ = ResalteSiempre;
    int modoSeleccion_ = SeleccionLibre;
    bool pulsado_ = false;
    bool dobleClic_ = false;
    Foco foco_;
};

}  // namespace ui
