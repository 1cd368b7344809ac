// The download of the update check against a small web server of the test's own, with a short
// bound of time given in place of the program's 15 seconds: what each way of answering comes to.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "comun/ServidorWeb.h"
#include "win32/Http.h"

namespace {

using win32::red::Resultado;
using Modo = prueba::ServidorWeb::Modo;

constexpr int kPlazoMs = 1000;
constexpr qsizetype kLimite = static_cast<qsizetype>(win32::red::kMaximoBytes);

const char* Nombre(Resultado r) {
    switch (r) {
    case Resultado::Leida: return "Leida";
    case Resultado::Fallida: return "Fallida";
    case Resultado::Inservible: return "Inservible";
    }
    return "?";
}

// The download needs the application object, and its event loop serves the test's server too.
class Descarga : public testing::Test {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char nombre[] = "test_win32";
        static char* argv[] = {nombre, nullptr};
        if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
    }

    Resultado Descargar(const QString& direccion, std::string& contenido) {
        return win32::DescargarURL(direccion.toStdString(), contenido, kPlazoMs);
    }

    prueba::ServidorWeb web_;
};

// A body of that many bytes, each line telling where it is, so that a part lost or repeated shows.
QByteArray Cuerpo(qsizetype largo) {
    QByteArray cuerpo;
    while (cuerpo.size() < largo) cuerpo += QByteArray::number(cuerpo.size()).rightJustified(15, '0') + '\n';
    cuerpo.truncate(largo);
    return cuerpo;
}

// An answer of exactly the limit is read whole; one byte more is unusable, however the server says
// where the body ends: by its length, by closing, or in chunks.
TEST_F(Descarga, AnAnswerOfTheLimitIsReadAndOneByteMoreIsNot) {
    const std::pair<const char*, Modo> modos[] = {{"with its length", Modo::Texto}, {"to the close", Modo::SinLargo}, {"in chunks", Modo::Trozos}};
    for (const auto& [nombre, modo] : modos) {
        for (const qsizetype largo : {kLimite, kLimite + 1}) {
            SCOPED_TRACE(std::string(nombre) + ", " + std::to_string(largo) + " bytes");
            const QByteArray cuerpo = Cuerpo(largo);
            web_.Responder(200, cuerpo, modo);
            std::string contenido = "de antes";
            const Resultado r = Descargar(web_.Direccion(), contenido);
            EXPECT_STREQ(Nombre(r), largo == kLimite ? "Leida" : "Inservible");
            EXPECT_TRUE(largo == kLimite ? contenido == cuerpo.toStdString() : contenido == "de antes");
        }
    }
}

// One bound of time covers the whole exchange, the headers included: a server that takes the
// request and says nothing, or answers only after the bound, or sends its body too slowly, is a
// failed download; headers without end are an answer too long, stopped long before the bound;
// many headers of a good answer are read as headers.
TEST_F(Descarga, EachWayOfAnsweringHasItsOutcome) {
    struct Caso {
        const char* nombre;
        Modo modo;
        int estado;
        Resultado esperado;
    };
    const QByteArray ini = "[informacion]\r\ncurrentversion=1.28.0\r\n";
    const Caso casos[] = {
        {"a good answer", Modo::Texto, 200, Resultado::Leida},
        {"one redirection", Modo::UnaRedireccion, 200, Resultado::Leida},
        {"150 headers", Modo::MuchasCabeceras, 200, Resultado::Leida},
        {"not found", Modo::Texto, 404, Resultado::Fallida},
        {"an answer cut short", Modo::Cortada, 200, Resultado::Fallida},
        {"a server that never answers", Modo::Mudo, 200, Resultado::Fallida},
        {"an answer after the bound", Modo::Tarde, 200, Resultado::Fallida},
        {"a body that trickles in", Modo::Goteo, 200, Resultado::Fallida},
        {"headers without end", Modo::Inundacion, 200, Resultado::Inservible},
        {"a body without end", Modo::SinFin, 200, Resultado::Inservible},
        {"redirections in a loop", Modo::Redireccion, 200, Resultado::Inservible},
    };
    web_.Retraso(3 * kPlazoMs);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        web_.Responder(c.estado, ini, c.modo);
        std::string contenido;
        const Resultado r = Descargar(web_.Direccion(), contenido);
        EXPECT_STREQ(Nombre(r), Nombre(c.esperado));
        EXPECT_EQ(contenido, c.esperado == Resultado::Leida ? ini.toStdString() : std::string());
    }
}

// Nothing that is not a web server answering in its protocol is read: no server, an address that
// is not an absolute web address, a secure address whose server speaks plain http.
TEST_F(Descarga, WhatIsNoWebAnswerFails) {
    web_.Responder(200, "[informacion]\r\n");
    QString segura = web_.Direccion();
    segura.replace(QStringLiteral("http:"), QStringLiteral("https:"));
    for (const QString& direccion : {prueba::ServidorWeb::SinServidor(), segura, QStringLiteral("ftp://127.0.0.1/version"),
                                     QStringLiteral("/quelvaro/version"), QString()}) {
        std::string contenido;
        EXPECT_STREQ(Nombre(Descargar(direccion, contenido)), "Fallida") << direccion.toStdString();
        EXPECT_EQ(contenido, "");
    }
}

}  // namespace
