#include "Http.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace win32 {

namespace {

// The longest a download may stay without receiving anything, in milliseconds.
constexpr int kEsperaMaxima = 30000;

}  // namespace

std::optional<std::string> DescargarURL(const std::string& direccion) {
    if (!QCoreApplication::instance()) return std::nullopt;
    const QUrl url(QString::fromStdString(direccion), QUrl::StrictMode);
    const QString esquema = url.scheme().toLower();
    if (!url.isValid() || (esquema != QLatin1String("http") && esquema != QLatin1String("https")) || url.host().isEmpty())
        return std::nullopt;
    QNetworkAccessManager red;
    QNetworkRequest peticion(url);
    peticion.setTransferTimeout(kEsperaMaxima);
    QNetworkReply* respuesta = red.get(peticion);
    QEventLoop bucle;
    QObject::connect(respuesta, &QNetworkReply::finished, &bucle, &QEventLoop::quit);
    if (!respuesta->isFinished()) bucle.exec(QEventLoop::ExcludeUserInputEvents);
    std::optional<std::string> contenido;
    // A loop told to end before the answer was complete (the program is closing) leaves it unread.
    if (!respuesta->isFinished()) respuesta->abort();
    else if (respuesta->error() == QNetworkReply::NoError) contenido = respuesta->readAll().toStdString();
    delete respuesta;
    return contenido;
}

}  // namespace win32
