/*
 * Tests of ui::Rejilla, a grid whose row 0 is the header and whose widths and positions are given
 * in twips. The Lista fixture builds a four-column grid with a hidden key column and sizes the
 * grid so that 15 data rows fit. The tests cover row counts that keep or drop text, and
 * recognition of presses on the header. They also cover the EnterCell, Click, DblClick and
 * KeyPress signals, clamping of TopRow, cell colours, the pause in painting under Redraw, the
 * geometry of the current cell, and a lazily read FuenteRejilla.
 */
#include <gtest/gtest.h>

#include <QScrollBar>

#include "Ayudas.h"
#include "ui/Rejilla.h"
#include "ui/Twips.h"
#include "vb/Error.h"

namespace {

// A grid of the list screens: hidden key column, three visible columns, room for 15 data rows.
struct Lista {
    ui::Rejilla rejilla;
    Lista(int filas = 16) {
        rejilla.setCols(4);
        // A width of 0 hides the key column and gives it no room.
        rejilla.setColWidth(0, 0);
        for (int c = 1; c < 4; ++c) rejilla.setColWidth(c, 1200);
        // The row count includes the header, so the default 16 gives 15 data rows.
        rejilla.setRows(filas);
        // The frame is the height the widget adds around its viewport. It is measured once before
        // the grid is shown and again after, and the final size uses the second measure.
        const int marco = rejilla.height() - rejilla.viewport()->height();
        // The width is the three visible columns converted to pixels, plus 20 pixels of slack.
        rejilla.resize(ui::APixeles(3 * 1200) + 20, 14 * 16 + marco + 1);
        prueba::Activar(rejilla);
        marco_ = rejilla.height() - rejilla.viewport()->height();
        rejilla.resize(ui::APixeles(3 * 1200) + 20, 14 * 16 + marco_);
        prueba::Esperar();
    }
    // Centre of a cell in the viewport, from the row's and column's positions in twips.
    QPoint Centro(int fila, int columna) const {
        // RowPos and ColPos are taken relative to the grid widget, so the viewport's offset is
        // subtracted. The 20 and 7 pixels land inside the cell rather than on its border.
        const QPoint origen = rejilla.viewport()->pos();
        return QPoint(ui::APixeles(rejilla.ColPos(columna)) - origen.x() + 20,
                      ui::APixeles(rejilla.RowPos(fila)) - origen.y() + 7);
    }
    QColor Pixel(int fila, int columna) {
        const QImage imagen = rejilla.viewport()->grab().toImage();
        // The sample is taken 45 pixels into the cell, away from its text, from a fresh grab of
        // the viewport.
        return imagen.pixelColor(Centro(fila, columna) + QPoint(25, 0));
    }
    int marco_ = 0;
};

TEST(Rejilla, RowsCuentaLaCabeceraYConservaOQuitaFilas) {
    ui::Rejilla r;
    r.setCols(3);
    r.setRows(5);
    r.setTextMatrix(0, 1, "Nombre");
    for (int f = 1; f < 5; ++f) r.setTextMatrix(f, 1, QString("fila %1").arg(f));
    // Shrinking to 3 rows keeps the header and rows 1 and 2 with their text. Row 3 no longer
    // exists, so reading it throws.
    r.setRows(3);
    EXPECT_EQ(r.TextMatrix(0, 1), "Nombre");
    EXPECT_EQ(r.TextMatrix(2, 1), "fila 2");
    EXPECT_THROW(r.TextMatrix(3, 1), vb::Error);
    r.setRows(5);
    // Growing back leaves row 2's text in place, and the new rows, such as row 4, come back blank.
    EXPECT_EQ(r.TextMatrix(2, 1), "fila 2");
    EXPECT_EQ(r.TextMatrix(4, 1), "");
    // Shrinking under the current row takes the current row with it.
    r.setRow(2);
    r.setRows(2);
    // The current row 2 is cut, so Row moves to the last row left, 1.
    EXPECT_EQ(r.Row(), 1);
    EXPECT_EQ(r.TextMatrix(0, 1), "Nombre");
    try {
        r.setRow(2);
        FAIL();
    } catch (const vb::Error& e) {
        // A row beyond the last one is refused with error 30009.
        EXPECT_EQ(e.number(), 30009);
    }
}

TEST(Rejilla, AnchosYAlineacionesEnTwips) {
    Lista l;
    EXPECT_EQ(l.rejilla.ColWidth(0), 0);
    EXPECT_EQ(l.rejilla.ColWidth(2), 1200);
    EXPECT_EQ(l.rejilla.ColPos(2) - l.rejilla.ColPos(1), 1200);
    // Column 1 starts where column 0 does because the hidden column is 0 twips wide.
    EXPECT_EQ(l.rejilla.ColPos(1), l.rejilla.ColPos(0));  // the hidden key column takes no room
    l.rejilla.setColAlignment(3, ui::Rejilla::DerechaCentro);
    // DerechaCentro reads back as 7, and 12 is outside the accepted alignments.
    EXPECT_EQ(l.rejilla.ColAlignment(3), 7);
    EXPECT_THROW(l.rejilla.setColAlignment(3, 12), vb::Error);
}

TEST(Rejilla, LaPulsacionEnLaCabeceraSeReconoceYSoloCambiaLaColumna) {
    Lista l;
    l.rejilla.setRow(4);
    int yPulsada = -1, clics = 0, entradas = 0;
    QObject::connect(&l.rejilla, &ui::Rejilla::MouseDown, [&](int, int, int, int y) { yPulsada = y; });
    QObject::connect(&l.rejilla, &ui::Rejilla::Click, [&] { ++clics; });
    QObject::connect(&l.rejilla, &ui::Rejilla::EnterCell, [&] { ++entradas; });

    QTest::mouseClick(l.rejilla.viewport(), Qt::LeftButton, {}, l.Centro(0, 2));
    EXPECT_LT(yPulsada, 225);
    EXPECT_EQ(l.rejilla.MouseRow(), 0);
    EXPECT_EQ(l.rejilla.Col(), 2);
    // A press on the header moves only the column, so Row stays 4 while Col becomes 2.
    EXPECT_EQ(l.rejilla.Row(), 4);
    EXPECT_EQ(clics, 1);

    QTest::mouseClick(l.rejilla.viewport(), Qt::LeftButton, {}, l.Centro(3, 3));
    EXPECT_GE(yPulsada, 225);
    EXPECT_EQ(l.rejilla.Row(), 3);
    EXPECT_EQ(l.rejilla.Col(), 3);
    EXPECT_EQ(clics, 2);
    // Each press moved the cell once, the first in column only and the second in both row and
    // column, so EnterCell counts 2.
    EXPECT_EQ(entradas, 2);
}

TEST(Rejilla, DobleClicYTeclas) {
    Lista l;
    int dobles = 0;
    std::vector<int16_t> teclas;
    QObject::connect(&l.rejilla, &ui::Rejilla::DblClick, [&] { ++dobles; });
    QObject::connect(&l.rejilla, &ui::Rejilla::KeyPress, [&](int16_t& k) { teclas.push_back(k); });
    QTest::mouseDClick(l.rejilla.viewport(), Qt::LeftButton, {}, l.Centro(2, 1));
    EXPECT_EQ(dobles, 1);
    EXPECT_EQ(l.rejilla.Row(), 2);
    l.rejilla.setFocus();
    QTest::keyClick(&l.rejilla, Qt::Key_Down);
    EXPECT_EQ(l.rejilla.Row(), 3);
    QTest::keyClick(&l.rejilla, Qt::Key_Return);
    QTest::keyClicks(&l.rejilla, "a");
    // Down moves the row but reaches no handler. Return arrives as 13 and the letter as its code.
    EXPECT_EQ(teclas, (std::vector<int16_t>{13, 'a'}));
}

TEST(Rejilla, EnterCellTambienCuandoElProgramaMueveLaCelda) {
    Lista l;
    int entradas = 0;
    QObject::connect(&l.rejilla, &ui::Rejilla::EnterCell, [&] { ++entradas; });
    l.rejilla.setRow(3);
    EXPECT_EQ(entradas, 1);
    l.rejilla.setRow(3);  // the same cell: nothing changes
    EXPECT_EQ(entradas, 1);
    l.rejilla.setCol(2);
    EXPECT_EQ(entradas, 2);
    l.rejilla.setRows(2);  // the current row goes away
    EXPECT_EQ(entradas, 3);
    l.rejilla.setRows(1);
    // Trace: setRows(1) drops row 1 and raises EnterCell a fourth time. setRows(2) restores a
    // blank row 1, makes it current and raises the fifth.
    l.rejilla.setRows(2);  // emptied and given its blank row again
    EXPECT_EQ(l.rejilla.Row(), 1);
    EXPECT_EQ(entradas, 5);
}

TEST(Rejilla, TopRowSeLimitaAloQuePuedeDesplazarse) {
    Lista l(31);
    ASSERT_EQ(l.rejilla.FilasVisibles(), 15);
    const struct {
        int pedida, esperada;
    } casos[] = {{5, 5}, {20, 16}, {30, 16}, {0, 1}, {-3, 1}, {16, 16}};
    for (const auto& c : casos) {
        l.rejilla.setTopRow(c.pedida);
        EXPECT_EQ(l.rejilla.TopRow(), c.esperada) << c.pedida;
    }
    // A grid of one block cannot scroll at all until it grows.
    l.rejilla.setRows(16);
    l.rejilla.setTopRow(10);
    EXPECT_EQ(l.rejilla.TopRow(), 1);
    // With 24 data rows the highest top row is 24 − 15 + 1 = 10. The scroll bar's value is TopRow
    // − 1, which is 9.
    l.rejilla.setRows(16 + 9);
    l.rejilla.setTopRow(10);
    EXPECT_EQ(l.rejilla.TopRow(), 10);
    EXPECT_EQ(l.rejilla.verticalScrollBar()->value(), 9);
}

TEST(Rejilla, ColoresDeCeldaSinResaltePropio) {
    Lista l;
    l.rejilla.setBackColor(ui::ColorAbierto);
    l.rejilla.setHighLight(ui::Rejilla::ResalteNunca);
    l.rejilla.setRow(2);
    // The range runs over rows 2 to 4. With ResalteNunca only the cell colours set below show on
    // it.
    l.rejilla.setRowSel(4);  // a selected range shows nothing of its own
    for (int c = 0; c < 4; ++c) {
        l.rejilla.setCol(c);
        l.rejilla.setCellBackColor(ui::ColorFilaElegida);
        l.rejilla.setCellForeColor(ui::RGB(0, 0, 255));
    }
    EXPECT_EQ(l.rejilla.ColorFondoCelda(2, 3), ui::ColorFilaElegida);
    EXPECT_EQ(l.rejilla.ColorFondoCelda(3, 3), ui::ColorAbierto);
    EXPECT_EQ(l.rejilla.ColorTextoCelda(2, 1), ui::RGB(0, 0, 255));
    // Row 2 took ColorFilaElegida and row 3 kept ColorAbierto. The expected pixels are those two
    // colours as painted.
    EXPECT_EQ(l.Pixel(2, 2), QColor(255, 192, 128));
    EXPECT_EQ(l.Pixel(3, 2), QColor(255, 255, 255));
    // The grid's own highlight, when it is asked for, does show on the range.
    l.rejilla.setHighLight(ui::Rejilla::ResalteSiempre);
    l.rejilla.setSelectionMode(ui::Rejilla::SeleccionPorFila);
    l.rejilla.setRow(3);
    l.rejilla.setRowSel(4);
    // With ResalteSiempre and row selection, row 4 inside the range is no longer painted white.
    EXPECT_NE(l.Pixel(4, 2), QColor(255, 255, 255));
}

// Counts the paint events a widget receives.
class Pintadas : public QObject {
public:
    explicit Pintadas(QWidget* w) { w->installEventFilter(this); }
    int n = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++n;
        // Returning false lets every event, including paints, reach the widget as usual.
        return false;
    }
};

