// The exchange with a web server, written on a socket of the calling thread rather than on the
// toolkit's web access. The toolkit reads an answer's headers on a thread of its own, with no
// bound on their size, and whoever stops it waits for that thread: a server sending headers
// without end held the caller seconds past its bound, taking memory all the while. Here the one
// bound of time covers the whole exchange (the name lookup, the connection, the secure handshake,
// the headers, the body and every redirection), and the headers and the body each have their
// bound of size, past which the exchange stops at once.
#include <memory>
#include <optional>
#include <type_traits>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include "Red.h"

namespace {

using win32::red::Resultado;

constexpr qint64 kMaximo = static_cast<qint64>(win32::red::kMaximoBytes);
// As a browser: a server that redirects more often than this goes round in a loop.
constexpr int kMaximoRedirecciones = 20;
// A line that gives a chunk's size is a few characters long.
constexpr qsizetype kMaximoLineaTrozo = 1024;

// How far an answer was read.
enum class Estado {
    Leyendo,
    Completa,
    Excedida,  // past a bound of size: stopped, nothing of it kept
    Rota,      // not an answer of the protocol, or it ended before it was whole
};

// One answer as its bytes come: the status line and the headers, then the body, whose end the
// headers give (its length, its chunks, or the close of the connection).
class Lector {
public:
    Estado estado() const { return estado_; }
    int Status() const { return status_; }
    const QByteArray& Cuerpo() const { return cuerpo_; }
    const QByteArray& Ubicacion() const { return ubicacion_; }

    void Anadir(const QByteArray& datos) {
        if (estado_ != Estado::Leyendo) return;
        pendiente_ += datos;
        while (estado_ == Estado::Leyendo && Avanzar()) {
        }
    }

    // The other side closed: an answer whose end is the close is whole now; any other is cut.
    void Cerrada() {
        if (estado_ != Estado::Leyendo) return;
        estado_ = enCuerpo_ && !trozos_ && largo_ < 0 ? Estado::Completa : Estado::Rota;
    }
    // The connection failed: what came is no whole answer, whatever follows.
    void Romper() {
        if (estado_ == Estado::Leyendo) estado_ = Estado::Rota;
    }

private:
    // One step on what is pending; false when it needs more bytes.
    bool Avanzar() {
        if (!enCuerpo_) return LeerCabeceras();
        if (trozos_) return LeerTrozo();
        Tomar(largo_ < 0 ? pendiente_.size() : qMin<qint64>(pendiente_.size(), largo_ - cuerpo_.size()));
        if (estado_ == Estado::Leyendo && largo_ >= 0 && cuerpo_.size() == largo_) estado_ = Estado::Completa;
        return false;
    }

    bool LeerCabeceras() {
        qsizetype fin = pendiente_.indexOf("\r\n\r\n");
        qsizetype separador = 4;
        if (const qsizetype corto = pendiente_.indexOf("\n\n"); corto >= 0 && (fin < 0 || corto < fin)) {
            fin = corto;
            separador = 2;
        }
        if (fin < 0) {
            if (pendiente_.size() > kMaximo) estado_ = Estado::Excedida;
            return false;
        }
        if (fin > kMaximo) {
            estado_ = Estado::Excedida;
            return false;
        }
        const QByteArray cabeceras = pendiente_.left(fin);
        pendiente_.remove(0, fin + separador);
        if (!Interpretar(cabeceras)) {
            estado_ = Estado::Rota;
            return false;
        }
        // An interim answer (100 Continue and the like) is followed by the real one.
        if (status_ >= 100 && status_ < 200) return true;
        enCuerpo_ = true;
        if (status_ == 204 || status_ == 304 || largo_ == 0) {
            estado_ = Estado::Completa;
            return false;
        }
        if (largo_ > kMaximo) {
            estado_ = Estado::Excedida;
            return false;
        }
        return true;
    }

