#include <type_traits>

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include "Red.h"

namespace {

// The longest a download may stay without receiving anything, in milliseconds.
constexpr int kEsperaMaxima = 30000;

}  // namespace

extern "C" [[gnu::visibility("default")]] bool quelva_DescargarURL(const char* direccion, std::string* contenido) {
    if (!QCoreApplication::instance()) return false;
    QNetworkAccessManager red;
    QNetworkRequest peticion(QUrl(QString::fromUtf8(direccion), QUrl::StrictMode));
    peticion.setTransferTimeout(kEsperaMaxima);
    QNetworkReply* respuesta = red.get(peticion);
    QEventLoop bucle;
    QObject::connect(respuesta, &QNetworkReply::finished, &bucle, &QEventLoop::quit);
    if (!respuesta->isFinished()) bucle.exec(QEventLoop::ExcludeUserInputEvents);
    bool leido = false;
    // A loop told to end before the answer was complete (the program is closing) leaves it unread.
    if (!respuesta->isFinished()) {
        respuesta->abort();
    } else if (respuesta->error() == QNetworkReply::NoError) {
        *contenido = respuesta->readAll().toStdString();
        leido = true;
    }
    delete respuesta;
    return leido;
}

// The module's type is checked against the one the program calls it by.
static_assert(std::is_same_v<decltype(&quelva_DescargarURL), win32::red::FuncionDescarga>);
