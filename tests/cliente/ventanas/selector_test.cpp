/*
 * Tests the window offering the four declaration models. Each test opens a fresh FrmDecNueva
 * through the fixture, which records every model number its ClickOption signal sends and counts
 * its unload signals. The test then drives the window with keys, clicks or a change of active
 * window and checks those records. Looping tests close the window with Descargar and let events
 * settle before reopening.
 */
#include "ui/ListaSeleccion.h"

#include "Declaraciones/Pantallas/FrmDecNueva.h"
#include "Programa.h"

namespace {

class Selector : public prueba::ConServidor {
protected:
    void SetUp() override {
        ConServidor::SetUp();
        AbrirPrincipal();
    }
    // Clears the recorded picks and unload count first, so a test that opens several windows in
    // turn checks only the latest one.
    FrmDecNueva* Abrir() {
        elegidos.clear();
        descargas = 0;
        f = new FrmDecNueva;
        QObject::connect(f, &FrmDecNueva::ClickOption, [this](int16_t i) { elegidos.push_back(i); });
        QObject::connect(f, &FrmDecNueva::unload, [this] { ++descargas; });
        f->showNow(60, 1500);
        QApplication::setActiveWindow(f);
        prueba::Esperar();
        return f;
    }
    // Rectangle of a list row in viewport coordinates, used to aim mouse clicks.
    QRect Fila(int fila) const { return f->LstModelos->visualItemRect(f->LstModelos->item(fila)); }

    FrmDecNueva* f = nullptr;
    std::vector<int16_t> elegidos;
    int descargas = 0;
};

TEST_F(Selector, TheFourModelsInTheirOrderInEachLanguage) {
    for (const char* idioma : {"C", "E"}) {
        Idioma(idioma);
        Abrir();
        QStringList textos;
        for (int i = 0; i < f->LstModelos->count(); ++i) textos << f->LstModelos->item(i)->text();
        if (*idioma == 'C')
            EXPECT_EQ(textos, QStringList({"Modelo 60A", "Modelo 60T", "Modelo 60S", "Modelo 620"}));
        else
            EXPECT_EQ(textos, QStringList({"60A eredua", "60T eredua", "60S eredua", "620 eredua"}));
        for (int i = 0; i < f->LstModelos->count(); ++i) EXPECT_FALSE(f->LstModelos->item(i)->icon().isNull());
        EXPECT_EQ(f->LstModelos->currentRow(), 0);
        f->Descargar();
        prueba::Esperar();
    }
}

TEST_F(Selector, EnterAtOncePicks60AAndTheArrowsMoveThePick) {
    struct Caso {
        int abajo, arriba;
        int16_t elegido;
    };
    // Each case is Down presses, Up presses and the expected model number. Moves stop at the
    // list's ends: five Downs from row 0 stop on row 3, so the pick is 4. Three Downs then one Up
    // end on row 2, so the pick is 3.
    for (const Caso& c : {Caso{0, 0, 1}, Caso{2, 0, 3}, Caso{3, 1, 3}, Caso{5, 0, 4}}) {
        Abrir();
        for (int i = 0; i < c.abajo; ++i) QTest::keyClick(f->LstModelos, Qt::Key_Down);
        for (int i = 0; i < c.arriba; ++i) QTest::keyClick(f->LstModelos, Qt::Key_Up);
        QTest::keyClick(f->LstModelos, Qt::Key_Return);
        EXPECT_EQ(elegidos, std::vector<int16_t>{c.elegido}) << c.abajo << " " << c.arriba;
        f->Descargar();
        prueba::Esperar();
    }
}

TEST_F(Selector, AClickPicksTheEntryUnderThePointerOrTheOneSelectedBefore) {
    Abrir();
    QTest::mouseClick(f->LstModelos->viewport(), Qt::LeftButton, {}, Fila(1).center());
    // Row 1 gives model 2: models are numbered from 1 in list order.
    EXPECT_EQ(elegidos, std::vector<int16_t>{2});
    // Below the last entry no entry is hit: the selected one is picked.
    const QPoint fuera(5, Fila(3).bottom() + 2);
    // The click below the last row is checked only when that point still lies inside the viewport.
    if (f->LstModelos->viewport()->rect().contains(fuera)) {
        QTest::mouseClick(f->LstModelos->viewport(), Qt::LeftButton, {}, fuera);
        EXPECT_EQ(elegidos, (std::vector<int16_t>{2, 2}));
    }
}

TEST_F(Selector, EscapeClosesItWithoutAPick) {
    Abrir();
    QTest::keyClick(f->LstModelos, Qt::Key_Down);
    QTest::keyClick(f->LstModelos, Qt::Key_Escape);
    prueba::Esperar();
    EXPECT_TRUE(elegidos.empty());
    EXPECT_EQ(descargas, 1);
    EXPECT_EQ(ui::Formularios().Buscar<FrmDecNueva>(), nullptr);
}

TEST_F(Selector, LosingTheActivationClosesItWithoutAPick) {
    auto* otra = new QWidget;
    otra->show();
    prueba::Esperar();
    Abrir();
    ASSERT_TRUE(f->Cargado());
    // Moving activation to another window is expected to unload the selector without a pick.
    QApplication::setActiveWindow(otra);
    prueba::Esperar();
    EXPECT_TRUE(elegidos.empty());
    EXPECT_EQ(descargas, 1);
    EXPECT_EQ(ui::Formularios().Buscar<FrmDecNueva>(), nullptr);
    delete otra;
}

}  // namespace
