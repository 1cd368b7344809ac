#pragma once
// A small web server on 127.0.0.1 for the update check: it answers every request with the status
// and text it was given, and keeps the address of each request it received.
#include <QByteArray>
#include <QHostAddress>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

namespace prueba {

class ServidorWeb {
public:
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
        estado_ = estado;
        cuerpo_ = cuerpo;
    }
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
                peticiones_ << QString::fromLatin1(leido.split(' ').value(1));
                recibido_.remove(s);
                const QByteArray razon = estado_ == 200 ? "OK" : "Not Found";
                s->write("HTTP/1.1 " + QByteArray::number(estado_) + " " + razon +
                         "\r\nContent-Type: text/plain\r\nConnection: close\r\nContent-Length: " +
                         QByteArray::number(cuerpo_.size()) + "\r\n\r\n" + cuerpo_);
                s->disconnectFromHost();
            });
        }
    }

    QTcpServer servidor_;
    int estado_ = 200;
    QByteArray cuerpo_;
    QStringList peticiones_;
    QHash<QTcpSocket*, QByteArray> recibido_;
};

}  // namespace prueba
