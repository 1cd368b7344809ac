// The list machinery driven without a window, as the user drives a list screen: opening, clicks on
// rows and headings, keys, the search box, Búsqueda, Resultado and Todos.
#include <gtest/gtest.h>

#include <memory>

#include "Configuraciones.h"
#include "Contribuyentes/Instancias.h"
#include "Contribuyentes/cConLista.h"
#include "General/Recursos.h"
#include "ui/Mensajes.h"
#include "ui/Teclas.h"

namespace {

using prueba::Registro;
using prueba::RejillaFalsa;

// Resource texts are fetched through the program's own loader, so the expectations follow
// whichever language is in force when T is called rather than fixed literals.
QString T(int id) { return LoadResString(id); }

// A list screen without a window: its controls, its data server and its state.
class Lista : public ::testing::Test {
protected:
    // Every test starts in Spanish with a fresh taxpayer-list state. The state behind oConLista()
    // is assigned rather than built per fixture, so criteria, sort and chosen key left by one test
    // would otherwise reach the next.
    void SetUp() override {
        prueba::Castellano();
        oConLista() = cConLista();
    }

    // Opens the taxpayer list over these taxpayers, entered with ENTRADA.
    ControladorLista& Contribuyentes(std::vector<Registro> registros, const QString& entrada = QStringLiteral("A")) {
        // The records must reach the server before Abrir, because opening the list loads it at
        // once.
        servidor.registros = std::move(registros);
        oConLista().ENTRADA(entrada);
        return Abrir(prueba::ListaContribuyentes(servidor), oConLista());
    }
    // The declaration list keeps its state in the fixture's own cEstadoLista, so oConLista() and
    // the readings of Mirar do not apply to it.
    ControladorLista& Declaraciones(std::vector<Registro> registros, const QString& entrada = QStringLiteral("A")) {
        servidor.registros = std::move(registros);
        estado.ENTRADA(entrada);
        return Abrir(prueba::ListaDeclaraciones(servidor), estado);
    }
    ControladorLista& Abrir(ConfiguracionLista config, cEstadoLista& e) {
        lista = std::make_unique<ControladorLista>(std::move(config), e, vista);
        // The hook is installed before Abrir so that the current-cell moves made while loading
        // already reach AlEntrarCelda. It reads `lista` when it fires, so it follows the
        // controller that a later Abrir puts in its place.
        vista.rejilla.alEntrarCelda = [this] { lista->AlEntrarCelda(); };
        lista->Abrir();
        return *lista;
    }

    // The taxpayer list of n taxpayers afresh, with those whose name begins so found when a name is
    // given.
    ControladorLista& Buscados(int n, const char* nombre) {
        // Each case restarts from an empty state, so row 1 and no criteria are chosen before any
        // search.
        oConLista() = cConLista();
        ControladorLista& l = Contribuyentes(prueba::Contribuyentes(n));
        if (nombre) {
            // The first Buscar enters search mode, the name goes under column 1, and the second
            // Buscar runs the search. With a null name the plain list stays as opened.
            l.Buscar();
            Teclear(1, QString::fromLatin1(nombre));
            l.Buscar();
        }
        return l;
    }

    // Types a criterion under a column as the user does: a click on the column, the text in the
    // box, and the box left (the focus moves to Búsqueda/Resultado).
    void Teclear(int32_t columna, const QString& texto) {
        // In search mode a click on row 1 of a searchable column shows the box. The text is then
        // set directly, standing for what the user typed.
        vista.rejilla.ClicEn(*lista, 1, columna);
        ASSERT_TRUE(vista.cajaVisible);
        vista.textoCaja = texto;
        SalirDeLaCaja();
    }

    // The search box left as its screen maps it: the take of what the box holds, then the check.
    void SalirDeLaCaja() {
        // The checker receives whatever the taker returned for the box text, so the take must come
        // first, in the same order the screen uses.
        const CajaRegistro fila = lista->FilaBusqueda();
        fila.comprobar(fila.tomar(vista.textoCaja));
    }

    // What the user sees of the list and what its state holds.
    struct Vista {
        std::vector<QStringList> filas;
        std::vector<int32_t> pintadas;
        int32_t arriba, clave, encontrados;
        QString resultado;
        bool aceptar;
        bool operator==(const Vista&) const = default;
    };
    Vista Mirar() {
        Vista v{{}, vista.rejilla.FilasPintadas(), vista.rejilla.TopRow(), oConLista().CSCO(), oConLista().NUMCONTRISEL(),
                vista.resultado.texto, vista.Habilitado("cmdAceptar")};
        for (int32_t f = 0; f < vista.rejilla.Rows(); ++f) v.filas.push_back(vista.rejilla.Fila(f));
        return v;
    }

