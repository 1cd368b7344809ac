#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Exporta.h"

namespace SvrOrbeLib {

// One entry of a file chooser's list of kinds: "archivos mdb" with the patterns {"*.mdb"}.
struct FiltroFicheros {
    std::string descripcion;
    std::vector<std::string> patrones;
};

// What the component shows to the user, given by the program that uses it: the component
// itself draws no windows, so the same component serves a program with windows, a test that
// scripts the answers and the data server, which asks for nothing of this.
class Entorno {
public:
    virtual ~Entorno() = default;

    // A file chooser for a file to write (the component asks itself before replacing one) or
    // to read. `propuesto` is the full path offered at first. Nothing when the user gives up.
    virtual std::optional<std::string> ElegirFicheroGuardar(int32_t parent, const std::string& titulo,
                                                            const std::string& propuesto,
                                                            const std::vector<FiltroFicheros>& filtros) = 0;
    virtual std::optional<std::string> ElegirFicheroAbrir(int32_t parent, const std::string& titulo,
                                                          const std::string& propuesto,
                                                          const std::vector<FiltroFicheros>& filtros) = 0;
    // A question answered Yes (true) or No, No being the default answer.
    virtual bool Preguntar(int32_t parent, const std::string& titulo, const std::string& texto) = 0;
    // A message with an OK button: information, or an error when `error` is set.
    virtual void Avisar(int32_t parent, const std::string& titulo, const std::string& texto, bool error) = 0;
    // Opens a web address in the user's browser; false when it could not be opened.
    virtual bool AbrirDireccion(const std::string& direccion) = 0;
};

// Puts the program's environment in place and gives back the one it replaces (nullptr: none).
ORBE_EXPORTA Entorno* InstalarEntorno(Entorno* entorno);
// The environment in place; a component that must show something without one raises 91.
Entorno& EntornoActual();

}  // namespace SvrOrbeLib
