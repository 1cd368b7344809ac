#include <gtest/gtest.h>

#include <memory>

#include "comun/Errores.h"
#include "impresora/Errores.h"
#include "impresora/Printer.h"
#include "vb/Error.h"

using namespace impresora;

namespace {

// Liberation Sans, the face that draws Arial here: its em is 2048 units.
constexpr double kEm = 2048;
double MmDeUnidades(double unidades, double puntos) { return unidades / kEm * puntos * 25.4 / 72; }

struct ImpresoraGrabada : ::testing::Test {
    std::shared_ptr<Grabacion> grabacion = std::make_shared<Grabacion>();
    Printer p{grabacion};

    const Trabajo& Unico() {
        EXPECT_EQ(grabacion->Trabajos().size(), 1u);
        return grabacion->Trabajos().front();
    }
};

}  // namespace

// Positions are given in the scale mode's unit and recorded in millimetres; the current
// position stays where it is on the paper when the mode changes.
TEST_F(ImpresoraGrabada, CadaEscalaSeRegistraEnMilimetros) {
    struct Caso {
        int16_t modo;
        double valor;
        double mm;
    };
    const Caso casos[] = {
        {escala::Twips, 1440, 25.4},   {escala::Puntos, 72, 25.4},     {escala::Pixeles, 600, 25.4},
        {escala::Pulgadas, 1, 25.4},   {escala::Milimetros, 25.4, 25.4}, {escala::Centimetros, 2.54, 25.4},
    };
    for (const Caso& c : casos) {
        p.setScaleMode(c.modo);
        p.Line(0, 0, c.valor, c.valor);
        p.setCurrentX(c.valor);
        p.setScaleMode(escala::Milimetros);
        EXPECT_NEAR(p.CurrentX(), c.mm, 1e-9) << c.modo;
    }
    p.EndDoc();
    for (const Primitiva& d : Unico()) EXPECT_NEAR(d.x2, 25.4, 1e-9);
    for (int16_t modo : {0, 4, 8, -1}) EXPECT_EQ(ErrorDe([&] { p.setScaleMode(modo); }), err::ValorNoValido) << modo;
    EXPECT_EQ(p.ScaleMode(), escala::Milimetros);
}

TEST_F(ImpresoraGrabada, EmpiezaEnTwipsYGuardaSuEstadoEntreLlamadas) {
    EXPECT_EQ(p.ScaleMode(), escala::Twips);
    p.setScaleMode(escala::Milimetros);
    p.setFontName(QStringLiteral("arial"));
    p.setFontSize(9);
    p.setFontBold(true);
    p.setFontItalic(true);
    p.setForeColor(0x0000FF);
    p.setDrawWidth(8);
    p.setCurrentX(12);
    p.setCurrentY(34);
    p.Print(QStringLiteral("uno"));
    p.Line(1, 2, 3, 4);
    p.Print(QStringLiteral("dos"));
    p.EndDoc();
    const Trabajo& t = Unico();
    ASSERT_EQ(t.size(), 3u);
    for (const Primitiva& texto : {t[0], t[2]}) {
        EXPECT_EQ(texto.fuente.nombre, QStringLiteral("arial"));
        EXPECT_EQ(texto.familia, QStringLiteral("Liberation Sans"));
        EXPECT_EQ(texto.fuente.tamano, 9);
        EXPECT_TRUE(texto.fuente.negrita && texto.fuente.cursiva && !texto.fuente.subrayada);
        EXPECT_EQ(texto.color, 0x0000FFu);
    }
    EXPECT_EQ(t[1].grosor, 8);
    EXPECT_EQ(t[1].color, 0x0000FFu);
    // The line moved the current position to its second point.
    EXPECT_DOUBLE_EQ(t[2].x1, 3);
    EXPECT_DOUBLE_EQ(t[2].y1, 4);
}

