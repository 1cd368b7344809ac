#pragma once
// A small web server on 127.0.0.1 for the update check: it answers every request with the status
// and text it was given, or in one of the ways a hostile or broken server answers, and keeps the
// address of each request it received.
#include <QByteArray>
#include <QHostAddress>
#include <QPointer>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace prueba {

class ServidorWeb {
public:
    // How it answers.
    enum class Modo {
        Texto,       // the status and text given, with their length
        SinFin,      // a body that never ends, sent as fast as it is read
        Goteo,       // a body that comes a byte a second
        Redireccion, // a redirection to the address asked, again and again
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

    void Responder(int estado, const QByteArray& cuerpo) {
        modo_ = Modo::Texto;
        estado_ = estado;
        cuerpo_ = cuerpo;
    }
    void Responder(Modo modo) { modo_ = modo; }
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

    void Contestar(QTcpSocket& s, const QByteArray& ruta) {
        static const QByteArray kCabecera = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n";
        switch (modo_) {
        case Modo::Texto: {
            const QByteArray razon = estado_ == 200 ? "OK" : "Not Found";
            s.write("HTTP/1.1 " + QByteArray::number(estado_) + " " + razon +
                    "\r\nContent-Type: text/plain\r\nConnection: close\r\nContent-Length: " + QByteArray::number(cuerpo_.size()) +
                    "\r\n\r\n" + cuerpo_);
            s.disconnectFromHost();
            return;
        }
        case Modo::SinFin: {
            // Written as the other side takes it, so that this side holds little of it at a time.
            const QByteArray trozo = QByteArray("[informacion]\r\ncurrentversion=1.28.0\r\n").repeated(512);
            s.write(kCabecera + "\r\n");
            QObject::connect(&s, &QTcpSocket::bytesWritten, &s, [&s, trozo] {
                if (s.bytesToWrite() < trozo.size()) s.write(trozo);
            });
            s.write(trozo);
            return;
        }
        case Modo::Goteo: {
            s.write(kCabecera + "Content-Length: 1000\r\n\r\n");
            auto* reloj = new QTimer(&s);
            QObject::connect(reloj, &QTimer::timeout, &s, [&s] { s.write("x"); });
            reloj->start(1000);
            return;
        }
        case Modo::Redireccion:
            s.write("HTTP/1.1 302 Found\r\nLocation: " + ruta + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            s.disconnectFromHost();
            return;
        }
    }

    QTcpServer servidor_;
    Modo modo_ = Modo::Texto;
    int estado_ = 200;
    QByteArray cuerpo_;
    QStringList peticiones_;
    QHash<QTcpSocket*, QByteArray> recibido_;
};

}  // namespace prueba