    // The status line and the headers this reader uses; false for what is no answer of the protocol.
    bool Interpretar(const QByteArray& cabeceras) {
        const QList<QByteArray> lineas = cabeceras.split('\n');
        const QList<QByteArray> status = lineas.value(0).trimmed().split(' ');
        bool numero = false;
        status_ = status.value(1).toInt(&numero);
        if (!status.value(0).startsWith("HTTP/1.") || !numero || status_ < 100 || status_ > 599) return false;
        largo_ = -1;
        trozos_ = false;
        ubicacion_.clear();
        for (qsizetype i = 1; i < lineas.size(); ++i) {
            const qsizetype dos = lineas[i].indexOf(':');
            if (dos <= 0) continue;
            const QByteArray nombre = lineas[i].left(dos).trimmed().toLower();
            const QByteArray valor = lineas[i].mid(dos + 1).trimmed();
            if (nombre == "content-length") {
                bool bien = false;
                largo_ = valor.toLongLong(&bien);
                if (!bien || largo_ < 0) return false;
            } else if (nombre == "transfer-encoding") {
                trozos_ = valor.toLower().contains("chunked");
            } else if (nombre == "location") {
                ubicacion_ = valor;
            }
        }
        // A body in chunks says its length chunk by chunk.
        if (trozos_) largo_ = -1;
        return true;
    }

    bool LeerTrozo() {
        if (restoTrozo_ < 0) {
            const qsizetype fin = pendiente_.indexOf("\r\n");
            if (fin < 0) {
                if (pendiente_.size() > kMaximoLineaTrozo) estado_ = Estado::Rota;
                return false;
            }
            bool bien = false;
            restoTrozo_ = pendiente_.left(fin).split(';').value(0).trimmed().toLongLong(&bien, 16);
            pendiente_.remove(0, fin + 2);
            if (!bien || restoTrozo_ < 0) {
                estado_ = Estado::Rota;
                return false;
            }
            // The last chunk: what may follow it (trailing headers) is not needed.
            if (restoTrozo_ == 0) {
                estado_ = Estado::Completa;
                return false;
            }
            if (cuerpo_.size() + restoTrozo_ > kMaximo) {
                estado_ = Estado::Excedida;
                return false;
            }
        }
        if (restoTrozo_ > 0) {
            const qint64 n = qMin<qint64>(restoTrozo_, pendiente_.size());
            Tomar(n);
            restoTrozo_ -= n;
            if (restoTrozo_ > 0) return false;
        }
        // The line end that closes the chunk's data.
        if (pendiente_.size() < 2) return false;
        if (!pendiente_.startsWith("\r\n")) {
            estado_ = Estado::Rota;
            return false;
        }
        pendiente_.remove(0, 2);
        restoTrozo_ = -1;
        return true;
    }

    void Tomar(qint64 n) {
        cuerpo_ += pendiente_.left(n);
        pendiente_.remove(0, n);
        if (cuerpo_.size() > kMaximo) {
            estado_ = Estado::Excedida;
            cuerpo_.clear();
        }
    }

