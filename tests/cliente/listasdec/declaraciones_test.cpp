// The list of all declarations, opened from the main menu in its two modes, driven with the mouse
// and the keyboard.
#include <algorithm>

#include <QGroupBox>

#include "Declaraciones/Pantallas/FrmDecLista.h"
#include "Declaraciones/Pantallas/FrmDecNueva.h"
#include "Listas.h"
#include "comun/Capturas.h"
#include "ui/Boton.h"
#include "ui/ListaSeleccion.h"

namespace {

using prueba::Entrega;
using prueba::Esperar;
using prueba::Clic;
using prueba::DobleClic;
using prueba::Criterio;
using prueba::Columna;
using prueba::Pulsar;
using prueba::FormularioFalso;

// Lets expectations name a text by the number Texto takes, so they compare with whatever Texto
// returns for the language set at that moment rather than with fixed words.
QString T(int id) { return Texto(id); }

class ListaDeclaraciones : public prueba::ConListas {
protected:
    // Opens the list the way the user does. The menus are enabled first, since an open working
    // screen leaves them disabled. Only the first letter of entrada matters: 'E' picks the delete
    // item and any other letter picks the open item. Returns null if the list did not stay open.
    FrmDecLista* Abrir(const char* entrada = "A") {
        HabilitarMenus();
        QAction* item = *entrada == 'E' ? m_->mnuEliminarDeclaracion : m_->mnuAbrirDeclaracion;
        EXPECT_TRUE(item->isEnabled());
        item->trigger();
        Esperar();
        return Abierta<FrmDecLista>("FrmDecLista");
    }
    // Sorted by name, so each test compares against a fixed alphabetical list whatever order the
    // form creates its buttons in; hidden or disabled buttons are left out.
    static std::vector<QString> Habilitados(FrmDecLista* f) {
        std::vector<QString> r;
        for (QPushButton* b : f->findChildren<QPushButton*>())
            if (b->isVisible() && b->isEnabled()) r.push_back(b->objectName());
        std::sort(r.begin(), r.end());
        return r;
    }
    // The cast is unchecked: it assumes the named screen is a FormularioFalso, whose Volver takes
    // the user back to the list.
    static FormularioFalso* Entrada(const char* nombre) { return static_cast<FormularioFalso*>(ui::Formularios().Buscar(QLatin1String(nombre))); }
};

TEST_F(ListaDeclaraciones, AnEmptyDatabaseShowsOnePaintedEmptyRowAndOnlyNueva) {
    oDecLista().ENTRADA(QStringLiteral("A"));
    auto* f = Mostrar<FrmDecLista>("FrmDecLista");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), T(202));
    // Two rows with no declaration: the heading row plus one empty row, which is still painted as
    // chosen.
    EXPECT_EQ(f->flxDeclaraciones->Rows(), 2);
    EXPECT_EQ(Pintadas(*f->flxDeclaraciones), std::vector<int32_t>{1});
    EXPECT_EQ(Etiqueta(f, "lblResultado"), "0" + T(205));
    EXPECT_EQ(Habilitados(f), (std::vector<QString>{"cmdBuscar", "cmdCancelar", "cmdNuevo"}));
    EXPECT_FALSE(m_->mnuDeclaracion->menuAction()->isEnabled()) << "a working screen closes the menus";
    Tecla(f->flxDeclaraciones, Qt::Key_Escape);
    EXPECT_FALSE(Abierta<FrmDecLista>("FrmDecLista")) << "Escape is Atrás";
    EXPECT_TRUE(m_->mnuDeclaracion->menuAction()->isEnabled());
}

