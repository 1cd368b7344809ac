#pragma once
// Another running copy of the program at work on the user database as the test starts the program:
// saving into it (a long import holds the engine's write lock for seconds) or restoring a backup
// over it (which holds the file alone). Either holds until the test says the work is over.
//
//   prueba::OtraCopiaAlTrabajo otra(inst.Mod(), prueba::OtraCopiaAlTrabajo::Trabajo::Restaurando);
//   ASSERT_TRUE(otra.Lista());
//   ...
//   otra.Terminar();
#include <optional>
#include <ostream>
#include <string>

#include "comun/RestauracionEnCurso.h"
#include "comun/Sqlite.h"

namespace prueba {

class OtraCopiaAlTrabajo {
public:
    enum class Trabajo { Guardando, Restaurando };

    OtraCopiaAlTrabajo(const std::string& base, Trabajo trabajo) {
        if (trabajo == Trabajo::Restaurando) {
            restaurando_.emplace(base);
            return;
        }
        guardando_.emplace(base, true);
        guardando_->Ejecutar("BEGIN EXCLUSIVE");
    }

    // Whether it holds the database now.
    bool Lista() const { return guardando_ || restaurando_->Lista(); }
    // The work is over: the database is free again.
    void Terminar() {
        if (guardando_) {
            guardando_->Ejecutar("ROLLBACK");
            guardando_.reset();
        } else {
            restaurando_->Terminar();
        }
    }

private:
    std::optional<Sqlite> guardando_;
    std::optional<RestauracionEnCurso> restaurando_;
};

// The work's name in a test's name.
inline std::string Nombre(OtraCopiaAlTrabajo::Trabajo t) { return t == OtraCopiaAlTrabajo::Trabajo::Restaurando ? "Restoring" : "Saving"; }
inline void PrintTo(OtraCopiaAlTrabajo::Trabajo t, std::ostream* os) { *os << Nombre(t); }

}  // namespace prueba