TEST_F(ImpresoraGrabada, ValoresQueNoToma) {
    EXPECT_EQ(ErrorDe([&] { p.setDrawWidth(0); }), err::ValorNoValido);
    EXPECT_EQ(ErrorDe([&] { p.setFontSize(0); }), err::ValorNoValido);
    EXPECT_EQ(ErrorDe([&] { p.setForeColor(0x80000008); }), err::ValorNoValido);
    EXPECT_EQ(ErrorDe([&] { p.Line(0, 0, 1, 1, 0x1000000, Caja::Contorno); }), err::ValorNoValido);
    EXPECT_EQ(p.DrawWidth(), 1);
    EXPECT_EQ(p.FontSize(), 10);
}

// A text stands with the top of its character cell at the current y; printing moves to the
// start of the next line.
TEST_F(ImpresoraGrabada, ElTextoCuelgaDeSuPosicion) {
    p.setScaleMode(escala::Milimetros);
    p.setFontSize(10);
    p.setCurrentX(20);
    p.setCurrentY(30);
    const double alto = p.TextHeight(QStringLiteral("Arvenza"));
    const double ancho = p.TextWidth(QStringLiteral("Arvenza"));
    p.Print(QStringLiteral("Arvenza"));
    EXPECT_DOUBLE_EQ(p.CurrentX(), 0);
    EXPECT_DOUBLE_EQ(p.CurrentY(), 30 + alto);
    p.EndDoc();
    const Primitiva& t = Unico().front();
    EXPECT_DOUBLE_EQ(t.x1, 20);
    EXPECT_DOUBLE_EQ(t.y1, 30);
    EXPECT_DOUBLE_EQ(t.x2, 20 + ancho);
    EXPECT_DOUBLE_EQ(t.y2, 30 + alto);
    // The face's ascent, 1854 of its 2048 units, below the top.
    EXPECT_NEAR(t.base - t.y1, MmDeUnidades(1854, 10), 1e-6);
}

// Widths are the face's own advances, without kerning or hinting, so they scale exactly with
// the size; the height is the character cell, ascent and descent.
TEST_F(ImpresoraGrabada, MedidasDelDisenoDeLaLetra) {
    p.setScaleMode(escala::Milimetros);
    p.setFontSize(10);
    EXPECT_NEAR(p.TextHeight(QStringLiteral("x")), MmDeUnidades(1854 + 434, 10), 1e-6);
    // "AV" would be kerned closer; A and V are 1366 units each.
    EXPECT_NEAR(p.TextWidth(QStringLiteral("AV")), MmDeUnidades(2 * 1366, 10), 1e-6);
    p.setFontSize(9);
    const double a9 = p.TextWidth(QStringLiteral("Ondare Eskualdaketa"));
    p.setFontSize(9 * 3);
    EXPECT_NEAR(p.TextWidth(QStringLiteral("Ondare Eskualdaketa")), 3 * a9, 1e-9);
    p.setFontSize(9);
    const double normal = p.TextWidth(QStringLiteral("Ondare Eskualdaketa"));
    p.setFontBold(true);
    EXPECT_GT(p.TextWidth(QStringLiteral("Ondare Eskualdaketa")), normal);
    EXPECT_EQ(p.TextWidth(QString()), 0);
    p.setScaleMode(escala::Puntos);
    EXPECT_NEAR(p.TextHeight(QString()), (1854.0 + 434) / kEm * 9, 1e-9);
}

TEST_F(ImpresoraGrabada, LineasRecuadrosYRellenos) {
    p.setScaleMode(escala::Milimetros);
    p.setForeColor(0x112233);
    p.setDrawWidth(6);
    p.Line(1, 2, 3, 4);
    p.Line(5, 6, 7, 8, 0, Caja::Contorno);
    p.Line(9, 10, 11, 12, 0xE0E0E0, Caja::Rellena);
    p.EndDoc();
    const Trabajo& t = Unico();
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].tipo, Primitiva::Tipo::Linea);
    EXPECT_EQ(t[0].color, 0x112233u);
    EXPECT_EQ(t[1].tipo, Primitiva::Tipo::Recuadro);
    EXPECT_EQ(t[1].color, 0u);
    EXPECT_EQ(t[2].tipo, Primitiva::Tipo::RecuadroRelleno);
    EXPECT_EQ(t[2].color, 0xE0E0E0u);
    for (const Primitiva& d : t) EXPECT_EQ(d.grosor, 6);
    EXPECT_DOUBLE_EQ(t[1].x1, 5);
    EXPECT_DOUBLE_EQ(t[1].y2, 8);
}

