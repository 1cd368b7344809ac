#include "Precarga.h"

#include <QFontDatabase>
#include <QImageReader>
#include <QThread>

#ifdef QUELVA_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace ui {

Precarga::Precarga(std::function<void()> primero, std::function<void()> conAplicacion) {
    // The toolkit takes for its main thread the first thread that uses it, and the application
    // object must be made on that one: this thread is named before the other one starts.
    QThread::currentThread();
    hilo_ = std::thread([this, primero = std::move(primero), conAplicacion = std::move(conAplicacion)] {
#ifdef QUELVA_FONTCONFIG
        // The toolkit's font list starts from it: the longest part, and it needs no toolkit. It
        // comes first, since a thread that needs it before it is whole does not wait for it but
        // reads it all again.
        FcInit();
#endif
        if (primero) primero();
        {
            std::unique_lock bloqueo(mutex_);
            cambio_.wait(bloqueo, [this] { return paso_ != Paso::Esperando; });
            if (paso_ == Paso::Dejar) return;
        }
        // Both are kept by the toolkit for the whole process, behind its own locks.
        QFontDatabase::families();
        QImageReader::supportedImageFormats();
        if (conAplicacion) conAplicacion();
    });
}

Precarga::~Precarga() {
    Seguir(Paso::Dejar);
    Esperar();
}

Precarga::Espera Precarga::ConAplicacion() {
    Seguir(Paso::Seguir);
    return Espera(*this);
}

void Precarga::Seguir(Paso paso) {
    {
        std::lock_guard bloqueo(mutex_);
        if (paso_ == Paso::Esperando) paso_ = paso;
    }
    cambio_.notify_one();
}

void Precarga::Esperar() {
    if (hilo_.joinable()) hilo_.join();
}

}  // namespace ui
