/*
 * Tests the buttons' pictures, the picture list and the conversions between twips, pixels and
 * colours. Boton takes its pictures from a ListaImagenes, either filled ahead of time or drawn on
 * request. Pictures are plain greys, so the red channel of a pixel names which picture is showing.
 */
#include <gtest/gtest.h>

#include <vector>

#include <QPainter>

#include "Ayudas.h"
#include "ui/Boton.h"
#include "ui/Colores.h"
#include "ui/ListaImagenes.h"
#include "ui/Twips.h"
#include "vb/Error.h"

namespace {

// Sixteen plain pictures, picture k of grey level k * 10.
ui::ListaImagenes Imagenes() {
    // Pictures are numbered from 1, and picture k is grey k * 10: picture 2 is 20 and picture 10
    // is 100.
    ui::ListaImagenes lista;
    for (int k = 1; k <= 16; ++k) {
        QPixmap p(16, 16);
        p.fill(QColor(k * 10, k * 10, k * 10));
        lista.Agregar(p);
    }
    return lista;
}

// For a grey picture all channels are equal, so red at the centre is the grey level.
int Gris(const QIcon& icono, QIcon::Mode modo) {
    return icono.pixmap(16, 16, modo).toImage().pixelColor(8, 8).red();
}

TEST(Boton, ImagenKHabilitadoYKMas8DeshabilitadoYSuClicEsElDelBoton) {
    const ui::ListaImagenes lista = Imagenes();
    ui::Boton boton("   &Datos");
    boton.resize(120, 32);
    // With first picture 2, the enabled icon shows picture 2 (grey 20) and the disabled icon shows
    // picture 2 + 8 = 10 (grey 100).
    boton.setImagenes(&lista, 2);
    prueba::Activar(boton);
    EXPECT_EQ(Gris(boton.icon(), QIcon::Normal), 20);
    boton.setEnabled(false);
    EXPECT_EQ(Gris(boton.icon(), QIcon::Disabled), 100);
    boton.setEnabled(true);
    EXPECT_EQ(Gris(boton.icon(), QIcon::Normal), 20);

    int clics = 0, bajadas = 0;
    QObject::connect(&boton, &QPushButton::clicked, [&] { ++clics; });
    QObject::connect(&boton, &ui::Boton::MouseDown, [&] { ++bajadas; });
    QTest::mouseClick(&boton, Qt::LeftButton, {}, QPoint(12, 16));  // on the picture
    EXPECT_EQ(clics, 1);
    EXPECT_EQ(bajadas, 1);
    EXPECT_TRUE(boton.hasFocus());
    // The list holds 16 pictures, so number 17 is refused.
    EXPECT_THROW(lista.Imagen(17), vb::Error);
}

// A list that draws its pictures draws each one when it is first asked for, and only once.
TEST(ListaImagenes, DibujaCadaImagenAlPedirlaPorPrimeraVez) {
    std::vector<int> dibujadas;
    const ui::ListaImagenes lista(3, [&](int numero) {
        dibujadas.push_back(numero);
        QPixmap p(16, 16);
        p.fill(QColor(numero * 10, numero * 10, numero * 10));
        return p;
    });
    EXPECT_EQ(lista.Cantidad(), 3);
    EXPECT_TRUE(dibujadas.empty());
    EXPECT_EQ(lista.Imagen(2).toImage().pixelColor(8, 8).red(), 20);
    // Asking for picture 2 a second time does not draw it again, so dibujadas ends as {2, 3}.
    EXPECT_EQ(lista.Imagen(2).toImage().pixelColor(8, 8).red(), 20);
    EXPECT_EQ(lista.Imagen(3).toImage().pixelColor(8, 8).red(), 30);
    EXPECT_EQ(dibujadas, (std::vector<int>{2, 3}));
    EXPECT_THROW(lista.Imagen(4), vb::Error);
    EXPECT_THROW(lista.Imagen(0), vb::Error);
}

TEST(Twips, QuincePorPixelYColoresAzulVerdeRojo) {
    // At 15 twips per pixel, 225 / 15 = 15, 9420 / 15 = 628 and 16 * 15 = 240.
    EXPECT_EQ(ui::APixeles(225), 15);
    EXPECT_EQ(ui::APixeles(9420), 628);
    EXPECT_EQ(ui::ATwips(16), 240);
    QWidget padre;
    auto* hijo = new QWidget(&padre);
    // Left, top, width and height are given in twips: 120, 150, 9225 and 4665 divided by 15 give
    // 8, 10, 615 and 311.
    ui::Colocar(*hijo, 120, 150, 9225, 4665);
    EXPECT_EQ(hijo->geometry(), QRect(8, 10, 615, 311));
    EXPECT_EQ(ui::RectanguloEnTwips(*hijo), QRect(120, 150, 9225, 4665));

    // Colours are 0xBBGGRR, so 0x80C0FF is red 255, green 192, blue 128.
    EXPECT_EQ(ui::AColor(0x80C0FF), QColor(255, 192, 128));
    EXPECT_EQ(ui::AColor(ui::ColorBloqueado), QColor(0xE0, 0xE0, 0xE0));
    EXPECT_EQ(ui::RGB(255, 192, 128), 0x80C0FFu);
    EXPECT_EQ(ui::DeColor(QColor(128, 128, 0)), 0x008080u);
    EXPECT_EQ(ui::AColor(ui::SistemaTextoResaltado), QApplication::palette().color(QPalette::HighlightedText));
    EXPECT_THROW(ui::AColor(0x80000030), vb::Error);
}

}  // namespace
