#pragma once
// Whole database files as the restore tests look at them: everything a file holds, to tell whether
// it is as it was, and a copy damaged on purpose.
#include <filesystem>
#include <fstream>
#include <string>

#include "comun/Sqlite.h"

// Every row of every table, to tell whether a database is as it was.
inline std::string Contenido(const std::string& base) {
    Sqlite db(base);
    std::string todo;
    for (const auto& tabla : db.Filas("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")) {
        todo += "[" + tabla[0] + "]";
        for (const auto& fila : db.Filas("SELECT * FROM \"" + tabla[0] + "\" ORDER BY 1"))
            for (const auto& v : fila) todo += v + "|";
    }
    return todo;
}

// A copy of `base` in `destino` whose settings table has its page written over with garbage from
// byte `desde` of the page on; the header of the file, and the list of its tables, stay sound.
inline std::string Danada(const std::string& base, const std::string& destino, int desde) {
    std::filesystem::copy_file(base, destino);
    long pagina = 0, tamano = 0;
    {
        Sqlite db(destino);
        pagina = std::stol(db.Valor("SELECT rootpage FROM sqlite_master WHERE name = 'T00_GENERAL'"));
        tamano = std::stol(db.Valor("PRAGMA page_size"));
    }
    std::fstream f(destino, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp((pagina - 1) * tamano + desde);
    f << std::string(tamano - desde, '\xff');
    return destino;
}
