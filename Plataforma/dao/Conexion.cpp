#include "Conexion.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <deque>
#include <iterator>
#include <mutex>
#include <optional>
#include <unordered_set>
#include <utility>

#include "Averia.h"
#include "DBEngine.h"
#include "Dao.h"
#include "Errores.h"
#include "Funciones.h"
#include "Recordset.h"
#include "vb/Marcas.h"
#include "vb/Marcas.h"

namespace dao::detail {

void Cursor::cerrar() {
    if (stmt) {
        if (dueno && !forma.empty())
            dueno->devolver(forma, stmt);
        else
            sqlite3_finalize(stmt);
    }
    stmt = nullptr;
    eof = true;
}

void Cursor::avanzar(sqlite3* db) {
    int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) return;
    eof = true;
    if (rc != SQLITE_DONE) {
        int codigo = sqlite3_extended_errcode(db);
        Lanzar(db, codigo, "DAO.Recordset", sqlite3_sql(stmt));
    }
    // The statement keeps no lock once it is reset.
    sqlite3_reset(stmt);
}

Conexion::~Conexion() { cerrar(); }

sqlite3* Conexion::handle(const char* fuente) const {
    if (!db) Lanzar(err::ObjectClosed, fuente, "Object invalid or no longer set.");
    return db;
}

namespace {

// The engine keeps a count of the memory it holds, under a lock, at every block it takes or gives
// back (a dozen for each row saved); nothing here reads it. Set when the library loads, before
// any connection opens.
const bool kSinCuentaDeMemoria = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;

// Connections closed by their databases, open and holding no lock, oldest first.
class Reposo {
public:
    struct Conexion {
        sqlite3* db;
        std::string ruta;
        dev_t dispositivo;
        ino_t nodo;
        bool soloLectura;
        bool funcionesJet;
        std::unordered_map<std::string, detail::Conexion::Guardada> preparadas;
    };

    void Dejar(Conexion c) {
        std::lock_guard bloqueo(mutex_);
        // A few: a program works on its two files. A third file is mostly one worked on once (a copy
        // checked and removed), whose connection would keep it on the disk while the program runs.
        if (lista_.size() >= 2) QuitarSinFichero();
        constexpr size_t kMaximo = 4;
        if (lista_.size() >= kMaximo) {
            Cerrar(lista_.front());
            lista_.pop_front();
        }
        lista_.push_back(std::move(c));
    }

    std::optional<Conexion> Tomar(dev_t dispositivo, ino_t nodo, bool soloLectura) {
        std::lock_guard bloqueo(mutex_);
        for (auto it = lista_.rbegin(); it != lista_.rend(); ++it) {
            if (it->dispositivo != dispositivo || it->nodo != nodo || it->soloLectura != soloLectura) continue;
            Conexion c = std::move(*it);
            lista_.erase(std::next(it).base());
            return c;
        }
        return std::nullopt;
    }

    // A connection that met a failure of its file or of the engine (a file closed to writing, a
    // full disk, a lock held past the wait, damage) is not kept when it closes: whatever caused
    // it may be lifted by the time of the next open, which is then given a new connection, not
    // one that knows of the cause.
    void Averiar(sqlite3* db) {
        std::lock_guard bloqueo(mutex_);
        averiadas_.insert(db);
    }
    // Whether it met one; it is forgotten, since its handle may be another's once it is closed.
    bool Olvidar(sqlite3* db) {
        std::lock_guard bloqueo(mutex_);
        return averiadas_.erase(db) > 0;
    }

private:
    // Closes the connections whose file is no longer under their path.
    void QuitarSinFichero() {
        for (auto it = lista_.begin(); it != lista_.end();) {
            struct stat st {};
            if (::stat(it->ruta.c_str(), &st) == 0 && st.st_dev == it->dispositivo && st.st_ino == it->nodo) {
                ++it;
                continue;
            }
            Cerrar(*it);
            it = lista_.erase(it);
        }
    }

    static void Cerrar(Conexion& c) {
        for (auto& [forma, g] : c.preparadas) sqlite3_finalize(g.st);
        sqlite3_close_v2(c.db);
        vb::marcas::Barrer();
    }

    std::mutex mutex_;
    std::deque<Conexion> lista_;
    std::unordered_set<sqlite3*> averiadas_;
};

// Never destroyed: databases may close while the process ends. What it keeps open holds no
// transaction, and the process's end closes it.
Reposo& ConexionesEnReposo() {
    static Reposo* reposo = new Reposo;
    return *reposo;
}

// Closes a connection that is not kept.
void Cerrar(sqlite3* db) {
    ConexionesEnReposo().Olvidar(db);
    sqlite3_close_v2(db);
    // The descriptors kept for its file while it had it open go once nothing else has it open.
    vb::marcas::Barrer();
}

}  // namespace

