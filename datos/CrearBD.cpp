// Makes one database file from its SQL sources: CrearBD <file.mdb> <source.sql>...
// The file is written beside its final place and moved over it only when every source ran,
// so a failed build never leaves a half-made database behind.
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "Reemplazar.h"

namespace fs = std::filesystem;

namespace {

// Reads the whole file as bytes, so the SQL reaches SQLite unchanged; it returns false only when
// the file cannot be opened, and an empty file yields an empty text and true.
bool LeerFichero(const fs::path& ruta, std::string& texto) {
    std::ifstream f(ruta, std::ios::binary);
    if (!f) return false;
    std::ostringstream s;
    s << f.rdbuf();
    texto = s.str();
    return true;
}

// Runs every statement in the text and, on failure, prints SQLite's message next to the name of
// the source that failed; the message buffer is freed because SQLite allocates it.
bool Ejecutar(sqlite3* db, const std::string& sql, const std::string& origen) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) == SQLITE_OK) return true;
    std::fprintf(stderr, "CrearBD: %s: %s\n", origen.c_str(), error ? error : "error");
    sqlite3_free(error);
    return false;
}

bool Crear(const fs::path& temporal, int nfuentes, char** fuentes) {
    sqlite3* db = nullptr;
    // SQLite hands back a handle even when opening fails, so it is closed on that path as well.
    if (sqlite3_open(temporal.c_str(), &db) != SQLITE_OK) {
        std::fprintf(stderr, "CrearBD: cannot create %s\n", temporal.c_str());
        sqlite3_close(db);
        return false;
    }
    // All sources run in one transaction, so statements are not committed one at a time, and a
    // failure leaves nothing committed.
    bool bien = Ejecutar(db, "BEGIN", "begin");
    for (int i = 0; bien && i < nfuentes; ++i) {
        std::string sql;
        if (!LeerFichero(fuentes[i], sql)) {
            std::fprintf(stderr, "CrearBD: cannot read %s\n", fuentes[i]);
            bien = false;
        } else {
            bien = Ejecutar(db, sql, fuentes[i]);
        }
    }
    // COMMIT runs only when every source succeeded; otherwise closing the handle drops the open
    // transaction.
    bien = bien && Ejecutar(db, "COMMIT", "commit");
    sqlite3_close(db);
    return bien;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: CrearBD <file.mdb> <source.sql>...\n");
        return 2;
    }
    fs::path destino = argv[1];
    fs::path temporal = destino;
    temporal += ".nuevo";
    std::error_code ec;
    fs::create_directories(destino.parent_path(), ec);
    // A leftover file from an earlier failed run is removed first; otherwise SQLite would open it
    // and add the new statements to its old contents.
    fs::remove(temporal, ec);
    // On failure the half-made file is removed, so only a complete database ever reaches
    // Reemplazar.
    if (!Crear(temporal, argc - 2, argv + 2)) {
        fs::remove(temporal, ec);
        return 1;
    }
    return Reemplazar(temporal, destino, "CrearBD") ? 0 : 1;
}
