// A child process made while another thread of the program allocates. Only the C library's own
// allocator makes its lock free again in the child; others (the sanitizers', for one) leave it as the
// fork found it, held by a thread the child does not have. The handlers the marks run in a child
// allocate nothing, or the child would wait there for good.
#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>
#include <new>
#include <thread>

#include "comun/Plazo.h"
#include "vb/Marcas.h"

namespace fs = std::filesystem;

namespace {

// An allocator whose lock can be held, as another thread holds it while it allocates. Only the
// child takes it, so that no thread of the parent waits on it.
std::atomic<bool> conCerrojo{false};
std::mutex cerrojo;

void* Reservar(std::size_t n) {
    if (conCerrojo) {
        const std::lock_guard bloqueo(cerrojo);
    }
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t n) { return Reservar(n); }
void* operator new[](std::size_t n) { return Reservar(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

TEST(HijoDeUnProcesoConHilos, NoEsperaAlAsignadorDeUnHiloQueNoTiene) {
    const fs::path carpeta = fs::temp_directory_path() / ("hijo-" + std::to_string(getpid()));
    fs::create_directories(carpeta);
    const std::string base = (carpeta / "QuelvaMod.mdb").string();
    std::ofstream(base) << "datos";
    // Run in the child before the handlers of the marks, made after this one.
    pthread_atfork(nullptr, nullptr, [] { conCerrojo = true; });
    // A mark starts the watch of its name, a thread of its own, and what a fork runs for the marks.
    const auto marca = vb::MarcarEnUso(base);
    ASSERT_NE(marca, nullptr);

    std::promise<void> tomado, soltar;
    std::thread asignando([&] {
        const std::lock_guard bloqueo(cerrojo);
        tomado.set_value();
        soltar.get_future().wait();
    });
    tomado.get_future().wait();
    const pid_t hijo = fork();
    if (hijo == 0) _exit(0);
    int estado = 0;
    const bool terminado = prueba::HastaQue([&] { return waitpid(hijo, &estado, WNOHANG) == hijo; });
    soltar.set_value();
    asignando.join();
    if (!terminado) {
        kill(hijo, SIGKILL);
        waitpid(hijo, &estado, 0);
    }
    EXPECT_TRUE(terminado) << "the child waited for an allocation";
    fs::remove_all(carpeta);
}
