#pragma once
// Another running copy of the program in the middle of a restore over a database: in a process of
// its own it marks the file as in use, then holds it for itself alone, as a restore does while it
// puts the backup's content in place, until the test ends the restore (or the tests' bound has
// passed, so that whatever waits for it ends too):
//
//   prueba::RestauracionEnCurso restauracion(inst.Mod());
//   ASSERT_TRUE(restauracion.Lista());
//   ...
//   restauracion.Terminar();
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "comun/Plazo.h"
#include "vb/Marcas.h"

namespace prueba {

class RestauracionEnCurso {
public:
    explicit RestauracionEnCurso(const std::string& base) {
        // Programs the test starts meanwhile do not hold the ends of the pipes: the restore ends when
        // the test says so.
        int lista[2], fin[2];
        if (pipe2(lista, O_CLOEXEC) != 0) return;
        if (pipe2(fin, O_CLOEXEC) != 0) {
            close(lista[0]);
            close(lista[1]);
            return;
        }
        hijo_ = fork();
        if (hijo_ == 0) {
            close(lista[0]);
            close(fin[1]);
            const auto marca = vb::MarcarEnUso(base);
            vb::SoloEstaCopia(base, [&] {
                (void)!write(lista[1], "x", 1);
                pollfd terminada{fin[0], POLLIN, 0};
                poll(&terminada, 1, kPlazoMs);
            });
            _exit(0);
        }
        close(lista[1]);
        close(fin[0]);
        fin_ = fin[1];
        char c = 0;
        lista_ = hijo_ > 0 && read(lista[0], &c, 1) == 1;
        close(lista[0]);
    }
    ~RestauracionEnCurso() { Terminar(); }
    RestauracionEnCurso(const RestauracionEnCurso&) = delete;
    RestauracionEnCurso& operator=(const RestauracionEnCurso&) = delete;

    // Whether the other copy holds the file alone now.
    bool Lista() const { return lista_; }
    // The restore is over: the other copy has ended, and the file is no one's.
    void Terminar() {
        if (fin_ >= 0) close(fin_);
        fin_ = -1;
        if (hijo_ > 0) waitpid(hijo_, nullptr, 0);
        hijo_ = 0;
    }

private:
    pid_t hijo_ = 0;
    int fin_ = -1;
    bool lista_ = false;
};

}  // namespace prueba
