#pragma once
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>

namespace ui {

// What the program's first windows need and costs most the first time is readied on a thread of
// its own while start-up goes on: from the very start, the system's font configuration and then
// the program's own work `primero`; once the application object exists, the toolkit's font list,
// its image format plugins (the menu bar's own icons go through them) and the program's own work
// `conAplicacion`. The splash and the main window then find it ready.
class Precarga {
public:
    explicit Precarga(std::function<void()> primero = {}, std::function<void()> conAplicacion = {});
    // The toolkit's part is left out when the application object never came.
    ~Precarga();
    Precarga(const Precarga&) = delete;
    Precarga& operator=(const Precarga&) = delete;

    // Waits for the thread when it goes, which must be before the application object goes.
    class Espera {
    public:
        explicit Espera(Precarga& precarga) : precarga_(precarga) {}
        ~Espera() { precarga_.Esperar(); }
        Espera(const Espera&) = delete;
        Espera& operator=(const Espera&) = delete;

    private:
        Precarga& precarga_;
    };
    // Lets the thread go on with the toolkit's part, once the application object exists.
    [[nodiscard]] Espera ConAplicacion();

private:
    enum class Paso { Esperando, Seguir, Dejar };
    void Seguir(Paso paso);
    void Esperar();

    std::mutex mutex_;
    std::condition_variable cambio_;
    Paso paso_ = Paso::Esperando;
    std::thread hilo_;
};

// The memory the first windows take (the pictures of their windows, the toolkit's own for them)
// is taken from the system in one go, `bytes` of it, rather than a page at a time as each page is
// first written, which costs the system several times more a page. The allocator then hands out
// blocks under twice that from its heap, where those pages are, and keeps up to twice that free
// there, much as it sets itself once it has freed a block that large. To be called before
// any other thread starts. False where the allocator or the system cannot do it: the pages are
// then taken as they are written, as before.
bool ReservarMemoria(std::size_t bytes);

}  // namespace ui
