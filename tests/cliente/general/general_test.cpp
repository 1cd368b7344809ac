/*
 * Checks the client's general helpers against tables of cases. The helpers covered are rounding,
 * comma-to-point conversion, key filters, Spanish number formatting and reading,
 * language-dependent texts and SQL, grid and combo look-ups, and path splitting. Tests that change
 * the shared Valores().Idioma save it first and put it back at the end, so later tests see the
 * language they started with. Each loop streams its input into the failure message, so a failing
 * case names itself.
 */
#include <gtest/gtest.h>

#include "dinero/FormatoNumero.h"

#include <cmath>
#include <vector>

#include "Compartido.h"
#include "gayuda.h"
#include "general.h"
#include "vb/Error.h"

namespace {

TEST(Redondear, HalvesAwayFromZeroAsHeldInDoublePrecision) {
    struct Caso {
        double valor;
        int16_t decimales;
        double esperado;
    };
    // -0.004 at two decimals gives zero; 12345.675, like 1.005, is expected to go down, to
    // 12345.67.
    for (const Caso& c : {Caso{2.5, 0, 3}, Caso{-2.5, 0, -3}, Caso{2.4999, 0, 2}, Caso{1.125, 2, 1.13},
                          Caso{-1.125, 2, -1.13}, Caso{2.345, 2, 2.35},
                          // 1.005 is held just below 1.005.
                          Caso{1.005, 2, 1}, Caso{0, 2, 0}, Caso{-0.004, 2, 0}, Caso{12345.675, 2, 12345.67},
                          Caso{166.386, 0, 166}, Caso{-7.5, 0, -8}}) {
        EXPECT_DOUBLE_EQ(Redondear(c.valor, c.decimales), c.esperado) << c.valor << " to " << c.decimales;
    }
    // 7 or more decimals leave the value as it is.
    EXPECT_EQ(Redondear(1.123456789, 7), 1.123456789);
    // Exact equality, not the tolerant compare, checks that the value comes back bit for bit.
    EXPECT_EQ(Redondear(-0.00000005, 9), -0.00000005);
}

// Halves go up: 0.5 gives 1 and 7.5 gives 8, while 0.49 gives 0.
TEST(RedondearUnidad, HalvesUp) {
    for (auto [valor, esperado] : std::vector<std::pair<double, double>>{{0, 0}, {0.5, 1}, {0.49, 0}, {7.5, 8}, {7.2, 7}}) {
        EXPECT_EQ(RedondearUnidad(valor), esperado) << valor;
    }
}

// The QString and the text vb::Variant overloads share one table; "1,2,3" becomes "1.2,3", and
// empty text or text with no comma comes back as it was.
TEST(ComaAPunto, OnlyTheFirstCommaBecomesAPoint) {
    for (auto [texto, esperado] : std::vector<std::pair<QString, QString>>{
             {"1234,56", "1234.56"}, {"1,2,3", "1.2,3"}, {"1234", "1234"}, {"", ""}, {",5", ".5"}}) {
        EXPECT_EQ(ComaAPunto(texto), esperado) << texto.toStdString();
        EXPECT_EQ(ComaAPunto(vb::Variant(texto.toStdString())), vb::Variant(esperado.toStdString()));
    }
}

// 2.5 is first written as "2,5", and the first comma then becomes a point, so the result is the
// text "2.5", not a number.
TEST(ComaAPunto, NumbersAreWrittenWithADecimalCommaFirst) {
    EXPECT_EQ(ComaAPunto(vb::Variant(2.5)), vb::Variant("2.5"));
    // No comma: the value comes back in its own type.
    EXPECT_EQ(ComaAPunto(vb::Variant(int32_t{3})), vb::Variant(int32_t{3}));
    // 4.0 is written with no fraction, so there is no comma, and the double itself comes back.
    EXPECT_EQ(ComaAPunto(vb::Variant(4.0)), vb::Variant(4.0));
    // Null passes through as Null.
    EXPECT_TRUE(ComaAPunto(vb::Variant(vb::Null)).isNull());
}

// Empty box text reads as 0 rather than failing.
TEST(ValoresDeCajas, EmptyTextIsZero) {
    EXPECT_EQ(ValorNumerico(vb::Variant("")), 0);
    EXPECT_EQ(ValorNumerico(vb::Variant("125")), 125);
}

TEST(SegunIdioma, PicksByTheLanguageOffset) {
    // The EXPECTs do not end the test, so the restore on the last line runs even when a check
    // fails.
    const int16_t antes = Valores().Idioma;
    Valores().Idioma = 0;
    EXPECT_EQ(SegunIdioma("Ayuda", "Laguntza"), "Ayuda");
    // An Idioma of 0 picks the first text, and 10000 picks the second.
    Valores().Idioma = 10000;
    EXPECT_EQ(SegunIdioma("Ayuda", "Laguntza"), "Laguntza");
    Valores().Idioma = antes;
}

// Key codes are the characters' codes.
TEST(FiltrarCaracter, UpperCasesAdmittedCharactersAndRefusesTheRest) {
    struct Caso {
        int16_t tecla;
        int16_t esperado;
    };
    // Each case pairs a key code with the expected key: the code itself or its capital when
    // admitted, 0 when refused; Ç stays Ç, and 8 passes, while 13, 27, 0 and -1 are refused.
    for (const Caso& c : {Caso{'a', 'A'}, Caso{'z', 'Z'}, Caso{'A', 'A'}, Caso{0xF1 /* ñ */, 0xD1 /* Ñ */},
                          Caso{0xE7 /* ç */, 0xC7 /* Ç */}, Caso{0xC7, 0xC7}, Caso{'7', '7'}, Caso{' ', ' '},
                          Caso{'\\', '\\'}, Caso{'_', '_'}, Caso{0xBA /* º */, 0xBA}, Caso{0xAA /* ª */, 0xAA},
                          Caso{0xBF /* ¿ */, 0xBF}, Caso{0xA1 /* ¡ */, 0xA1}, Caso{'&', '&'}, Caso{8, 8},
                          // Letters with a mark, small or capital: their plain capitals.
                          Caso{0xE1 /* á */, 'A'}, Caso{0xE0 /* à */, 'A'}, Caso{0xE4 /* ä */, 'A'}, Caso{0xC1 /* Á */, 'A'},
                          Caso{0xE9 /* é */, 'E'}, Caso{0xC9 /* É */, 'E'}, Caso{0xED /* í */, 'I'}, Caso{0xF3 /* ó */, 'O'},
                          Caso{0xFA /* ú */, 'U'}, Caso{0xFC /* ü */, 'U'}, Caso{0xDC /* Ü */, 'U'},
                          Caso{0xF6 /* ö */, 'O'}, Caso{0xEF /* ï */, 'I'}, Caso{0xF2 /* ò */, 'O'}, Caso{0xE8 /* è */, 'E'},
                          Caso{0xCC /* Ì */, 'I'}, Caso{0xF9 /* ù */, 'U'}, Caso{0xE2 /* â */, 'A'}, Caso{0xCA /* Ê */, 'E'},
                          Caso{0xEE /* î */, 'I'}, Caso{0xD4 /* Ô */, 'O'}, Caso{0xFB /* û */, 'U'}, Caso{0xEB /* ë */, 'E'},
                          Caso{0xF5 /* õ */, 'O'}, Caso{0xE5 /* å */, 'A'}, Caso{0xF8 /* ø */, 'O'}, Caso{0xFD /* ý */, 'Y'},
                          Caso{0xFF /* ÿ */, 'Y'}, Caso{0x160 /* Š */, 'S'}, Caso{0x10D /* č */, 'C'}, Caso{0x142 /* ł */, 'L'},
                          Caso{0x144 /* ń */, 'N'}, Caso{0x151 /* ő */, 'O'}, Caso{0x17E /* ž */, 'Z'}, Caso{0x219 /* ș */, 'S'},
                          Caso{0x1EC5 /* ễ */, 'E'}, Caso{0x131 /* dotless i */, 'I'},
                          // Refused: letters with no plain capital of their own, quotes and the other
                          // signs, Enter, Escape.
                          Caso{0xDF /* ß */, 0}, Caso{0xE6 /* æ */, 0}, Caso{0x153 /* œ */, 0}, Caso{0xFE /* þ */, 0},
                          Caso{0x3B1 /* α */, 0}, Caso{0x3AC /* ά */, 0}, Caso{0xB4 /* ´ */, 0}, Caso{0xA8 /* ¨ */, 0},
                          Caso{'\'', 0}, Caso{'"', 0}, Caso{'#', 0}, Caso{'@', 0}, Caso{'[', 0}, Caso{'{', 0}, Caso{'|', 0},
                          Caso{'~', 0}, Caso{'^', 0}, Caso{'`', 0}, Caso{13, 0}, Caso{27, 0}, Caso{0, 0}, Caso{-1, 0}}) {
        // The key is streamed as a number, so a failure names it even for characters the console
        // cannot show.
        EXPECT_EQ(FiltrarCaracter(c.tecla), c.esperado) << "key " << c.tecla;
    }
}

// Both filters change the key in place and set it to 0 when they refuse it; only SoloDigitosYBarra
// lets '/' through. Separate copies a and b keep one filter's result from feeding the other.
TEST(FiltrosNumericos, DigitsBackspaceAndTheSlash) {
    struct Caso {
        int16_t tecla;
        int16_t digitos;
        int16_t digitosYBarra;
    };
    for (const Caso& c : {Caso{'0', '0', '0'}, Caso{'9', '9', '9'}, Caso{8, 8, 8}, Caso{'/', 0, '/'},
                          Caso{'a', 0, 0}, Caso{',', 0, 0}, Caso{'.', 0, 0}, Caso{'-', 0, 0}, Caso{13, 0, 0}}) {
        int16_t a = c.tecla, b = c.tecla;
        SoloDigitos(a);
        SoloDigitosYBarra(b);
        EXPECT_EQ(a, c.digitos) << "key " << c.tecla;
        EXPECT_EQ(b, c.digitosYBarra) << "key " << c.tecla;
    }
}

// A point groups thousands and a comma begins the decimals, whatever the process locale. A '#'
// place prints nothing for a leading zero, so 0 with "###" is empty, while a '0' place pads, so 5
// with "00" gives "05".
TEST(Formatear, SpanishSeparatorsWhateverTheLocale) {
    struct Caso {
        double valor;
        const char* formato;
        const char* texto;
    };
    // 999.999 carries into a fourth integer digit, giving "1000,00", with no point, because
    // "##0.00" has no grouping comma; 1.005 gives "1,01" here though Redondear gives 1, and -0.001
    // prints "0,00" with no sign.
    for (const Caso& c : {Caso{1234.56, "###,###,###,##0.00", "1.234,56"}, Caso{0, "###,###,###,##0.00", "0,00"},
                          Caso{0.5, "###,###,###,##0.00", "0,50"}, Caso{1234567890.1, "###,###,###,##0.00", "1.234.567.890,10"},
                          Caso{-1234.5, "###,###,###,##0.00", "-1.234,50"}, Caso{2.345, "##0.00", "2,35"},
                          Caso{1.005, "#0.00", "1,01"}, Caso{12.5, "#0.00", "12,50"}, Caso{999.999, "##0.00", "1000,00"},
                          Caso{5, "00", "05"}, Caso{20, "00000", "00020"}, Caso{1234, "#####", "1234"},
                          Caso{0, "###", ""}, Caso{1234, "#,###", "1.234"}, Caso{1234567, "#,###", "1.234.567"},
                          Caso{123456, "###,###,###,###", "123.456"}, Caso{2.5, "##0", "3"}, Caso{-0.001, "#0.00", "0,00"}}) {
        EXPECT_EQ(dinero::FormatearNumero(c.valor, c.formato), c.texto) << c.valor << " " << c.formato;
    }
}

// The reverse of FormatearNumero: blank text reads as 0, and text with two commas or with letters
// throws vb::Error.
TEST(LeerNumero, PointsGroupThousandsAndTheCommaBeginsTheDecimals) {
    EXPECT_DOUBLE_EQ(dinero::LeerNumero("12,50"), 12.5);
    EXPECT_DOUBLE_EQ(dinero::LeerNumero(" "), 0);
    for (const char* malo : {"1,2,3", "abc", "12a"}) {
        EXPECT_THROW(dinero::LeerNumero(malo), vb::Error) << malo;
    }
}

TEST(ListasDeReferencia, SelectTextsByLanguage) {
    const int16_t antes = Valores().Idioma;
    Valores().Idioma = 0;
    // At Idioma 0 the _CAS columns are selected and sorted on, and at 10000 the _EUS ones; the
    // municipalities query is the same in both.
    EXPECT_EQ(SqlVias(), "Select T09_CODIGO, T09_CAS From T09_SIGLASVIA ORDER BY T09_CAS");
    EXPECT_EQ(SqlProvincias(), "Select T07_PRO_ID, T07_PRO_CAS From T07_PROVINCIAS ORDER BY T07_PRO_CAS");
    EXPECT_EQ(SqlMunicipios(), "Select T08_CODMUN, T08_NOMMUN From T08_MUNICIPIOS ORDER BY T08_NOMMUN");
    Valores().Idioma = 10000;
    EXPECT_EQ(SqlVias(), "Select T09_CODIGO, T09_EUS From T09_SIGLASVIA ORDER BY T09_EUS");
    EXPECT_EQ(SqlProvincias(), "Select T07_PRO_ID, T07_PRO_EUS From T07_PROVINCIAS ORDER BY T07_PRO_EUS");
    EXPECT_EQ(SqlMunicipios(), "Select T08_CODMUN, T08_NOMMUN From T08_MUNICIPIOS ORDER BY T08_NOMMUN");
    Valores().Idioma = antes;

    // The rate query for a date always excludes 99.02, 99.01 and 0; "TP0" also excludes 0.5, which
    // "TP1" does not.
    EXPECT_EQ(SqlTiposImpositivos(20020101, "TP1"),
              "Select DISTINCT T11_TIPOIMP From T11_CONCEPTOS WHERE T11_FECHA=20020101 AND T11_TIPOIMP<>99.02 "
              "AND T11_TIPOIMP<>99.01 AND T11_TIPOIMP<>0 ORDER BY T11_TIPOIMP");
    EXPECT_EQ(SqlTiposImpositivos(20020101, "TP0"),
              "Select DISTINCT T11_TIPOIMP From T11_CONCEPTOS WHERE T11_FECHA=20020101 AND T11_TIPOIMP<>99.02 "
              "AND T11_TIPOIMP<>99.01 AND T11_TIPOIMP<>0 AND T11_TIPOIMP<>0.5 ORDER BY T11_TIPOIMP");
}

// Holds only the two members BuscarFilaGrid calls here; TextMatrix ignores its column and reads
// claves by row.
struct Rejilla {
    std::vector<QString> claves;  // column 0, from row 0 (the heading)
    int32_t Rows() const { return int32_t(claves.size()); }
    QString TextMatrix(int32_t fila, int16_t) const { return claves[size_t(fila)]; }
};

TEST(BuscarFilaGrid, TheRowOfTheCodeOrTheFirstDataRow) {
    // Row 0 is the heading. 7 sits at rows 2 and 3, and the first match, 2, wins; "30 (copia)"
    // matches 30, so only the leading code of a cell counts; 0 and the absent 99 both fall back to
    // row 1, the first data row.
    const Rejilla r{{"Nº", "12", "7", "7", "30 (copia)", ""}};
    struct Caso {
        int32_t codigo;
        int32_t fila;
    };
    for (const Caso& c : {Caso{12, 1}, Caso{7, 2}, Caso{30, 4}, Caso{0, 1}, Caso{99, 1}}) {
        EXPECT_EQ(BuscarFilaGrid(r, 0, c.codigo), c.fila) << c.codigo;
    }
    // Even a grid holding only its heading gives row 1.
    EXPECT_EQ(BuscarFilaGrid(Rejilla{{"Nº"}}, 0, 5), 1);
}

TEST(Combos, ConceptFoundByTheBodyOfItsDescription) {
    const QStringList conceptos{"COMPRAVENTA DE VIVIENDA-TP1-", "Compraventa de solar-TP2-", "HERENCIA[1]-TP3-", "CORTO"};
    struct Caso {
        const char* texto;
        int32_t indice;
    };
    // Only the text before the dash-delimited code counts, and it must begin an item, compared
    // without regard to case. "COMPRAVENTA-XXX-" takes item 0, the first it begins, and '[' and
    // '?' are plain characters. Text with no dashes, as "COMP" or "", finds nothing, while
    // "-TP1-", with an empty body, gives the first item.
    for (const Caso& c : {Caso{"COMPRAVENTA DE VIVIENDA-TP1-", 0}, Caso{"compraventa de s-TP9-", 1},
                          Caso{"COMPRAVENTA-XXX-", 0}, Caso{"HERENCIA[1]-TP3-", 2}, Caso{"HERENCIA[-TP3-", 2},
                          Caso{"?OMPRA-TP1-", -1}, Caso{"DONACION-TP4-", -1}, Caso{"", -1}, Caso{"COMP", -1},
                          Caso{"-TP1-", 0}}) {
        EXPECT_EQ(IndiceComboPorInicio(conceptos, c.texto), c.indice) << c.texto;
    }
    // An empty list gives -1.
    EXPECT_EQ(IndiceComboPorInicio({}, "COMPRAVENTA-TP1-"), -1);
}

TEST(Combos, RateFoundEqualInCapitals) {
    // The searched text is upper-cased and must equal an item exactly, so "abc" finds "ABC" at 2
    // and passes over "abc" at 1.
    const QStringList tipos{"7", "abc", "ABC", "6"};
    EXPECT_EQ(IndiceComboIgual(tipos, "6"), 3);
    EXPECT_EQ(IndiceComboIgual(tipos, "abc"), 2);  // the item's own text is not upper-cased
    EXPECT_EQ(IndiceComboIgual(tipos, "8"), -1);
    EXPECT_EQ(IndiceComboIgual(tipos, ""), -1);
}

TEST(Rutas, FolderAndNameSplitAtTheLastSlash) {
    struct Caso {
        const char* ruta;
        const char* carpeta;
        const char* nombre;
    };
    // The folder keeps its trailing slash. With no slash the folder is empty and the whole text is
    // the name, and a path ending in a slash has an empty name.
    for (const Caso& c : {Caso{"/home/ana/Contri.txt", "/home/ana/", "Contri.txt"}, Caso{"Contri.txt", "", "Contri.txt"},
                          Caso{"/Contri.txt", "/", "Contri.txt"}, Caso{"/home/ana/", "/home/ana/", ""}, Caso{"", "", ""}}) {
        EXPECT_EQ(ObtenerRuta(c.ruta), c.carpeta) << c.ruta;
        EXPECT_EQ(ObtenerNombreFichero(c.ruta), c.nombre) << c.ruta;
    }
}

}  // namespace
