#pragma once
// Child processes for the tests of what a piece of work leaves behind when the disk fills up under
// it or when it is killed half way. A child ends with _exit or is killed: it never runs the
// endings (destructors, atexit) of what it took over from the test.
//
//   const std::string dicho = prueba::ConDiscoLleno(64 * 1024, [&] { return Imprimir(); });
//
//   prueba::ProcesoMatable hijo([&](int avisar) { EmpezarCopia(); (void)!write(avisar, "x", 1); SeguirCopia(); });
//   ASSERT_TRUE(hijo.Listo());
//   hijo.Matar();
//
// And copies of the program on one database, each in its own process, doing their work at once in
// rounds (EnRondas).
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace prueba {

// Runs `hacer` in a child process and answers what it answered, once the child has ended (nothing
// when no child could be made). `senal`, when given, gets the signal that ended the child, 0 when
// it ended by itself.
inline std::string EnOtroProceso(const std::function<std::string()>& hacer, int* senal = nullptr) {
    int tubo[2];
    if (pipe(tubo) != 0) return {};
    const pid_t hijo = fork();
    if (hijo == 0) {
        close(tubo[0]);
        const std::string respuesta = hacer();
        (void)!write(tubo[1], respuesta.data(), respuesta.size());
        _exit(0);
    }
    close(tubo[1]);
    std::string respuesta;
    char trozo[4096];
    for (ssize_t n; (n = read(tubo[0], trozo, sizeof trozo)) > 0;) respuesta.append(trozo, static_cast<size_t>(n));
    close(tubo[0]);
    int estado = 0;
    if (hijo > 0) waitpid(hijo, &estado, 0);
    if (senal) *senal = hijo > 0 && WIFSIGNALED(estado) ? WTERMSIG(estado) : 0;
    return respuesta;
}

// The same in a child whose files may grow only to `bytes`, as on a disk with that little room
// left: a write past it fails (EFBIG) as one on a full disk does, instead of ending the child.
inline std::string ConDiscoLleno(uintmax_t bytes, const std::function<std::string()>& hacer) {
    return EnOtroProceso([&] {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limite{static_cast<rlim_t>(bytes), static_cast<rlim_t>(bytes)};
        setrlimit(RLIMIT_FSIZE, &limite);
        return hacer();
    });
}

// The same, but the signal that a write past the limit sends is left as the child found it: by
// default it ends the process, so only a program that ignores it itself sees the write fail.
// `senal` gets the signal that ended the child, 0 when it ended by itself.
inline std::string ConLimiteDeFichero(uintmax_t bytes, int& senal, const std::function<std::string()>& hacer) {
    return EnOtroProceso(
        [&] {
            const rlimit limite{static_cast<rlim_t>(bytes), static_cast<rlim_t>(bytes)};
            setrlimit(RLIMIT_FSIZE, &limite);
            return hacer();
        },
        &senal);
}

// Runs `hacer` in a child whose files may grow only to `bytes`, and kills it with SIGKILL at the
// first write past that size, where it stands (the write is held until then): a writer killed in
// the middle of its writing. True when it was killed there; false when the work ended without
// reaching the limit (the child is ended all the same).
inline bool MatarAlEscribir(uintmax_t bytes, const std::function<void()>& hacer) {
    static int aviso = -1;
    int tubo[2];
    if (pipe(tubo) != 0) return false;
    const pid_t hijo = fork();
    if (hijo == 0) {
        close(tubo[0]);
        aviso = tubo[1];
        struct sigaction accion {};
        accion.sa_handler = [](int) {
            (void)!write(aviso, "x", 1);
            for (;;) pause();
        };
        sigaction(SIGXFSZ, &accion, nullptr);
        const rlimit limite{static_cast<rlim_t>(bytes), static_cast<rlim_t>(bytes)};
        setrlimit(RLIMIT_FSIZE, &limite);
        hacer();
        (void)!write(tubo[1], "f", 1);
        _exit(0);
    }
    close(tubo[1]);
    char c = 0;
    const bool matado = hijo > 0 && read(tubo[0], &c, 1) == 1 && c == 'x';
    if (hijo > 0) {
        kill(hijo, SIGKILL);
        waitpid(hijo, nullptr, 0);
    }
    close(tubo[0]);
    return matado;
}

// A child process that runs `operacion` and is killed with SIGKILL, by Matar or when the object
// goes. The operation is given a pipe to write a byte to when it is where it is to be killed;
// should it return, the child waits to be killed.
class ProcesoMatable {
public:
    explicit ProcesoMatable(const std::function<void(int avisar)>& operacion) {
        if (pipe(tubo_) != 0) return;
        hijo_ = fork();
        if (hijo_ == 0) {
            close(tubo_[0]);
            operacion(tubo_[1]);
            for (;;) pause();
        }
        close(tubo_[1]);
    }
    ~ProcesoMatable() { Matar(); }
    ProcesoMatable(const ProcesoMatable&) = delete;
    ProcesoMatable& operator=(const ProcesoMatable&) = delete;

    // Waits until the child says it is where it is to be killed; false when it ended first.
    bool Listo() {
        char c = 0;
        return read(tubo_[0], &c, 1) == 1;
    }
    pid_t Pid() const { return hijo_; }
    // The end of the pipe the child writes to, for what it says after it was ready.
    int Aviso() const { return tubo_[0]; }
    // Stops the child where it is (SIGSTOP), or lets it go on (SIGCONT).
    void Senal(int senal) const {
        if (hijo_ > 0) kill(hijo_, senal);
    }
    void Matar() {
        if (hijo_ <= 0) return;
        kill(hijo_, SIGKILL);
        waitpid(hijo_, nullptr, 0);
        close(tubo_[0]);
        hijo_ = 0;
    }

private:
    int tubo_[2] = {-1, -1};
    pid_t hijo_ = 0;
};

// Runs `procesos` child processes for `rondas` rounds. In each round every child i first runs
// `preparar(i, ronda)` (what a user does before he presses the button); once all of them are
// ready, all are let go at once into `trabajar(i, ronda)`, whose answers the parent hands to
// `terminada(ronda, respuestas)`, in child order, once every child has answered. The next round
// starts after `terminada` returns, so that it can look at the database and set it up again. An
// answer of "" is read as a child that ended without answering.
inline void EnRondas(int procesos, int rondas, const std::function<void(int, int)>& preparar,
                     const std::function<std::string(int, int)>& trabajar,
                     const std::function<void(int, const std::vector<std::string>&)>& terminada) {
    struct Hijo {
        pid_t pid = -1;
        int orden = -1;      // parent -> child
        int respuesta = -1;  // child -> parent
    };
    const auto leer = [](int fd, void* datos, size_t n) {
        char* p = static_cast<char*>(datos);
        while (n > 0) {
            const ssize_t r = read(fd, p, n);
            if (r <= 0) return false;
            p += r, n -= static_cast<size_t>(r);
        }
        return true;
    };
    std::vector<Hijo> hijos(static_cast<size_t>(procesos));
    for (int i = 0; i < procesos; ++i) {
        int orden[2], respuesta[2];
        if (pipe(orden) != 0 || pipe(respuesta) != 0) return;
        const pid_t pid = fork();
        if (pid == 0) {
            close(orden[1]), close(respuesta[0]);
            for (char c; leer(orden[0], &c, 1) && c != 'x';) {
                int32_t r = 0;
                if (!leer(orden[0], &r, sizeof r)) break;
                if (c == 'p') {
                    preparar(i, r);
                    (void)!write(respuesta[1], "l", 1);
                } else {
                    const std::string dicho = trabajar(i, r);
                    const uint32_t n = static_cast<uint32_t>(dicho.size());
                    (void)!write(respuesta[1], &n, sizeof n);
                    (void)!write(respuesta[1], dicho.data(), dicho.size());
                }
            }
            _exit(0);
        }
        close(orden[0]), close(respuesta[1]);
        hijos[static_cast<size_t>(i)] = {pid, orden[1], respuesta[0]};
    }
    const auto mandar = [](const Hijo& h, char c, int32_t ronda) {
        (void)!write(h.orden, &c, 1);
        (void)!write(h.orden, &ronda, sizeof ronda);
    };
    for (int32_t ronda = 0; ronda < rondas; ++ronda) {
        for (const Hijo& h : hijos) mandar(h, 'p', ronda);
        for (const Hijo& h : hijos) {
            char c = 0;
            leer(h.respuesta, &c, 1);
        }
        // The barrier: nobody starts before every one is ready.
        for (const Hijo& h : hijos) mandar(h, 't', ronda);
        std::vector<std::string> respuestas;
        for (const Hijo& h : hijos) {
            uint32_t n = 0;
            std::string dicho;
            if (leer(h.respuesta, &n, sizeof n)) {
                dicho.resize(n);
                if (!leer(h.respuesta, dicho.data(), n)) dicho.clear();
            }
            respuestas.push_back(dicho);
        }
        terminada(ronda, respuestas);
    }
    for (const Hijo& h : hijos) {
        (void)!write(h.orden, "x", 1);
        close(h.orden), close(h.respuesta);
        waitpid(h.pid, nullptr, 0);
    }
}

}  // namespace prueba