    Estado estado_ = Estado::Leyendo;
    QByteArray pendiente_;
    bool enCuerpo_ = false;
    int status_ = 0;
    qint64 largo_ = -1;
    bool trozos_ = false;
    qint64 restoTrozo_ = -1;  // -1 while its size line is awaited
    QByteArray ubicacion_;
    QByteArray cuerpo_;
};

// What one request came to.
struct Desenlace {
    Resultado resultado = Resultado::Fallida;
    QByteArray cuerpo;
    std::optional<QUrl> redireccion;
};

bool Segura(const QUrl& url) { return url.scheme().toLower() == QLatin1String("https"); }

QByteArray Peticion(const QUrl& url) {
    QByteArray ruta = url.path(QUrl::FullyEncoded).toLatin1();
    if (ruta.isEmpty()) ruta = "/";
    if (url.hasQuery()) ruta += '?' + url.query(QUrl::FullyEncoded).toLatin1();
    QByteArray anfitrion = url.host(QUrl::FullyEncoded).toLatin1();
    if (anfitrion.contains(':')) anfitrion = '[' + anfitrion + ']';
    const bool segura = Segura(url);
    if (url.port() > 0 && url.port() != (segura ? 443 : 80)) anfitrion += ':' + QByteArray::number(url.port());
    return "GET " + ruta + " HTTP/1.1\r\nHost: " + anfitrion +
           "\r\nUser-Agent: Quelvaro\r\nAccept: */*\r\nAccept-Encoding: identity\r\nConnection: close\r\n\r\n";
}

// One request to the address, until its answer is read, passes a bound, fails, or the time is up.
Desenlace Pedir(const QUrl& url, const QDeadlineTimer& fin) {
    Desenlace d;
    const bool segura = Segura(url);
    if (segura && !QSslSocket::supportsSsl()) return d;
    std::unique_ptr<QTcpSocket> socket = segura ? std::make_unique<QSslSocket>() : std::make_unique<QTcpSocket>();
    // The socket holds no more of the answer than a bound while it waits to be read.
    socket->setReadBufferSize(kMaximo + 1);
    Lector lector;
    QEventLoop bucle;
    QTimer plazo;
    plazo.setSingleShot(true);
    // A coarse timer may fire some hundreds of milliseconds after the bound.
    plazo.setTimerType(Qt::PreciseTimer);
    const auto leer = [&] {
        while (lector.estado() == Estado::Leyendo && socket->bytesAvailable() > 0) lector.Anadir(socket->read(kMaximo + 1));
        if (lector.estado() != Estado::Leyendo) bucle.quit();
    };
    QObject::connect(&plazo, &QTimer::timeout, &bucle, &QEventLoop::quit);
    QObject::connect(socket.get(), &QTcpSocket::readyRead, &bucle, leer);
    QObject::connect(socket.get(), &QTcpSocket::disconnected, &bucle, [&] {
        leer();
        lector.Cerrada();
        bucle.quit();
    });
    QObject::connect(socket.get(), &QAbstractSocket::errorOccurred, &bucle, [&](QAbstractSocket::SocketError error) {
        // The server's close ends an answer that runs to it; the disconnection follows.
        if (error == QAbstractSocket::RemoteHostClosedError) return;
        lector.Romper();
        bucle.quit();
    });
    const QByteArray peticion = Peticion(url);
    const quint16 puerto = static_cast<quint16>(url.port(segura ? 443 : 80));
    if (segura) {
        auto* ssl = static_cast<QSslSocket*>(socket.get());
        QObject::connect(ssl, &QSslSocket::encrypted, &bucle, [&] { ssl->write(peticion); });
        ssl->connectToHostEncrypted(url.host(), puerto);
    } else {
        QObject::connect(socket.get(), &QTcpSocket::connected, &bucle, [&] { socket->write(peticion); });
        socket->connectToHost(url.host(), puerto);
    }
    plazo.start(static_cast<int>(qMax<qint64>(0, fin.remainingTime())));
    // Every way out but the bound leaves the reader done: one taken before the loop runs counts.
    if (lector.estado() == Estado::Leyendo) bucle.exec(QEventLoop::ExcludeUserInputEvents);
    // Whatever came after the answer, or is still on its way, is not waited for.
    QObject::disconnect(socket.get(), nullptr, nullptr, nullptr);
    socket->abort();
    switch (lector.estado()) {
    case Estado::Excedida:
        d.resultado = Resultado::Inservible;
        return d;
    case Estado::Completa:
        break;
    case Estado::Leyendo:
    case Estado::Rota:
        // No whole answer within the bound: the server could not be reached, did not answer in
        // time, or broke off.
        return d;
    }
    const int status = lector.Status();
    if (status >= 200 && status < 300) {
        d.resultado = Resultado::Leida;
        d.cuerpo = lector.Cuerpo();
    } else if ((status == 301 || status == 302 || status == 303 || status == 307 || status == 308) && !lector.Ubicacion().isEmpty()) {
        d.redireccion = url.resolved(QUrl::fromEncoded(lector.Ubicacion()));
    }
    return d;
}

}  // namespace

extern "C" [[gnu::visibility("default")]] Resultado quelva_DescargarURL(const char* direccion, int plazoMs, std::string* contenido) {
    if (!QCoreApplication::instance()) return Resultado::Fallida;
    const QDeadlineTimer fin(plazoMs, Qt::PreciseTimer);
    QUrl url(QString::fromUtf8(direccion), QUrl::StrictMode);
    for (int redirecciones = 0;; ++redirecciones) {
        if (!win32::red::DireccionWeb(url)) return Resultado::Fallida;
        const Desenlace d = Pedir(url, fin);
        if (!d.redireccion) {
            if (d.resultado == Resultado::Leida) *contenido = d.cuerpo.toStdString();
            return d.resultado;
        }
        if (redirecciones == kMaximoRedirecciones) return Resultado::Inservible;
        // A secure address is never followed to a plain one.
        if (Segura(url) && !Segura(*d.redireccion))
            return Resultado::Fallida;
        url = *d.redireccion;
    }
}

// The module's type is checked against the one the program calls it by.
static_assert(std::is_same_v<decltype(&quelva_DescargarURL), win32::red::FuncionDescarga>);
