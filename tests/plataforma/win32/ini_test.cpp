#include <gtest/gtest.h>

#include "win32/Ini.h"

namespace {

// The answer of the update endpoint, read as the platform's private-profile reader reads it.
TEST(Ini, ValuesAsThePlatformsReaderGivesThem) {
    const std::string texto =
        "\xEF\xBB\xBF; answer of the update endpoint\r\n"
        "[otra]\r\n"
        "currentversion=9.9.9\r\n"
        "[ Informacion ]\r\n"
        "CurrentVersion =  1.27.1  \r\n"
        "downloadurl=\"https://descargas.example/quelvaro\"\r\n"
        "descripcion=Versión con 'comillas' dentro\r\n"
        "vacia=\r\n"
        "igual=a=b\n"
        "[informacion]\n"
        "solo_en_la_segunda=x\n";
    struct Caso {
        const char* seccion;
        const char* clave;
        const char* esperado;
    };
    const Caso casos[] = {
        {"informacion", "currentversion", "1.27.1"},           // names without regard to case, blanks taken off
        {"INFORMACION", "downloadurl", "https://descargas.example/quelvaro"},  // a pair of quotes taken off
        {"informacion", "descripcion", "Versión con 'comillas' dentro"},
        {"informacion", "vacia", ""},
        {"informacion", "igual", "a=b"},                       // the first "=" ends the name
        {"informacion", "solo_en_la_segunda", " "},            // only the first section of a name counts
        {"informacion", "falta", " "},
        {"falta", "currentversion", " "},
        {"otra", "currentversion", "9.9.9"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(win32::LeerIni(texto, c.seccion, c.clave, " ", 1024), c.esperado) << c.seccion << "/" << c.clave;
}

TEST(Ini, AValueIsCutToTheBufferLessOneCharacter) {
    const std::string largo(2000, 'x');
    EXPECT_EQ(win32::LeerIni("[s]\nk=" + largo, "s", "k", "", 1024), std::string(1023, 'x'));
    // Characters, not bytes.
    EXPECT_EQ(win32::LeerIni("[s]\nk=ñññ", "s", "k", "", 3), "ññ");
}

TEST(Ini, NoTextGivesTheDefault) {
    EXPECT_EQ(win32::LeerIni("", "informacion", "currentversion", " ", 1024), " ");
    EXPECT_EQ(win32::LeerIni("<html>Not found</html>", "informacion", "currentversion", " ", 1024), " ");
}

}  // namespace
