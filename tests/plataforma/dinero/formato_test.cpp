/*
 * Checks dinero::FormatearNumero, which writes a double by a pattern of # and 0 placeholders with
 * the point grouping thousands and the comma before the decimals, and dinero::LeerNumero, which
 * reads such text back; both raise vb::Error on a pattern or text they cannot take.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "comun/Numeros.h"
#include "dinero/FormatoNumero.h"
#include "vb/Error.h"

namespace {

TEST(FormatoNumero, PatronesConSeparadoresEspanoles) {
    const struct {
        double valor;
        const char* formato;
        const char* texto;
    } casos[] = {
        {1234.5, "###,###,###,##0.00", "1.234,50"},
        {12345678901.99, "###,###,###,##0.00", "12.345.678.901,99"},
        {0, "##0.00", "0,00"},
        {0.5, "##0.00", "0,50"},
        {2.345, "#0.00", "2,35"},  // halves go up on the value's 15 digits
        {1.005, "#0.00", "1,01"},
        {-1234.567, "#,##0.00", "-1.234,57"},
        {-0.001, "#0.00", "0,00"},
        {5, "00", "05"},
        {0, "#####", ""},
        {42, "#####", "42"},
        {1234567, "#,###,###", "1.234.567"},
        {999.5, "#,###", "1.000"},
        {7, "##0", "7"},
        {1234, "###,###,###,##0", "1.234"},
        {12.5, "", "12,5"},
    };
    // Traced examples: 999.5 with #,### rounds to 1000 and gains a group point; -0.001 with #0.00
    // rounds to zero and drops its minus; 0 with ##### writes nothing, since no 0 forces a digit.
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.formato) + " " + ConPunto(c.valor));
        EXPECT_EQ(dinero::FormatearNumero(c.valor, c.formato), QString(c.texto));
    }
    EXPECT_THROW(dinero::FormatearNumero(1, "dd/mm"), vb::Error);
}

TEST(FormatoNumero, UnValorNoFinitoDaElTextoVacio) {
    const double valores[] = {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                              std::numeric_limits<double>::quiet_NaN()};
    for (double valor : valores)
        for (const char* formato : {"###,###,###,##0.00", "00", "#####", ""}) {
            SCOPED_TRACE(std::string(formato) + " " + ConPunto(valor));
            // Infinities and NaN give the empty text with any pattern, the empty one included.
            EXPECT_EQ(dinero::FormatearNumero(valor, formato), QString());
        }
}

TEST(FormatoNumero, LeerNumero) {
    EXPECT_DOUBLE_EQ(dinero::LeerNumero("1.234,56"), 1234.56);
    EXPECT_DOUBLE_EQ(dinero::LeerNumero(""), 0);
    EXPECT_DOUBLE_EQ(dinero::LeerNumero("05"), 5);
    EXPECT_THROW(dinero::LeerNumero("12a"), vb::Error);
}

}  // namespace
