/*
 * Tests for the web-address check, the help address chosen per language from a settings file, and
 * the component's help access and service description. Each test sees its effects through
 * `usuario_`: `abiertas` collects the addresses handed to the browser, `avisos` the notices shown
 * with their title, text and error flag, and `abrirFunciona` decides whether opening succeeds.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "EntornoGuion.h"
#include "SvrOrbeLib/Asistencia.h"
#include "SvrOrbeLib/SvrOrbeLib.h"
#include "SvrOrbeLib/cMiscelaneos.h"
#include "com/Objeto.h"
#include "comun/BasesPrueba.h"

namespace {

// Only an http or https scheme, in any case, followed by a host is accepted. Every case with no
// host, a host starting with a hyphen, an empty or non-numeric port, a user part, a raw blank,
// quote, newline or backquote, or a leading blank is refused. A percent-encoded blank is accepted.
TEST(EsDireccionWeb, OnlyHttpAndHttpsAddressesWithAHost) {
    struct Caso {
        const char* direccion;
        bool web;
    };
    const Caso casos[] = {
        {"https://asistencia.quelvaro.example/es/", true},
        {"http://asistencia.quelvaro.example", true},
        {"HTTPS://Asistencia.Quelvaro.Example:8443/a?b=c&d=e#f", true},
        {"http://localhost:8080/", true},
        {"https://asistencia.quelvaro.example/ruta%20con%20espacio", true},
        {"", false},
        {"asistencia.quelvaro.example", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://asistencia.quelvaro.example/", false},
        {"https://", false},
        {"https:///ruta", false},
        {"https://-malo.example/", false},
        {"https://asistencia.quelvaro.example:/", false},
        {"https://asistencia.quelvaro.example:80a/", false},
        {"https://usuario@asistencia.quelvaro.example/", false},
        {"https://asistencia.quelvaro.example/ruta con espacio", false},
        {"https://asistencia.quelvaro.example/\"; rm -rf ~", false},
        {"https://asistencia.quelvaro.example/\n", false},
        {"https://asistencia.quelvaro.example/`id`", false},
        {" https://asistencia.quelvaro.example/", false},
    };
    for (const Caso& c : casos) EXPECT_EQ(SvrOrbeLib::EsDireccionWeb(c.direccion), c.web) << c.direccion;
}

class Asistencia : public ::testing::Test {
protected:
    // The temporary stream is flushed and closed at the end of the statement, so the file is
    // complete before its path is returned. Each call overwrites the previous settings.
    std::string Configuracion(const std::string& texto) {
        const std::string fichero = bases_.Ruta("SvrOrbeLib.ini");
        std::ofstream(fichero) << texto;
        return fichero;
    }
    BasesPrueba bases_;
    EntornoGuion usuario_;
};

TEST_F(Asistencia, TheAddressOfEachLanguageComesFromTheSettingsOrTheComponentsOwn) {
    const std::string sinFichero = bases_.Ruta("no-existe.ini");
    // With no settings file, `false` yields the built-in Castellano address and `true` the Euskera
    // one.
    EXPECT_EQ(SvrOrbeLib::DireccionAsistencia(sinFichero, false), "https://asistencia.quelvaro.example/es/");
    EXPECT_EQ(SvrOrbeLib::DireccionAsistencia(sinFichero, true), "https://asistencia.quelvaro.example/eu/");
    // The same key in another section is ignored. The key matches regardless of case, surrounding
    // blanks and CRLF endings, and its value is trimmed. Euskera is absent here, so it keeps the
    // built-in address.
    const std::string ini = Configuracion(
        "; asistencia\n[Otra]\nCastellano=https://otra.example/\n"
        "[AsistenciaOnline]\r\n  castellano = https://ayuda.example/c \r\n");
    EXPECT_EQ(SvrOrbeLib::DireccionAsistencia(ini, false), "https://ayuda.example/c");
    EXPECT_EQ(SvrOrbeLib::DireccionAsistencia(ini, true), "https://asistencia.quelvaro.example/eu/");
}

TEST_F(Asistencia, AccessOpensTheAddressOfTheLanguageOnlyWhenItIsAWebAddress) {
    SvrOrbeLib::cMiscelaneos m(Configuracion("[AsistenciaOnline]\nCastellano=https://ayuda.example/c\nEuskera=file:///etc/passwd\n"));
    m.Idioma(0);
    m.AccesoAyuOnline();
    EXPECT_EQ(usuario_.abiertas, std::vector<std::string>{"https://ayuda.example/c"});
    EXPECT_TRUE(usuario_.avisos.empty());

    // 10000 selects Euskera, whose `file:` address is refused with a Basque error notice that
    // quotes the address.
    m.Idioma(10000);
    m.AccesoAyuOnline();
    EXPECT_EQ(usuario_.abiertas.size(), 1u) << "a file address is never opened";
    ASSERT_EQ(usuario_.avisos.size(), 1u);
    EXPECT_TRUE(usuario_.avisos[0].error);
    EXPECT_EQ(usuario_.avisos[0].titulo, "On-line laguntza");
    EXPECT_NE(usuario_.avisos[0].texto.find("file:///etc/passwd"), std::string::npos);

    // When the browser cannot be opened, a second notice explains why, even though the address
    // itself is valid.
    usuario_.abrirFunciona = false;
    m.Idioma(0);
    m.AccesoAyuOnline();
    ASSERT_EQ(usuario_.avisos.size(), 2u);
    EXPECT_NE(usuario_.avisos[1].texto.find("No se ha podido abrir el navegador"), std::string::npos);
}

TEST_F(Asistencia, TheDescriptionTellsWhereTheServiceIs) {
    SvrOrbeLib::RegistrarClases();
    auto m = com::CreateObject<SvrOrbeLib::_cMiscelaneos>("SvrOrbeLib.cMiscelaneos");
    m->Idioma(0);
    m->Parent(0);
    // The description notice is informational, quotes the address in use and opens nothing.
    m->MostrarOnlineInfo();
    ASSERT_EQ(usuario_.avisos.size(), 1u);
    EXPECT_EQ(usuario_.avisos[0].titulo, "Descripción del servicio");
    EXPECT_FALSE(usuario_.avisos[0].error);
    EXPECT_NE(usuario_.avisos[0].texto.find("https://asistencia.quelvaro.example/es/"), std::string::npos);
    EXPECT_TRUE(usuario_.abiertas.empty());

    // A `mailto:` address makes the Basque description report the service as unavailable instead
    // of quoting that address.
    SvrOrbeLib::cMiscelaneos mal(Configuracion("[AsistenciaOnline]\nEuskera=mailto:x@y\n"));
    mal.Idioma(10000);
    mal.MostrarOnlineInfo();
    EXPECT_EQ(usuario_.avisos[1].titulo, "Deskripzioa");
    EXPECT_NE(usuario_.avisos[1].texto.find("ez dago erabilgarri"), std::string::npos);
}

}  // namespace
