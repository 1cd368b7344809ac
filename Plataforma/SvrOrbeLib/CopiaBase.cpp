#include "CopiaBase.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <cctype>
#include <filesystem>
#include <map>
#include <optional>

#include "dao/Dao.h"
#include "dao/Errores.h"
#include "vb/FicheroNombrado.h"

namespace SvrOrbeLib {

namespace fs = std::filesystem;

namespace {

// A failure of the system on a file, numbered as the database layer numbers the same cause.
ErrorCopia ErrorDelSistema(const std::string& fichero, int error) {
    const vb::CausaFallo causa = vb::CausaDe(error);
    int32_t numero = dao::err::General;
    switch (causa) {
    case vb::CausaFallo::DiscoLleno:
    case vb::CausaFallo::TemporalLleno: numero = dao::err::DiskFull; break;
    case vb::CausaFallo::FicheroGrande: numero = dao::err::FileTooLarge; break;
    case vb::CausaFallo::SinPermiso:
    case vb::CausaFallo::SoloLectura:
    case vb::CausaFallo::DelPrograma: numero = dao::err::ReadOnly; break;
    case vb::CausaFallo::SinCarpeta: numero = dao::err::FileNotFound; break;
    case vb::CausaFallo::BaseAbierta: numero = dao::err::Locked; break;
    default: break;
    }
    const std::string motivo = error == vb::kBaseAbierta     ? "a running copy of the program works on this database"
                               : error == vb::kFicheroPropio ? "one of the program's own files"
                                                             : std::strerror(error);
    return ErrorCopia(fichero, motivo, numero, causa);
}

vb::FicheroJunto Junto(const std::string& junto) {
    try {
        return vb::FicheroJunto(junto);
    } catch (const vb::FalloFichero& e) {
        throw ErrorDelSistema(e.Fichero(), e.code().value());
    }
}

std::string Minusculas(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// One connection, closed whatever happens. Its failures name the file as the user knows it
// (`nombre`, when the connection works on a temporary file standing for it).
class Base {
public:
    Base(const std::string& fichero, int modo, const std::string& nombre = {})
        : fichero_(nombre.empty() ? fichero : nombre) {
        const int rc = sqlite3_open_v2(fichero.c_str(), &db_, modo, nullptr);
        if (rc != SQLITE_OK) {
            const std::string motivo = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
            const int32_t numero = dao::detail::NumeroDeFallo(db_, rc);
            sqlite3_close(db_);
            db_ = nullptr;
            throw ErrorCopia(fichero_, motivo, numero);
        }
        sqlite3_busy_timeout(db_, kEsperaBloqueoMs);
    }
    ~Base() { sqlite3_close(db_); }
    Base(const Base&) = delete;
    Base& operator=(const Base&) = delete;

    sqlite3* db() const { return db_; }
    const std::string& Fichero() const { return fichero_; }
    // The engine's last failure on this file.
    [[noreturn]] void Fallo() const { Fallo(sqlite3_extended_errcode(db_)); }
    [[noreturn]] void Fallo(int rc) const {
        const int32_t numero = dao::detail::NumeroDeFallo(db_, rc);
        throw ErrorCopia(fichero_, sqlite3_errmsg(db_), numero);
    }

    // Every row's first column, as text.
    std::vector<std::string> Columna(const std::string& sql) const {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) Fallo();
        std::vector<std::string> valores;
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            valores.emplace_back(t ? t : "");
        }
        sqlite3_finalize(st);
        if (rc != SQLITE_DONE) Fallo();
        return valores;
    }

private:
    std::string fichero_;
    sqlite3* db_ = nullptr;
};

// Copies every page of `origen` into `destino` in one step: the engine writes them in one
// transaction of `destino`, which it rolls back unless the whole copy went through.
void CopiarPaginas(const Base& origen, const Base& destino) {
    sqlite3_backup* copia = sqlite3_backup_init(destino.db(), "main", origen.db(), "main");
    if (!copia) destino.Fallo();
    const int paso = sqlite3_backup_step(copia, -1);
    const int fin = sqlite3_backup_finish(copia);
    if (paso == SQLITE_DONE) return;
    if (fin != SQLITE_OK) destino.Fallo(sqlite3_extended_errcode(destino.db()));
    // A step that found the source locked leaves no error on the destination.
    throw ErrorCopia(destino.Fichero(), sqlite3_errstr(paso), dao::detail::NumeroDeFallo(nullptr, paso));
}

// What the engine's check finds wrong in a database, nothing when it is sound. A page too
// damaged for the check to walk is damage as well; a file that is no database raises.
std::optional<std::string> FalloDeComprobacion(const Base& base) {
    std::vector<std::string> resultado;
    try {
        resultado = base.Columna("PRAGMA quick_check");
    } catch (const ErrorCopia& e) {
        if ((sqlite3_errcode(base.db()) & 0xff) == SQLITE_CORRUPT) return e.motivo();
        throw;
    }
    if (resultado.size() == 1 && resultado[0] == "ok") return std::nullopt;
    return resultado.empty() ? std::string("quick_check") : resultado[0];
}

// The tables of a database by their names in small letters (the engine's names know no case),
// each with its name as it is written.
std::map<std::string, std::string> Tablas(const Base& base) {
    std::map<std::string, std::string> tablas;
    for (const auto& t : base.Columna("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'"))
        tablas.emplace(Minusculas(t), t);
    return tablas;
}

std::string Identificador(const std::string& nombre) {
    std::string r = "\"";
    for (char c : nombre) {
        if (c == '"') r += '"';
        r += c;
    }
    return r + "\"";
}

}  // namespace