TEST_F(ListaDeclaraciones, ShowsNewestFirstWithDatesAndAmountsOfTheirCurrency) {
    Declaracion(1, "60A", 20240131, "GARCIA PEREZ ANA", "E", 123456);
    Declaracion(2, "620", 0, "LOPEZ ETXEBERRIA JON", "P", 123456);
    auto* f = Abrir();
    ui::Rejilla& g = *f->flxDeclaraciones;
    // Two declarations still give 16 rows, because the grid is filled out to a whole block,
    // heading included.
    EXPECT_EQ(g.Rows(), 16);
    EXPECT_EQ(Columna(g, 0, 2), (QStringList{"2", "1"}));
    EXPECT_EQ(Columna(g, 2, 2), (QStringList{"__/__/____", "31/01/2024"}));
    // The same stored amount 123456 shows as 1.234,56 for the 60A and as 123.456 for the 620, so
    // the model decides whether two decimals are taken; a date of 0 shows the empty mask.
    EXPECT_EQ(Columna(g, 7, 2), (QStringList{"123.456", "1.234,56"}));
    // Row 1 is chosen on opening, and its number and model are what oDecLista holds.
    EXPECT_EQ(oDecLista().CSDE(), 2);
    EXPECT_EQ(oDecLista().MODELO(), "620");
    EXPECT_EQ(Etiqueta(f, "lblayuda"), T(204));
    auto* flecha = f->findChild<QLabel*>(QStringLiteral("picdesc"));
    ASSERT_TRUE(flecha->isVisible()) << "number, descending";
    // The descending arrow stands 60 twips right of the number column's left edge, both measured
    // in twips from the form.
    EXPECT_EQ(ui::ATwips(flecha->x()), ui::ATwips(g.x()) + g.ColPos(0) + 60);

    // The amount heading neither sorts nor changes anything; the name heading sorts ascending.
    Clic(g, 0, 7);
    EXPECT_EQ(oDecLista().ORDEN(), 1);
    Clic(g, 0, 4);
    EXPECT_EQ(Columna(g, 4, 2), (QStringList{"GARCIA PEREZ ANA", "LOPEZ ETXEBERRIA JON"}));
    EXPECT_EQ(oDecLista().TIPOORDEN(), "ASC");
    EXPECT_EQ(Pintadas(g), std::vector<int32_t>{1});
    // The date heading sorts newest first, and again on a second click.
    Clic(g, 0, 2);
    // Two clicks on the date heading both leave newest first: declaration 1 (31/01/2024) above
    // declaration 2, whose date is 0.
    Clic(g, 0, 2);
    EXPECT_EQ(Columna(g, 0, 2), (QStringList{"1", "2"}));
    EXPECT_EQ(oDecLista().TIPOORDEN(), "DESC");
}

TEST_F(ListaDeclaraciones, ACriterionOnTheNumberListsFromItUpwards) {
    Declaraciones(10);
    auto* f = Abrir();
    ui::Rejilla& g = *f->flxDeclaraciones;
    Pulsar(f->cmdBuscar);
    EXPECT_EQ(Etiqueta(f, "lblayuda"), T(207));
    EXPECT_EQ(Habilitados(f), (std::vector<QString>{"cmdCancelar", "cmdTodos"}));
    // The 'a' is dropped from "7a", leaving 7 in the criterion cell, and focus moves to the Buscar
    // button, which now acts as Resultado.
    Criterio(g, 0, QStringLiteral("7a"));
    EXPECT_EQ(g.TextMatrix(1, 0), "7") << "digits only";
    EXPECT_TRUE(f->cmdBuscar->hasFocus());
    Pulsar(f->cmdBuscar);  // Resultado
    // Of declarations 1 to 10, four are 7 or more. With a criterion they come in ascending order,
    // and the fifth row is the empty padding.
    EXPECT_EQ(Columna(g, 0, 5), (QStringList{"7", "8", "9", "10", ""}));
    EXPECT_EQ(Etiqueta(f, "lblResultado"), "4" + T(206) + "Código Declaración >= 7 ");
    EXPECT_EQ(Pintadas(g), std::vector<int32_t>{1});

    // A date that is no date is refused and the box keeps the focus.
    Pulsar(f->cmdBuscar);
    // Responder sets the answer the next message box gets, so the refusal does not wait for a
    // click.
    ui::GuionMensajes& mensajes = mensajes_;
    mensajes.Responder(ui::mb::OK);
    Criterio(g, 2, QStringLiteral("31/02/2024"));
    ASSERT_EQ(mensajes.Mostrados().size(), 1u);
    EXPECT_EQ(mensajes.Mostrados()[0].texto, T(75));
    EXPECT_EQ(mensajes.Mostrados()[0].titulo, T(76));
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "txtBusqueda");

    Pulsar(f->cmdTodos);
    EXPECT_EQ(Columna(g, 0, 2), (QStringList{"10", "9"}));
    EXPECT_EQ(Etiqueta(f, "lblResultado"), "10" + T(205));
}

