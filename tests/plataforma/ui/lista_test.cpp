/*
 * Tests of ui::ListaSeleccion and ui::Combo. The Provincias fixture fills a short list with ten
 * names keyed c1 to c10. The assertions show that positions start at 1 and that 0 means nothing
 * was found. Key lookup is exact, while text lookup matches the start of an entry without regard
 * to case. Selecting an entry scrolls it into view, Return or a double click emits Elegir, and
 * Escape emits Cancelar. The combo test checks its focus signals, that only the user's changes
 * raise Click, and that a locked combo keeps its text.
 */
#include <gtest/gtest.h>

#include <QVBoxLayout>

#include "Ayudas.h"
#include "ui/ListaSeleccion.h"
#include "vb/Error.h"

namespace {

struct Provincias {
    QWidget ventana;
    ui::ListaSeleccion* lista = new ui::ListaSeleccion;
    Provincias() {
        auto* d = new QVBoxLayout(&ventana);
        d->addWidget(lista);
        lista->setFixedHeight(60);  // a few rows: the rest must be scrolled to
        const char* nombres[] = {"ALAVA", "ALBACETE", "ARVENZA", "BADAJOZ", "BARCELONA", "CACERES",
                                 "CADIZ", "ÑORA", "ZAMORA", "ZARAGOZA"};
        int codigo = 1;
        // Keys are given in order, so key cN sits at position N; for example, c3 is ARVENZA.
        for (const char* n : nombres) lista->Agregar(QString("c%1").arg(codigo++), QString::fromUtf8(n));
        lista->setFiltro(prueba::FiltroLibre);
        prueba::Activar(ventana);
    }
};

TEST(ListaSeleccion, ClaveExactaYTextoPorSuPrincipioSinMayusculas) {
    Provincias p;
    EXPECT_EQ(p.lista->Cantidad(), 10);
    EXPECT_EQ(p.lista->BuscarClave("c3"), 3);
    // "C3" differs in case and "c03" in spelling; both give 0, so keys must match exactly.
    EXPECT_EQ(p.lista->BuscarClave("C3"), 0);
    EXPECT_EQ(p.lista->BuscarClave("c03"), 0);
    EXPECT_EQ(p.lista->Texto(3), "ARVENZA");
    const struct {
        const char* inicio;
        int posicion;
    } casos[] = {{"ar", 3}, {"ALB", 2}, {"bar", 5}, {"ñ", 8}, {"za", 9}, {"XYZ", 0}, {"", 1}};
    for (const auto& c : casos) EXPECT_EQ(p.lista->BuscarTexto(QString::fromUtf8(c.inicio)), c.posicion) << c.inicio;
    try {
        // A key that is already in the list makes Agregar raise error 35602 instead of adding a
        // second entry.
        p.lista->Agregar("c3", "OTRA");
        FAIL();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), 35602);
    }
}

TEST(ListaSeleccion, SeleccionarMuestraElElementoYDaElFoco) {
    Provincias p;
    p.lista->Seleccionar(9);
    EXPECT_EQ(p.lista->Seleccionado(), 9);
    EXPECT_TRUE(p.lista->hasFocus());
    // Position 9 is Qt row 8, one less, and its centre must lie inside the viewport after
    // scrolling.
    const QRect fila = p.lista->visualItemRect(p.lista->item(8));
    EXPECT_TRUE(p.lista->viewport()->rect().contains(fila.center()));
}

TEST(ListaSeleccion, IntroYDobleClicEligenEscapeCancelaYLoTecleadoBusca) {
    Provincias p;
    int elegidas = 0, canceladas = 0;
    QObject::connect(p.lista, &ui::ListaSeleccion::Elegir, [&] { ++elegidas; });
    QObject::connect(p.lista, &ui::ListaSeleccion::Cancelar, [&] { ++canceladas; });
    p.lista->Seleccionar(1);
    QTest::keyClicks(p.lista, "c");  // the filter turns it into C
    // Starting from position 1, typing C jumps to CACERES, the first entry that begins with C, at
    // position 6.
    EXPECT_EQ(p.lista->Seleccionado(), 6);
    QTest::keyClick(p.lista, Qt::Key_Return);
    EXPECT_EQ(elegidas, 1);
    QTest::keyClick(p.lista, Qt::Key_Escape);
    EXPECT_EQ(canceladas, 1);
    const QRect fila = p.lista->visualItemRect(p.lista->item(p.lista->currentRow()));
    QTest::mouseClick(p.lista->viewport(), Qt::LeftButton, {}, fila.center());
    QTest::mouseDClick(p.lista->viewport(), Qt::LeftButton, {}, fila.center());
    // Only the double click adds a choice, so the count goes from 1 after Return to 2.
    EXPECT_EQ(elegidas, 2);
}

}  // namespace

#include "ui/CajaTexto.h"
#include "ui/Combo.h"

namespace {

TEST(Combo, FocoClickSoloDelUsuarioYBloqueo) {
    QWidget ventana;
    auto* d = new QVBoxLayout(&ventana);
    auto* combo = new ui::Combo;
    auto* caja = new ui::CajaTexto;
    d->addWidget(combo);
    d->addWidget(caja);
    combo->AddItem("4");
    combo->AddItem("7");
    prueba::Activar(ventana);
    int entradas = 0, salidas = 0, clics = 0;
    QObject::connect(combo, &ui::Combo::GotFocus, [&] { ++entradas; });
    QObject::connect(combo, &ui::Combo::LostFocus, [&] { ++salidas; });
    QObject::connect(combo, &ui::Combo::Click, [&] { ++clics; });
    // Trace: leaving the combo for the box counts one LostFocus, Tab focus back counts one
    // GotFocus, and the Tab at 143 counts the second LostFocus.
    caja->setFocus();
    combo->setFocus(Qt::TabFocusReason);
    combo->setListIndex(1);  // the program's choice is no click
    EXPECT_EQ(clics, 0);
    QTest::keyClick(combo, Qt::Key_Up);  // the user's is
    EXPECT_EQ(combo->ListIndex(), 0);
    EXPECT_EQ(clics, 1);
    QTest::keyClick(combo, Qt::Key_Tab);
    prueba::Esperar();
    EXPECT_TRUE(caja->hasFocus());
    EXPECT_EQ(entradas, 1);  // the window had given it the focus before the test listened
    EXPECT_EQ(salidas, 2);
    // While locked, neither typing nor arrow keys change the text, which stays "4" from the Up key
    // above.
    combo->setLocked(true);
    combo->setFocus();
    QTest::keyClicks(combo, "99");
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(combo->Text(), "4");
}

}  // namespace
