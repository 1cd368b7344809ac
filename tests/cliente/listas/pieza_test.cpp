// The list machinery on the program's real controls, driven with the mouse and the keyboard on the
// offscreen platform: a list laid out as the taxpayer list is.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QTest>

#include "Configuraciones.h"
#include "comun/Capturas.h"
#include "Contribuyentes/Instancias.h"
#include "Contribuyentes/cConLista.h"
#include "Listas/Pantallas/PiezaLista.h"
#include "General/Pantallas/TablaPrograma.h"
#include "General/Recursos.h"
#include "ui/Boton.h"
#include "ui/CajaTexto.h"
#include "ui/Rejilla.h"
#include "ui/Twips.h"

namespace {

// Shorthand for the program text with number `id`, so checks follow the language that is currently
// loaded rather than fixed Spanish strings.
QString T(int id) { return Texto(id); }

// Four passes of the event loop let focus changes, layout and posted calls run, including events
// posted while earlier ones were being handled, before a test reads the controls.
void Esperar() {
    for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
}

// A list screen as the taxpayer list lays it out (twips), its controls made from a table.
using ui::Clase;
namespace op = ui::op;
// Each entry gives a name, a control class, a rectangle in twips and options; captions are text
// numbers, `.tab` sets the tab order, and the search box and the sort arrow start hidden until the
// list shows them.
const ui::Control kControles[] = {
    {"lblayuda", Clase::Etiqueta, {180, 350, 6000, 225}, {.opciones = op::UnaLinea}},
    {"flxContribuyentes", Clase::Rejilla, {90, 600, 9255, 3945}, {.tab = 0}},
    {"txtBusqueda", Clase::Texto, {0, 0, 2715, 315}, {.tab = 1, .opciones = op::Oculto, .filtro = ui::Filtro::Caracter}},
    {"picasc", Clase::Imagen, {0, 0, 210, 180}, {.opciones = op::Oculto}},
    {"lblResultado", Clase::Etiqueta, {180, 4560, 6000, 225}, {.opciones = op::UnaLinea}},
    {"cmdBuscar", Clase::Boton, {7530, 90, 900, 480}, {.caption = 49, .tab = 2}},
    {"cmdTodos", Clase::Boton, {8430, 90, 900, 480}, {.caption = 50, .tab = 3}},
    {"cmdAceptar", Clase::Boton, {210, 5100, 1695, 495}, {.caption = 57, .tab = 4}},
    {"cmdCancelar", Clase::Boton, {2610, 5100, 1695, 495}, {.caption = 59, .tab = 5, .opciones = op::Cancelar}},
    {"cmdNuevo", Clase::Boton, {5070, 5100, 1695, 495}, {.caption = 81, .tab = 6}},
    {"CmdDeclaraciones", Clase::Boton, {7440, 5100, 1695, 495}, {.caption = 78, .tab = 7}},
};

// A bare widget standing in for the list form: the controls from the table, a `PiezaLista` bound
// to the grid by name, and a count of Aceptar clicks that the tests read as rows opened.
class PantallaLista : public QWidget {
public:
    // `controles` is declared before `pieza`, so every control already exists when the body runs.
    // `findChild` and `PiezaLista` can then find the grid and the buttons by name.
    PantallaLista(prueba::ServidorFalso& servidor) : controles(ConstruirControles(*this, kControles)) {
        setObjectName(QStringLiteral("FrmLista"));
        setWindowTitle(T(77));
        resize(ui::APixeles(9420), ui::APixeles(5745));
        // The list reads from the fake server and writes into the shared `oConLista()` state,
        // which the tests read back through CSCO, ORDEN and NUMCONTRISEL.
        pieza = std::make_unique<PiezaLista>(*this, "flxContribuyentes", prueba::ListaContribuyentes(servidor), oConLista());
        // Opening a row is seen only through this counter, so double click and Return are both
        // checked by how much it grows.
        QObject::connect(findChild<QPushButton*>(QStringLiteral("cmdAceptar")), &QPushButton::clicked, this, [this] { ++abiertos; });
    }

