#pragma once
// A whole-file writer of another installation of the program (an export), in a process of its own,
// pointed at `destino`: "escrito" when it wrote, or the error number it raised (vb::kBaseAbierta
// when a running copy marks the file).
//
//   EXPECT_EQ(prueba::OtraInstalacionEscribe(base), std::to_string(vb::kBaseAbierta));
//
// And the writers of another installation, each as it starts on a file: the check that comes
// before any question, a whole file put in its place (an export, an error file, a printed page, a
// backup) and a restore; each answers "libre", "escrito" or "restaurado" when it let the file go
// or replaced it, or the error number it raised (run it in a process of its own).
#include <functional>
#include <string>
#include <utility>

#include "comun/Procesos.h"
#include "vb/Causas.h"
#include "vb/FicheroJunto.h"
#include "vb/Marcas.h"

namespace prueba {

inline std::string OtraInstalacionEscribe(const std::string& destino) {
    return EnOtroProceso([&] {
        try {
            vb::EscribirEntero(destino, "exportado");
            return std::string("escrito");
        } catch (const vb::FalloFichero& e) {
            return std::to_string(e.code().value());
        }
    });
}

using EscritorDeOtra = std::function<std::string(const std::string& base)>;

inline const std::pair<const char*, EscritorDeOtra> kEscritoresDeOtra[] = {
    {"the check before any question", [](const std::string& base) {
         try {
             vb::NoEnUso(base);
             return std::string("libre");
         } catch (const vb::FalloFichero& e) {
             return std::to_string(e.code().value());
         }
     }},
    {"a whole-file writer", [](const std::string& base) {
         try {
             vb::EscribirEntero(base, "exportado");
             return std::string("escrito");
         } catch (const vb::FalloFichero& e) {
             return std::to_string(e.code().value());
         }
     }},
    {"a restore", [](const std::string& base) {
         return vb::SoloEstaCopia(base, [] {}) ? std::string("restaurado") : std::to_string(vb::kBaseAbierta);
     }},
};

}  // namespace prueba
