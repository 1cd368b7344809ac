#pragma once
// A whole-file writer of another installation of the program (an export), in a process of its own,
// pointed at `destino`: "escrito" when it wrote, or the error number it raised (vb::kBaseAbierta
// when a running copy marks the file).
//
//   EXPECT_EQ(prueba::OtraInstalacionEscribe(base), std::to_string(vb::kBaseAbierta));
#include <string>

#include "comun/Procesos.h"
#include "vb/Causas.h"
#include "vb/FicheroJunto.h"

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

}  // namespace prueba
