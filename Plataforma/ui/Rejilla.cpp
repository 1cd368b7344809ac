/*
 * Draws a scrollable grid whose row 0 is a fixed heading that stays on top while the data rows
 * scroll. A cell's text, background and ink come from its entry in a sparse map of overrides keyed
 * by row and column, then, for text in data rows, from a shared FuenteRejilla, and last from the
 * grid-wide defaults. Sizes are kept in twips and turned into pixels only for painting and hit
 * testing, and row heights are kept as runs in a map from a run's first row to its height. The
 * current cell and the selection anchor drive painting, and each change of the current cell goes
 * through CambiarCelda, which emits LeaveCell and EnterCell.
 */
#include "Rejilla.h"

#include <algorithm>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "Errores.h"
#include "Teclas.h"
#include "Twips.h"
#include "vb/Error.h"

namespace ui {
namespace {

// Width in twips of every column at start and of each column added later.
constexpr int AnchoInicial = 960;
constexpr int AltoInicial = 210;  // the heading stays under the 225 twips the list screens test
const char* const Origen = "Rejilla";

// Alignments 0 to 8 give left, centre or right by top, middle or bottom. Any other value aligns by
// content: text that parses as a number once dots are dropped and commas become the decimal point
// goes right, so " 1.234,5 " reads as 1234.5 and is right-aligned. Other text, and empty text,
// goes left.
Qt::Alignment AlineacionQt(int alineacion, const QString& texto) {
    switch (alineacion) {
    case 0: return Qt::AlignLeft | Qt::AlignTop;
    case 1: return Qt::AlignLeft | Qt::AlignVCenter;
    case 2: return Qt::AlignLeft | Qt::AlignBottom;
    case 3: return Qt::AlignHCenter | Qt::AlignTop;
    case 4: return Qt::AlignCenter;
    case 5: return Qt::AlignHCenter | Qt::AlignBottom;
    case 6: return Qt::AlignRight | Qt::AlignTop;
    case 7: return Qt::AlignRight | Qt::AlignVCenter;
    case 8: return Qt::AlignRight | Qt::AlignBottom;
    default: {
        bool numero = false;
        QString t = texto.trimmed();
        t.remove(u'.').replace(u',', u'.').toDouble(&numero);
        return (numero ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    }
    }
}

}  // namespace

// The grid starts with two columns. altos_ starts with one run from row 0, which Alto needs in
// order to find a height for every row.
Rejilla::Rejilla(QWidget* parent)
    : QAbstractScrollArea(parent),
      anchos_(2, AnchoInicial),
      alineaciones_(2, General),
      altos_{{0, AltoInicial}},
      altoNuevas_(AltoInicial),
      foco_([this] { emit GotFocus(); }, [this] { emit LostFocus(); }) {
    setFocusPolicy(Qt::StrongFocus);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Sets the scroll ranges for the starting size.
    AjustarBarras();
}

// Makes an empty override on first use; the read paths use BuscarCelda instead, so they add no
// entries.
Rejilla::Celda& Rejilla::celda(int32_t fila, int32_t columna) { return celdas_[Clave(fila, columna)]; }

const Rejilla::Celda* Rejilla::BuscarCelda(int32_t fila, int32_t columna) const {
    auto it = celdas_.find(Clave(fila, columna));
    return it == celdas_.end() ? nullptr : &it->second;
}

// A text set on the cell wins, even an empty one. Data rows 1 to filasFuente_ then ask the source,
// and the heading and the rows past the source are empty.
QString Rejilla::TextoDe(int32_t fila, int32_t columna, const Celda* celda) const {
    if (celda && celda->texto) return *celda->texto;
    if (fila >= 1 && fila <= filasFuente_) return fuente_->Texto(fila, columna);
    return QString();
}

ColorVB Rejilla::FondoDe(int32_t fila, const Celda* celda) const {
    // Row 0 takes the fixed colours and every other row the normal ones, unless the cell has a
    // colour of its own.
    return celda && celda->fondo ? *celda->fondo : fila == 0 ? fondoFijo_ : fondo_;
}

ColorVB Rejilla::TintaDe(int32_t fila, const Celda* celda) const {
    return celda && celda->tinta ? *celda->tinta : fila == 0 ? textoFijo_ : texto_;
}

template <class Condicion>
void Rejilla::QuitarCeldas(Condicion quitar) {
    for (auto it = celdas_.begin(); it != celdas_.end();) {
        // Keys hold the row in the high 32 bits and the column in the low 32. erase returns the
        // next iterator, which keeps the walk valid while entries are removed.
        const auto fila = static_cast<int32_t>(it->first >> 32), columna = static_cast<int32_t>(it->first & 0xFFFFFFFF);
        it = quitar(fila, columna) ? celdas_.erase(it) : std::next(it);
    }
}

void Rejilla::ComprobarCelda(int32_t fila, int32_t columna) const {
    // Bounds include the heading, so 0 is valid for both row and column.
    if (fila < 0 || fila >= filas_) throw vb::Error(kErrFilaNoValida, Origen, "Valor de Row no válido");
    if (columna < 0 || columna >= columnas_) throw vb::Error(kErrColumnaNoValida, Origen, "Valor de Col no válido");
}

void Rejilla::setRows(int32_t filas) {
    if (filas < 1) throw vb::Error(kErrValorPropiedad, Origen, "Valor de Rows no válido");
    if (filas < filas_) {
        // When shrinking, overrides and height runs at or past the new count go. The source is
        // capped so it is never read past the last row, and it is dropped when no data row is
        // left.
        QuitarCeldas([filas](int32_t f, int32_t) { return f >= filas; });
        altos_.erase(altos_.lower_bound(filas), altos_.end());
        filasFuente_ = std::min(filasFuente_, filas - 1);
        if (filasFuente_ <= 0) fuente_.reset();
    } else if (filas > filas_ && Alto(filas_ - 1) != altoNuevas_) {
        altos_[filas_] = altoNuevas_;
    }
    filas_ = filas;
    // The current row and the anchor are kept within the data rows 1 to filas_ - 1; with only the
    // heading they become 0.
    auto limitar = [this](int32_t f) { return filas_ > 1 ? std::clamp<int32_t>(f, 1, filas_ - 1) : 0; };
    filaSel_ = limitar(filaSel_);
    AjustarBarras();
    // Clamps the top row against the new count; CambiarCelda emits only when the current cell
    // actually moves.
    setTopRow(filaSuperior_);
    CambiarCelda(limitar(fila_), columna_);
    Repintar();
}

void Rejilla::setCols(int32_t columnas) {
    if (columnas < 1) throw vb::Error(kErrValorPropiedad, Origen, "Valor de Cols no válido");
    // Only columns past the new count lose their overrides, so growing removes none.
    QuitarCeldas([columnas](int32_t, int32_t c) { return c >= columnas; });
    columnas_ = columnas;
    anchos_.resize(static_cast<size_t>(columnas), AnchoInicial);
    alineaciones_.resize(static_cast<size_t>(columnas), General);
    columnaSel_ = std::min(columnaSel_, columnas_ - 1);
    AjustarBarras();
    CambiarCelda(fila_, std::min(columna_, columnas_ - 1));
    Repintar();
}

QString Rejilla::TextMatrix(int32_t fila, int32_t columna) const {
    ComprobarCelda(fila, columna);
    return TextoDe(fila, columna, BuscarCelda(fila, columna));
}

void Rejilla::setFuente(std::shared_ptr<const FuenteRejilla> fuente) {
    // Only as many source rows as there are data rows are used: with 5 rows (the heading and 4) a
    // source of 10 rows gives 4. A source with no usable row is not kept.
    filasFuente_ = fuente ? std::min(fuente->Filas(), filas_ - 1) : 0;
    fuente_ = filasFuente_ > 0 ? std::move(fuente) : nullptr;
    Repintar();
}

void Rejilla::setTextMatrix(int32_t fila, int32_t columna, const QString& texto) {
    ComprobarCelda(fila, columna);
    celda(fila, columna).texto = texto;
    Repintar();
}

int Rejilla::ColWidth(int32_t columna) const {
    ComprobarCelda(0, columna);
    return anchos_[static_cast<size_t>(columna)];
}

void Rejilla::setColWidth(int32_t columna, int twips) {
    ComprobarCelda(0, columna);
    // A negative width becomes 0, and a zero-width column is neither painted nor found under the
    // mouse.
    anchos_[static_cast<size_t>(columna)] = std::max(0, twips);
    AjustarBarras();
    Repintar();
}

int Rejilla::ColAlignment(int32_t columna) const {
    ComprobarCelda(0, columna);
    return alineaciones_[static_cast<size_t>(columna)];
}

void Rejilla::setColAlignment(int32_t columna, int alineacion) {
    ComprobarCelda(0, columna);
    // General is the highest valid value.
    if (alineacion < 0 || alineacion > General) throw vb::Error(kErrValorPropiedad, Origen, "Valor de ColAlignment no válido");
    alineaciones_[static_cast<size_t>(columna)] = alineacion;
    Repintar();
}

int Rejilla::RowHeight(int32_t fila) const {
    ComprobarCelda(fila, 0);
    return Alto(fila);
}

void Rejilla::setRowHeight(int32_t fila, int twips) {
    ComprobarCelda(fila, 0);
    FijarAlto(fila, std::max(0, twips));
    // Rows added later take the height last given to a row of data, even after the grid has been
    // cut down to its heading.
    if (fila > 0) altoNuevas_ = Alto(fila);
    AjustarBarras();
    Repintar();
}

// altos_ maps the first row of each run to its height. upper_bound finds the run after fila, and
// the one before it holds fila. The run at row 0 is never erased by setRows or FijarAlto, so prev
// never steps before begin.
int Rejilla::Alto(int32_t fila) const { return std::prev(altos_.upper_bound(fila))->second; }

// The row becomes a run of its own, joined to its neighbours when they are as high.
void Rejilla::FijarAlto(int32_t fila, int twips) {
    // Pins the next row at its current height first, so the new height does not spread to the rows
    // after fila.
    if (fila + 1 < filas_ && !altos_.count(fila + 1)) altos_[fila + 1] = Alto(fila + 1);
    altos_[fila] = twips;
    auto siguiente = altos_.find(fila + 1);
    // Then merges with the next run, or into the previous one, when the heights match. With runs
    // {0:210} and 6 rows, FijarAlto(2, 300) gives {0:210, 2:300, 3:210}; setting row 2 back to 210
    // erases 3 and then 2, leaving {0:210}.
    if (siguiente != altos_.end() && siguiente->second == twips) altos_.erase(siguiente);
    if (fila > 0 && Alto(fila - 1) == twips) altos_.erase(fila);
}

int Rejilla::AnchoPx(int32_t columna) const { return APixeles(anchos_[static_cast<size_t>(columna)]); }
int Rejilla::AltoPx(int32_t fila) const { return APixeles(Alto(fila)); }

// Left edge of the column in the viewport after horizontal scrolling. It sums the widths of the
// columns before it, so the cost grows with the column index.
int Rejilla::XColumnaPx(int32_t columna) const {
    int x = -horizontalScrollBar()->value();
    for (int32_t c = 0; c < columna; ++c) x += AnchoPx(c);
    return x;
}

// The heading is always at y 0. Other rows are placed from the bottom of the heading, counting
// forward from the top row, or backward for rows above it, which then get a negative y.
int Rejilla::YFilaPx(int32_t fila) const {
    if (fila == 0) return 0;
    int y = AltoPx(0);
    for (int32_t f = filaSuperior_; f < fila; ++f) y += AltoPx(f);
    for (int32_t f = fila; f < filaSuperior_; ++f) y -= AltoPx(f);
    return y;
}

int Rejilla::ColPos(int32_t columna) const {
    ComprobarCelda(0, columna);
    // Adds the viewport's offset, so the position is relative to the widget and not to its
    // viewport.
    return ATwips(XColumnaPx(columna) + viewport()->x());
}

int Rejilla::RowPos(int32_t fila) const {
    ComprobarCelda(fila, 0);
    return ATwips(YFilaPx(fila) + viewport()->y());
}

void Rejilla::setRow(int32_t fila) {
    // Moves the current cell and puts the row anchor on it, collapsing the selection; setRowSel
    // moves only the anchor, which widens the selection.
    ComprobarCelda(fila, columna_);
    filaSel_ = fila;
    CambiarCelda(fila, columna_);
}

void Rejilla::setCol(int32_t columna) {
    ComprobarCelda(fila_, columna);
    columnaSel_ = columna;
    CambiarCelda(fila_, columna);
}

void Rejilla::setRowSel(int32_t fila) {
    ComprobarCelda(fila, columna_);
    filaSel_ = fila;
    Repintar();
}

void Rejilla::setColSel(int32_t columna) {
    ComprobarCelda(fila_, columna);
    columnaSel_ = columna;
    Repintar();
}

void Rejilla::CambiarCelda(int32_t fila, int32_t columna) {
    // Without a real move, no signal is emitted.
    if (fila == fila_ && columna == columna_) return;
    emit LeaveCell();
    fila_ = fila;
    columna_ = columna;
    Repintar();
    emit EnterCell();
}

int32_t Rejilla::UltimaFilaSuperior() const {
    // With the heading and at most one data row there is nothing to scroll.
    if (filas_ <= 2) return 1;
    const int disponible = viewport()->height() - AltoPx(0);
    int acumulado = 0;
    int32_t t = filas_;
    while (t > 1 && acumulado + AltoPx(t - 1) <= disponible) acumulado += AltoPx(--t);
    return std::clamp<int32_t>(t, 1, filas_ - 1);
}

int32_t Rejilla::FilasVisibles() const {
    const int disponible = viewport()->height() - AltoPx(0);
    int acumulado = 0;
    int32_t n = 0;
    for (int32_t f = filaSuperior_; f < filas_ && acumulado + AltoPx(f) <= disponible; ++f) {
        acumulado += AltoPx(f);
        ++n;
    }
    // At least 1, even when a row is taller than the space left, so paging always moves.
    return std::max<int32_t>(n, 1);
}

void Rejilla::setTopRow(int32_t fila) {
    const int32_t limitada = std::clamp<int32_t>(fila, 1, UltimaFilaSuperior());
    filaSuperior_ = limitada;
    // The bar's value is the top row minus one; a change of value reaches scrollContentsBy, which
    // derives the same top row back.
    verticalScrollBar()->setValue(limitada - 1);
    Repintar();
}

void Rejilla::scrollContentsBy(int, int) {
    // Rows scroll by whole rows, taken from the bar's value; the pixel deltas are not used.
    filaSuperior_ = verticalScrollBar()->value() + 1;
    Repintar();
}

void Rejilla::AjustarBarras() {
    QScrollBar* v = verticalScrollBar();
    // The vertical bar counts rows, and its page is the number of rows that fit.
    v->setRange(0, UltimaFilaSuperior() - 1);
    v->setPageStep(std::max<int32_t>(1, FilasVisibles()));
    int total = 0;
    for (int32_t c = 0; c < columnas_; ++c) total += AnchoPx(c);
    QScrollBar* h = horizontalScrollBar();
    // The horizontal bar counts pixels, up to the part of the total width that does not fit.
    h->setRange(0, std::max(0, total - viewport()->width()));
    h->setPageStep(std::max(1, viewport()->width()));
    // A resize can shrink the last valid top row, so the current one is clamped again.
    filaSuperior_ = std::clamp<int32_t>(filaSuperior_, 1, UltimaFilaSuperior());
}

void Rejilla::resizeEvent(QResizeEvent* e) {
    QAbstractScrollArea::resizeEvent(e);
    AjustarBarras();
}

void Rejilla::VerFila(int32_t fila) {
    if (fila < 1) return;
    // Scrolls only when the row is out of view: a row above becomes the top row, and a row below
    // becomes the last visible one.
    if (fila < filaSuperior_) setTopRow(fila);
    else if (fila >= filaSuperior_ + FilasVisibles()) setTopRow(fila - FilasVisibles() + 1);
}

ColorVB Rejilla::ColorFondoCelda(int32_t fila, int32_t columna) const {
    ComprobarCelda(fila, columna);
    return FondoDe(fila, BuscarCelda(fila, columna));
}

ColorVB Rejilla::ColorTextoCelda(int32_t fila, int32_t columna) const {
    ComprobarCelda(fila, columna);
    return TintaDe(fila, BuscarCelda(fila, columna));
}

void Rejilla::setColorFondoCelda(int32_t fila, int32_t columna, ColorVB color) {
    ComprobarCelda(fila, columna);
    celda(fila, columna).fondo = color;
    Repintar();
}

void Rejilla::setColorTextoCelda(int32_t fila, int32_t columna, ColorVB color) {
    ComprobarCelda(fila, columna);
    celda(fila, columna).tinta = color;
    Repintar();
}

ColorVB Rejilla::CellBackColor() const { return ColorFondoCelda(fila_, columna_); }
void Rejilla::setCellBackColor(ColorVB color) { setColorFondoCelda(fila_, columna_, color); }
ColorVB Rejilla::CellForeColor() const { return ColorTextoCelda(fila_, columna_); }
void Rejilla::setCellForeColor(ColorVB color) { setColorTextoCelda(fila_, columna_, color); }

void Rejilla::setBackColor(ColorVB color) { CambiarColor(fondo_, color); }
void Rejilla::setForeColor(ColorVB color) { CambiarColor(texto_, color); }
void Rejilla::setBackColorFixed(ColorVB color) { CambiarColor(fondoFijo_, color); }
void Rejilla::setForeColorFixed(ColorVB color) { CambiarColor(textoFijo_, color); }

void Rejilla::CambiarColor(ColorVB& propiedad, ColorVB color) {
    AColor(color);  // an unknown system colour fails here, not at the next paint
    propiedad = color;
    Repintar();
}

void Rejilla::setRedraw(bool redibujar) {
    redibujar_ = redibujar;
    Repintar();
}

void Rejilla::setHighLight(int resalte) {
    if (resalte < ResalteNunca || resalte > ResalteConFoco) throw vb::Error(kErrValorPropiedad, Origen, "Valor de HighLight no válido");
    resalte_ = resalte;
    Repintar();
}

void Rejilla::setSelectionMode(int modo) {
    if (modo < SeleccionLibre || modo > SeleccionPorColumna) throw vb::Error(kErrValorPropiedad, Origen, "Valor de SelectionMode no válido");
    modoSeleccion_ = modo;
    Repintar();
}

void Rejilla::Repintar() {
    // While Redraw is off, changes are kept without painting; turning it back on repaints once.
    if (redibujar_) viewport()->update();
}

void Rejilla::paintEvent(QPaintEvent*) {
    QPainter p(viewport());
    const QRect vista = viewport()->rect();
    // Any area past the last row or column shows the palette's dark colour.
    p.fillRect(vista, palette().color(QPalette::Dark));
    // The selection spans the anchor and the current cell, whichever comes first.
    const int32_t f1 = std::min(filaSel_, fila_), f2 = std::max(filaSel_, fila_);
    int32_t c1 = std::min(columnaSel_, columna_), c2 = std::max(columnaSel_, columna_);
    // By-row selection always covers every column.
    if (modoSeleccion_ == SeleccionPorFila) c1 = 0, c2 = columnas_ - 1;
    const bool resaltar = resalte_ == ResalteSiempre || (resalte_ == ResalteConFoco && hasFocus());
    // A single selected cell is not highlighted; only the focus rectangle marks it.
    const bool rango = f1 != f2 || c1 != c2;
    const QColor lineas = palette().color(QPalette::Mid);

    auto pintarFila = [&](int32_t f, int y) {
        int x = XColumnaPx(0);
        for (int32_t c = 0; c < columnas_; ++c) {
            const int w = AnchoPx(c);
            // Off-screen and zero-width columns are skipped, but x still advances past them.
            if (w > 0 && x + w > 0 && x < vista.width()) {
                const QRect r(x, y, w, AltoPx(f));
                const Celda* celda_ = BuscarCelda(f, c);
                ColorVB fondo = FondoDe(f, celda_);
                ColorVB tinta = TintaDe(f, celda_);
                const QString texto = TextoDe(f, c, celda_);
                // The heading row is never highlighted.
                if (resaltar && rango && f >= 1 && f >= f1 && f <= f2 && c >= c1 && c <= c2) {
                    fondo = SistemaResaltado;
                    tinta = SistemaTextoResaltado;
                }
                p.fillRect(r, AColor(fondo));
                p.setPen(lineas);
                p.drawLine(r.topRight(), r.bottomRight());
                p.drawLine(r.bottomLeft(), r.bottomRight());
                p.setPen(AColor(tinta));
                p.drawText(r.adjusted(3, 0, -3, 0), AlineacionQt(alineaciones_[static_cast<size_t>(c)], texto), texto);
                // The dotted focus rectangle marks only a data cell, and only while the grid has
                // focus.
                if (f == fila_ && c == columna_ && f >= 1 && hasFocus()) {
                    p.setPen(QPen(AColor(tinta), 1, Qt::DotLine));
                    p.drawRect(r.adjusted(1, 1, -2, -2));
                }
            }
            x += w;
        }
    };
    int y = AltoPx(0);
    // Data rows are painted from the top row down and stop once below the viewport; the heading is
    // painted last, at y 0.
    for (int32_t f = filaSuperior_; f < filas_ && y < vista.height(); ++f) {
        pintarFila(f, y);
        y += AltoPx(f);
    }
    pintarFila(0, 0);
}

void Rejilla::Localizar(const QPoint& punto, int32_t& fila, int32_t& columna) const {
    // -1 means no row or no column is under the point, such as below the last row or right of the
    // last column.
    fila = columna = -1;
    if (punto.y() < AltoPx(0)) {
        fila = 0;
    } else {
        int y = AltoPx(0);
        for (int32_t f = filaSuperior_; f < filas_; ++f) {
            if (punto.y() < y + AltoPx(f)) {
                fila = f;
                break;
            }
            y += AltoPx(f);
        }
    }
    int x = XColumnaPx(0);
    for (int32_t c = 0; c < columnas_; ++c) {
        if (AnchoPx(c) > 0 && punto.x() >= x && punto.x() < x + AnchoPx(c)) {
            columna = c;
            break;
        }
        x += AnchoPx(c);
    }
}

QPoint Rejilla::EnTwips(const QPoint& enVista) const {
    // Mouse positions are reported in twips relative to the widget, not to the viewport.
    const QPoint p = viewport()->mapTo(this, enVista);
    return QPoint(ATwips(p.x()), ATwips(p.y()));
}

int Rejilla::Boton(Qt::MouseButton b) {
    switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

int Rejilla::Mayusculas(Qt::KeyboardModifiers m) {
    // Shift, Control and Alt give 1, 2 and 4, added together: Shift+Alt gives 5.
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

void Rejilla::mousePressEvent(QMouseEvent* e) {
    const QPoint pos = e->position().toPoint();
    Localizar(pos, filaRaton_, columnaRaton_);
    const QPoint t = EnTwips(pos);
    // MouseDown is emitted before the current cell changes, so a handler still sees the previous
    // cell.
    emit MouseDown(Boton(e->button()), Mayusculas(e->modifiers()), t.x(), t.y());
    pulsado_ = true;
    // Clears the double-click mark, so that the release which follows emits Click.
    dobleClic_ = false;
    if (e->button() == Qt::LeftButton) PulsarCelda();
}

void Rejilla::PulsarCelda() {
    if (columnaRaton_ < 0 || filaRaton_ < 0) return;
    if (filaRaton_ == 0) {
        // A press on the heading makes its column current; the row stays.
        columnaSel_ = columnaRaton_;
        // When the current row is the heading and there are data rows, row 1 is taken instead.
        CambiarCelda(fila_ == 0 && filas_ > 1 ? 1 : fila_, columnaRaton_);
    } else {
        filaSel_ = filaRaton_;
        columnaSel_ = columnaRaton_;
        CambiarCelda(filaRaton_, columnaRaton_);
    }
}

void Rejilla::mouseReleaseEvent(QMouseEvent* e) {
    const QPoint t = EnTwips(e->position().toPoint());
    emit MouseUp(Boton(e->button()), Mayusculas(e->modifiers()), t.x(), t.y());
    // A release after a double click emits no Click, and only the left button counts.
    const bool clic = pulsado_ && !dobleClic_ && e->button() == Qt::LeftButton;
    pulsado_ = dobleClic_ = false;
    if (clic) emit Click();
}

void Rejilla::mouseDoubleClickEvent(QMouseEvent* e) {
    Localizar(e->position().toPoint(), filaRaton_, columnaRaton_);
    // Marks the press as a double click, so the release that follows emits no Click.
    pulsado_ = true;
    dobleClic_ = true;
    if (e->button() != Qt::LeftButton) return;
    PulsarCelda();
    emit DblClick();
}

void Rejilla::keyPressEvent(QKeyEvent* e) {
    if (int16_t codigo = CodigoDeTecla(*e)) {
        emit KeyPress(codigo);
        // A key with a code is only reported and consumed; navigation is done only for keys
        // without one.
        return e->accept();
    }
    // With no data row there is nowhere to move.
    if (filas_ <= 1) return QAbstractScrollArea::keyPressEvent(e);
    int32_t f = fila_, c = columna_;
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    switch (e->key()) {
    case Qt::Key_Up: f = std::max<int32_t>(1, f - 1); break;
    case Qt::Key_Down: f = std::min<int32_t>(filas_ - 1, f + 1); break;
    case Qt::Key_Left: c = std::max<int32_t>(0, c - 1); break;
    case Qt::Key_Right: c = std::min<int32_t>(columnas_ - 1, c + 1); break;
    case Qt::Key_PageUp: f = std::max<int32_t>(1, f - FilasVisibles()); break;
    case Qt::Key_PageDown: f = std::min<int32_t>(filas_ - 1, f + FilasVisibles()); break;
    // Home and End go to the first or last column, or with Control to the first or last data row.
    case Qt::Key_Home: (ctrl ? f : c) = ctrl ? 1 : 0; break;
    case Qt::Key_End: (ctrl ? f : c) = ctrl ? filas_ - 1 : columnas_ - 1; break;
    default: return QAbstractScrollArea::keyPressEvent(e);
    }
    // Keeps the new row off the heading: Right pressed while the current row is 0 gives row 1.
    f = std::max<int32_t>(f, 1);
    filaSel_ = f;
    columnaSel_ = c;
    // Scrolls first, so the new current row is already in view when EnterCell is emitted.
    VerFila(f);
    CambiarCelda(f, c);
    e->accept();
}

void Rejilla::focusInEvent(QFocusEvent* e) {
    QAbstractScrollArea::focusInEvent(e);
    // The focus rectangle and the highlight shown only with focus depend on focus, so the grid is
    // repainted.
    Repintar();
    foco_.Entrar(*e);
}

void Rejilla::focusOutEvent(QFocusEvent* e) {
    QAbstractScrollArea::focusOutEvent(e);
    Repintar();
    foco_.Salir(*e);
}

}  // namespace ui
