#include "Grabadora.h"
#include "Impresion/Imprimir.h"

namespace {

using Primitivas = Grabadora;

// A text as wide as its span starts at the span's start; a wider one overhangs both sides
// equally; an empty one prints nothing visible.
TEST_F(Primitivas, ImprimirCentradoRepartePorIgualLoQueSobraOFalta) {
    p.setFontSize(9);
    const QString texto = QStringLiteral("Ondare Eskualdaketa");
    const double ancho = p.TextWidth(texto);
    ImprimirCentrado(p, 64, 96, ancho, texto);
    ImprimirCentrado(p, 64, 100, ancho - 10, texto);
    ImprimirCentrado(p, 64, 104, 30, QString());
    const auto textos = DelTipo(Pagina(), Tipo::Texto);
    ASSERT_EQ(textos.size(), 3u);
    EXPECT_NEAR(textos[0].x1, 64, 1e-9);
    EXPECT_NEAR(textos[0].y1, 96, 1e-9);
    EXPECT_NEAR(textos[1].x1, 64 - 5, 1e-9);
    EXPECT_NEAR(textos[1].x2, 64 + ancho - 10 + 5, 1e-9);
    EXPECT_TRUE(textos[2].texto.isEmpty());
    EXPECT_NEAR(textos[2].CentroX(), 79, 1e-9);
}

// ImprimirTexto takes y as the line's anchor: the same text stands 0.35 of its height higher
// than ImprimirCentrado or ImprimirDerecha put it at the same y.
TEST_F(Primitivas, ImprimirTextoSubeLaLineaUnTercioLargo) {
    for (double tamano : {5.0, 9.0, 32.0}) {
        p.setFontSize(tamano);
        const QString texto = QStringLiteral("Udalerria");
        const double alto = p.TextHeight(texto);
        ImprimirTexto(p, 10, 50, texto);
        ImprimirCentrado(p, 10, 50, p.TextWidth(texto), texto);
        ImprimirDerecha(p, 10 + p.TextWidth(texto), 50, texto);
        const auto t = DelTipo(Pagina(), Tipo::Texto);
        ASSERT_EQ(t.size(), 3u);
        EXPECT_NEAR(t[0].y1, 50 - 0.35 * alto, 1e-9) << tamano;
        for (int i : {1, 2}) {
            EXPECT_NEAR(t[i].y1, 50, 1e-9) << tamano;
            EXPECT_NEAR(t[i].x1, 10, 1e-9) << tamano;
        }
        EXPECT_NEAR(t[0].x1, 10, 1e-9);
    }
}

TEST_F(Primitivas, ImprimirDerechaTerminaEnX) {
    p.setFontSize(9);
    p.setFontBold(true);
    ImprimirDerecha(p, 185, 145.5, QStringLiteral("1.234,50"));
    const auto t = DelTipo(Pagina(), Tipo::Texto);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_NEAR(t[0].x2, 185, 1e-9);
}

TEST_F(Primitivas, DibujarSeparadorVerticalSonCuatroGuiones) {
    p.setDrawWidth(6);
    DibujarSeparadorVertical(p, 32.8, 126);
    const auto lineas = DelTipo(Pagina(), Tipo::Linea);
    ASSERT_EQ(lineas.size(), 4u);
    const double tramos[][2] = {{126.5, 127.5}, {128.5, 129.5}, {130.5, 131.5}, {132.5, 133.5}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(lineas[i].x1, 32.8);
        EXPECT_DOUBLE_EQ(lineas[i].x2, 32.8);
        EXPECT_NEAR(lineas[i].y1, tramos[i][0], 1e-9);
        EXPECT_NEAR(lineas[i].y2, tramos[i][1], 1e-9);
        EXPECT_EQ(lineas[i].grosor, 6);
    }
}

// Boxes take the second corner as a point; the outline is black whatever the fore colour, the
// shaded box light grey throughout; lines take the fore colour.
TEST_F(Primitivas, RecuadrosYLineas) {
    p.setForeColor(0x0000FF);
    p.setDrawWidth(8);
    DibujarRecuadro(p, 0.1, 100, 196.5, 134.5);
    DibujarRecuadroRelleno(p, 177.4, 114.4, 188.6, 123);
    DibujarLinea(p, 0.1, 109, 196.5, 109);
    const auto t = Pagina();
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].tipo, Tipo::Recuadro);
    EXPECT_EQ(t[0].color, 0u);
    EXPECT_DOUBLE_EQ(t[0].x2, 196.5);
    EXPECT_DOUBLE_EQ(t[0].y2, 134.5);
    EXPECT_EQ(t[1].tipo, Tipo::RecuadroRelleno);
    EXPECT_EQ(t[1].color, 0xE0E0E0u);
    EXPECT_EQ(t[2].tipo, Tipo::Linea);
    EXPECT_EQ(t[2].color, 0x0000FFu);
}

// A label pair: Basque italic, Spanish upright, each anchored by ImprimirTexto; italics end off.
TEST_F(Primitivas, ParesBilingues) {
    p.setFontSize(5);
    ImprimirPar(p, 10, 1.3, 10, 3.38, QStringLiteral("NA / IFK"), QStringLiteral("DNI / CIF"));
    ImprimirParCentrado(p, 1.21, 195, 227.7, 229.7, QStringLiteral("Izenpea"), QStringLiteral("Firma"));
    EXPECT_FALSE(p.FontItalic());
    const auto t = Pagina();
    const double alto = p.TextHeight(QString());
    const auto eu = Texto(t, QStringLiteral("NA / IFK"));
    const auto es = Texto(t, QStringLiteral("DNI / CIF"));
    EXPECT_TRUE(eu.fuente.cursiva);
    EXPECT_FALSE(es.fuente.cursiva);
    EXPECT_NEAR(eu.y1, 1.3 - 0.35 * alto, 1e-9);
    EXPECT_NEAR(es.y1, 3.38 - 0.35 * alto, 1e-9);
    const auto ceu = Texto(t, QStringLiteral("Izenpea"));
    const auto ces = Texto(t, QStringLiteral("Firma"));
    EXPECT_TRUE(ceu.fuente.cursiva);
    EXPECT_NEAR(ceu.CentroX(), 98.71, 1e-9);
    EXPECT_NEAR(ces.CentroX(), 98.71, 1e-9);
    EXPECT_NEAR(ces.y1, 229.7, 1e-9);
}

}  // namespace
