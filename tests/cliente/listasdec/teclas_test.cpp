// The list of declarations driven from the keyboard: a search criterion reaches the search however
// its box is left, the list's access keys are its own whatever the main window's menus say, and
// Enter presses the button that has the focus.
#include "Declaraciones/Pantallas/FrmDecLista.h"
#include "Listas.h"
#include "cliente/ventanas/Salidas.h"
#include "ui/Boton.h"

namespace {
using prueba::Esperar;
using prueba::FormularioFalso;

class Teclado : public prueba::ConListas {
protected:
    FrmDecLista* Abrir() {
        HabilitarMenus();
        EXPECT_TRUE(prueba::ElegirMenu(m_->mnuAbrirDeclaracion));
        return Abierta<FrmDecLista>("FrmDecLista");
    }
    // The criterion held for the column, "(none)" when there is none.
    static QString Criterio(const QString& columna) {
        for (const cCriterio& c : oDecLista().TABLASELECCION().value_or(ColeccionCriterios{}))
            if (c.CAMPOSELECCION() == columna) return c.VALORSELECCION();
        return QStringLiteral("(none)");
    }
};

// The ways out of a search box.
struct Via {
    const char* que;
    std::function<void(FrmDecLista*)> salir;
    bool resultado;  // leaving the box was itself the press on Resultado
};
const Via kVias[] = {
    {"Tab", [](FrmDecLista*) { prueba::Tecla(Qt::Key_Tab); }, false},
    {"Enter", [](FrmDecLista*) { prueba::Tecla(Qt::Key_Return); }, false},
    {"a click on Resultado", [](FrmDecLista* f) { prueba::Clicar(f->cmdBuscar); }, true},
    {"the access key of Resultado", [](FrmDecLista*) { prueba::Tecla(Qt::Key_R, Qt::AltModifier); }, true},
};

// However the box of a criterion is left (Tab, Enter, a click on Resultado, its access key), the
// criterion stands in its cell, the search holds it, and Resultado lists by it.
TEST_F(Teclado, ACriterionReachesTheSearchHoweverItsBoxIsLeft) {
    Declaraciones(10);
    for (const Via& v : kVias) {
        SCOPED_TRACE(v.que);
        FrmDecLista* f = Abrir();
        ASSERT_TRUE(f);
        ui::Rejilla& g = *f->flxDeclaraciones;
        prueba::Clicar(f->cmdBuscar);
        // In search mode Resultado waits for a criterion.
        ASSERT_FALSE(f->cmdBuscar->isEnabled());
        prueba::Clic(g, 1, 0);
        prueba::Teclas(QStringLiteral("7"));
        v.salir(f);
        if (!v.resultado) {
            EXPECT_EQ(g.TextMatrix(1, 0), "7");
            EXPECT_EQ(Criterio(QStringLiteral("1")), "7");
            prueba::Clicar(f->cmdBuscar);
        }
        EXPECT_EQ(prueba::Columna(g, 0, 5), (QStringList{"7", "8", "9", "10", ""}));
        EXPECT_EQ(Etiqueta(f, "lblResultado"), "4" + Texto(206) + "Código Declaración >= 7 ");
        prueba::Clicar(f->cmdCancelar);
    }
}

// A date criterion that is no date keeps the user in its box: Resultado, clicked or by its access
// key, does nothing more, search mode stays with the criteria held so far, and the box still
// shows what was typed.
TEST_F(Teclado, ARefusedDateStopsTheButtonThatTookTheFocusFromIt) {
    Declaraciones(10);
    for (const Via& v : kVias) {
        if (!v.resultado) continue;
        SCOPED_TRACE(v.que);
        FrmDecLista* f = Abrir();
        ASSERT_TRUE(f);
        ui::Rejilla& g = *f->flxDeclaraciones;
        prueba::Clicar(f->cmdBuscar);
        prueba::Criterio(g, 0, QStringLiteral("3"));
        prueba::Clic(g, 1, 2);
        prueba::Teclas(QStringLiteral("31/02/2024"));
        mensajes_.Olvidar();
        mensajes_.Responder(ui::mb::OK);
        v.salir(f);
        ASSERT_EQ(mensajes_.Mostrados().size(), 1u);
        EXPECT_EQ(mensajes_.Mostrados()[0].texto, Texto(75));
        EXPECT_EQ(oDecLista().BUSQUEDA(), "B");
        auto* caja = f->findChild<QLineEdit*>(QStringLiteral("txtBusqueda"));
        ASSERT_TRUE(caja);
        EXPECT_TRUE(caja->isVisible());
        EXPECT_EQ(caja->text(), "31/02/2024");
        EXPECT_EQ(QApplication::focusWidget(), caja);
        EXPECT_EQ(Criterio(QStringLiteral("1")), "3");
        EXPECT_EQ(Criterio(QStringLiteral("3")), "(none)");
        // Put right, the date reaches the search with the next press on Resultado.
        caja->selectAll();
        prueba::Teclas(QStringLiteral("08/01/2024"));
        prueba::Clicar(f->cmdBuscar);
        EXPECT_EQ(Etiqueta(f, "lblResultado"), "3" + Texto(206) + "Código Declaración >= 3 ,Fecha >= '08/01/2024' ");
        prueba::Clicar(f->cmdCancelar);
    }
}

// A list's own access keys win over the main window's menus, which are closed while the list is
// open: in Spanish &Datos and &Copiar against &Declaración and &Contribuyente, in Basque Bi&latu
// against &Laguntza and &Atzera against the menu that shares its letter.
TEST_F(Teclado, TheListsAccessKeysAreItsOwn) {
    struct Caso {
        const char* idioma;
        Qt::Key tecla;
        const char* boton;
        std::function<bool(FrmDecLista*)> hecho;
    };
    const Caso casos[] = {
        {"C", Qt::Key_D, "Datos",
         [](FrmDecLista*) { return FormularioFalso::Recibidas().size() == 1 && FormularioFalso::Recibidas()[0].modo == "C"; }},
        {"C", Qt::Key_C, "Copiar",
         [](FrmDecLista*) { return FormularioFalso::Recibidas().size() == 1 && FormularioFalso::Recibidas()[0].modo == "D"; }},
        {"E", Qt::Key_L, "Bilatu", [](FrmDecLista* f) { return !f->cmdBuscar->isEnabled() && f->cmdTodos->isEnabled(); }},
        {"E", Qt::Key_A, "Atzera", [this](FrmDecLista*) { return !Abierta<FrmDecLista>("FrmDecLista"); }},
    };
    Declaraciones(3);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.boton);
        Idioma(c.idioma);
        FormularioFalso::Recibidas().clear();
        FrmDecLista* f = Abrir();
        ASSERT_TRUE(f);
        prueba::Tecla(c.tecla, Qt::AltModifier);
        EXPECT_TRUE(c.hecho(f));
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        ui::Formularios().DescargarTodos(QStringLiteral("MDIQuelva"));
        Esperar();
    }
}

// Enter on a focused button presses it, as Space does.
TEST_F(Teclado, EnterOnCopiarCopies) {
    Declaraciones(3);
    FrmDecLista* f = Abrir();
    ASSERT_TRUE(f);
    for (int i = 0; i < 10 && prueba::Foco() != f->cmdCopiarDeclaracion; ++i) prueba::Tecla(Qt::Key_Tab);
    ASSERT_EQ(prueba::Foco(), f->cmdCopiarDeclaracion);
    prueba::Tecla(Qt::Key_Return);
    ASSERT_EQ(FormularioFalso::Recibidas().size(), 1u);
    EXPECT_EQ(FormularioFalso::Recibidas()[0].modo, "D");
}

}  // namespace