TEST(Rejilla, SinRedrawNoSePintaHastaVolverAActivarlo) {
    Lista l;
    Pintadas pintadas(l.rejilla.viewport());
    l.rejilla.setBackColor(ui::ColorAbierto);
    prueba::Esperar();
    ASSERT_GT(pintadas.n, 0) << "a change with Redraw on paints";
    l.rejilla.setRedraw(false);
    EXPECT_FALSE(l.rejilla.Redraw());
    pintadas.n = 0;
    // setRow(1) keeps the current column, which is not column 2, so the cell colour set next falls
    // elsewhere.
    l.rejilla.setRow(1);
    l.rejilla.setCellBackColor(ui::ColorFilaElegida);
    l.rejilla.setTextMatrix(2, 1, "sin pintar");
    l.rejilla.setBackColor(ui::ColorFilaElegida);
    l.rejilla.setBackColor(ui::ColorAbierto);
    prueba::Esperar();
    // While Redraw is off, none of these changes paints, including a change of the whole
    // background.
    EXPECT_EQ(pintadas.n, 0);
    l.rejilla.setRedraw(true);
    prueba::Esperar();
    EXPECT_GT(pintadas.n, 0);
    EXPECT_EQ(l.Pixel(1, 2), QColor(255, 255, 255));  // only the current cell took the colour
    l.rejilla.setCol(2);
    l.rejilla.setCellBackColor(ui::ColorFilaElegida);
    // With Redraw back on, colouring column 2 of row 1 shows at once.
    EXPECT_EQ(l.Pixel(1, 2), QColor(255, 192, 128));
}

