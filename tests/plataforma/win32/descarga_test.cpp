// The download of the update check against a small web server of the test's own, plain and
// secure, with a short bound of time given in place of the program's 15 seconds: what each way of
// answering comes to, and how soon.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <iterator>
#include <optional>
#include <tuple>
#include <vector>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>

#include "comun/ModuloRed.h"
#include "comun/ServidorWeb.h"
#include "win32/Http.h"

namespace {

using win32::red::Resultado;
using Modo = prueba::ServidorWeb::Modo;
using Cierre = prueba::ServidorWeb::Cierre;

constexpr int kPlazoMs = 1000;
constexpr qsizetype kLimite = static_cast<qsizetype>(win32::red::kMaximoBytes);

const char* Nombre(Resultado r) {
    switch (r) {
    case Resultado::Leida: return "Leida";
    case Resultado::Fallida: return "Fallida";
    case Resultado::Inservible: return "Inservible";
    case Resultado::AlCierre: return "AlCierre";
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
        prueba::ConfiarEnAutoridadPrueba();
        rehusar_ = prueba::FuncionDeRed<win32::red::FuncionRehusar>(win32::red::kRehusarPrueba);
    }

    Resultado Descargar(const QString& direccion, std::string& contenido) {
        return win32::DescargarURL(direccion.toStdString(), contenido, kPlazoMs);
    }

    static inline win32::red::FuncionRehusar rehusar_ = nullptr;
    prueba::ServidorWeb web_;
    prueba::ServidorWeb segura_{true};
};

// A body of that many bytes, each line telling where it is, so that a part lost or repeated shows.
QByteArray Cuerpo(qsizetype largo) {
    QByteArray cuerpo;
    while (cuerpo.size() < largo) cuerpo += QByteArray::number(cuerpo.size()).rightJustified(15, '0') + '\n';
    cuerpo.truncate(largo);
    return cuerpo;
}

// An answer of exactly the limit is read whole, or given whole for its form to tell when only the
// close ended it (from a secure server too, closing signal and all); one byte more is unusable,
// however the server says where the body ends: by its length, by closing, or in chunks.
TEST_F(Descarga, AnAnswerOfTheLimitIsReadAndOneByteMoreIsNot) {
    const std::tuple<const char*, Modo, prueba::ServidorWeb*> modos[] = {
        {"with its length", Modo::Texto, &web_}, {"to the close", Modo::SinLargo, &segura_}, {"in chunks", Modo::Trozos, &web_}};
    for (const auto& [nombre, modo, servidor] : modos) {
        for (const qsizetype largo : {kLimite, kLimite + 1}) {
            SCOPED_TRACE(std::string(nombre) + ", " + std::to_string(largo) + " bytes");
            const QByteArray cuerpo = Cuerpo(largo);
            servidor->Responder(200, cuerpo, modo);
            std::string contenido = "de antes";
            const Resultado r = Descargar(servidor->Direccion(), contenido);
            EXPECT_STREQ(Nombre(r), largo == kLimite ? (modo == Modo::SinLargo ? "AlCierre" : "Leida") : "Inservible");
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
        {"an answer cut short", Modo::Cortada, 200, Resultado::Inservible},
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

// The wait sleeps on the exchange's sockets and the web library's own timers: over a second in
// which the server says nothing, the event loop wakes for what happens (the connection, the
// request, the deadline), a handful of times, not on a clock of the download's own.
TEST_F(Descarga, TheWaitSleepsWhileNothingArrives) {
    for (prueba::ServidorWeb* servidor : {&web_, &segura_}) {
        SCOPED_TRACE(servidor->Direccion().toStdString());
        servidor->Responder(Modo::Mudo);
        int despertares = 0;
        const QMetaObject::Connection contar =
            QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, [&despertares] { ++despertares; });
        std::string contenido;
        const Resultado r = Descargar(servidor->Direccion(), contenido);
        QObject::disconnect(contar);
        EXPECT_STREQ(Nombre(r), "Fallida");
        EXPECT_EQ(servidor->Peticiones().size(), 1);
        EXPECT_LT(despertares, 40);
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

// An option the web library refuses (an older one, or one built on another TLS library) would drop
// a bound or a check without a word: the download fails instead, before anything is asked.
TEST_F(Descarga, AnOptionTheWebLibraryRefusesFailsTheDownload) {
    const QByteArray ini = "[informacion]\r\ncurrentversion=1.28.0\r\n";
    for (prueba::ServidorWeb* servidor : {&web_, &segura_}) {
        servidor->Responder(200, ini);
        for (const char* opcion : {"PROTOCOLS_STR", "REDIR_PROTOCOLS_STR", "TIMEOUT_MS", "MAXFILESIZE_LARGE", "PREREQFUNCTION", "QUICK_EXIT", "HTTP_VERSION", "FORBID_REUSE", ""}) {
            SCOPED_TRACE(std::string(opcion) + " " + servidor->Direccion().toStdString());
            rehusar_(opcion);
            std::string contenido;
            const Resultado r = Descargar(servidor->Direccion(), contenido);
            rehusar_("");
            EXPECT_STREQ(Nombre(r), *opcion ? "Fallida" : "Leida");
            EXPECT_EQ(contenido, *opcion ? std::string() : ini.toStdString());
        }
        EXPECT_EQ(servidor->Peticiones().size(), 1);
    }
}

// A server certified by an authority the client trusts answers a secure address.
TEST_F(Descarga, ASecureAddressIsRead) {
    const QByteArray ini = "[informacion]\r\ncurrentversion=1.28.0\r\n";
    segura_.Responder(200, ini);
    std::string contenido;
    EXPECT_STREQ(Nombre(Descargar(segura_.Direccion(), contenido)), "Leida");
    EXPECT_EQ(contenido, ini.toStdString());
    EXPECT_EQ(segura_.Peticiones(), QStringList{QStringLiteral("/quelvaro/version")});
}

// Hostile and broken answers, from a plain and from a secure server: each comes to its outcome
// within its bound of time. A case that waits for the deadline is bounded a little past it; any
// other ends well before it, so that no case is settled by the deadline by chance.
TEST_F(Descarga, HostileAnswersComeToTheirOutcomeInTime) {
    enum class Donde { Ambos, Plano, Seguro };
    struct Caso {
        const char* nombre;
        // Sets the server asked (the plain or the secure one) to answer, given the other one too;
        // the address to ask, or none for the server's usual one.
        std::function<std::optional<QString>(prueba::ServidorWeb& web, prueba::ServidorWeb& otro)> preparar;
        Resultado esperado;
        QByteArray leido = {};  // the text read, when it is read
        bool alPlazo = false;  // ends at the deadline, not before
        int plazoMs = 1500;
        Donde donde = Donde::Ambos;
    };
    const QByteArray ini = "[informacion]\r\ncurrentversion=1.28.0\r\n";
    const QByteArray ok = "HTTP/1.1 200 OK\r\n";
    const auto con = [](Modo modo, int estado, const QByteArray& cuerpo) {
        return [=](prueba::ServidorWeb& web, prueba::ServidorWeb&) -> std::optional<QString> {
            web.Responder(estado, cuerpo, modo);
            return std::nullopt;
        };
    };
    const auto crudo = [](const QByteArray& respuesta, Cierre cierre) {
        return [=](prueba::ServidorWeb& web, prueba::ServidorWeb&) -> std::optional<QString> {
            web.Crudo(respuesta, cierre);
            return std::nullopt;
        };
    };
    const auto cadena = [&ini](int redirecciones, int pausaMs) {
        return [=](prueba::ServidorWeb& web, prueba::ServidorWeb&) -> std::optional<QString> {
            web.Responder(200, ini, Modo::Cadena);
            web.Retraso(pausaMs);
            return web.Direccion(QStringLiteral("/cadena/%1").arg(redirecciones));
        };
    };
    const auto haciaOtro = [&ini](prueba::ServidorWeb& web, prueba::ServidorWeb& otro) -> std::optional<QString> {
        otro.Responder(200, ini);
        web.RedirigirA(otro.Direccion());
        return std::nullopt;
    };
    // The plain server asked sends to the secure one, which sends back to the plain one for the answer.
    const auto idaYVuelta = [&ini](prueba::ServidorWeb& web, prueba::ServidorWeb& otro) -> std::optional<QString> {
        web.Responder(200, ini);
        web.RedirigirA(otro.Direccion(QStringLiteral("/salto")));
        otro.RedirigirA(web.Direccion(QStringLiteral("/respuesta")));
        return std::nullopt;
    };
    // A redirection that runs to the close of its connection, closed in order (for a secure one,
    // with its closing signal), then the bytes given on a connection of their own, ended as given.
    const auto trasRedireccion = [](const QByteArray& respuesta, Cierre cierre) {
        return [=](prueba::ServidorWeb& web, prueba::ServidorWeb&) -> std::optional<QString> {
            web.Responder(Modo::RedireccionAlCierre);
            web.AlFinal(respuesta, cierre);
            return std::nullopt;
        };
    };
    // A header block (the status line to the blank line) of exactly that many bytes, then the text.
    const auto cabecerasDe = [&ok, &ini](qsizetype largo) {
        const QByteArray fijo = ok + "Content-Length: " + QByteArray::number(ini.size()) + "\r\nX-Relleno: \r\n\r\n";
        return ok + "Content-Length: " + QByteArray::number(ini.size()) + "\r\nX-Relleno: " + QByteArray(largo - fijo.size(), 'a') +
               "\r\n\r\n" + ini;
    };
    const QByteArray trozos = ok + "Transfer-Encoding: chunked\r\n\r\n";
    // The text, as gzip compresses it.
    const QByteArray comprimido = QByteArray::fromHex(
        "1f8b08000000000002038bcecc4bcb2fca4d4ccecccf8be5e54a2e2d2a4acd2b294b2d2a060ad81aea1959e819f0720100aa52931826000000");
    const QByteArray exacto = Cuerpo(kLimite);
    const QByteArray demasiado = Cuerpo(kLimite + 1);
    const Caso casos[] = {
        {"a good answer", con(Modo::Texto, 200, ini), Resultado::Leida, ini},
        // A close by the server and a close by anyone on the way look the same, and a secure
        // session's closing signal says only that its TLS layer ended it, which a secure front
        // does after a body the server behind it cut: the text is given for its form to tell.
        {"an answer to the close, ended in order", crudo(ok + "\r\n" + ini, Cierre::Fin), Resultado::AlCierre, ini},
        {"an HTTP/1.0 answer to the close, ended in order", crudo("HTTP/1.0 200 OK\r\n\r\n" + ini, Cierre::Fin), Resultado::AlCierre, ini},
        {"an answer to the close, cut by a close", crudo(ok + "\r\n[informacion]\r\ndownloadurl=https://de", Cierre::Fin),
         Resultado::AlCierre, "[informacion]\r\ndownloadurl=https://de"},
        {"a redirection, then an answer to the close cut without the secure closing signal",
         trasRedireccion(ok + "\r\n[informacion]\r\ndownloadurl=https://de", Cierre::SinAviso), Resultado::AlCierre,
         "[informacion]\r\ndownloadurl=https://de"},
        {"a redirection, then an answer to the close cut and ended with its own closing signal",
         trasRedireccion(ok + "\r\n[informacion]\r\ndownloadurl=https://de", Cierre::Fin), Resultado::AlCierre,
         "[informacion]\r\ndownloadurl=https://de"},
        {"a partial answer", crudo("HTTP/1.1 206 Partial Content\r\nContent-Range: bytes 0-37/100\r\nContent-Length: 38\r\n\r\n" + ini, Cierre::Fin),
         Resultado::Fallida},
        {"a length written in C", crudo(ok + "Content-Length: 0x26\r\n\r\n" + ini, Cierre::Fin), Resultado::Inservible},
        {"an answer with its length on a connection left open", crudo(ok + "Content-Length: 38\r\n\r\n" + ini, Cierre::Abierta),
         Resultado::Leida, ini},
        {"not found", con(Modo::Texto, 404, ini), Resultado::Fallida},
        {"an answer to the close, cut without the secure closing signal",
         crudo(ok + "\r\n[informacion]\r\ndownloadurl=https://de", Cierre::SinAviso), Resultado::AlCierre, "[informacion]\r\ndownloadurl=https://de"},
        {"an answer with its length, closed without the secure closing signal",
         crudo(ok + "Content-Length: 38\r\n\r\n" + ini, Cierre::SinAviso), Resultado::Leida, ini},
        // An answer that came but cannot be used is unusable, not a failed connection.
        {"an answer to the close cut by a reset", crudo(ok + "\r\n[informacion]\r\ndownloadurl=https://de", Cierre::Reset), Resultado::Inservible},
        {"an answer with its length cut by the close", con(Modo::Cortada, 200, ini), Resultado::Inservible},
        {"an answer with its length cut by a reset", crudo(ok + "Content-Length: 1000\r\n\r\n" + ini, Cierre::Reset), Resultado::Inservible},
        {"chunks cut by the close", crudo(trozos + "26\r\n" + ini + "\r\n", Cierre::Fin), Resultado::Inservible},
        // Chunks frame the answer only as its last coding: otherwise its end is the close.
        {"chunks that are not the last coding", crudo(ok + "Transfer-Encoding: chunked, gzip\r\n\r\n39\r\n" + comprimido + "\r\n0\r\n\r\n", Cierre::Fin),
         Resultado::AlCierre, ini},
        {"a chunk of the largest size", crudo(trozos + "7fffffffffffffff\r\n" + ini, Cierre::Fin), Resultado::Inservible},
        {"a chunk of the largest size, left open", crudo(trozos + "7fffffffffffffff\r\n" + ini, Cierre::Abierta), Resultado::Fallida, {}, true},
        {"a chunk size with a sign", crudo(trozos + "+26\r\n" + ini + "\r\n0\r\n\r\n", Cierre::Fin), Resultado::Inservible},
        {"a chunk size of minus nothing", crudo(trozos + "-0\r\n\r\n", Cierre::Fin), Resultado::Inservible},
        {"a chunk size written in C", crudo(trozos + "0x26\r\n" + ini + "\r\n0\r\n\r\n", Cierre::Fin), Resultado::Inservible},
        {"a folded header", crudo(ok + "Content-Length: 38\r\nX-Plegada: uno\r\n dos\r\n\r\n" + ini, Cierre::Fin), Resultado::Inservible},
        {"a folded length", crudo(ok + "Content-Length:\r\n 38\r\n\r\n" + ini, Cierre::Fin), Resultado::Inservible},
        {"a length folded onto another", crudo(ok + "Content-Length: 20\r\n 38\r\n\r\n" + ini, Cierre::Fin), Resultado::Inservible},
        {"two different lengths", crudo(ok + "Content-Length: 38\r\nContent-Length: 20\r\n\r\n" + ini, Cierre::Fin), Resultado::Inservible},
        {"a silent server", con(Modo::Mudo, 200, ini), Resultado::Fallida, {}, true},
        {"a body that trickles in", con(Modo::Goteo, 200, ini), Resultado::Fallida, {}, true},
        {"headers without end", con(Modo::Inundacion, 200, ini), Resultado::Inservible},
        {"interim answers without end", con(Modo::Interinas, 200, ini), Resultado::Inservible},
        {"a header block of the limit", crudo(cabecerasDe(kLimite), Cierre::Fin), Resultado::Leida, ini},
        {"a header block of one byte more", crudo(cabecerasDe(kLimite + 1), Cierre::Fin), Resultado::Inservible},
        // A line longer than the web library keeps is refused by the library before it is heard.
        {"one header line past the web library's own bound",
         crudo(ok + "X-Relleno: " + QByteArray(101 * 1024, 'a') + "\r\nContent-Length: 38\r\n\r\n" + ini, Cierre::Fin), Resultado::Inservible},
        {"a body of the limit with its length", con(Modo::Texto, 200, exacto), Resultado::Leida, exacto},
        {"a body of one byte more with its length", con(Modo::Texto, 200, demasiado), Resultado::Inservible},
        {"a body of the limit in chunks", con(Modo::Trozos, 200, exacto), Resultado::Leida, exacto},
        {"a body of one byte more in chunks", con(Modo::Trozos, 200, demasiado), Resultado::Inservible},
        {"a body without end", con(Modo::SinFin, 200, ini), Resultado::Inservible},
        {"redirections in a loop", con(Modo::Redireccion, 200, ini), Resultado::Inservible, {}, false, 10000},
        {"20 redirections", cadena(20, 0), Resultado::Leida, ini, false, 10000},
        {"21 redirections", cadena(21, 0), Resultado::Inservible, {}, false, 10000},
        {"redirections each slow, passing the deadline together", cadena(3, 600), Resultado::Fallida, {}, true},
        {"a secure address redirected to a plain one", haciaOtro, Resultado::Fallida, {}, false, 1500, Donde::Seguro},
        {"a plain address redirected to a secure one", haciaOtro, Resultado::Leida, ini, false, 1500, Donde::Plano},
        {"a plain address redirected to a secure one and back", idaYVuelta, Resultado::Fallida, {}, false, 1500, Donde::Plano},
    };
    // Past the deadline, what may be left of the last step.
    constexpr qint64 kHolguraMs = 1000;
    for (const bool segura : {false, true}) {
        for (const Caso& c : casos) {
            if (c.donde == (segura ? Donde::Plano : Donde::Seguro)) continue;
            SCOPED_TRACE(std::string(c.nombre) + (segura ? ", secure" : ", plain"));
            prueba::ServidorWeb web(segura);
            prueba::ServidorWeb otro(!segura);
            const QString direccion = c.preparar(web, otro).value_or(web.Direccion());
            std::string contenido = "de antes";
            QElapsedTimer reloj;
            reloj.start();
            const Resultado r = win32::DescargarURL(direccion.toStdString(), contenido, c.plazoMs);
            const qint64 ms = reloj.elapsed();
            EXPECT_STREQ(Nombre(r), Nombre(c.esperado));
            const bool conTexto = c.esperado == Resultado::Leida || c.esperado == Resultado::AlCierre;
            EXPECT_EQ(contenido, conTexto ? c.leido.toStdString() : std::string("de antes"));
            if (c.alPlazo) {
                EXPECT_GE(ms, c.plazoMs - 50);
                EXPECT_LT(ms, c.plazoMs + kHolguraMs);
            } else {
                EXPECT_LT(ms, c.plazoMs / 2) << "ms";
            }
        }
    }
}

// The web library takes an HTTP/2 answer without a length whose stream the server reset for a whole
// one: a server that offers HTTP/2 is asked in HTTP/1.1, where the end of the answer is its own, and
// its answer is read whole however its HTTP/2 stream would have ended.
TEST_F(Descarga, AServerThatOffersHttp2IsAskedInHttp11) {
    const QByteArray ini = "[informacion]\r\ncurrentversion=1.28.0\r\ndownloadurl=https://descargas.example/quelvaro\r\n";
    const QByteArray cortada = ini.left(60);
    // The server's settings and its acknowledgement of the client's, then the answer's headers
    // (status 200, and the length when given, in the header compression's own words).
    const auto cabeceras = [&ini](bool largo) {
        QByteArray bloque = "\x88";
        if (largo) bloque += "\x0f\x0d" + QByteArray(1, static_cast<char>(QByteArray::number(ini.size()).size())) + QByteArray::number(ini.size());
        return prueba::MarcoHttp2(4, 0, 0, {}) + prueba::MarcoHttp2(4, 1, 0, {}) + prueba::MarcoHttp2(1, 0x4, 1, bloque);
    };
    const QByteArray reset = prueba::MarcoHttp2(3, 0, 1, QByteArray(4, '\0'));
    struct Caso {
        const char* nombre;
        QByteArray marcos;
    };
    const Caso casos[] = {
        {"reset before its end, without a length", cabeceras(false) + prueba::MarcoHttp2(0, 0, 1, cortada) + reset},
        {"reset before its end, with its length", cabeceras(true) + prueba::MarcoHttp2(0, 0, 1, cortada) + reset},
        {"ended in order", cabeceras(false) + prueba::MarcoHttp2(0, 1, 1, ini)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        prueba::ServidorWeb h2(true);
        h2.Http2(c.marcos, "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(ini.size()) + "\r\n\r\n" + ini);
        std::string contenido;
        EXPECT_STREQ(Nombre(Descargar(h2.Direccion(), contenido)), "Leida");
        EXPECT_EQ(contenido, ini.toStdString());
        EXPECT_EQ(h2.Protocolos(), QStringList{QStringLiteral("http/1.1")});
    }
}

// A chain of redirections within the limit on a server that closes each connection after a
// redirection, without saying so, is followed to its end every time; past the limit it is a loop
// every time.
TEST_F(Descarga, AChainOnAServerThatClosesItsConnectionsIsFollowedEveryTime) {
    const QByteArray ini = "[informacion]\r\ncurrentversion=1.28.0\r\n";
    web_.Responder(200, ini, Modo::CadenaQueCierra);
    struct Caso {
        int redirecciones, veces;
        Resultado esperado;
    };
    for (const Caso& c : {Caso{20, 40, Resultado::Leida}, Caso{200, 8, Resultado::Inservible}}) {
        int iguales = 0;
        for (int i = 0; i < c.veces; ++i) {
            std::string contenido;
            const Resultado r = win32::DescargarURL(web_.Direccion(QStringLiteral("/cadena/%1").arg(c.redirecciones)).toStdString(), contenido, 10000);
            iguales += r == c.esperado && contenido == (r == Resultado::Leida ? ini.toStdString() : std::string());
        }
        EXPECT_EQ(iguales, c.veces) << c.redirecciones << " redirections";
    }
}

// Behind a proxy that tunnels only to the secure port, a plain address goes to it as a plain
// request for the whole address, which the server behind it need not even have a name to answer;
// the answer it passes on is read as whole only when its end is known.
TEST_F(Descarga, APlainAddressGoesThroughTheProxyAsAPlainRequest) {
    const QByteArray ini = "[informacion]\r\ncurrentversion=1.28.0\r\n";
    const QByteArray cortada = "[informacion]\r\ndownloadurl=https://de";
    struct Caso {
        const char* nombre;
        QByteArray respuesta;
        Resultado esperado;
        QByteArray leido;
    };
    const Caso casos[] = {
        {"with its length", "HTTP/1.1 200 OK\r\nContent-Length: 38\r\n\r\n" + ini, Resultado::Leida, ini},
        {"to the close, cut by a close", "HTTP/1.1 200 OK\r\n\r\n" + cortada, Resultado::AlCierre, cortada},
    };
    const QByteArray antes = qgetenv("http_proxy");
    const bool habia = qEnvironmentVariableIsSet("http_proxy");
    qputenv("http_proxy", web_.Direccion(QString()).toLatin1());
    const QByteArray sinProxy = qgetenv("no_proxy");
    qunsetenv("no_proxy");
    const QString direccion = QStringLiteral("http://actualizacion.invalid:8080/quelvaro/version?Programa=QUELVARO&idioma=c");
    web_.Responder(Modo::Proxy);
    std::vector<std::pair<Resultado, std::string>> vistos;
    for (const Caso& c : casos) {
        web_.AlFinal(c.respuesta, Cierre::Fin);
        std::string contenido;
        const Resultado r = Descargar(direccion, contenido);
        vistos.emplace_back(r, contenido);
    }
    if (habia) qputenv("http_proxy", antes); else qunsetenv("http_proxy");
    if (!sinProxy.isNull()) qputenv("no_proxy", sinProxy);
    for (size_t i = 0; i < std::size(casos); ++i) {
        SCOPED_TRACE(casos[i].nombre);
        EXPECT_STREQ(Nombre(vistos[i].first), Nombre(casos[i].esperado));
        EXPECT_EQ(vistos[i].second, casos[i].leido.toStdString());
    }
    EXPECT_EQ(web_.Peticiones(), QStringList(std::size(casos), direccion));
}

}  // namespace
