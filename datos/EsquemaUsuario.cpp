// Writes the whole schema of a new user database as the data server's column tables declare it:
// EsquemaUsuario <file.sql>. Its tables, indexes, row of settings and the version it records all
// come from those tables, so nothing of them is typed here. The file is written beside its place
// and moved over it.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "Esquema.h"
#include "Reemplazar.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: EsquemaUsuario <file.sql>\n");
        return 2;
    }
    const fs::path destino = argv[1];
    fs::path temporal = destino;
    temporal += ".nuevo";
    {
        std::ofstream f(temporal, std::ios::binary | std::ios::trunc);
        f << "-- The schema of a new user database, written by the build from the data server's column\n"
             "-- tables (Servidor/Columnas.h): a change goes there, never here.\n\n"
          << svr::EsquemaUsuario();
        f.close();
        if (!f) {
            std::fprintf(stderr, "EsquemaUsuario: cannot write %s\n", temporal.c_str());
            std::error_code ec;
            fs::remove(temporal, ec);
            return 1;
        }
    }
    return Reemplazar(temporal, destino, "EsquemaUsuario") ? 0 : 1;
}
