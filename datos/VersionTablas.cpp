// Writes the statement that records, in a new user database, the version of the tables the data
// server declares: VersionTablas <file.sql>. The version is the highest of any column's, so it is
// never typed beside the tables. The file is written beside its place and moved over it.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "Columnas.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: VersionTablas <file.sql>\n");
        return 2;
    }
    const fs::path destino = argv[1];
    fs::path temporal = destino;
    temporal += ".nuevo";
    {
        std::ofstream f(temporal, std::ios::binary | std::ios::trunc);
        f << "PRAGMA user_version = " << svr::VersionTablas() << ";\n";
        f.close();
        if (!f) {
            std::fprintf(stderr, "VersionTablas: cannot write %s\n", temporal.c_str());
            return 1;
        }
    }
    std::error_code ec;
    fs::rename(temporal, destino, ec);
    if (ec) {
        std::fprintf(stderr, "VersionTablas: cannot replace %s: %s\n", destino.c_str(), ec.message().c_str());
        fs::remove(temporal, ec);
        return 1;
    }
    return 0;
}