TEST(Rejilla, PosicionYTamanoDeLaCeldaActual) {
    Lista l(31);
    l.rejilla.setTopRow(5);
    l.rejilla.setRow(6);
    l.rejilla.setCol(2);
    EXPECT_EQ(l.rejilla.CellWidth(), 1200);
    EXPECT_EQ(l.rejilla.CellHeight(), l.rejilla.RowHeight(6));
    // The current row's top is RowPos(5) + RowHeight(5), so row 6 starts right where top row 5
    // ends.
    EXPECT_EQ(l.rejilla.CellTop() - l.rejilla.RowPos(5), l.rejilla.RowHeight(5));
    EXPECT_EQ(l.rejilla.CellLeft(), l.rejilla.ColPos(2));
    EXPECT_LE(l.rejilla.RowPos(0) + l.rejilla.RowHeight(0), 225);  // a press on it is below 225
}

// A list's rows come from a source that the grid asks only for the cells it paints or is asked
// for, however many rows it has: a text written into a cell stands over the source's, and cutting
// the rows cuts the source's with them.
TEST(Rejilla, LasFilasDeUnaFuenteSoloSePidenCuandoHacenFalta) {
    struct Fuente : ui::FuenteRejilla {
        mutable int pedidas = 0;
        int32_t Filas() const override { return 300000; }
        QString Texto(int32_t fila, int32_t columna) const override {
            ++pedidas;
            return QStringLiteral("%1/%2").arg(fila).arg(columna);
        }
    };
    // 300001 rows are the header plus the source's 300000 rows.
    Lista l(300001);
    auto fuente = std::make_shared<Fuente>();
    l.rejilla.setFuente(fuente);
    l.rejilla.setTopRow(150000);
    l.rejilla.viewport()->repaint();
    EXPECT_GT(fuente->pedidas, 0);
    EXPECT_LE(fuente->pedidas, 16 * 3) << "the rows in view, in the three columns shown";
    // TextMatrix reads a row far from the view straight from the source.
    EXPECT_EQ(l.rejilla.TextMatrix(300000, 2), "300000/2");
    l.rejilla.setTextMatrix(150001, 1, "propia");
    EXPECT_EQ(l.rejilla.TextMatrix(150001, 1), "propia");
    // A written text replaces only its own cell, and the cell beside it still reads the source.
    EXPECT_EQ(l.rejilla.TextMatrix(150001, 2), "150001/2");
    l.rejilla.setRows(11);
    l.rejilla.setRows(16);
    EXPECT_EQ(l.rejilla.TextMatrix(10, 1), "10/1");
    // After cutting to 10 data rows, row 10 still comes from the source, but row 11, added again,
    // is blank.
    EXPECT_EQ(l.rejilla.TextMatrix(11, 1), "") << "rows cut and added again are empty";
    l.rejilla.setRows(1);
    // A use count of 1 means that only the test still holds the source.
    EXPECT_EQ(fuente.use_count(), 1) << "a grid emptied lets its source go";
}

}  // namespace