    ui::Controles controles;
    std::unique_ptr<PiezaLista> pieza;
    int abiertos = 0;
};

class PiezaEnPantalla : public ::testing::Test {
protected:
    // `oConLista()` is shared by every test in the process, so it is reset first; otherwise order,
    // selection and criteria would carry over from the test before.
    void SetUp() override {
        prueba::Castellano();
        oConLista() = cConLista();
        oConLista().ENTRADA(QStringLiteral("A"));
        servidor.registros = prueba::Contribuyentes(20);
        // Three extra taxpayers whose names start with GAR or sort before the generated ones.
        // Their last two fields decide whether CmdDeclaraciones is enabled: 21 has the first set,
        // 22 the second, 23 neither.
        servidor.registros.push_back({"21", "GARCIA ANA", "15111111A", "CALLE MAYOR 1", "ARVENZA", "2", "0"});
        servidor.registros.push_back({"22", "GARRIDO LUIS", "15222222B", "PLAZA NUEVA 3", "ARVENZA", "0", "1"});
        servidor.registros.push_back({"23", "LOPEZ GARCIA EVA", "16333333C", "CAMINO REAL 7", "ARVENZA", "0", "0"});
        pantalla = std::make_unique<PantallaLista>(servidor);
        pantalla->show();
        pantalla->activateWindow();
        // Focus checks such as `hasFocus` and key clicks on the grid only behave when this window
        // is the active one, including on the offscreen platform.
        QApplication::setActiveWindow(pantalla.get());
        pantalla->pieza->Controlador().Abrir();
        Esperar();
    }

    ui::Rejilla& Flex() { return pantalla->pieza->Flex(); }
    // The centre of a cell in the grid's viewport.
    QPoint Centro(int32_t fila, int32_t columna) {
        ui::Rejilla& g = Flex();
        const QPoint origen = g.viewport()->pos();
        return QPoint(ui::APixeles(g.ColPos(columna) + g.ColWidth(columna) / 2) - origen.x(),
                      ui::APixeles(g.RowPos(fila) + g.RowHeight(fila) / 2) - origen.y());
    }
    void Clic(int32_t fila, int32_t columna) { QTest::mouseClick(Flex().viewport(), Qt::LeftButton, {}, Centro(fila, columna)); }
    // The first press and release, then the second press that the system reports as a double click.
    void DobleClic(int32_t fila, int32_t columna) {
        Clic(fila, columna);
        QTest::mouseDClick(Flex().viewport(), Qt::LeftButton, {}, Centro(fila, columna));
        // Closes the second click, so the grid is not left with the button held down for the steps
        // that follow.
        QTest::mouseRelease(Flex().viewport(), Qt::LeftButton, {}, Centro(fila, columna));
    }
    // Defaults to `QWidget` so `isEnabled` and `isVisible` can be checked without a cast; yields
    // null when no child of that type has the name.
    template <class W = QWidget>
    W* Control(const char* nombre) { return pantalla->findChild<W*>(QString::fromLatin1(nombre)); }
    // Row 0 is the heading and is skipped. A row counts as chosen only when both column 1 and
    // column 6 carry the chosen colour, so a single painted cell does not count.
    std::vector<int32_t> Pintadas() {
        std::vector<int32_t> r;
        ui::Rejilla& g = Flex();
        for (int32_t f = 1; f < g.Rows(); ++f)
            if (g.ColorFondoCelda(f, 1) == ui::ColorFilaElegida && g.ColorFondoCelda(f, 6) == ui::ColorFilaElegida) r.push_back(f);
        return r;
    }
    // The colour the user sees in the middle of a cell.
    QColor Pixel(int32_t fila, int32_t columna) {
        // Grabs what is really drawn, 4 pixels inside the cell's right edge. For a 100-pixel
        // column that is the centre plus 46, away from the text in the middle.
        return Flex().viewport()->grab().toImage().pixelColor(Centro(fila, columna) + QPoint(ui::APixeles(Flex().ColWidth(columna)) / 2 - 4, 0));
    }