// A criterion typed and not left, then the list left by its close box or by Escape (Atrás): a date
// the column can hold is kept as the search's criterion, one it cannot stays unkept, and neither is
// told.
TEST_F(ListaDeclaraciones, TheSearchBoxHandsItsCriterionOverUncheckedWhenTheListCloses) {
    struct Caso {
        const char* tecleado;
        bool escape;
        const char* guardado;  // the date column's criterion afterwards, nullptr none
    };
    // Each date is tried with both ways of leaving. 31/02/2024 is not a real date, so it is the
    // one not kept.
    const Caso casos[] = {{"15/06/2010", false, "15/06/2010"},
                          {"31/02/2024", false, nullptr},
                          {"15/06/2010", true, "15/06/2010"},
                          {"31/02/2024", true, nullptr}};
    Declaraciones(3);
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.tecleado) + (c.escape ? " Escape" : " close box"));
        // Clears criteria left by the previous case, so a kept date can only come from this one.
        oDecLista().TABLASELECCION({});
        auto* f = Abrir();
        ASSERT_TRUE(f);
        ui::Rejilla& g = *f->flxDeclaraciones;
        Pulsar(f->cmdBuscar);
        // The click on row 1, column 2 opens the search box on the date column, where Teclas then
        // types.
        Clic(g, 1, 2);
        prueba::Teclas(QLatin1String(c.tecleado));
        // Forgets the messages so far, so the check that follows sees only what the closing
        // showed.
        mensajes_.Olvidar();
        if (c.escape) prueba::Tecla(Qt::Key_Escape);
        else prueba::CerrarVentana(*f);
        EXPECT_TRUE(mensajes_.Mostrados().empty());
        EXPECT_FALSE(Abierta<FrmDecLista>("FrmDecLista"));
        QString guardado;
        bool hay = false;
        // Keeps the value of the last criterion found; only the date column is typed into, so at
        // most one is expected.
        if (const auto& criterios = oDecLista().TABLASELECCION()) {
            for (const cCriterio& k : *criterios) {
                guardado = k.VALORSELECCION();
                hay = true;
            }
        }
        EXPECT_EQ(hay, c.guardado != nullptr);
        if (c.guardado) {
            EXPECT_EQ(guardado, QLatin1String(c.guardado));
        }
        Esperar();
    }
}