// A picture keeps its own size, at 96 pixels to the inch, also when painted finer.
TEST_F(ImpresoraGrabada, LaImagenConservaSuTamano) {
    p.setScaleMode(escala::Milimetros);
    QImage tira(40, 200, QImage::Format_ARGB32);
    tira.fill(Qt::black);
    p.PaintPicture(tira, 0, 140);
    QImage fina(240, 1200, QImage::Format_ARGB32);
    fina.setDevicePixelRatio(6);
    p.PaintPicture(fina, 0, 140);
    p.EndDoc();
    ASSERT_EQ(Unico().size(), 2u);
    EXPECT_NEAR(Unico()[1].x2, 10.5833, 1e-4);
    EXPECT_NEAR(Unico()[1].y2, 140 + 52.9167, 1e-4);
    const Primitiva& d = Unico().front();
    EXPECT_EQ(d.tipo, Primitiva::Tipo::Imagen);
    EXPECT_DOUBLE_EQ(d.x1, 0);
    EXPECT_DOUBLE_EQ(d.y1, 140);
    EXPECT_NEAR(d.x2 - d.x1, 10.5833, 1e-4);
    EXPECT_NEAR(d.y2 - d.y1, 52.9167, 1e-4);
    EXPECT_EQ(d.imagen, tira);
}

// Every page is a job of its own; nothing reaches the destination before EndDoc, and a job
// given up never does.
TEST_F(ImpresoraGrabada, UnTrabajoPorPagina) {
    p.EndDoc();
    EXPECT_TRUE(grabacion->Trabajos().empty());
    p.Line(0, 0, 1, 1);
    EXPECT_TRUE(p.Imprimiendo());
    EXPECT_TRUE(grabacion->Trabajos().empty());
    p.EndDoc();
    p.Line(0, 0, 2, 2);
    p.Line(0, 0, 3, 3);
    p.EndDoc();
    ASSERT_EQ(grabacion->Trabajos().size(), 2u);
    EXPECT_EQ(grabacion->Trabajos()[0].size(), 1u);
    EXPECT_EQ(grabacion->Trabajos()[1].size(), 2u);

    p.Line(0, 0, 4, 4);
    p.KillDoc();
    EXPECT_FALSE(p.Imprimiendo());
    p.EndDoc();
    p.Line(0, 0, 5, 5);
    auto otra = std::make_shared<Grabacion>();
    p.setDestino(otra);
    p.EndDoc();
    EXPECT_EQ(grabacion->Trabajos().size(), 2u);
    EXPECT_TRUE(otra->Trabajos().empty());
}

// The state as a whole can be kept and put back.
TEST_F(ImpresoraGrabada, EstadoGuardadoYRestaurado) {
    const EstadoImpresora antes = p.Estado();
    p.setScaleMode(escala::Milimetros);
    p.setFontSize(32);
    p.setFontBold(true);
    p.setDrawWidth(8);
    p.setCurrentY(10);
    EXPECT_NE(p.Estado(), antes);
    p.Restaurar(antes);
    EXPECT_EQ(p.Estado(), antes);
    EXPECT_EQ(p.ScaleMode(), escala::Twips);
}

// A destination that fails: the job is given up and the error is the printer's.
TEST(Impresora, UnFalloDelDestinoEsUnErrorDeImpresora) {
    struct Rota : Destino {
        void Enviar(const Trabajo&, const Titulo&) override { throw std::runtime_error("sin papel"); }
        double PuntosPorPulgada() const override { return 600; }
        QString Nombre() const override { return QStringLiteral("rota"); }
    };
    Printer p(std::make_shared<Rota>());
    p.Line(0, 0, 1, 1);
    try {
        p.EndDoc();
        FAIL();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), err::ErrorImpresora);
        EXPECT_EQ(e.description(), "sin papel");
    }
    EXPECT_FALSE(p.Imprimiendo());
}
