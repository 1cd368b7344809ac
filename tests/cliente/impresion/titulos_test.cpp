/*
 * Prints each of the seven section headings in turn and checks the same layout for all of them.
 * The layout is a 3.5 by 4 number box in width 6, the number centred across it just below its top,
 * and the Basque and Spanish titles at their own x on a shared anchor line, all in 9-point
 * non-bold text. The font and width are set to other values before each heading, so the checks
 * prove that each heading applies its own settings.
 */
#include <functional>

#include "Grabadora.h"
#include "Impresion/Titulos.h"

namespace {

using Titulos = Grabadora;

// Each heading: the number box at its place in width 6, the number centred across it 0.1 below
// its top, the Basque title italic and the Spanish one upright, anchored at their places; all
// 9-point Arial, not bold.
TEST_F(Titulos, CajaNumeroYTitulosEnSuSitio) {
    // x and y are the number box's top-left corner, xEu and xEs are where each title starts, and
    // yTitulos is the anchor line the titles share.
    struct Caso {
        std::function<void()> imprimir;
        double x, y;
        const char* numero;
        const char* eu;
        double xEu, yTitulos;
        const char* es;
        double xEs;
    };
    const Caso casos[] = {
        {[&] { ImprimirTituloIdentificacion(p, 70, 34); }, 70, 34, "1", "Identifikazioa", 76, 35, "/  Identificación", 97},
        {[&] { ImprimirTituloAutoliquidacion(p, 70, 136.5); }, 70, 136.5, "3", "Autolikidazioa", 77, 137.5,
         "/  Autoliquidación", 99},
        {[&] { ImprimirTituloPresentador(p, 70, 193.5); }, 70, 193.5, "4", "Aurkezlea", 76.5, 194.5, "/  Presentador", 93.5},
        {[&] { ImprimirTituloVehiculo(p, 55, 109); }, 55, 109, "2", "Ibilgailuaren ezaugarriak", 60, 110,
         "/  Características del vehículo", 97},
        {[&] { ImprimirTituloActoJuridico(p); }, 45, 94, "2", "Egintza Juridiko Dokumentatua", 51, 95,
         "/  Acto Jurídico Documentado", 97},
        {[&] { ImprimirTituloTransmisionPatrimonial(p); }, 64, 95, "2", "Ondare Eskualdaketa", 71, 96,
         "/  Transmisión Patrimonial", 104},
        {[&] { ImprimirTituloOperacionSocietaria(p); }, 63, 97, "2", "Sozietate eragiketa", 68, 99,
         "/  Operación societaria", 96},
    };
    for (const Caso& c : casos) {
        // These values differ from what a heading uses, so a heading that merely inherited them
        // would fail the checks below.
        p.setFontBold(true);
        p.setFontSize(5);
        p.setDrawWidth(8);
        c.imprimir();
        EXPECT_EQ(p.DrawWidth(), 6) << c.eu;
        EXPECT_FALSE(p.FontItalic()) << c.eu;
        const auto t = Pagina();
        const auto cajas = DelTipo(t, Tipo::Recuadro);
        ASSERT_EQ(cajas.size(), 1u) << c.eu;
        EXPECT_DOUBLE_EQ(cajas[0].x1, c.x);
        EXPECT_DOUBLE_EQ(cajas[0].y1, c.y);
        EXPECT_NEAR(cajas[0].x2, c.x + 3.5, 1e-9);
        EXPECT_NEAR(cajas[0].y2, c.y + 4, 1e-9);
        EXPECT_EQ(cajas[0].grosor, 6);

        // The height is read after printing, in the heading's 9-point font, so it matches the
        // 0.35-of-height lift that ImprimirTexto applies.
        const double alto = p.TextHeight(QString());
        const auto numero = Texto(t, QString::fromLatin1(c.numero));
        // The number is centred across the 3.5-wide box, so for the identification heading at x 70
        // its centre is at 71.75.
        EXPECT_NEAR(numero.CentroX(), c.x + 1.75, 1e-9) << c.eu;
        EXPECT_NEAR(numero.y1, c.y + 0.1, 1e-9) << c.eu;
        const auto eu = Texto(t, QString::fromUtf8(c.eu));
        const auto es = Texto(t, QString::fromUtf8(c.es));
        EXPECT_NEAR(eu.x1, c.xEu, 1e-9) << c.eu;
        EXPECT_NEAR(es.x1, c.xEs, 1e-9) << c.eu;
        EXPECT_NEAR(eu.y1, c.yTitulos - 0.35 * alto, 1e-9) << c.eu;
        EXPECT_NEAR(es.y1, c.yTitulos - 0.35 * alto, 1e-9) << c.eu;
        EXPECT_TRUE(eu.fuente.cursiva);
        for (const auto& d : DelTipo(t, Tipo::Texto)) {
            EXPECT_EQ(d.fuente.tamano, 9) << d.texto.toStdString();
            EXPECT_FALSE(d.fuente.negrita) << d.texto.toStdString();
            // Only the Basque title is italic; the number and the Spanish title stay upright.
            EXPECT_EQ(d.fuente.cursiva, d.texto == eu.texto) << d.texto.toStdString();
        }
    }
}

}  // namespace