    prueba::ServidorFalso servidor;
    std::unique_ptr<PantallaLista> pantalla;
};

TEST_F(PiezaEnPantalla, AHeadingClickSortsAndPaintsRowOne) {
    ui::Rejilla& g = Flex();
    // Starting at server order 1, a click on row 4 lands on NOMBRE 001, because GARCIA, GARRIDO
    // and LOPEZ sort before NOMBRE.
    ASSERT_EQ(g.Rows(), 31);
    ASSERT_EQ(servidor.orden, 1);
    Clic(4, 1);
    ASSERT_EQ(Pintadas(), std::vector<int32_t>{4});
    EXPECT_EQ(g.TextMatrix(4, 1), "NOMBRE 001") << "after the three whose names sort first";
    EXPECT_EQ(oConLista().CSCO(), 1);

    // Sorting by DNI moves the choice to row 1, taxpayer 21, rather than following taxpayer 1. The
    // old row must lose the chosen colour on screen as well.
    Clic(0, 2);  // the DNI heading
    EXPECT_EQ(servidor.orden, 2);
    EXPECT_EQ(oConLista().ORDEN(), 2);
    EXPECT_EQ(g.TextMatrix(1, 2), "15111111A");
    EXPECT_EQ(Pintadas(), std::vector<int32_t>{1});
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(oConLista().CSCO(), 21);
    EXPECT_EQ(Pixel(1, 3), ui::AColor(ui::ColorFilaElegida));
    EXPECT_NE(Pixel(4, 3), ui::AColor(ui::ColorFilaElegida)) << "the row chosen before has its own colours again";
    auto* flecha = Control<QLabel>("picasc");
    EXPECT_TRUE(flecha->isVisible());
    EXPECT_EQ(ui::ATwips(flecha->x()), ui::ATwips(g.x()) + g.ColPos(2) + 1000 - 250);
    EXPECT_TRUE(Control("CmdDeclaraciones")->isEnabled()) << "GARCIA ANA is a subject liable";

    // The street does not sort: nothing changes.
    const int llamadas = servidor.llamadas;
    Clic(0, 3);
    EXPECT_EQ(servidor.llamadas, llamadas);
    EXPECT_EQ(Pintadas(), std::vector<int32_t>{1});

    // The keyboard moves the chosen row.
    g.setFocus();
    QTest::keyClick(&g, Qt::Key_Down);
    EXPECT_EQ(Pintadas(), std::vector<int32_t>{2});
    EXPECT_EQ(oConLista().CSCO(), 22);
    EXPECT_TRUE(Control("CmdDeclaraciones")->isEnabled()) << "GARRIDO LUIS is a transferor";
    // Taxpayer 23 has both counters at zero, so CmdDeclaraciones turns off.
    QTest::keyClick(&g, Qt::Key_Down);
    EXPECT_EQ(oConLista().CSCO(), 23);
    EXPECT_FALSE(Control("CmdDeclaraciones")->isEnabled());
}

TEST_F(PiezaEnPantalla, ACriterionIsTypedOverTheGridAndResultadoShowsWhatMatches) {
    auto* buscar = Control<QPushButton>("cmdBuscar");
    auto* caja = Control<ui::CajaTexto>("txtBusqueda");
    // Search mode: the button caption changes, Aceptar turns off, the grid keeps only the heading
    // and one criterion row, and the sort arrow hides.
    QTest::mouseClick(buscar, Qt::LeftButton);
    Esperar();
    EXPECT_EQ(buscar->text(), T(66));
    EXPECT_FALSE(buscar->isEnabled());
    EXPECT_FALSE(Control("cmdAceptar")->isEnabled());
    EXPECT_EQ(Flex().Rows(), 2);
    EXPECT_FALSE(Control("picasc")->isVisible());

    Clic(1, 1);
    Esperar();
    ASSERT_TRUE(caja->isVisible());
    EXPECT_TRUE(caja->hasFocus());
    // The box should match the column's left edge and 2700 twips in width, within one pixel for
    // rounding.
    const QRect celda(Flex().x() + ui::APixeles(Flex().ColPos(1)), 0, ui::APixeles(2700), 0);
    EXPECT_NEAR(caja->x(), celda.x(), 1) << "the box stands over the chosen column";
    EXPECT_NEAR(caja->width(), celda.width(), 1);
    // The character filter turns input to upper case and drops the quote, so "gar'" is held as
    // GAR.
    QTest::keyClicks(caja, "gar'");
    EXPECT_EQ(caja->text(), "GAR") << "upper case, and no quote";
    QTest::keyClick(caja, Qt::Key_Return);
    Esperar();
    EXPECT_FALSE(caja->hasFocus());
    EXPECT_FALSE(caja->isVisible());
    EXPECT_EQ(Flex().TextMatrix(1, 1), "GAR");
    EXPECT_TRUE(buscar->hasFocus());
    EXPECT_TRUE(buscar->isEnabled());

    // The second click runs the search. "Starts with" keeps GARCIA ANA and GARRIDO LUIS but not
    // LOPEZ GARCIA EVA, and the result label counts 2.
    QTest::mouseClick(buscar, Qt::LeftButton);  // Resultado
    Esperar();
    EXPECT_EQ(oConLista().NUMCONTRISEL(), 2);
    EXPECT_EQ(Flex().TextMatrix(1, 1), "GARCIA ANA");
    EXPECT_EQ(Flex().TextMatrix(2, 1), "GARRIDO LUIS");
    auto* resultado = Control<QLabel>("lblResultado");
    EXPECT_TRUE(resultado->isVisible());
    EXPECT_EQ(resultado->text(), "2" + T(90) + "Nombre empieza por 'GAR' ");
    EXPECT_EQ(buscar->text(), T(49));
    EXPECT_TRUE(Control("cmdTodos")->isEnabled());

    // A double click on a row opens it; one on the heading never does.
    DobleClic(2, 2);
    EXPECT_EQ(pantalla->abiertos, 1);
    EXPECT_EQ(oConLista().CSCO(), 22);
    DobleClic(0, 4);
    EXPECT_EQ(pantalla->abiertos, 1);
    Flex().setFocus();
    QTest::keyClick(&Flex(), Qt::Key_Return);
    EXPECT_EQ(pantalla->abiertos, 2);

    QTest::mouseClick(Control<QPushButton>("cmdTodos"), Qt::LeftButton);
    EXPECT_EQ(oConLista().NUMCONTRISEL(), 23);
    EXPECT_FALSE(Control("cmdTodos")->isEnabled());
}

// The box laid over a column shows the criterion held for that column, empty while it has none,
// whichever column was searched last.
TEST_F(PiezaEnPantalla, TheBoxOverAColumnShowsThatColumnsCriterion) {
    struct Caso {
        int32_t columna;
        const char* mostrado;
        const char* tecleado;  // nullptr: left as shown
    };
    // Columns 2 and 1 are first given criteria, then revisited untouched. Column 2 must still show
    // 15 although column 1 was searched after it.
    const Caso casos[] = {{2, "", "15"}, {1, "", "GAR"}, {2, "15", nullptr}, {1, "GAR", nullptr}};
    auto* caja = Control<ui::CajaTexto>("txtBusqueda");
    QTest::mouseClick(Control<QPushButton>("cmdBuscar"), Qt::LeftButton);
    Esperar();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.columna);
        Clic(1, c.columna);
        Esperar();
        ASSERT_TRUE(caja->isVisible());
        EXPECT_EQ(caja->text(), c.mostrado);
        if (c.tecleado) QTest::keyClicks(caja, c.tecleado);
        QTest::keyClick(caja, Qt::Key_Return);
        Esperar();
    }
}

