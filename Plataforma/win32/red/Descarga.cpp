#include <memory>
#include <type_traits>

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include "Red.h"

namespace {

using win32::red::Resultado;

constexpr qint64 kMaximo = static_cast<qint64>(win32::red::kMaximoBytes);

// What an answer brought while it kept within its bounds.
struct Lectura {
    QByteArray texto;
    bool excedida = false;  // too long or too slow: stopped, and nothing of it kept
};

void Parar(QNetworkReply& respuesta, Lectura& l) {
    l.excedida = true;
    l.texto.clear();
    l.texto.squeeze();
    respuesta.abort();
}

// Takes what has come, never more than one byte past the bound, which stops the answer.
void Tomar(QNetworkReply& respuesta, Lectura& l) {
    if (l.excedida) return;
    l.texto += respuesta.read(kMaximo + 1 - l.texto.size());
    if (l.texto.size() > kMaximo) Parar(respuesta, l);
}

// An answer that says before its body that it is too long is not waited for.
void MirarLargo(QNetworkReply& respuesta, Lectura& l) {
    const QVariant largo = respuesta.header(QNetworkRequest::ContentLengthHeader);
    if (!l.excedida && largo.isValid() && largo.toLongLong() > kMaximo) Parar(respuesta, l);
}

Resultado Desenlace(const QNetworkReply& respuesta, const Lectura& l) {
    if (l.excedida || respuesta.error() == QNetworkReply::TooManyRedirectsError) return Resultado::Inservible;
    return respuesta.error() == QNetworkReply::NoError ? Resultado::Leida : Resultado::Fallida;
}

}  // namespace

extern "C" [[gnu::visibility("default")]] Resultado quelva_DescargarURL(const char* direccion, std::string* contenido) {
    if (!QCoreApplication::instance()) return Resultado::Fallida;
    QNetworkAccessManager red;
    const std::unique_ptr<QNetworkReply> respuesta(red.get(QNetworkRequest(QUrl(QString::fromUtf8(direccion), QUrl::StrictMode))));
    // Qt itself holds no more of the answer than the bound while it waits to be read.
    respuesta->setReadBufferSize(kMaximo + 1);
    Lectura lectura;
    QEventLoop bucle;
    QTimer plazo;
    plazo.setSingleShot(true);
    // A coarse timer may fire some hundreds of milliseconds after the bound.
    plazo.setTimerType(Qt::PreciseTimer);
    QObject::connect(&plazo, &QTimer::timeout, &bucle, [&] { Parar(*respuesta, lectura); });
    QObject::connect(respuesta.get(), &QNetworkReply::metaDataChanged, &bucle, [&] { MirarLargo(*respuesta, lectura); });
    QObject::connect(respuesta.get(), &QNetworkReply::readyRead, &bucle, [&] { Tomar(*respuesta, lectura); });
    QObject::connect(respuesta.get(), &QNetworkReply::finished, &bucle, &QEventLoop::quit);
    plazo.start(win32::red::kMaximoMs);
    if (!respuesta->isFinished()) bucle.exec(QEventLoop::ExcludeUserInputEvents);
    // A loop told to end before the answer was complete (the program is closing) leaves it unread.
    if (!respuesta->isFinished()) {
        respuesta->abort();
        return Resultado::Fallida;
    }
    Tomar(*respuesta, lectura);
    const Resultado r = Desenlace(*respuesta, lectura);
    if (r == Resultado::Leida) *contenido = lectura.texto.toStdString();
    return r;
}

// The module's type is checked against the one the program calls it by.
static_assert(std::is_same_v<decltype(&quelva_DescargarURL), win32::red::FuncionDescarga>);
