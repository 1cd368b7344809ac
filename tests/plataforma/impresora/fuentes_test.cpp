/*
 * Checks how the printer finds an installed family to draw a requested face: FamiliaQueDibuja
 * trims the face and ignores case, prefers the family of that name, otherwise takes one of Arial's
 * measures for arial, and answers empty when nothing fits.
 */
#include <gtest/gtest.h>

#include "impresora/Errores.h"
#include "impresora/Printer.h"
#include "vb/Error.h"

using namespace impresora;

TEST(Fuentes, FamiliaQueDibujaCadaCara) {
    struct Caso {
        const char* cara;
        QStringList instaladas;
        const char* familia;
    };
    // 'ARIAL' with both installed picks Arial over Liberation Sans though it is listed later, and
    // Liberation Serif never stands in for arial.
    const Caso casos[] = {
        {"arial", {"DejaVu Sans", "Liberation Sans"}, "Liberation Sans"},
        {"Arial", {"Arimo"}, "Arimo"},
        {"ARIAL", {"Liberation Sans", "Arial"}, "Arial"},
        {" arial ", {"liberation sans"}, "liberation sans"},
        {"arial", {"DejaVu Sans", "Liberation Serif"}, ""},
        {"DejaVu Sans", {"DejaVu Sans"}, "DejaVu Sans"},
        {"Courier", {"DejaVu Sans"}, ""},
        {"", {"DejaVu Sans"}, ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(FamiliaQueDibuja(QString::fromUtf8(c.cara), c.instaladas), QString::fromUtf8(c.familia)) << c.cara;
}

// Without a face of Arial's measures the printer refuses to print, and says why and what to
// install; the font it had stays.
TEST(Fuentes, SinLetraDeLasMedidasDeArialNoSeImprime) {
    // Only DejaVu Sans is installed, so no family can draw arial.
    Printer p(std::make_shared<Grabacion>(), QStringList{QStringLiteral("DejaVu Sans")});
    try {
        p.setFontName(QStringLiteral("arial"));
        FAIL();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), err::ErrorImpresora);
        EXPECT_NE(e.description().find("Liberation Sans"), std::string::npos);
        EXPECT_NE(e.description().find("fonts-liberation"), std::string::npos);
        EXPECT_NE(e.description().find("No es posible imprimir"), std::string::npos);
    }
    EXPECT_EQ(p.FontName(), QStringLiteral("Arial"));
    // Nor with the font it starts with.
    EXPECT_THROW(p.Print(QStringLiteral("x")), vb::Error);
    EXPECT_THROW(p.TextWidth(QStringLiteral("x")), vb::Error);
    EXPECT_FALSE(p.Imprimiendo());
}
