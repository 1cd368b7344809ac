#pragma once
// A small web server on 127.0.0.1 for the update check: it answers every request with the status
// and text it was given, or in one of the ways a hostile or broken server answers, and keeps the
// address of each request it received. It runs on the test's own event loop, which the download
// keeps running while it waits.
#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace prueba {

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
        UnaRedireccion,  // a redirection to the path /respuesta, which answers as Texto
    };

    ServidorWeb() {
        servidor_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&servidor_, &QTcpServer::newConnection, &servidor_, [this] { Atender(); });
    }

    // The address of a path on this server.
    QString Direccion(const QString& ruta = QStringLiteral("/quelvaro/version")) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(servidor_.serverPort()).arg(ruta);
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
    // How long the late answer waits.
    void Retraso(int ms) { retraso_ = ms; }
    // The path and query of each request received, in order.
    const QStringList& Peticiones() const { return peticiones_; }

private:
    void Atender() {
        while (QTcpSocket* s = servidor_.nextPendingConnection()) {
            QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
                QByteArray& leido = recibido_[s];
                leido += s->readAll();
                if (!leido.contains("\r\n\r\n")) return;
                const QByteArray ruta = leido.split(' ').value(1);
                peticiones_ << QString::fromLatin1(ruta);
                recibido_.remove(s);
                Contestar(*s, ruta);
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
    static void SinParar(QTcpSocket& s, const QByteArray& comienzo, const QByteArray& trozo) {
        s.write(comienzo);
        QObject::connect(&s, &QTcpSocket::bytesWritten, &s, [&s, trozo] {
            if (s.bytesToWrite() < trozo.size()) s.write(trozo);
        });
        s.write(trozo);
    }

    void Contestar(QTcpSocket& s, const QByteArray& ruta) {
        // The hostile bodies come with a good status whatever status the text was given.
        static const QByteArray kCorrecta = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n";
        switch (modo_ == Modo::UnaRedireccion && ruta == "/respuesta" ? Modo::Texto : modo_) {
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
            QTimer::singleShot(retraso_, &s, [this, &s] {
                s.write(ConLargo(cuerpo_.size()) + cuerpo_);
                s.disconnectFromHost();
            });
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
            s.write("HTTP/1.1 302 Found\r\nLocation: " + (modo_ == Modo::Redireccion ? ruta : QByteArray("/respuesta")) +
                    "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            s.disconnectFromHost();
            return;
        }
    }

    QTcpServer servidor_;
    Modo modo_ = Modo::Texto;
    int estado_ = 200;
    QByteArray cuerpo_;
    int retraso_ = 0;
    QStringList peticiones_;
    QHash<QTcpSocket*, QByteArray> recibido_;
};

}  // namespace prueba