void MarcarAveriada(sqlite3* db, int rc) {
    switch (rc & 0xff) {
    // The statement's own faults: the connection and its file are as sound as before.
    case SQLITE_CONSTRAINT:
    case SQLITE_ERROR:
    case SQLITE_MISMATCH:
    case SQLITE_RANGE:
    case SQLITE_TOOBIG:
        return;
    default:
        if (db) ConexionesEnReposo().Averiar(db);
    }
}

bool Conexion::enReposo() const {
    if (nodo == 0 || diarioPendiente || !sqlite3_get_autocommit(db)) return false;
    // A file opened to be written that the system gave for reading only: the next open may write.
    if (!soloLectura && sqlite3_db_readonly(db, "main") == 1) return false;
    size_t sentencias = 0;
    for (sqlite3_stmt* st = sqlite3_next_stmt(db, nullptr); st; st = sqlite3_next_stmt(db, st)) {
        if (sqlite3_stmt_busy(st)) return false;
        ++sentencias;
    }
    // A statement that is not kept, or is lent, belongs to a cursor still holding it.
    size_t guardadas = 0;
    for (const auto& [forma, g] : preparadas_) {
        if (g.prestada) return false;
        ++guardadas;
    }
    return sentencias == guardadas;
}

void Conexion::cerrar() {
    if (!db) return;
    auto lista = abiertos;
    for (auto& rs : lista) rs->Close();
    abiertos.clear();
    if (!ConexionesEnReposo().Olvidar(db) && enReposo()) {
        ConexionesEnReposo().Dejar({db, ruta, dispositivo, nodo, soloLectura, funcionesJet, std::move(preparadas_)});
        preparadas_.clear();
        ultimaPrestada_ = nullptr;
    } else {
        // Those lent are their cursors' to finalize: they are given back to a closed connection.
        olvidarPreparadas();
        preparadas_.clear();
        ultimaPrestada_ = nullptr;
        // Closing with a transaction still open rolls it back.
        Cerrar(db);
    }
    db = nullptr;
    transaccion = false;
}

void Conexion::ejecutar(const std::string& sql, const char* fuente) {
    sqlite3* h = handle(fuente);
    sqlite3_stmt* st = tomar(sql);
    if (!st) st = PrepararUna(h, sql);
    if (!st) {
        // Several statements, or one that fails: the engine runs and reports them itself.
        ++escrituras;
        int rc = sqlite3_exec(h, sql.c_str(), nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) Lanzar(h, sqlite3_extended_errcode(h), fuente, sql);
        return;
    }
    if (!sqlite3_stmt_readonly(st)) ++escrituras;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    }
    const int codigo = sqlite3_extended_errcode(h);
    devolver(sql, st);
    if (rc != SQLITE_DONE) Lanzar(h, codigo, fuente, sql);
}

sqlite3_stmt* Conexion::tomar(const std::string& forma) {
    auto it = preparadas_.find(forma);
    if (it == preparadas_.end() || it->second.prestada) return nullptr;
    it->second.prestada = true;
    ultimaPrestada_ = &it->second;
    return it->second.st;
}

void Conexion::devolver(const std::string& forma, sqlite3_stmt* st) {
    // Its texts were bound where they lie, in the values of whoever ran it, which go next.
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    if (!db) {
        sqlite3_finalize(st);
        return;
    }
    Guardada* ultima = std::exchange(ultimaPrestada_, nullptr);
    if (ultima && ultima->st == st) {
        ultima->prestada = false;
        return;
    }
    auto it = preparadas_.find(forma);
    if (it != preparadas_.end()) {
        if (it->second.st == st)
            it->second.prestada = false;
        else
            sqlite3_finalize(st);
        return;
    }
    // A bounded number: the forms a program uses are few, those of a loop fewer still. Those
    // lent stay with their cursors' forms.
    constexpr size_t kMaximo = 64;
    if (preparadas_.size() >= kMaximo) olvidarPreparadas();
    preparadas_.emplace(forma, Guardada{st, false});
}

void Conexion::olvidarPreparadas() {
    ultimaPrestada_ = nullptr;
    for (auto it = preparadas_.begin(); it != preparadas_.end();) {
        if (it->second.prestada) {
            ++it;
            continue;
        }
        sqlite3_finalize(it->second.st);
        it = preparadas_.erase(it);
    }
}

// Every member commits on its own, so a save with its parties is a run of short transactions:
// emptying the journal in place instead of deleting it spares the folder update at each commit
// and keeps every commit as durable as before.
bool Conexion::fijarDiario() {
    return sqlite3_exec(db, "PRAGMA journal_mode=TRUNCATE", nullptr, nullptr, nullptr) == SQLITE_OK;
}

void Conexion::usarFuncionesJet() {
    if (funcionesJet || !db) return;
    RegistrarFuncionesJet(db);
    funcionesJet = true;
}

