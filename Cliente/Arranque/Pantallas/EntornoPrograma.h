#pragma once
#include "SvrOrbeLib/Entorno.h"

// The windows in which the maker's components speak to the user of this program: the file
// choosers, questions and messages of backup and restore, and the browser of the on-line
// assistance. Questions and messages go through the program's message boxes.
class EntornoPrograma : public SvrOrbeLib::Entorno {
public:
    std::optional<std::string> ElegirFicheroGuardar(int32_t parent, const std::string& titulo, const std::string& propuesto,
                                                    const std::vector<SvrOrbeLib::FiltroFicheros>& filtros) override;
    std::optional<std::string> ElegirFicheroAbrir(int32_t parent, const std::string& titulo, const std::string& propuesto,
                                                  const std::vector<SvrOrbeLib::FiltroFicheros>& filtros) override;
    bool Preguntar(int32_t parent, const std::string& titulo, const std::string& texto) override;
    void Avisar(int32_t parent, const std::string& titulo, const std::string& texto, bool error) override;
    bool AbrirDireccion(const std::string& direccion) override;
};