TEST_F(ListaDeclaraciones, OpensCopiesAndStartsDeclarationsInTheFormOfTheirModel) {
    Declaraciones(4);  // 4 is a 620
    auto* f = Abrir();
    ui::Rejilla& g = *f->flxDeclaraciones;
    // Enter on the chosen row opens it.
    f->flxDeclaraciones->setFocus();
    // Enter on row 1 opens declaration 4, the newest, in the 620 form with modo C; the list closes
    // first.
    Tecla(&g, Qt::Key_Return);
    EXPECT_FALSE(Abierta<FrmDecLista>("FrmDecLista")) << "the list goes before the form comes";
    ASSERT_EQ(FormularioFalso::Recibidas().size(), 1u);
    const Entrega& abierta = FormularioFalso::Recibidas()[0];
    EXPECT_EQ(abierta.pantalla, "FrmDeclaracion620");
    EXPECT_EQ(abierta.entrada, "A");
    EXPECT_EQ(abierta.modo, "C");
    EXPECT_EQ(abierta.lista, "D");
    EXPECT_EQ(abierta.csde, 4);
    EXPECT_EQ(abierta.modelo, "620");

    // Back, the same row is chosen; a copy of another goes to its own form.
    Entrada("FrmDeclaracion620")->Volver("D");
    Esperar();
    f = Abierta<FrmDecLista>("FrmDecLista");
    ASSERT_TRUE(f);
    EXPECT_EQ(oDecLista().CSDE(), 4);
    // In the order 4, 3, 2, 1, row 3 holds declaration 2, so its copy goes to FrmDeclaracion60X
    // with modo D.
    Clic(*f->flxDeclaraciones, 3, 1);
    Pulsar(f->cmdCopiarDeclaracion);
    ASSERT_EQ(FormularioFalso::Recibidas().size(), 2u);
    EXPECT_EQ(FormularioFalso::Recibidas()[1].pantalla, "FrmDeclaracion60X");
    EXPECT_EQ(FormularioFalso::Recibidas()[1].modo, "D");
    EXPECT_EQ(FormularioFalso::Recibidas()[1].csde, 2);

    // A new declaration from the chooser, saved as number 5, comes back chosen at the top.
    Entrada("FrmDeclaracion60X")->Volver("D");
    Esperar();
    f = Abierta<FrmDecLista>("FrmDecLista");
    Pulsar(f->cmdNuevo);
    auto* selector = ui::Formularios().Buscar<FrmDecNueva>();
    ASSERT_TRUE(selector);
    // The fourth entry of the chooser, which the expectations below show to be the 620; the
    // chooser closes once the form is asked for.
    selector->LstModelos->setCurrentRow(3);
    Tecla(selector->LstModelos, Qt::Key_Return);
    ASSERT_EQ(FormularioFalso::Recibidas().size(), 3u);
    const Entrega& nueva = FormularioFalso::Recibidas()[2];
    EXPECT_EQ(nueva.pantalla, "FrmDeclaracion620");
    EXPECT_EQ(nueva.modo, "A");
    EXPECT_EQ(nueva.modelo, "620");
    EXPECT_FALSE(ui::Formularios().Buscar<FrmDecNueva>());
    // Number 5 is stored before Volver hands it back, so the reopened list can find it and choose
    // it at the top row.
    Declaracion(5, "620");
    Entrada("FrmDeclaracion620")->Volver("D", 5);
    Esperar();
    f = Abierta<FrmDecLista>("FrmDecLista");
    EXPECT_EQ(Pintadas(*f->flxDeclaraciones), std::vector<int32_t>{1});
    EXPECT_EQ(f->flxDeclaraciones->TextMatrix(1, 0), "5");
}

TEST_F(ListaDeclaraciones, AReturnSelectsItsDeclarationAndBringsItToTheTop) {
    Declaraciones(10);
    oDecLista().ENTRADA(QStringLiteral("A"));
    auto* f = Mostrar<FrmDecLista>("FrmDecLista");
    Pulsar(f->cmdBuscar);
    // The criterion number >= 1 lists all ten in ascending order, and that order is still in force
    // when the list opens again below.
    Criterio(*f->flxDeclaraciones, 0, QStringLiteral("1"));
    Pulsar(f->cmdBuscar);  // Resultado: ascending
    f->Descargar();
    Esperar();
    // With entrada P and CSDE 8, the list opens on declaration 8: in ascending order that is row
    // 8, painted and scrolled to the top.
    oDecLista().CSDE(8);
    oDecLista().ENTRADA(QStringLiteral("P"));
    f = Mostrar<FrmDecLista>("FrmDecLista");
    ui::Rejilla& g = *f->flxDeclaraciones;
    EXPECT_EQ(Pintadas(g), std::vector<int32_t>{8});
    EXPECT_EQ(g.TopRow(), 8);
    EXPECT_EQ(g.Rows(), 16 + 7) << "one block, lengthened so that row 8 can stand at the top";
}