namespace {

// A file that is no database is told at open time by its first bytes (an empty file is a new
// database); reading them takes no lock, unlike a query. They are read through the descriptor the
// mark keeps for the file, or one it keeps while this process has the file open otherwise: closing
// any descriptor of the file would end the engine's locks another connection of this process holds.
void comprobarCabecera(const std::string& ruta, const struct stat& st, const char* fuente) {
    if (st.st_size == 0) return;
    char cabecera[16] = {};
    const int fd = vb::marcas::AbrirParaLeer(ruta);
    if (fd < 0) Lanzar(nullptr, SQLITE_CANTOPEN, fuente, {}, ruta);
    const ssize_t leidos = pread(fd, cabecera, sizeof cabecera, 0);
    vb::marcas::Soltar(fd);
    if (leidos != static_cast<ssize_t>(sizeof cabecera) || std::memcmp(cabecera, "SQLite format 3", 16) != 0)
        Lanzar(nullptr, SQLITE_NOTADB, fuente, {}, ruta);
}

}  // namespace

std::shared_ptr<Conexion> Abrir(const std::string& ruta, bool soloLectura, bool crear) {
    const char* fuente = "DAO.Workspace";
    // A file put in the place of one this running copy marks is marked before it is worked on.
    vb::SeguirMarca(ruta);
    struct stat st {};
    bool existe = !ruta.empty() && ::stat(ruta.c_str(), &st) == 0;
    if (crear && existe) Lanzar(err::DatabaseExists, fuente, "Database already exists.");
    if (!crear && (!existe || S_ISDIR(st.st_mode)))
        Lanzar(err::FileNotFound, fuente, "Could not find file '" + ruta + "'.");
    if (!crear) comprobarCabecera(ruta, st, fuente);

    if (!crear) {
        if (auto kept = ConexionesEnReposo().Tomar(st.st_dev, st.st_ino, soloLectura)) {
            auto c = std::make_shared<Conexion>();
            c->db = kept->db;
            c->ruta = ruta;
            c->soloLectura = soloLectura;
            c->dispositivo = st.st_dev;
            c->nodo = st.st_ino;
            c->funcionesJet = kept->funcionesJet;
            c->preparadas_ = std::move(kept->preparadas);
            sqlite3_busy_timeout(c->db, DBEngine::EsperaBloqueoMs());
            AplicarAveria(c->db);
            return c;
        }
    }

    int flags = soloLectura ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    if (crear) flags |= SQLITE_OPEN_CREATE;
    flags |= SQLITE_OPEN_NOMUTEX;
    auto c = std::make_shared<Conexion>();
    int rc = sqlite3_open_v2(ruta.c_str(), &c->db, flags, nullptr);
    if (rc != SQLITE_OK) {
        int codigo = c->db ? sqlite3_extended_errcode(c->db) : rc;
        sqlite3* h = c->db;
        c->db = nullptr;
        try {
            Lanzar(h, codigo, fuente, {}, ruta);
        } catch (...) {
            Cerrar(h);
            throw;
        }
    }
    c->ruta = ruta;
    c->soloLectura = soloLectura;
    if (crear) existe = ::stat(ruta.c_str(), &st) == 0;
    if (existe) {
        c->dispositivo = st.st_dev;
        c->nodo = st.st_ino;
    }
    sqlite3_extended_result_codes(c->db, 1);
    // The engine's sorts and passing tables are kept in memory, never in the temporary folder:
    // the lists and the export work on what fits in memory however full that folder is, and a
    // failure to write can then only be the database's own disk.
    sqlite3_exec(c->db, "PRAGMA temp_store=MEMORY", nullptr, nullptr, nullptr);
    RegistrarOrden(c->db);
    // The journal mode is asked for without waiting: a file held by another process is waited
    // for once, by the transaction that needs it, which then sets the mode.
    if (!soloLectura) c->diarioPendiente = !c->fijarDiario();
    sqlite3_busy_timeout(c->db, DBEngine::EsperaBloqueoMs());
    AplicarAveria(c->db);
    return c;
}

namespace {

std::string Entre(const std::string& texto, char comilla) {
    std::string r(1, comilla);
    for (char ch : texto) {
        if (ch == comilla) r += comilla;
        r += ch;
    }
    return r + comilla;
}

}  // namespace

sqlite3_stmt* PrepararUna(sqlite3* h, const std::string& sql) {
    sqlite3_stmt* st = nullptr;
    const char* resto = nullptr;
    if (sqlite3_prepare_v2(h, sql.c_str(), static_cast<int>(sql.size()), &st, &resto) != SQLITE_OK ||
        (resto && *resto)) {
        sqlite3_finalize(st);
        return nullptr;
    }
    return st;
}

std::string Nombre(const std::string& nombre) { return Entre(nombre, '"'); }
std::string Literal(const std::string& texto) { return Entre(texto, '\''); }

}  // namespace dao::detail