    prueba::VistaFalsa vista;
    prueba::ServidorFalso servidor;
    cEstadoLista estado;
    std::unique_ptr<ControladorLista> lista;
};

TEST_F(Lista, RowsComeInWholeBlocksUnderTheHeading) {
    struct Caso {
        int32_t n, bloque;
        bool conHueco;
        int32_t filas;
    };
    // Without a gap the rows are the heading plus n rounded up to whole blocks, e.g. n=16 of 15
    // gives 2×15+1=31. With a gap the blocks are n/bloque+1 in integer division, so 14 of 14 gives
    // 2×14+1=29 and 13 of 14 gives 15.
    const Caso casos[] = {
        {1, 15, false, 16}, {15, 15, false, 16}, {16, 15, false, 31}, {30, 15, false, 31}, {31, 15, false, 46},
        {1, 13, false, 14}, {13, 13, false, 14}, {14, 13, false, 27}, {26, 13, false, 27}, {27, 13, false, 40},
        // The party list: a full block of 14 already takes a second one.
        {1, 14, true, 15},  {13, 14, true, 15},  {14, 14, true, 29},  {27, 14, true, 29},  {28, 14, true, 43},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ControladorLista::FilasPorBloques(c.n, c.bloque, c.conHueco), c.filas) << c.n << " of " << c.bloque;

    // Every n reopens the list with entry "A", which starts afresh, so the previous n leaves
    // nothing behind. Taxpayer k is named NOMBRE k and sorts by key and by name alike, so taxpayer
    // n stands on row n.
    for (int32_t n : {1, 15, 16, 30, 31}) {
        Contribuyentes(prueba::Contribuyentes(n));
        RejillaFalsa& g = vista.rejilla;
        EXPECT_EQ(g.Rows(), ControladorLista::FilasPorBloques(n, 15)) << n;
        EXPECT_EQ(g.TextMatrix(n, 0), QString::number(n)) << "the last taxpayer stands on row n";
        EXPECT_EQ(g.TextMatrix(n, 1), QString::asprintf("NOMBRE %03d", n));
        for (int32_t f = n + 1; f < g.Rows(); ++f) EXPECT_EQ(g.Fila(f).join(QString()), QString()) << n << " row " << f;
        EXPECT_EQ(g.FilasPintadas(), std::vector<int32_t>{1});
        EXPECT_EQ(oConLista().CSCO(), 1);
        EXPECT_EQ(oConLista().NUMCONTRISEL(), n);
    }
}

TEST_F(Lista, TheGridIsFormattedInTheLanguageOfTheInterface) {
    // The language is switched before opening, because headings, widths and alignments are set
    // when the list opens. Column 0 gets width 0, which hides the key.
    prueba::Euskera();
    Contribuyentes(prueba::Contribuyentes(2));
    const RejillaFalsa& g = vista.rejilla;
    EXPECT_EQ(g.Fila(0), QStringList({"Codigo", "Deiturak eta izena", "NA", "Helbidea", "Udalerria", "S.p.", "Esku."}));
    EXPECT_EQ(g.ColWidth(0), 0);
    EXPECT_EQ(g.ColWidth(1), 2700);
    EXPECT_EQ(g.Alineacion(1), 1);
    EXPECT_EQ(g.Alineacion(5), 7);
    EXPECT_FALSE(g.Resaltado()) << "the grid's own highlight is never shown";
    EXPECT_EQ(vista.resultado.texto, "2" + LoadResString(10089));
}

// Back from a screen the list opened, the chosen taxpayer is chosen again and stands at the top.
TEST_F(Lista, AReturnBringsTheChosenRowToTheTop) {
    struct Caso {
        int n, fila;
        int32_t filas, arriba;
    };
    // One block is lengthened by (row - 1) rows; a longer grid scrolls as far as it can.
    const Caso casos[] = {{10, 8, 23, 8}, {10, 1, 16, 1}, {15, 10, 25, 10}, {25, 20, 31, 16}};
    for (const Caso& c : casos) {
        // Keys and names rise together, so with ORDEN 1 taxpayer k stands on row k and the stored
        // key equals the row to expect.
        oConLista() = cConLista();
        oConLista().CSCO(c.fila);
        oConLista().ORDEN(1);
        Contribuyentes(prueba::Contribuyentes(c.n), QStringLiteral("P"));
        EXPECT_EQ(vista.rejilla.Rows(), c.filas) << c.n << "/" << c.fila;
        EXPECT_EQ(vista.rejilla.TopRow(), c.arriba) << c.n << "/" << c.fila;
        EXPECT_EQ(vista.rejilla.FilasPintadas(), std::vector<int32_t>{c.fila});
        EXPECT_EQ(vista.rejilla.Row(), c.fila);
        EXPECT_EQ(oConLista().CSCO(), c.fila);
        EXPECT_EQ(oConLista().MODO(), "C");
    }
}

TEST_F(Lista, AKeyNoLongerListedChoosesRowOneAndTakesItsKey) {
    // Key 99 is not among the 5 loaded taxpayers, so the return falls back to row 1 and stores its
    // key, 1.
    oConLista().CSCO(99);
    oConLista().ORDEN(1);
    Contribuyentes(prueba::Contribuyentes(5), QStringLiteral("P"));
    EXPECT_EQ(vista.rejilla.FilasPintadas(), std::vector<int32_t>{1});
    EXPECT_EQ(oConLista().CSCO(), 1);
    EXPECT_TRUE(vista.Habilitado("cmdAceptar"));
}

// After the chosen record was deleted the list drops its row instead of asking the server again,
// and shows exactly what reading the list again shows: with or without a search in force, and
// when the deletion leaves the search without records.
TEST_F(Lista, ADeletedRowGoesAsIfTheListWereReadAgain) {
    struct Caso {
        int n;
        const char* nombre;  // the name criterion, nullptr none
        int32_t fila;        // the row deleted
    };
    // The cases cover these outcomes. Row 17 of 20 and row 1. Deleting row 16 of 16 lets 15 fit
    // one block, 16 rows instead of 31. "NOMBRE 01" finds taxpayers 10 to 19, where row 3 is key
    // 12. "NOMBRE 012" finds a single taxpayer, so the deletion leaves the search empty.
    const Caso casos[] = {{20, nullptr, 17}, {20, nullptr, 1}, {16, nullptr, 16}, {20, "NOMBRE 01", 3}, {12, "NOMBRE 012", 1}};
    for (const Caso& c : casos) {
        ControladorLista& l = Buscados(c.n, c.nombre);
        vista.rejilla.ClicEn(l, c.fila, 1);
        const int32_t clave = oConLista().CSCO(), antes = oConLista().NUMCONTRISEL();
        // Server records hold keys 1 to n in order, so key k sits at index k−1. The server must
        // also lose the record, or the reference read by PresentaDatos would still show it.
        servidor.registros.erase(servidor.registros.begin() + (clave - 1));
        const int llamadas = servidor.llamadas;
        l.QuitarElegido();
        EXPECT_EQ(servidor.llamadas, llamadas) << c.n << "/" << c.fila;
        const Vista quitada = Mirar();
        // PresentaDatos asks the server again, and gives the reference that the view left by
        // QuitarElegido must match.
        l.PresentaDatos();
        EXPECT_TRUE(quitada == Mirar()) << c.n << "/" << c.fila;
        EXPECT_EQ(quitada.encontrados, antes - 1) << c.n << "/" << c.fila;
    }
}

// Shown again after an action that changes nothing it reads, the list is what reading it again
// shows, and the server is not asked: a list of several blocks with a row far down chosen, a
// search in force, and one that found nothing.
TEST_F(Lista, ShownAgainTheListIsWhatReadingItAgainShows) {
    struct Caso {
        int n;
        const char* nombre;  // the name criterion, nullptr none
        int32_t fila;        // the row clicked, 0 none
    };
    // 40 taxpayers take three blocks (46 rows), so row 33 lies in the third. "OTRO" matches no
    // name.
    const Caso casos[] = {{40, nullptr, 33}, {20, nullptr, 0}, {20, "NOMBRE 01", 4}, {20, "OTRO", 0}};
    for (const Caso& c : casos) {
        ControladorLista& l = Buscados(c.n, c.nombre);
        if (c.fila) vista.rejilla.ClicEn(l, c.fila, 1);
        const int llamadas = servidor.llamadas;
        l.PresentaOtraVez();
        const Vista otraVez = Mirar();
        // The server-call count is checked only when something was found. The search that found
        // nothing is compared for its view alone.
        if (oConLista().NUMCONTRISEL() > 0) {
            EXPECT_EQ(servidor.llamadas, llamadas) << c.n << "/" << c.fila;
        }
        l.PresentaDatos();
        EXPECT_TRUE(otraVez == Mirar()) << c.n << "/" << c.fila;
    }
}

TEST_F(Lista, AnEntryFromTheMenuStartsAfreshAndAReturnKeepsTheSearch) {
    cConLista& e = oConLista();
    for (const char* entrada : {"A", "E"}) {
        // Criteria, order 2, key 7 and search flag are set before each entry, to show that "A" and
        // "E" throw them all away.
        e.TABLASELECCION(ColeccionCriterios(1));
        e.ORDEN(2);
        e.CSCO(7);
        e.BUSQUEDA("B");
        Contribuyentes(prueba::Contribuyentes(3), QString::fromLatin1(entrada));
        EXPECT_EQ(e.MODO(), *entrada == 'A' ? "C" : "E");
        EXPECT_FALSE(e.TABLASELECCION().has_value());
        EXPECT_EQ(e.ORDEN(), 1);
        EXPECT_EQ(e.CSCO(), 1) << "row 1 chosen";
        EXPECT_EQ(e.BUSQUEDA(), "N");
        EXPECT_EQ(servidor.orden, 1);
    }
    cCriterio dni;
    // The criterion is on field 2, the DNI. DNIs run 20000001X, 20000002X…, and taxpayer 10's
    // 20000010X begins 2000001, so it is left out.
    dni.CAMPOSELECCION("2");
    dni.VALORSELECCION("2000000");
    e.TABLASELECCION(ColeccionCriterios{dni});
    e.ORDEN(2);
    e.CSCO(3);
    e.BUSQUEDA("B");
    e.MODO("E");
    // Entry "P" keeps criteria, order and key. Sorted by DNI ascending, key 3 stands on row 3 and
    // is painted there. The mode "E" set just before still comes back as "C".
    Contribuyentes(prueba::Contribuyentes(12), QStringLiteral("P"));
    EXPECT_EQ(e.MODO(), "C");
    EXPECT_EQ(e.BUSQUEDA(), "N");
    EXPECT_EQ(e.ORDEN(), 2);
    EXPECT_EQ(e.CSCO(), 3);
    EXPECT_EQ(vista.rejilla.FilasPintadas(), std::vector<int32_t>{3});
    EXPECT_EQ(vb::CStr(servidor.criterios(2)), "2000000");
    EXPECT_EQ(e.NUMCONTRISEL(), 9) << "taxpayers 1 to 9 begin with 2000000";
}

TEST_F(Lista, TwoCriteriaAreCombinedAndDescribedInTheOrderTheyWereTyped) {
    // GAR matches keys 1, 2, 3 and 5, and DNI 15 matches 1, 2, 4 and 5, so 1, 2 and 5 pass both.
    // Sorted by DNI, 15000000E (key 5) comes first and 15111111A (key 1) second, which is why row
    // 2 gives key 1.
    std::vector<Registro> r = {
        {"1", "GARCIA ANA", "15111111A", "", "", "0", "0"},   {"2", "GARRIDO LUIS", "15222222B", "", "", "1", "0"},
        {"3", "GARCIA PEDRO", "25333333C", "", "", "0", "0"}, {"4", "LOPEZ EVA", "15444444D", "", "", "0", "0"},
        {"5", "GARAY JON", "15000000E", "", "", "0", "2"},
    };
    ControladorLista& c = Contribuyentes(r);
    // Until a criterion is typed the Búsqueda button is disabled, though the taxpayer list already
    // captions it Resultado.
    c.Buscar();
    EXPECT_EQ(vista.botones["cmdBuscar"].caption, T(66)) << "the taxpayer list reads Resultado at once";
    EXPECT_FALSE(vista.Habilitado("cmdBuscar"));
    Teclear(1, "GAR");
    Teclear(2, "15");
    EXPECT_EQ(vista.rejilla.Fila(1).mid(1, 2), QStringList({"GAR", "15"})) << "the criteria stand in row 1";
    EXPECT_EQ(vista.foco, "cmdBuscar");
    c.Buscar();  // Resultado
    EXPECT_EQ(c.TextoCriterios(), "Nombre empieza por 'GAR' ,DNI empieza por '15' ");
    EXPECT_EQ(vista.resultado.texto, "3" + T(90) + c.TextoCriterios());
    EXPECT_EQ(vista.resultado.ancho, 9100);
    EXPECT_EQ(vb::CStr(servidor.criterios(1)), "GAR");
    EXPECT_EQ(vb::CStr(servidor.criterios(2)), "15");
    EXPECT_EQ(servidor.orden, 2) << "sorted by the column typed last";
    EXPECT_EQ(vista.rejilla.TextMatrix(1, 1), "GARAY JON");
    EXPECT_EQ(vista.ayuda.texto, T(88));
    EXPECT_TRUE(vista.Habilitado("cmdTodos"));
    EXPECT_TRUE(vista.Habilitado("CmdDeclaraciones")) << "GARAY JON is a transferor";
    vista.rejilla.ClicEn(c, 2, 1);
    EXPECT_EQ(oConLista().CSCO(), 1);
    EXPECT_FALSE(vista.Habilitado("CmdDeclaraciones")) << "GARCIA ANA takes part in no declaration";

    // In Basque the labels of the language describe the same criteria.
    prueba::Euskera();
    // TextoCriterios reads the column labels when called, so switching language after the search
    // changes the description without a new search.
    EXPECT_EQ(c.TextoCriterios(), "Izenaren hasierako letra 'GAR' ,NAren hasierako zenbakia '15' ");
}

TEST_F(Lista, ASecondValueOnAColumnReplacesTheFirstInItsPlace) {
    ControladorLista& c = Contribuyentes(prueba::Contribuyentes(5));
    c.Buscar();
    Teclear(1, "GAR");
    Teclear(2, "15");
    // Clicking the first criterion's column again reopens the box with its stored value. The new
    // value then takes the first slot rather than being appended.
    vista.rejilla.ClicEn(c, 1, 1);
    EXPECT_EQ(vista.textoCaja, "GAR") << "the box comes back with the value typed before";
    vista.textoCaja = "LO";
    SalirDeLaCaja();
    const TablaSeleccion& t = oConLista().TABLASELECCION();
    ASSERT_TRUE(t.has_value());
    ASSERT_EQ(t->size(), 2u);
    EXPECT_EQ((*t)[0].CAMPOSELECCION(), "1");
    EXPECT_EQ((*t)[0].VALORSELECCION(), "LO");
    EXPECT_EQ((*t)[1].VALORSELECCION(), "15");
    EXPECT_EQ(c.TextoCriterios(), "Nombre empieza por 'LO' ,DNI empieza por '15' ");
    // The sort follows the column edited last, here column 1, so ORDEN becomes 1, not 2.
    EXPECT_EQ(oConLista().ORDEN(), 1);
}

TEST_F(Lista, ACriterionLeftEmptyFiltersNothingButSetsTheOrder) {
    ControladorLista& c = Contribuyentes(prueba::Contribuyentes(4));
    c.Buscar();
    // An empty criterion is still stored, so TABLASELECCION has a value and ORDEN becomes 2. Yet
    // all 4 taxpayers are found.
    Teclear(2, "");
    c.Buscar();
    ASSERT_TRUE(oConLista().TABLASELECCION().has_value());
    EXPECT_EQ(oConLista().ORDEN(), 2);
    EXPECT_EQ(oConLista().NUMCONTRISEL(), 4);
    EXPECT_EQ(vista.resultado.texto, "4" + T(90)) << "an empty criterion adds no description";
    EXPECT_TRUE(vista.Habilitado("cmdTodos"));
    // Only non-blank descriptions are separated.
    c.Buscar();
    Teclear(1, "NOMBRE");
    Teclear(2, "");
    EXPECT_EQ(c.TextoCriterios(), "Nombre empieza por 'NOMBRE' ");
    // The first Buscar runs the search and the second re-enters search mode, which forgets the
    // earlier criteria before the next two are typed.
    c.Buscar();
    c.Buscar();
    Teclear(1, "");
    Teclear(2, "15");
    EXPECT_EQ(c.TextoCriterios(), "DNI empieza por '15' ") << "no comma after an empty first criterion";
}

TEST_F(Lista, SearchModeStartsWithoutCriteriaAndChoosesOnlySearchableColumns) {
    ControladorLista& c = Contribuyentes(prueba::Contribuyentes(20));
    c.Buscar();
    Teclear(1, "NOMBRE 01");
    c.Buscar();
    ASSERT_EQ(oConLista().NUMCONTRISEL(), 10);
    // Re-entering search mode clears criteria, key and count, and shrinks the grid to the heading
    // plus one empty row, where the criteria are typed.
    c.Buscar();  // Búsqueda again: the filter is forgotten
    EXPECT_FALSE(oConLista().TABLASELECCION().has_value());
    EXPECT_EQ(oConLista().CSCO(), 0);
    EXPECT_EQ(oConLista().NUMCONTRISEL(), 0);
    EXPECT_EQ(vista.rejilla.Rows(), 2);
    EXPECT_EQ(vista.rejilla.Fila(1).join(QString()), QString());
    EXPECT_EQ(vista.ayuda.texto, T(91));
    EXPECT_FALSE(vista.resultado.visible);
    EXPECT_FALSE(vista.asc.visible);
    EXPECT_FALSE(vista.cajaVisible);
    for (const char* b : {"cmdAceptar", "cmdNuevo", "CmdDeclaraciones", "cmdBuscar"}) EXPECT_FALSE(vista.Habilitado(b)) << b;
    EXPECT_TRUE(vista.Habilitado("cmdTodos"));

    // Column 3 is not searchable, so the current selection is "0" and no box appears.
    vista.rejilla.ClicEn(c, 1, 3);  // the street cannot be searched
    EXPECT_EQ(oConLista().SELECCIONACTUAL(), "0");
    EXPECT_FALSE(vista.cajaVisible);
    vista.rejilla.ClicEn(c, 1, 2);
    EXPECT_EQ(oConLista().SELECCIONACTUAL(), "2");
    EXPECT_TRUE(vista.cajaVisible);
    EXPECT_EQ(vista.foco, "txtBusqueda");
    const RejillaFalsa& g = vista.rejilla;
    // Column 0 has width 0 and column 1 has width 2700, so column 2 starts 2700 twips into the
    // grid. The box sits one row height plus 5 below the grid top, 1000 wide, the width of column
    // 2.
    EXPECT_EQ(vista.lugarCaja, QRect(g.Left() + 2700, g.Top() + RejillaFalsa::kAlto + 5, 1000, RejillaFalsa::kAlto));
    EXPECT_TRUE(vista.Habilitado("cmdBuscar"));
    EXPECT_EQ(vista.botones["cmdBuscar"].caption, T(66));
    c.AlEntrarBusqueda();
    EXPECT_TRUE(vista.textoSeleccionado);

    // A heading clicked in search mode chooses its column as well.
    vista.textoCaja = "2";
    SalirDeLaCaja();
    // Because column 0 is hidden, the box for column 1 starts at the grid's left edge.
    vista.rejilla.ClicEn(c, 0, 1);
    EXPECT_EQ(oConLista().SELECCIONACTUAL(), "1");
    EXPECT_EQ(vista.lugarCaja.left(), g.Left());
}

TEST_F(Lista, TheSearchBoxFiltersTheKeysOfItsColumnAndEnterMovesOn) {
    ControladorLista& c = Declaraciones(prueba::Declaraciones(3));
    c.Buscar();
    struct Caso {
        int32_t columna;
        char tecla;
        int16_t paso;
    };
    // Each case gives the key pressed and the code left after filtering, where 0 means the key is
    // swallowed. Letters come back in upper case in free text.
    const Caso casos[] = {
        {4, 'a', 'A'}, {4, '\'', 0}, {4, '"', 0}, {4, '7', '7'},  // free text: upper case, no quotes
        {0, '7', '7'}, {0, 'a', 0},  {0, '/', 0},                 // the key: digits only
        {2, '/', '/'}, {2, '3', '3'}, {2, 'x', 0},                // the date: digits and slash
    };
    for (const Caso& k : casos) {
        // The click chooses the column whose filter applies. SalirDeLaCaja after each key accepts
        // the box, which is empty, before the next column is tried.
        vista.rejilla.ClicEn(c, 1, k.columna);
        int16_t codigo = k.tecla;
        c.AlTeclearBusqueda(codigo);
        EXPECT_EQ(codigo, k.paso) << "column " << k.columna << " key " << k.tecla;
        // FiltroBusqueda returns the same filter the key event uses, so both must agree.
        EXPECT_EQ(c.FiltroBusqueda()(k.tecla), k.paso);
        SalirDeLaCaja();
    }
    vista.rejilla.ClicEn(c, 1, 4);
    int16_t intro = ui::tecla::Intro;
    // Enter in the box is swallowed (set to 0) and moves on with one tab instead.
    c.AlTeclearBusqueda(intro);
    EXPECT_EQ(intro, 0);
    EXPECT_EQ(vista.tabulados, 1);
}

TEST_F(Lista, AnInvalidDateKeepsTheFocusInTheBoxAndStoresNothing) {
    ControladorLista& c = Declaraciones(prueba::Declaraciones(20));
    c.Buscar();
    vista.rejilla.ClicEn(c, 1, 2);
    // The date is grid column 2, but its selection is "3": the declaration codes stand one above
    // the grid column.
    ASSERT_EQ(estado.SELECCIONACTUAL(), "3");
    // The dates are an impossible day, a day and month without two digits, and values out of
    // range. Each raises exactly one message, keeps the focus with the text selected, and stores
    // no criterion.
    for (const char* malo : {"31/02/2024", "1/2/2024", "99/99/9999"}) {
        ui::GuionMensajes guion;
        vista.foco.clear();
        vista.textoCaja = QString::fromLatin1(malo);
        SalirDeLaCaja();
        ASSERT_EQ(guion.Mostrados().size(), 1u) << malo;
        EXPECT_EQ(guion.Mostrados()[0].texto, T(75));
        EXPECT_EQ(guion.Mostrados()[0].titulo, T(76));
        EXPECT_EQ(guion.Mostrados()[0].icono(), ui::mb::Exclamation);
        EXPECT_EQ(vista.foco, "txtBusqueda");
        EXPECT_TRUE(vista.textoSeleccionado);
        EXPECT_FALSE(estado.TABLASELECCION().has_value());
        EXPECT_EQ(estado.SELECCIONACTUAL(), "3");
        EXPECT_TRUE(vista.cajaVisible);
    }
    ui::GuionMensajes guion;
    vista.textoCaja = "10/01/2024";
    SalirDeLaCaja();
    EXPECT_TRUE(guion.Mostrados().empty());
    EXPECT_EQ(estado.ORDEN(), 3);
    c.Buscar();
    // Dates of declaration i are 20240101+i, and field 2 is numeric on the server, so it acts as a
    // lowest value. 20240110 admits i=9 to 20, which is 12 declarations.
    EXPECT_EQ(vb::CLng(servidor.criterios(2)), 20240110) << "a date goes to the server as yyyymmdd";
    EXPECT_EQ(servidor.tipoOrden, "ASC");
    EXPECT_EQ(estado.Encontrados(), 12) << "the declarations of 10 January onwards";
    EXPECT_EQ(vista.rejilla.TextMatrix(1, 2), "10/01/2024");
    EXPECT_EQ(vista.resultado.texto, "12" + T(206) + "Fecha >= '10/01/2024' ");
    // A date box left empty filters nothing.
    c.Buscar();
    Teclear(2, "");
    c.Buscar();
    // An empty date goes as −1. The server only filters on a positive value, so all 20 are found.
    EXPECT_EQ(vb::CLng(servidor.criterios(2)), -1);
    EXPECT_EQ(estado.Encontrados(), 20);
}

TEST_F(Lista, AHeadingSortsByItsColumnInTheColumnsOwnDirection) {
    ControladorLista& c = Declaraciones(prueba::Declaraciones(12));
    // The list opens sorted by code 1 (grid column 0 plus the offset), descending, from
    // tipoOrdenInicial.
    ASSERT_EQ(servidor.orden, 1);
    ASSERT_EQ(servidor.tipoOrden, "DESC");
    EXPECT_EQ(vista.rejilla.TextMatrix(1, 0), "12") << "newest first";
    const RejillaFalsa& g = vista.rejilla;
    EXPECT_TRUE(vista.desc.visible);
    EXPECT_FALSE(vista.asc.visible);
    // Column 0's arrow is set 60 from the heading's left. The other columns use −200 from their
    // right edge, as the loop below checks.
    EXPECT_EQ(vista.desc.left, g.Left() + 60) << "the arrow of the number stands at the left of its heading";
    EXPECT_EQ(vista.desc.top, g.Top() + 65);

    struct Caso {
        int32_t columna;
        uint8_t orden;
        const char* tipo;
        bool descendente;
        QString primera;  // key on row 1
    };
    // Model is modelos[i%4], so keys 4, 8 and 12 get "60A", and a stable server sort leaves 4
    // first. References sort as text. Every currency is "E", so a stable sort keeps the held
    // order, key 1 first.
    const Caso casos[] = {
        {1, 2, "ASC", false, "4"},    // 60A of declaration 4 first
        {2, 3, "DESC", true, "12"},   // the latest date first
        {3, 4, "ASC", false, "1"},    // REF1, REF10, REF11...
        {6, 7, "DESC", true, "1"},    // all in euros: the server's order within them
        {1, 2, "ASC", false, "4"},    // a second click gives the same order
    };
    for (const Caso& k : casos) {
        // Row 5 is chosen before each heading click to show that sorting moves the choice back to
        // row 1.
        vista.rejilla.ClicEn(c, 5, 4);  // a row chosen before
        vista.rejilla.ClicEn(c, 0, k.columna);
        EXPECT_EQ(servidor.orden, k.orden) << k.columna;
        EXPECT_EQ(servidor.tipoOrden, k.tipo) << k.columna;
        EXPECT_EQ(estado.ENTRADA(), "");
        EXPECT_EQ(vista.rejilla.FilasPintadas(), std::vector<int32_t>{1}) << "after a sort row 1 is chosen";
        EXPECT_EQ(QString::number(estado.Clave()), k.primera) << k.columna;
        EXPECT_EQ(estado.ValorFila(), vista.rejilla.TextMatrix(1, 1)) << "the model goes with the key";
        const auto& mostrada = k.descendente ? vista.desc : vista.asc;
        EXPECT_TRUE(mostrada.visible);
        EXPECT_FALSE((k.descendente ? vista.asc : vista.desc).visible);
        if (k.columna != 0) {
            EXPECT_EQ(mostrada.left, g.Left() + g.ColPos(k.columna) + g.ColWidth(k.columna) - 200);
        }
    }

    // The amount neither sorts nor changes the chosen row or the buttons.
    vista.rejilla.ClicEn(c, 4, 3);
    const int llamadas = servidor.llamadas;
    const auto botones = vista.botones;
    // The amount heading is Inerte: no server call, the last sort (column 1, code 2) stays, row 4
    // stays painted and no button changes.
    vista.rejilla.ClicEn(c, 0, 7);
    EXPECT_EQ(servidor.llamadas, llamadas);
    EXPECT_EQ(estado.ORDEN(), 2);
    EXPECT_EQ(vista.rejilla.FilasPintadas(), std::vector<int32_t>{4});
    EXPECT_EQ(vista.botones, botones);
}

TEST_F(Lista, TodosDropsTheCriteriaAndTheSort) {
    ControladorLista& c = Declaraciones(prueba::Declaraciones(12));
    vista.rejilla.ClicEn(c, 0, 4);
    c.Buscar();
    // Models 60A, 60S and 60T begin with 60 and 620 does not. The 620s are keys 3, 7 and 11,
    // leaving 9 of 12. Typing under column 1 also sets ORDEN 2.
    Teclear(1, "60");
    c.Buscar();
    ASSERT_EQ(estado.Encontrados(), 9);
    ASSERT_EQ(estado.ORDEN(), 2);
    vista.rejilla.ClicEn(c, 3, 1);
    ASSERT_NE(estado.Clave(), 0);
    c.Todos();
    EXPECT_EQ(estado.ORDEN(), 1);
    EXPECT_EQ(estado.TIPOORDEN(), "DESC");
    EXPECT_EQ(servidor.orden, 1);
    EXPECT_EQ(servidor.tipoOrden, "DESC");
    EXPECT_FALSE(estado.TABLASELECCION().has_value());
    EXPECT_EQ(estado.Encontrados(), 12);
    EXPECT_EQ(estado.Clave(), 12) << "the first row is chosen";
    EXPECT_EQ(vista.resultado.texto, "12" + T(205));
    EXPECT_FALSE(vista.resultado.ancho.has_value());
    EXPECT_FALSE(vista.Habilitado("cmdTodos"));
    EXPECT_EQ(vista.botones["cmdBuscar"].caption, T(49));
}

TEST_F(Lista, ASearchThatFindsNothingEmptiesTheGridAndDisablesTheRecordButtons) {
    ControladorLista& c = Declaraciones(prueba::Declaraciones(5));
    c.Buscar();
    EXPECT_EQ(vista.botones["cmdBuscar"].caption, T(49)) << "the declaration list keeps Búsqueda until it can be pressed";
    // No model begins with 70, so the combined criteria find nothing. The result lists the
    // criteria in the order typed, model before code.
    Teclear(1, "70");
    Teclear(0, "3");
    c.Buscar();
    EXPECT_EQ(estado.Encontrados(), 0);
    EXPECT_EQ(vista.rejilla.Rows(), 2);
    EXPECT_EQ(vista.rejilla.Fila(1).join(QString()), QString());
    EXPECT_EQ(vista.resultado.texto, T(65) + "Modelo empieza por '70' ,Código Declaración >= 3 ");
    // Record-rule buttons need a chosen record and go off. cmdNuevo follows the list rule and
    // stays on.
    for (const char* b : {"cmdAceptar", "cmdCopiarDeclaracion", "CmdImprimir"}) EXPECT_FALSE(vista.Habilitado(b)) << b;
    EXPECT_TRUE(vista.Habilitado("cmdNuevo"));
    EXPECT_TRUE(vista.Habilitado("cmdTodos"));
    int16_t intro = ui::tecla::Intro;
    // With nothing found, Enter presses no button.
    c.AlPulsarTecla(intro);
    EXPECT_TRUE(vista.pulsados.isEmpty());
}

TEST_F(Lista, EnterAndADoubleClickOnARowRunTheOpenButton) {
    ControladorLista& c = Contribuyentes(prueba::Contribuyentes(5));
    // A double click first clicks, choosing row 3, then presses the open button.
    vista.rejilla.DobleClicEn(c, 3, 1);
    EXPECT_EQ(vista.pulsados, QStringList{"cmdAceptar"});
    EXPECT_EQ(oConLista().CSCO(), 3);
    vista.rejilla.DobleClicEn(c, 0, 1);  // on the heading: sorts, never opens
    EXPECT_EQ(vista.pulsados.size(), 1);
    int16_t intro = ui::tecla::Intro, otra = 'x';
    // Only Enter presses the open button. Other keys leave it alone.
    c.AlPulsarTecla(otra);
    c.AlPulsarTecla(intro);
    EXPECT_EQ(vista.pulsados.size(), 2);
    c.Buscar();  // in search mode the open button is disabled
    c.AlPulsarTecla(intro);
    vista.rejilla.DobleClicEn(c, 1, 1);
    EXPECT_EQ(vista.pulsados.size(), 2);
}

TEST_F(Lista, TheCellEventsChooseRowsOnlyOnceTheListHasLoaded) {
    oConLista().CSCO(4);
    oConLista().ORDEN(1);
    ControladorLista& c = Contribuyentes(prueba::Contribuyentes(20), QStringLiteral("P"));
    RejillaFalsa& g = vista.rejilla;
    // Loading moved the current cell while the list was not yet armed. Those moves did not change
    // the stored key 4.
    EXPECT_GT(g.entradas, 0) << "loading moved the current cell";
    EXPECT_EQ(oConLista().CSCO(), 4) << "and the moves it made chose nothing of themselves";
    EXPECT_TRUE(c.Armado());
    EXPECT_GT(g.pintadasSinRedibujo, 0) << "rows are painted with the redrawing off";
    EXPECT_TRUE(g.Redibujo());
    c.PresentaDatos();  // shown again, as after a refused deletion
    EXPECT_EQ(oConLista().CSCO(), 4);
    EXPECT_EQ(g.FilasPintadas(), std::vector<int32_t>{4});

    // Row moves raise the cell-entry event through the hook, and now that the list is armed they
    // choose the row.
    g.Row(9);  // the user moves down with the keyboard
    EXPECT_EQ(oConLista().CSCO(), 9);
    EXPECT_EQ(g.FilasPintadas(), std::vector<int32_t>{9}) << "the row painted before has its own colours again";
    g.Row(19);
    EXPECT_EQ(g.FilasPintadas(), std::vector<int32_t>{19});
    // 20 taxpayers take 31 rows, so row 25 is empty. Choosing it clears the key and disables the
    // open button.
    g.Row(25);  // an empty row of the last block
    EXPECT_EQ(oConLista().CSCO(), 0);
    EXPECT_FALSE(vista.Habilitado("cmdAceptar"));
    EXPECT_TRUE(vista.Habilitado("cmdNuevo"));
}

// The party list: no search and no sort; a heading shows the list again with the same party, which
// is known by its role and number.
TEST_F(Lista, APartyListKeepsItsChoiceWhenItsHeadingIsClicked) {
    cEstadoLista partes;
    ConfiguracionLista config;
    config.columnas = {
        {.castellano = "Clave Secuencial", .euskera = "Clave Secuencial", .ancho = 0, .cabecera = Cabecera::Refrescar},
        {.castellano = "Clave Interv.", .euskera = "S/T gakoa", .ancho = 1300, .alineacion = 4, .cabecera = Cabecera::Refrescar},
        {.castellano = "Apellidos y Nombre", .euskera = "Deiturak eta izena", .ancho = 5415, .alineacion = 1, .cabecera = Cabecera::Refrescar},
    };
    // With blocks of 14 and a gap, 14 parties need 2×14+1=29 rows.
    config.bloque = 14;
    config.bloqueConHueco = true;
    config.columnaValor = 1;
    config.ayudaLista = 0;
    config.resultado = 331;
    config.sinRegistros = 330;
    config.botones = {{QStringLiteral("cmdAceptar"), 2}, {QStringLiteral("cmdEliminar"), 5}};
    config.botonAbrir = QStringLiteral("cmdAceptar");
    RejillaFalsa* g = &vista.rejilla;
    // The chosen row is the first whose role (column 1) and number (column 0) both match the
    // stored ones, and neither may be empty or zero. Otherwise it is row 1.
    config.filaElegida = [g, &partes] {
        for (int32_t f = 1; f < g->Rows(); ++f)
            if (g->TextMatrix(f, 1) == partes.ValorFila() && !partes.ValorFila().isEmpty() &&
                g->TextMatrix(f, 0).toInt() == partes.Clave() && partes.Clave() != 0)
                return f;
        return 1;
    };
    servidor.registros.clear();
    // Records 1–9 are role S numbered 1–9, and 10–14 are role T numbered 1–5. So number 2 with
    // role T is record 11, on row 11.
    for (int i = 1; i <= 14; ++i) servidor.registros.push_back({std::to_string(i <= 9 ? i : i - 9), i <= 9 ? "S" : "T", "PARTE " + std::to_string(i)});
    // Filter and sort are ignored. Order 0 keeps the server's held order, and a non-array filter
    // lets every record through.
    config.cargar = [this](const vb::Variant&, vb::Variant& r, uint8_t, const QString&) {
        return servidor(vb::Variant(), r, 0, QString());  // held in memory, in the order of the collections
    };
    partes.Clave(2);
    partes.ValorFila("T");
    ControladorLista& c = Abrir(std::move(config), partes);
    EXPECT_EQ(g->Rows(), 29) << "14 parties already take a second block";
    EXPECT_EQ(g->FilasPintadas(), std::vector<int32_t>{11}) << "transferor 2, not subject liable 2";
    EXPECT_EQ(vista.resultado.texto, "14" + T(331));
    EXPECT_FALSE(vista.ayuda.visible);
    // The Refrescar heading shows the list again without sorting, and filaElegida finds the same
    // party on row 11.
    g->ClicEn(c, 0, 2);
    EXPECT_EQ(g->FilasPintadas(), std::vector<int32_t>{11});
    EXPECT_EQ(partes.Clave(), 2);
    EXPECT_EQ(partes.ValorFila(), "T");
    EXPECT_TRUE(vista.botones.count("cmdBuscar") == 0) << "a list without search has no search buttons";
    // With the records cleared, showing the data again uses the sinRegistros text and shrinks the
    // grid to the heading and one empty row.
    servidor.registros.clear();
    c.PresentaDatos();
    c.PresentaBotones();
    EXPECT_EQ(vista.resultado.texto, T(330));
    EXPECT_EQ(g->Rows(), 2) << "no party of the earlier load is left on show";
    EXPECT_EQ(g->Fila(1).join(QString()), QString());
    EXPECT_FALSE(vista.Habilitado("cmdAceptar"));
}

}  // namespace