// Pictures of the list in each language, written to docs/ when QUELVA_DOCS is set.
TEST_F(PiezaEnPantalla, PicturesInEachLanguageShowTheKeyTexts) {
    const QString carpeta = prueba::CarpetaCapturas();
    for (bool euskera : {false, true}) {
        if (euskera) prueba::Euskera();
        // Each language gets a new screen, which destroys the one from SetUp, so every control is
        // built with that language's texts.
        pantalla = std::make_unique<PantallaLista>(servidor);
        pantalla->show();
        pantalla->pieza->Controlador().Abrir();
        Clic(0, 2);
        Clic(3, 1);
        Esperar();
        // `NoMostrados` returns the expected texts not found on screen, so an empty list means all
        // of them are shown.
        EXPECT_EQ(prueba::NoMostrados(*pantalla, euskera ? QStringList{"Ireki zergaduna", "Deiturak eta izena", "NA",
                                                                       "GARCIA ANA", "23 zergadun hautatu d(ir)a", "Bilatu",
                                                                       "Datuak"}
                                                         : QStringList{"Abrir Contribuyente", "Apellidos y Nombre", "DNI",
                                                                       "GARCIA ANA", "23 contribuyente(s) seleccionado(s)",
                                                                       "Búsqueda", "Datos"}),
                  QStringList())
            << euskera;
        const QImage imagen = pantalla->grab().toImage();
        const QString fichero = carpeta + (euskera ? QStringLiteral("/lista-ejemplo-euskera.png") : QStringLiteral("/lista-ejemplo-castellano.png"));
        EXPECT_TRUE(imagen.save(fichero, "PNG")) << fichero.toStdString();
    }
    // Spanish is put back so later tests in the same process compare against Spanish texts.
    prueba::Castellano();
}

}  // namespace