void QuitarRestos(const std::string& fichero) {
    // Earlier versions copied the user's data under a temporary name without a lock; no copy of
    // the data took them an hour.
    for (const std::string& resto : vb::QuitarRestosJunto(fichero, std::chrono::hours(1))) unlink((resto + "-journal").c_str());
}

vb::FicheroJunto CopiarJunto(const std::string& origen, const std::string& junto) {
    vb::FicheroJunto temporal = Junto(junto);
    Base desde(origen, SQLITE_OPEN_READONLY);
    Base hacia(temporal.Ruta(), SQLITE_OPEN_READWRITE, junto);
    CopiarPaginas(desde, hacia);
    if (auto fallo = FalloDeComprobacion(hacia)) throw ErrorCopia(junto, *fallo, dao::err::Damaged);
    return temporal;
}

void CopiarEnFicheroNuevo(const std::string& origen, const std::string& destino) {
    vb::FicheroJunto copia = CopiarJunto(origen, destino);
    try {
        copia.PonerEn(destino);
    } catch (const vb::FalloFichero& e) {
        throw ErrorDelSistema(e.Fichero(), e.code().value());
    }
}

void SustituirContenido(const std::string& origen, const std::string& destino) {
    Base desde(origen, SQLITE_OPEN_READONLY);
    Base hacia(destino, SQLITE_OPEN_READWRITE);
    CopiarPaginas(desde, hacia);
}

std::optional<CopiaNoValida> MotivoCopiaNoValida(const std::string& copia, const std::string& actual) {
    std::map<std::string, std::string> tablasCopia;
    try {
        Base base(copia, SQLITE_OPEN_READONLY);
        if (auto fallo = FalloDeComprobacion(base)) return CopiaNoValida{CopiaNoValida::Danada, *fallo};
        tablasCopia = Tablas(base);
    } catch (const ErrorCopia& e) {
        // Only the engine's word that the file is none of its own makes it no database: a file it
        // could not read (held by another program, a failing disk) says its own cause.
        if (e.numero() != dao::err::NotADatabase) throw;
        return CopiaNoValida{CopiaNoValida::NoEsBase, e.motivo()};
    }
    for (const auto& [clave, tabla] : Tablas(Base(actual, SQLITE_OPEN_READONLY)))
        if (!tablasCopia.count(clave)) return CopiaNoValida{CopiaNoValida::FaltaTabla, tabla};
    return std::nullopt;
}

void NoRetenida(const std::string& fichero) {
    // A running copy's database, a file this user may not open to tell whether it is one, one of
    // the program's own, or a file in a folder this user may not write: whether it is there or not.
    try {
        vb::NoEnUso(fichero);
    } catch (const vb::FalloFichero& e) {
        throw ErrorDelSistema(fichero, e.code().value());
    }
    std::error_code ec;
    if (!fs::is_regular_file(vb::FicheroNombrado(fichero), ec)) return;
    std::optional<Base> base;
    try {
        base.emplace(fichero, SQLITE_OPEN_READWRITE);
    } catch (const ErrorCopia&) {
        return;
    }
    auto retenida = [](int rc) { return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED; };
    int rc = sqlite3_exec(base->db(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_exec(base->db(), "ROLLBACK", nullptr, nullptr, nullptr);
        return;
    }
    // A file this user may only read: a holder that writes keeps its journal beside it.
    if (!retenida(rc)) rc = sqlite3_exec(base->db(), "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (!retenida(rc) && fs::file_size(vb::FicheroNombrado(fichero) + "-journal", ec) > 0 && !ec) rc = SQLITE_BUSY;
    if (retenida(rc)) throw ErrorCopia(fichero, sqlite3_errstr(rc), dao::err::Locked);
}

bool OcupadaPorOtraConexion(const std::string& fichero) {
    sqlite3* db = nullptr;
    // No wait: the question is whether a read would have to.
    const bool abierta = sqlite3_open_v2(fichero.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK;
    const int rc = abierta ? sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) : SQLITE_OK;
    sqlite3_close(db);
    return (rc & 0xff) == SQLITE_BUSY;
}

std::optional<std::string> LeerValor(const std::string& base, const std::string& tabla, const std::string& campo) {
    if (base.empty() || tabla.empty() || campo.empty()) return std::nullopt;
    try {
        Base b(base, SQLITE_OPEN_READONLY);
        const auto valores = b.Columna("SELECT " + Identificador(campo) + " FROM " + Identificador(tabla) + " LIMIT 1");
        if (valores.empty()) return std::nullopt;
        return valores[0];
    } catch (const ErrorCopia&) {
        return std::nullopt;
    }
}

}  // namespace SvrOrbeLib
