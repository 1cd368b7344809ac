#pragma once
// A small web server on 127.0.0.1 for the update check, plain or secure: it answers every request
// with the status and text it was given, or in one of the ways a hostile or broken server answers,
// and keeps the address of each request it received. It runs on the test's own event loop, which
// the download keeps running while it waits. The secure one shows a certificate of a certificate
// authority made for the test run, which the client must be told to trust.
#include <sys/socket.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QHostAddress>
#include <QPointer>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include "Plazo.h"

namespace prueba {

// A certificate authority made by the openssl tool once per test run, and the certificate for
// 127.0.0.1 it signed; nothing of it outlives the run.
class AutoridadPrueba {
public:
    static const AutoridadPrueba& Una() {
        static const AutoridadPrueba autoridad;
        return autoridad;
    }
    // The authority's certificate, to be trusted by the client.
    QString Certificado() const { return carpeta_.filePath(QStringLiteral("autoridad.pem")); }
    QSslConfiguration Servidor() const {
        QSslConfiguration c = QSslConfiguration::defaultConfiguration();
        c.setLocalCertificate(QSslCertificate::fromPath(carpeta_.filePath(QStringLiteral("servidor.pem"))).value(0));
        QFile clave(carpeta_.filePath(QStringLiteral("servidor.key")));
        if (!clave.open(QIODevice::ReadOnly)) throw std::runtime_error("the test server's key was not made");
        c.setPrivateKey(QSslKey(clave.readAll(), QSsl::Ec));
        c.setPeerVerifyMode(QSslSocket::VerifyNone);
        return c;
    }

private:
    AutoridadPrueba() {
        QFile extensiones(carpeta_.filePath(QStringLiteral("servidor.cnf")));
        if (!extensiones.open(QIODevice::WriteOnly) ||
            extensiones.write("basicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\nsubjectAltName=IP:127.0.0.1,DNS:localhost\n") < 0)
            throw std::runtime_error("cannot write the certificate's extensions");
        extensiones.close();
        const QStringList curva = {QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                                   QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
        Openssl(QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + curva +
                QStringList{QStringLiteral("-keyout"), QStringLiteral("autoridad.key"), QStringLiteral("-out"), QStringLiteral("autoridad.pem"),
                            QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=Autoridad de prueba")});
        Openssl(QStringList{QStringLiteral("req")} + curva +
                QStringList{QStringLiteral("-keyout"), QStringLiteral("servidor.key"), QStringLiteral("-out"), QStringLiteral("servidor.csr"),
                            QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1")});
        Openssl({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), QStringLiteral("servidor.csr"), QStringLiteral("-CA"),
                 QStringLiteral("autoridad.pem"), QStringLiteral("-CAkey"), QStringLiteral("autoridad.key"), QStringLiteral("-CAcreateserial"),
                 QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-extfile"), QStringLiteral("servidor.cnf"), QStringLiteral("-out"),
                 QStringLiteral("servidor.pem")});
    }
    void Openssl(const QStringList& argumentos) const {
        QProcess p;
        p.setWorkingDirectory(carpeta_.path());
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral("openssl"), argumentos);
        if (!p.waitForFinished(kPlazoMs) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            throw std::runtime_error("openssl " + argumentos.join(' ').toStdString() + ": " + p.readAll().toStdString());
    }

    QTemporaryDir carpeta_;
};

// One frame of HTTP/2: its length, type, flags and stream, then its payload.
inline QByteArray MarcoHttp2(quint8 tipo, quint8 banderas, quint32 flujo, const QByteArray& carga) {
    QByteArray marco;
    for (const int corrimiento : {16, 8, 0}) marco += static_cast<char>((carga.size() >> corrimiento) & 0xff);
    marco += static_cast<char>(tipo);
    marco += static_cast<char>(banderas);
    for (const int corrimiento : {24, 16, 8, 0}) marco += static_cast<char>((flujo >> corrimiento) & 0xff);
    return marco + carga;
}

class ServidorWeb {
public:
    // How it answers.
    enum class Modo {
        Texto,           // the status and text given, with their length
        SinLargo,        // the status and text given, without their length: the end is the close
        Trozos,          // the status and text given, in chunks of 4 KB
        Cortada,         // the status and the first half of the text given, with the whole one's length, then the close
        Tarde,           // the status and text given, with their length, once `retraso` ms have passed
        MuchasCabeceras, // the status and text given, after 150 headers of its own
        Mudo,            // takes the request and never answers
        Inundacion,      // a status line and then headers without end, sent as fast as they are read
        SinFin,          // a body that never ends, sent as fast as it is read
        Goteo,           // a body that comes a byte a second
        Redireccion,     // a redirection to the address asked, again and again
        UnaRedireccion,  // a redirection to the path /respuesta, which answers as AlFinal set (Texto unless told)
        RedireccionAlCierre,  // the same, the redirection without its length: its end is the close
        Cadena,          // the path /cadena/N redirects to /cadena/N-1 after `Retraso`, /cadena/0 answers as Texto
        CadenaQueCierra, // the same chain, each redirection with its length and no word of closing, as on a
                         // connection kept open, which the server closes none the less: a request that
                         // comes on it after the redirection meets a reset
        Fuera,           // a redirection to the address given to RedirigirA; the path /respuesta
                         // answers as AlFinal set
        Interinas,       // interim answers (100 Continue) without end, sent as fast as they are read
        Crudo,           // the bytes given to Crudo, then the end given there
        Proxy,           // a proxy that refuses a tunnel to any port but 443 and answers a request
                         // for an address of another server (GET http://...) as AlFinal set
    };
    // How the raw answer ends once its bytes have gone.
    enum class Cierre {
        Fin,      // the connection closed in order (for a secure one, after its closing signal)
        Abierta,  // the connection left open
        Reset,    // the connection reset
        SinAviso, // the connection closed in order, but a secure one without its closing signal
    };

    explicit ServidorWeb(bool segura = false) : segura_(segura) {
        if (segura) {
            auto tls = std::make_unique<QSslServer>();
            tls->setSslConfiguration(AutoridadPrueba::Una().Servidor());
            servidor_ = std::move(tls);
        } else {
            servidor_ = std::make_unique<QTcpServer>();
        }
        servidor_->listen(QHostAddress::LocalHost, 0);
        QObject::connect(servidor_.get(), &QTcpServer::pendingConnectionAvailable, servidor_.get(), [this] { Atender(); });
    }

    // The address of a path on this server.
    QString Direccion(const QString& ruta = QStringLiteral("/quelvaro/version")) const {
        return QStringLiteral("%1://127.0.0.1:%2%3").arg(segura_ ? QStringLiteral("https") : QStringLiteral("http")).arg(servidor_->serverPort()).arg(ruta);
    }
    // An address where nothing listens.
    static QString SinServidor() {
        QTcpServer cerrado;
        cerrado.listen(QHostAddress::LocalHost, 0);
        const quint16 puerto = cerrado.serverPort();
        cerrado.close();
        return QStringLiteral("http://127.0.0.1:%1/quelvaro/version").arg(puerto);
    }

    void Responder(int estado, const QByteArray& cuerpo, Modo modo = Modo::Texto) {
        modo_ = modo;
        estado_ = estado;
        cuerpo_ = cuerpo;
    }
    void Responder(Modo modo) { modo_ = modo; }
    void Crudo(const QByteArray& respuesta, Cierre cierre) {
        modo_ = Modo::Crudo;
        crudo_ = respuesta;
        cierre_ = cierre;
    }
    void RedirigirA(const QString& direccion) {
        modo_ = Modo::Fuera;
        destino_ = direccion.toUtf8();
    }
    // How the answer at the end of a redirection, or behind the proxy, comes: the bytes given, then
    // the end given.
    void AlFinal(const QByteArray& respuesta, Cierre cierre) {
        final_ = Modo::Crudo;
        crudo_ = respuesta;
        cierre_ = cierre;
    }
    // A secure server that offers HTTP/2 as well as HTTP/1.1: a connection that agreed on HTTP/2 is
    // sent the frames given (after the client's preface) and left open; one on HTTP/1.1 is sent the
    // bytes given to it, then closed in order.
    void Http2(const QByteArray& marcos, const QByteArray& http11) {
        QSslConfiguration c = AutoridadPrueba::Una().Servidor();
        c.setAllowedNextProtocols({QSslConfiguration::ALPNProtocolHTTP2, QSslConfiguration::NextProtocolHttp1_1});
        static_cast<QSslServer&>(*servidor_).setSslConfiguration(c);
        marcos_ = marcos;
        Crudo(http11, Cierre::Fin);
    }
    // How long the late answer, or each redirection of a chain, waits.
    void Retraso(int ms) { retraso_ = ms; }
    // The late answers wait, however long, until Soltar: a test that acts while the program waits
    // for the answer then acts before it comes, on a machine as busy as it may be.
    void Retener() { retenida_ = true; }
    void Soltar() {
        retenida_ = false;
        for (const QPointer<QTcpSocket>& s : retenidas_)
            if (s) ContestarTarde(*s);
        retenidas_.clear();
    }
    // The path and query of each request received, in order.
    const QStringList& Peticiones() const { return peticiones_; }
    // The protocol each request came in ("h2" or "http/1.1"), in order.
    const QStringList& Protocolos() const { return protocolos_; }

private:
    void Atender() {
        while (QTcpSocket* s = servidor_->nextPendingConnection()) {
            QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
                if (s->property("cerrada").toBool()) return Resetear(*s);
                QByteArray& leido = recibido_[s];
                leido += s->readAll();
                if (auto* ssl = qobject_cast<QSslSocket*>(s); ssl && ssl->sslConfiguration().nextNegotiatedProtocol() == "h2") {
                    // The client's preface, then its settings and its request, which need not be read.
                    if (leido.size() < 24) return;
                    peticiones_ << QStringLiteral("*");
                    protocolos_ << QStringLiteral("h2");
                    recibido_.remove(s);
                    QObject::disconnect(s, &QTcpSocket::readyRead, nullptr, nullptr);
                    s->write(marcos_);
                    return;
                }
                if (!leido.contains("\r\n\r\n")) return;
                protocolos_ << QStringLiteral("http/1.1");
                const QList<QByteArray> linea = leido.left(leido.indexOf("\r\n")).split(' ');
                peticiones_ << QString::fromLatin1(linea.value(1));
                recibido_.remove(s);
                if (modo_ == Modo::Proxy) return Intermediar(*s, linea.value(0), linea.value(1));
                const QByteArray ruta = linea.value(1);
                const bool alFinal =
                    (modo_ == Modo::UnaRedireccion || modo_ == Modo::RedireccionAlCierre || modo_ == Modo::Fuera) && ruta == "/respuesta";
                Contestar(*s, ruta, alFinal ? final_ : modo_);
            });
        }
    }

    // The status line and the headers of an answer with the status given, ending with the blank
    // line.
    QByteArray Cabecera(const QByteArray& otras) const {
        const QByteArray razon = estado_ == 200 ? "OK" : "Not Found";
        return "HTTP/1.1 " + QByteArray::number(estado_) + " " + razon + "\r\nContent-Type: text/plain\r\nConnection: close\r\n" +
               otras + "\r\n";
    }
    QByteArray ConLargo(qsizetype largo) const { return Cabecera("Content-Length: " + QByteArray::number(largo) + "\r\n"); }

    // Writes the text as the other side takes it, so that this side holds little of it at a time.
    // A secure socket tells of its text as soon as it is encrypted, so the encrypted text that
    // has not gone yet is what measures its pace.
    static void SinParar(QTcpSocket& s, const QByteArray& comienzo, const QByteArray& trozo) {
        s.write(comienzo);
        auto* ssl = qobject_cast<QSslSocket*>(&s);
        const auto seguir = [&s, ssl, trozo] {
            if (s.bytesToWrite() + (ssl ? ssl->encryptedBytesToWrite() : 0) < trozo.size()) s.write(trozo);
        };
        if (ssl) {
            QObject::connect(ssl, &QSslSocket::encryptedBytesWritten, ssl, seguir);
        } else {
            QObject::connect(&s, &QTcpSocket::bytesWritten, &s, seguir);
        }
        s.write(trozo);
    }

    void ContestarTarde(QTcpSocket& s) {
        s.write(ConLargo(cuerpo_.size()) + cuerpo_);
        s.disconnectFromHost();
    }

    void Contestar(QTcpSocket& s, const QByteArray& ruta, Modo modo) {
        // The hostile bodies come with a good status whatever status the text was given.
        static const QByteArray kCorrecta = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n";
        switch (modo) {
        case Modo::Texto:
            s.write(ConLargo(cuerpo_.size()) + cuerpo_);
            s.disconnectFromHost();
            return;
        case Modo::SinLargo:
            s.write(Cabecera({}) + cuerpo_);
            s.disconnectFromHost();
            return;
        case Modo::Trozos: {
            QByteArray cuerpo;
            for (qsizetype i = 0; i < cuerpo_.size(); i += 4096) {
                const QByteArray trozo = cuerpo_.mid(i, 4096);
                cuerpo += QByteArray::number(trozo.size(), 16) + "\r\n" + trozo + "\r\n";
            }
            s.write(Cabecera("Transfer-Encoding: chunked\r\n") + cuerpo + "0\r\n\r\n");
            s.disconnectFromHost();
            return;
        }
        case Modo::Cortada:
            s.write(ConLargo(cuerpo_.size()) + cuerpo_.left(cuerpo_.size() / 2));
            s.disconnectFromHost();
            return;
        case Modo::Tarde:
            if (retenida_)
                retenidas_.push_back(&s);
            else
                QTimer::singleShot(retraso_, &s, [this, &s] { ContestarTarde(s); });
            return;
        case Modo::MuchasCabeceras: {
            QByteArray otras;
            for (int i = 0; i < 150; ++i) otras += "X-Cabecera-" + QByteArray::number(i) + ": valor\r\n";
            s.write(Cabecera(otras + "Content-Length: " + QByteArray::number(cuerpo_.size()) + "\r\n") + cuerpo_);
            s.disconnectFromHost();
            return;
        }
        case Modo::Mudo:
            return;
        case Modo::Inundacion:
            SinParar(s, "HTTP/1.1 200 OK\r\n", QByteArray("X-Relleno: " + QByteArray(100, 'a') + "\r\n").repeated(256));
            return;
        case Modo::SinFin:
            SinParar(s, kCorrecta + "\r\n", QByteArray("[informacion]\r\ncurrentversion=1.28.0\r\n").repeated(512));
            return;
        case Modo::Goteo: {
            s.write(kCorrecta + "Content-Length: 1000\r\n\r\n");
            auto* reloj = new QTimer(&s);
            QObject::connect(reloj, &QTimer::timeout, &s, [&s] { s.write("x"); });
            reloj->start(1000);
            return;
        }
        case Modo::Redireccion:
        case Modo::UnaRedireccion:
            s.write("HTTP/1.1 302 Found\r\nLocation: " + (modo == Modo::Redireccion ? ruta : QByteArray("/respuesta")) +
                    "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            s.disconnectFromHost();
            return;
        case Modo::RedireccionAlCierre:
            s.write("HTTP/1.1 302 Found\r\nLocation: /respuesta\r\nConnection: close\r\n\r\n");
            s.disconnectFromHost();
            return;
        case Modo::Cadena:
        case Modo::CadenaQueCierra: {
            const int resto = ruta.mid(ruta.lastIndexOf('/') + 1).toInt();
            if (resto == 0) {
                s.write(ConLargo(cuerpo_.size()) + cuerpo_);
                s.disconnectFromHost();
                return;
            }
            const QByteArray cierre = modo == Modo::Cadena ? "Connection: close\r\n" : "";
            if (modo == Modo::CadenaQueCierra) s.setProperty("cerrada", true);
            QTimer::singleShot(retraso_, &s, [&s, resto, cierre] {
                s.write("HTTP/1.1 302 Found\r\nLocation: /cadena/" + QByteArray::number(resto - 1) + "\r\nContent-Length: 0\r\n" + cierre +
                        "\r\n");
                if (!cierre.isEmpty()) s.disconnectFromHost();
            });
            return;
        }
        case Modo::Fuera:
            s.write("HTTP/1.1 302 Found\r\nLocation: " + destino_ + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            s.disconnectFromHost();
            return;
        case Modo::Interinas:
            SinParar(s, {}, QByteArray("HTTP/1.1 100 Continue\r\n\r\n").repeated(256));
            return;
        case Modo::Crudo:
            s.write(crudo_);
            Terminar(s, cierre_);
            return;
        case Modo::Proxy:
            return;
        }
    }

    void Intermediar(QTcpSocket& s, const QByteArray& metodo, const QByteArray& destino) {
        if (metodo == "CONNECT" && !destino.endsWith(":443")) {
            s.write("HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            s.disconnectFromHost();
            return;
        }
        Contestar(s, destino, final_);
    }

    // Ends the connection the way given once all that was written has gone (a reset would lose
    // what is still waiting to go).
    static void Terminar(QTcpSocket& s, Cierre cierre) {
        if (cierre == Cierre::Abierta) return;
        if (cierre == Cierre::Fin) return s.disconnectFromHost();
        auto* espera = new QTimer(&s);
        QObject::connect(espera, &QTimer::timeout, &s, [&s, espera, cierre] {
            auto* ssl = qobject_cast<QSslSocket*>(&s);
            if (s.bytesToWrite() > 0 || (ssl && ssl->encryptedBytesToWrite() > 0)) return;
            espera->stop();
            const int fd = static_cast<int>(s.socketDescriptor());
            if (cierre == Cierre::SinAviso) {
                // Closed under the secure session, which has no way left to send its signal.
                shutdown(fd, SHUT_RDWR);
                s.abort();
            } else {
                Resetear(s);
            }
        });
        // The last bytes reach the other side in the meantime.
        espera->start(50);
    }

    // Ends the connection at once with a reset, as a system ends one that its program closed.
    static void Resetear(QTcpSocket& s) {
        const linger ya{1, 0};
        setsockopt(static_cast<int>(s.socketDescriptor()), SOL_SOCKET, SO_LINGER, &ya, sizeof ya);
        s.abort();
    }

    bool segura_;
    std::unique_ptr<QTcpServer> servidor_;
    Modo modo_ = Modo::Texto;
    int estado_ = 200;
    QByteArray cuerpo_;
    int retraso_ = 0;
    bool retenida_ = false;
    std::vector<QPointer<QTcpSocket>> retenidas_;
    QByteArray crudo_;
    Cierre cierre_ = Cierre::Fin;
    QByteArray destino_;
    Modo final_ = Modo::Texto;
    QStringList peticiones_;
    QStringList protocolos_;
    QByteArray marcos_;
    QHash<QTcpSocket*, QByteArray> recibido_;
};

}  // namespace prueba
