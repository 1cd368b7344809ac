/*
 * Tests the shared screen-control helpers: finding and selecting combo entries, loading combos and
 * pick lists from variant arrays, finding grid rows, selecting and setting box text, and sizing
 * labels. Each test builds its widgets directly, calls one helper and checks the index, text, lock
 * state or geometry left behind. Lista and Llenar only prepare inputs: a zero-based variant array,
 * and combo entries added in order.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QLabel>
#include <QTest>

#include "General/general.h"
#include "General/Pantallas/generalControles.h"
#include "ui/CajaFecha.h"
#include "ui/Combo.h"
#include "ui/ListaSeleccion.h"
#include "ui/Rejilla.h"
#include "ui/Twips.h"

namespace {

vb::Variant Lista(std::initializer_list<vb::Variant> elementos) {
    // The size is cast to int32_t before subtracting, so an empty list gives bounds 0..-1, the
    // same empty array CargarCombo is later given directly, instead of an unsigned wrap.
    vb::Variant v = vb::Variant::Array(0, static_cast<int32_t>(elementos.size()) - 1);
    int32_t i = 0;
    for (const auto& e : elementos) v(i++) = e;
    return v;
}

void Llenar(ui::Combo& c, std::initializer_list<const char*> textos) {
    for (const char* t : textos) c.AddItem(QString::fromUtf8(t));
}

// The cases show the search ignores case and takes the first fitting entry: "Compraventa-TP9-"
// lands on index 0, the first COMPRAVENTA entry. Text with no fitting entry leaves index -1 and an
// empty text.
TEST(BuscarEnCombo, PorElCuerpoDeLaDescripcionSinSuParteDeCodigo) {
    const struct {
        const char* texto;
        int indice;
        const char* textoCombo;
    } casos[] = {
        {"compraventa local-TP2-", 1, "COMPRAVENTA LOCAL-TP2-"},
        {"Compraventa-TP9-", 0, "COMPRAVENTA VIVIENDA-TP1-"},
        {"OBRA NUEVA12345", 3, "OBRA NUEVA-ON1-"},
        {"prestamo-PH0-", 2, "PRESTAMO HIPOTECARIO-PH0-"},
        {"HIPOTECA-HI0-", -1, ""},
        {"ABC", -1, ""},  // too short to lose its code part: matches nothing
        {"", -1, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        ui::Combo combo;
        Llenar(combo, {"COMPRAVENTA VIVIENDA-TP1-", "COMPRAVENTA LOCAL-TP2-", "PRESTAMO HIPOTECARIO-PH0-",
                       "OBRA NUEVA-ON1-"});
        // Each case starts at index 0, so a result of -1 proves the search cleared an existing
        // selection.
        combo.setListIndex(0);
        BuscarEnCombo(c.texto, combo);
        EXPECT_EQ(combo.ListIndex(), c.indice);
        EXPECT_EQ(combo.Text(), QString(c.textoCombo));
    }
    // A combo with no entries keeps what was written as its text.
    ui::Combo vacio;
    BuscarEnCombo("LO ESCRITO", vacio);
    EXPECT_EQ(vacio.Text(), "LO ESCRITO");
}

// Only the searched text is upper-cased, so "abc" finds "ABC" while "xyz" misses the lower-case
// entry.
TEST(SeleccionarEnCombo, ElTextoEnMayusculasIgualAUnaEntrada) {
    ui::Combo combo;
    Llenar(combo, {"4", "7,5", "ABC", "xyz"});
    SeleccionarEnCombo("abc", combo);
    EXPECT_EQ(combo.ListIndex(), 2);
    SeleccionarEnCombo("7,5", combo);
    EXPECT_EQ(combo.ListIndex(), 1);
    SeleccionarEnCombo("xyz", combo);  // the entries are not upper-cased
    EXPECT_EQ(combo.ListIndex(), -1);
    EXPECT_EQ(combo.Text(), "");
    // "4" is selected first, so the empty search that follows is shown to clear a real selection.
    SeleccionarEnCombo("4", combo);
    SeleccionarEnCombo("", combo);
    EXPECT_EQ(combo.ListIndex(), -1);
    EXPECT_EQ(combo.Text(), "");
    ui::Combo vacio;
    SeleccionarEnCombo("7", vacio);
    EXPECT_EQ(vacio.Text(), "7");
}

TEST(CargarCombo, UnaListaSinElementosBloqueaElCombo) {
    ui::Combo combo;
    CargarCombo(combo, Lista({4.0, 7.5, "ABC"}));
    EXPECT_EQ(combo.ListCount(), 3);
    // 7.5 is listed with a decimal comma.
    EXPECT_EQ(combo.List(1), "7,5");
    EXPECT_FALSE(combo.Locked());

    // Array(0, -1) has no elements, which locks the combo, paints it in the locked colour and
    // takes it out of the tab order.
    CargarCombo(combo, vb::Variant::Array(0, -1));
    EXPECT_EQ(combo.ListCount(), 0);
    EXPECT_TRUE(combo.Locked());
    EXPECT_EQ(combo.BackColor(), ui::ColorBloqueado);
    EXPECT_FALSE(combo.TabStop());

    // Filling never unlocks it; one empty element is one empty entry.
    CargarCombo(combo, Lista({""}));
    EXPECT_EQ(combo.ListCount(), 1);
    EXPECT_EQ(combo.List(0), "");
    EXPECT_TRUE(combo.Locked());
    // A fresh combo given one empty element stays unlocked, so the lock on the first combo comes
    // only from its earlier empty load.
    ui::Combo otro;
    CargarCombo(otro, Lista({""}));
    EXPECT_FALSE(otro.Locked());
}

TEST(DesplegarCombo, AbreLaListaSalvoBloqueado) {
    ui::Combo combo;
    Llenar(combo, {"UNO", "DOS"});
    // The combo must be shown for its popup list to become visible at all.
    combo.show();
    DesplegarCombo(combo);
    EXPECT_TRUE(combo.view()->isVisible());
    // The list is closed before locking, so the second check starts from a closed list.
    combo.hidePopup();
    combo.setLocked(true);
    DesplegarCombo(combo);
    EXPECT_FALSE(combo.view()->isVisible());
}

TEST(CargarListaVista, UnElementoPorFilaYBusquedaExactaDeClave) {
    // Bounds 0..1 by 0..2: the first index is the column (0 key, 1 text) and the second is the
    // row, three rows here.
    vb::Variant datos = vb::Variant::Array(0, 1, 0, 2);
    const char* filas[][2] = {{"c1", "ÁLAVA"}, {"c20", "ARVENZA"}, {"c28", "MADRID"}};
    for (int32_t i = 0; i < 3; ++i) {
        datos(0, i) = filas[i][0];
        datos(1, i) = filas[i][1];
    }
    ui::ListaSeleccion lista;
    CargarListaVista(lista, datos);
    EXPECT_EQ(lista.Cantidad(), 3);
    EXPECT_EQ(BuscarClaveLista(lista, "c20"), "ARVENZA");
    // The key search is exact and case-sensitive: "c2" does not match "c20", nor does "C20", and a
    // miss gives "".
    EXPECT_EQ(BuscarClaveLista(lista, "c2"), "");
    EXPECT_EQ(BuscarClaveLista(lista, "C20"), "");
    EXPECT_EQ(BuscarClaveLista(lista, "c1"), QString::fromUtf8("ÁLAVA"));

    // Not emptied first: each pick list is filled once.
    vb::Variant otra = vb::Variant::Array(0, 1, 0, 0);
    otra(0, 0) = "c48";
    otra(1, 0) = "BIZKAIA";
    CargarListaVista(lista, otra);
    EXPECT_EQ(lista.Cantidad(), 4);
}

TEST(BuscarFilaGrid, SobreLaRejillaDeLasListas) {
    ui::Rejilla rejilla;
    rejilla.setCols(3);
    rejilla.setRows(16);
    const char* claves[] = {"7", "42", "105"};
    // Keys go in column 0 of rows 1 to 3; row 0 and the other rows stay empty.
    for (int f = 1; f <= 3; ++f) rejilla.setTextMatrix(f, 0, claves[f - 1]);
    EXPECT_EQ(BuscarFilaGrid(rejilla, 0, 42), 2);
    // Neither 10 nor 0 is stored; both give row 1.
    EXPECT_EQ(BuscarFilaGrid(rejilla, 0, 10), 1);
    EXPECT_EQ(BuscarFilaGrid(rejilla, 0, 0), 1);
}

TEST(SeleccionarTexto, TodoElTextoDeLaCaja) {
    ui::CajaTexto caja;
    caja.setText("CALLE MAYOR");
    caja.setCursorPosition(3);
    SeleccionarTexto(caja);
    EXPECT_EQ(caja.SelStart(), 0);
    EXPECT_EQ(caja.SelLength(), 11);
    ui::CajaFecha fecha;
    fecha.setText("05/03/20");
    SeleccionarTexto(fecha);
    // The date box selects 10 characters, its whole mask width, although only 8 characters were
    // set.
    EXPECT_EQ(fecha.SelLength(), 10);
}

// A box that already shows the text keeps the user's place in it; a date box shows its mask and
// the digits typed so far, blanks included.
TEST(PonerTexto, SoloEscribeLoQueLaCajaNoMuestra) {
    const struct {
        bool fecha;
        const char* antes;
        const char* texto;
        const char* despues;
        // Unchanged text leaves the cursor at 4; changed text moves it to the end, e.g. "PLAZA"
        // gives 5 and the date mask gives 10.
        int cursor;  // where the cursor is left, from 4 before
    } casos[] = {
        {false, "CALLE MAYOR", "CALLE MAYOR", "CALLE MAYOR", 4},
        {false, "CALLE MAYOR", "PLAZA", "PLAZA", 5},
        {true, "", "__/__/____", "__/__/____", 4},
        {true, "05/03/20", "05/03/20__", "05/03/20__", 4},
        {true, "05/03/2020", "__/__/____", "__/__/____", 10},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        ui::CajaTexto texto;
        ui::CajaFecha fecha;
        // Both boxes are built for each case and one is picked through the base reference, so text
        // and date boxes go through the same calls.
        ui::CajaTexto& caja = c.fecha ? fecha : texto;
        caja.setText(c.antes);
        caja.setCursorPosition(4);
        PonerTexto(caja, c.texto);
        EXPECT_EQ(caja.Text(), c.despues);
        EXPECT_EQ(caja.cursorPosition(), c.cursor);
    }
}

TEST(MostrarEtiqueta, OcultaAjustaOPartaEnDosLineas) {
    QWidget ventana;
    // The label belongs to the window and is freed with it; the window is shown so isVisible
    // reflects the label alone.
    auto* etiqueta = new QLabel(&ventana);
    ventana.show();
    MostrarEtiqueta(*etiqueta, "");
    EXPECT_FALSE(etiqueta->isVisible());

    MostrarEtiqueta(*etiqueta, "12 contribuyente(s) seleccionado(s)");
    EXPECT_TRUE(etiqueta->isVisible());
    EXPECT_EQ(etiqueta->size(), etiqueta->sizeHint());

    const QString larga = "No existen datos que cumplan la condición. Nombre empieza por 'GARCIA' , DNI empieza por '1'";
    // With a width of 1500 twips, the long text gets exactly that width, 450 twips of height and
    // word wrap; a short text given 9100 keeps its natural width and 240 twips of height.
    MostrarEtiqueta(*etiqueta, larga, 1500);
    EXPECT_EQ(etiqueta->width(), ui::APixeles(1500));
    EXPECT_EQ(etiqueta->height(), ui::APixeles(450));
    EXPECT_TRUE(etiqueta->wordWrap());

    MostrarEtiqueta(*etiqueta, "Corto", 9100);
    EXPECT_LT(etiqueta->width(), ui::APixeles(9100));
    EXPECT_EQ(etiqueta->height(), ui::APixeles(240));
    EXPECT_FALSE(etiqueta->wordWrap());
}

// In a font larger than the one the forms were drawn in (another desktop's), the two lines of a
// long help text and the one line of a short text still stand within the label's background.
TEST(MostrarEtiqueta, SusLineasCabenConUnaFuenteMayor) {
    QWidget ventana;
    auto* etiqueta = new QLabel(&ventana);
    QFont fuente = etiqueta->font();
    fuente.setPointSizeF(12);
    etiqueta->setFont(fuente);
    ventana.show();
    MostrarEtiqueta(*etiqueta, "Sakatu zerrendaren goiburuan ordenatzeko hautatu duzun eremuaren gainean (Zenbatekoa izan ezik)", 7290);
    // heightForWidth is only meaningful for a wrapped label, so the test stops here if wrapping is
    // off.
    ASSERT_TRUE(etiqueta->wordWrap());
    EXPECT_GE(etiqueta->height(), etiqueta->heightForWidth(etiqueta->width()));
    MostrarEtiqueta(*etiqueta, "Corto", 9100);
    EXPECT_GE(etiqueta->height(), etiqueta->sizeHint().height());
}

}  // namespace
