/*
 * Tests the table drawer. A constant list of items (box, picture, lines, label pair, centred and
 * right-aligned fields, dashed separator, font change) is passed to Dibujar together with an
 * origin, an outer draw width, field strings and pictures. The first test checks the recorded
 * primitives one by one, in order. The second test shows that a field or picture index beyond what
 * the caller supplied is reported as a subscript-out-of-range error.
 */
#include "Grabadora.h"
#include "comun/Errores.h"
#include "Impresion/Tabla.h"
#include "vb/Error.h"

namespace {

using Tablas = Grabadora;
using namespace tabla;

// kCampos is not a field itself; it counts the field indices and sizes the array of values.
enum { kDni, kNombre, kCampos };

// Item coordinates are relative to the table's origin. At origin y 39.22, the picture at dy 1
// lands at 40.22 and the centred field at dy 3 at 42.22.
const Elemento kMarco[] = {
    Recuadro(0.1, 0, 196.5, 24.96, kExterior),
    Imagen(1, 1, 0),
    Linea(8, 0, 8, 24.96, 6),
    Linea(39, 0, 39, 8.03),
    Par(10, 1.3, 3.38, 5, "NA / IFK", "DNI / CIF"),
    Centrado(18.41, 3, 18.5, Negrita(9), Campo(kDni)),
    Derecha(185, 12, kComoEsta, Campo(kNombre)),
    Separador(32.8, 26),
    Fuente(Recta(5)),
};

// A table is drawn in order at its origin: the outer width the caller gives, each item's own
// width and font (or the printer's when the item keeps them), its fields and pictures.
TEST_F(Tablas, SeDibujaEnOrdenDesdeSuOrigen) {
    QImage lado(27, 83, QImage::Format_RGB32);
    lado.fill(Qt::white);
    const QString campos[kCampos] = {QStringLiteral("12345678Z"), QStringLiteral("GARCÍA")};
    const QImage imagenes[] = {lado};
    Dibujar({p, 0, 39.22, 7, campos, imagenes}, kMarco);
    EXPECT_EQ(p.FontSize(), 5);
    EXPECT_FALSE(p.FontBold());
    const auto t = Pagina();
    // There are twelve primitives because the label pair yields two texts and the separator yields
    // four dashes.
    const Tipo orden[] = {Tipo::Recuadro, Tipo::Imagen, Tipo::Linea, Tipo::Linea, Tipo::Texto, Tipo::Texto,
                          Tipo::Texto, Tipo::Texto, Tipo::Linea, Tipo::Linea, Tipo::Linea, Tipo::Linea};
    ASSERT_EQ(t.size(), std::size(orden));
    for (size_t i = 0; i < t.size(); ++i) EXPECT_EQ(t[i].tipo, orden[i]) << i;
    EXPECT_NEAR(t[0].y2, 39.22 + 24.96, 1e-9);
    EXPECT_EQ(t[0].grosor, 7);
    EXPECT_DOUBLE_EQ(t[1].x1, 1);
    EXPECT_NEAR(t[1].y1, 40.22, 1e-9);
    EXPECT_EQ(t[2].grosor, 6);
    EXPECT_EQ(t[3].grosor, 6);  // keeps the width before it
    EXPECT_TRUE(t[4].fuente.cursiva);
    EXPECT_EQ(t[4].fuente.tamano, 5);
    EXPECT_FALSE(t[5].fuente.cursiva);
    EXPECT_EQ(t[6].texto, QStringLiteral("12345678Z"));
    EXPECT_TRUE(t[6].fuente.negrita);
    EXPECT_NEAR(t[6].CentroX(), 18.41 + 9.25, 1e-9);
    EXPECT_NEAR(t[6].y1, 42.22, 1e-9);
    EXPECT_EQ(t[7].texto, QStringLiteral("GARCÍA"));
    EXPECT_TRUE(t[7].fuente.negrita);  // as the item before left it
    EXPECT_NEAR(t[7].x2, 185, 1e-9);
    // The separator's first dash starts half a unit below its given y: 39.22 + 26 + 0.5.
    EXPECT_NEAR(t[8].y1, 39.22 + 26.5, 1e-9);
}

TEST_F(Tablas, UnCampoOUnaImagenQueNoSeDioEsUnError) {
    const QString uno[] = {QStringLiteral("x")};
    const Elemento campo[] = {Centrado(0, 0, 10, Recta(9), Campo(1))};
    const Elemento imagen[] = {Imagen(0, 0, 0)};
    // Campo(1) asks for the second value when only one was given. The picture case passes no
    // pictures at all.
    EXPECT_EQ(ErrorDe([&] { Dibujar({p, 0, 0, 8, uno}, campo); }), vb::err::SubscriptOutOfRange);
    EXPECT_EQ(ErrorDe([&] { Dibujar({p}, imagen); }), vb::err::SubscriptOutOfRange);
}

}  // namespace