TEST_F(ListaDeclaraciones, DeleteModeAsksAndDeletesWholeDeclarationsAndClosesWhenNoneIsLeft) {
    Contribuyente(1, "GARCIA PEREZ ANA", "15000001A", 2, 1);
    Declaracion(1, "60A", 20240105, "GARCIA PEREZ ANA");
    // The name padded with spaces shows trimmed in the question below.
    Declaracion(2, "620", 20240106, "  GARCIA PEREZ ANA  ");
    Parte(1, "S", 1, 1);
    Parte(2, "S", 1, 1);
    // Declaration 2 has two party rows, so deleting it removes two of the three T06 rows.
    Parte(2, "T", 2, 1);
    auto* f = Abrir("E");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), T(62));
    EXPECT_EQ(f->cmdAceptar->text().trimmed(), T(61).trimmed());
    EXPECT_EQ(f->cmdAceptar->toolTip(), T(366));
    // Delete mode places Aceptar at about 2000 twips and Cancelar at about 4800, allowing 15 twips
    // for rounding.
    EXPECT_NEAR(ui::ATwips(f->cmdAceptar->x()), 2000, 15);
    EXPECT_NEAR(ui::ATwips(f->cmdCancelar->x()), 4800, 15);
    EXPECT_EQ(Habilitados(f), (std::vector<QString>{"cmdAceptar", "cmdBuscar", "cmdCancelar"}));
    ui::Rejilla& g = *f->flxDeclaraciones;

    // No: nothing goes.
    mensajes_.Responder(ui::mb::No);
    DobleClic(g, 1, 1);
    ASSERT_EQ(mensajes_.Mostrados().size(), 1u);
    const ui::Mensaje& pregunta = mensajes_.Mostrados()[0];
    // The question joins T(71), the number 2 of the newest row, T(72), the trimmed name and T(73).
    EXPECT_EQ(pregunta.texto, T(71) + "2" + T(72) + "GARCIA PEREZ ANA" + T(73));
    EXPECT_EQ(pregunta.titulo, T(74));
    // DefaultButton2 makes No the default answer.
    EXPECT_EQ(pregunta.estilo, ui::mb::YesNo + ui::mb::Question + ui::mb::DefaultButton2);
    EXPECT_EQ(Filas("T03_COMUNDECLA"), 2);
    EXPECT_TRUE(g.hasFocus());

    // Yes: the declaration goes with its parties, its taxpayer's counters fall, row 1 is chosen.
    mensajes_.Responder(ui::mb::Yes);
    Tecla(&g, Qt::Key_Return);
    EXPECT_EQ(Filas("T03_COMUNDECLA"), 1);
    EXPECT_EQ(Filas("T06_TERCEROS"), 1);
    // The taxpayer was created with counters 2 and 1; deleting declaration 2 leaves 1 and 0, read
    // back as 1.0/0.0.
    EXPECT_EQ(Mod().Valor("SELECT T02_NUMSP || '/' || T02_NUMTR FROM T02_CONTRIBUYENTES"), "1.0/0.0");
    EXPECT_EQ(Columna(g, 0, 2), (QStringList{"1", ""}));
    EXPECT_EQ(Pintadas(g), std::vector<int32_t>{1});
    ASSERT_TRUE(Abierta<FrmDecLista>("FrmDecLista"));

    // The last one: the list closes and the main window's menus open again.
    mensajes_.Responder(ui::mb::Yes);
    // Declaration 1 is now the only one left; deleting it empties T03 and closes the list.
    Pulsar(f->cmdAceptar);
    EXPECT_EQ(Filas("T03_COMUNDECLA"), 0);
    EXPECT_FALSE(Abierta<FrmDecLista>("FrmDecLista"));
    EXPECT_TRUE(m_->mnuDeclaracion->menuAction()->isEnabled());
    EXPECT_TRUE(FormularioFalso::Recibidas().empty());
}

