#include "Precarga.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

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

bool ReservarMemoria(std::size_t bytes) {
#if defined(__GLIBC__) && defined(MADV_POPULATE_WRITE) && !defined(__SANITIZE_ADDRESS__)
    if (mallopt(M_MMAP_THRESHOLD, static_cast<int>(2 * bytes)) != 1 || mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * bytes)) != 1)
        return false;
    void* bloque = std::malloc(bytes);
    if (!bloque) return false;
    const auto pagina = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto inicio = (reinterpret_cast<std::uintptr_t>(bloque) + pagina - 1) & ~(pagina - 1);
    const auto fin = (reinterpret_cast<std::uintptr_t>(bloque) + bytes) & ~(pagina - 1);
    // The pages are taken as if written, and what the block holds is left as it is.
    const bool tomadas = fin > inicio && madvise(reinterpret_cast<void*>(inicio), fin - inicio, MADV_POPULATE_WRITE) == 0;
    std::free(bloque);
    return tomadas;
#else
    (void)bytes;
    return false;
#endif
}

}  // namespace ui