// The help text is whole and clear of the search buttons and of the grid, in either language,
// in the list and in search mode.
TEST_F(ListaDeclaraciones, TheHelpTextStandsClearOfTheSearchButtonsAndTheGrid) {
    Declaraciones(2);
    for (const char* idioma : {"C", "E"}) {
        Idioma(idioma);
        // Captions are reloaded after the language changes, before the list opens.
        m_->Anadir_captions();
        auto* f = Abrir();
        ASSERT_TRUE(f);
        auto* ayuda = f->findChild<QLabel*>(QStringLiteral("lblayuda"));
        auto* busqueda = f->findChild<QGroupBox*>(QStringLiteral("fraBusqueda"));
        for (int vez = 0; vez < 2; ++vez) {
            SCOPED_TRACE(std::string(idioma) + (vez ? " search" : " list"));
            if (vez) Pulsar(f->cmdBuscar);
            ASSERT_TRUE(ayuda->isVisible());
            EXPECT_EQ(ayuda->text(), T(vez ? 207 : 204));
            // With word wrap, the label needs heightForWidth at its own width. Without it, the
            // label needs its size hint, whose width is also checked because the text cannot wrap.
            const int alto = ayuda->wordWrap() ? ayuda->heightForWidth(ayuda->width()) : ayuda->sizeHint().height();
            EXPECT_LE(alto, ayuda->height());
            if (!ayuda->wordWrap()) {
                EXPECT_LE(ayuda->sizeHint().width(), ayuda->width());
            }
            EXPECT_FALSE(ayuda->geometry().intersects(busqueda->geometry()));
            EXPECT_FALSE(ayuda->geometry().intersects(f->flxDeclaraciones->geometry()));
            EXPECT_GE(ayuda->y(), 0);
        }
        f->Descargar();
        Esperar();
    }
}

// Pictures of the list in each language and in delete mode, written to docs/ when QUELVA_DOCS is set.
TEST_F(ListaDeclaraciones, PicturesInBothLanguagesShowTheKeyTexts) {
    // Under the same amount rule, 1500000 on the 620 shows 1.500.000 and 98765432 on the 60T shows
    // 987.654,32, as the keys below expect.
    Declaracion(1, "60A", 20240131, "GARCIA PEREZ ANA", "E", 123456, 0, "ES-2024");
    Declaracion(2, "620", 20240215, "LOPEZ ETXEBERRIA JON", "P", 1500000, 0, "VEH-77");
    Declaracion(3, "60T", 20240301, "MUÑOZ IBARRA LUCIA", "E", 98765432, 0, "");
    for (const char* idioma : {"C", "E"}) {
        Idioma(idioma);
        m_->Anadir_captions();
        for (const char* modo : {"A", "E"}) {
            auto* f = Abrir(modo);
            ASSERT_TRUE(f);
            // Newest first, row 2 is declaration 2, dated 15/02/2024, which the Basque keys expect
            // year first.
            Clic(*f->flxDeclaraciones, 2, 1);
            const QString nombre = QStringLiteral("lista-declaraciones%1-%2")
                                       .arg(*modo == 'E' ? QStringLiteral("-eliminar") : QString(),
                                            *idioma == 'C' ? QStringLiteral("castellano") : QStringLiteral("euskera"));
            const bool eliminar = *modo == 'E';
            const QStringList claves =
                *idioma == 'C' ? QStringList{eliminar ? "Eliminar declaración" : "Abrir Declaración", "Mod.", "Referencia",
                                             "MUÑOZ IBARRA LUCIA", "15/02/2024", "987.654,32", "1.500.000",
                                             eliminar ? "Eliminar" : "Datos", "Atrás"}
                               : QStringList{eliminar ? "Deuseztatu aitorpena" : "Ireki aitorpena", "Eredua", "Erreferentzia",
                                             "MUÑOZ IBARRA LUCIA", "2024/02/15", "987.654,32", "1.500.000",
                                             eliminar ? "Deuseztatu" : "Datuak", "Atzera"};
            // NoMostrados returns the keys the form does not show; an empty list means every key
            // text appears.
            EXPECT_EQ(prueba::NoMostrados(*f, claves), QStringList()) << nombre.toStdString();
            EXPECT_TRUE(prueba::GuardarCaptura(prueba::ConTitulo(*m_), nombre));
            f->Descargar();
            Esperar();
        }
    }
}

}  // namespace
