/*
 * Builds a synthetic database of n taxpayers and n 60A declarations on SQLite, kept on disk for
 * each n. Every value comes from the row's index through Mezcla and modular arithmetic, so the
 * same n always gives the same rows. Llenar writes the presenters first, then each declaration
 * with its 3 or 4 parties while counting each taxpayer's roles, and last the taxpayers carrying
 * those counts. All of it goes through Escritor's prepared statements in one transaction.
 * BaseEnCache fills a copy of the empty user database and returns the path.
 */
#include "BaseEscala.h"

#include <sqlite3.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "comun/BasesPrueba.h"
#include "comun/InsertarPorColumna.h"

namespace escala {

namespace {

namespace fs = std::filesystem;

// The element counts come from Cuantos, so names can be added here without touching the modulo
// arithmetic. The apostrophe and Ñ reach the database through bound parameters, not spliced SQL.
const char* const kApellidos[] = {"GARCIA",  "LOPEZ",   "IBAÑEZ",   "NUÑEZ",     "OCHOA",   "ETXEBERRIA", "IBARRA",
                                  "ZUBIZARRETA", "ARANA", "BELTRAN", "D'ARCY",   "MUÑOZ",   "PEREZ",   "URIARTE",
                                  "GOMEZ",   "MARTIN",  "SANCHEZ",  "ORDOÑEZ",   "ALONSO",  "PEÑA",    "AGIRRE",
                                  "GARAY",   "LARRAÑAGA", "ECHEVARRIA"};
const char* const kNombres[] = {"ANA", "JON", "MIREN", "JOSE", "AINHOA", "IÑAKI", "MARIA", "KOLDO", "ITZIAR", "LUIS"};
const char* const kCalles[] = {"MAYOR", "SAN JUAN", "ARRIBA", "NUEVA", "DE LA PAZ", "IPARRAGIRRE", "ZUMALAKARREGI"};
// Municipality codes of the reference database.
const int kMunicipios[] = {1, 4, 6, 9, 12, 14, 17, 19, 22, 24, 27, 30, 32, 35, 37, 40, 43, 69};

// Gives the element count of a built-in array at compile time, for example 24 for kApellidos.
template <class T, size_t N>
constexpr int32_t Cuantos(const T (&)[N]) { return static_cast<int32_t>(N); }

// Deterministic bit mixing by add, shift-xor and multiply. Equal inputs always give equal outputs,
// which makes every generated base for the same n identical.
uint64_t Mezcla(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// The eight digits of taxpayer i: every taxpayer a number of its own, spread over the range.
uint32_t Digitos(int32_t i) { return static_cast<uint32_t>((static_cast<uint64_t>(i) * 48271u + 1234567u) % 100000000u); }

// The number is zero-padded to eight digits, and the letter is the table entry at numero % 23. For
// example, Digitos(1) = 1282838 gives "01282838J", since 1282838 % 23 = 13.
std::string NifDe(uint32_t numero) {
    static const char kLetras[] = "TRWAGMYFPDXBNJZSQVHLCKE";
    char texto[16];
    std::snprintf(texto, sizeof texto, "%08u%c", numero, kLetras[numero % 23]);
    return texto;
}

// yyyymmdd of day d counted from 1 January 2010.
int32_t Fecha(int32_t d) {
    // Whole years are subtracted first, then whole months of the remaining year. For example, d =
    // 59 leaves 28 after January, then 0 after February, giving 20100301. d = 365 gives 20110101.
    int y = 2010;
    auto bisiesto = [](int a) { return (a % 4 == 0 && a % 100 != 0) || a % 400 == 0; };
    while (d >= (bisiesto(y) ? 366 : 365)) d -= bisiesto(y++) ? 366 : 365;
    const int dias[] = {31, bisiesto(y) ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int m = 0;
    while (d >= dias[m]) d -= dias[m++];
    return y * 10000 + (m + 1) * 100 + d + 1;
}

// Owns one connection, and every statement prepared on it, for the whole fill.
class Escritor {
public:
    explicit Escritor(const std::string& ruta) {
        if (sqlite3_open(ruta.c_str(), &db_) != SQLITE_OK) throw std::runtime_error("cannot open " + ruta);
        // Journaling and syncing are off, and one transaction stays open until Llenar's COMMIT. A
        // fill that throws is left incomplete, and BaseEnCache never renames it.
        Ejecutar("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; BEGIN");
    }
    ~Escritor() {
        // The statements are finalized before the close, because SQLite will not close a
        // connection that still has unfinalized statements.
        for (sqlite3_stmt* st : preparadas_) sqlite3_finalize(st);
        sqlite3_close(db_);
    }
    Escritor(const Escritor&) = delete;
    Escritor& operator=(const Escritor&) = delete;

    void Ejecutar(const char* sql) {
        char* error = nullptr;
        if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
            const std::string texto = error ? error : "error";
            sqlite3_free(error);
            throw std::runtime_error(texto);
        }
    }
    // The statement is kept in preparadas_ so that the destructor finalizes it. Callers reuse it
    // for many rows and never finalize it themselves.
    sqlite3_stmt* Preparar(const std::string& sql) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db_));
        preparadas_.push_back(st);
        return st;
    }
    // Binds the values in order and runs the statement once.
    template <class... V>
    void Insertar(sqlite3_stmt* st, const V&... valores) {
        // The fold expression binds left to right, so the k-th argument fills placeholder k,
        // starting at 1. Every call rebinds all placeholders.
        int i = 0;
        (Ligar(st, ++i, valores), ...);
        if (sqlite3_step(st) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db_));
        // The reset lets the same statement run again for the next row.
        sqlite3_reset(st);
    }

private:
    // SQLITE_TRANSIENT makes SQLite copy the text, so temporaries passed to Insertar may die right
    // after the bind.
    static void Ligar(sqlite3_stmt* st, int i, const std::string& v) { sqlite3_bind_text(st, i, v.c_str(), -1, SQLITE_TRANSIENT); }
    static void Ligar(sqlite3_stmt* st, int i, const char* v) { sqlite3_bind_text(st, i, v, -1, SQLITE_TRANSIENT); }
    static void Ligar(sqlite3_stmt* st, int i, int32_t v) { sqlite3_bind_int(st, i, v); }
    static void Ligar(sqlite3_stmt* st, int i, double v) { sqlite3_bind_double(st, i, v); }

    sqlite3* db_ = nullptr;
    std::vector<sqlite3_stmt*> preparadas_;
};

// Street, house number, municipality code and postal code shared by presenters, taxpayers and
// property addresses.
struct Domicilio {
    std::string calle;
    int32_t numero, municipio, postal;
};

// For example, i = 5 gives street kCalles[5] "IPARRAGIRRE", number 6, municipality kMunicipios[5]
// = 14 and postal code 20006.
Domicilio DomicilioDe(int32_t i) {
    const int32_t m = kMunicipios[i % Cuantos(kMunicipios)];
    return {kCalles[i % Cuantos(kCalles)], i % 150 + 1, m, 20000 + (i % 998) + 1};
}

// The taxpayers of the parties of declaration j, all different: two subjects liable, then one
// transferor for an even j and two for an odd one (3.5 a declaration).
std::vector<int32_t> PartesDe(int32_t j, int32_t n) {
    std::vector<int32_t> r;
    // Candidate keys are drawn from Mezcla(j*8 + s) for s = 0, 1, … and duplicates are skipped. n
    // must be at least 3 for even j and 4 for odd j, or the loop cannot end.
    const int32_t k = j % 2 == 0 ? 3 : 4;
    for (uint64_t s = 0; static_cast<int32_t>(r.size()) < k; ++s) {
        const auto t = static_cast<int32_t>(Mezcla(static_cast<uint64_t>(j) * 8 + s) % static_cast<uint64_t>(n)) + 1;
        bool repetido = false;
        for (int32_t x : r) repetido = repetido || x == t;
        if (!repetido) r.push_back(t);
    }
    return r;
}

void Presentadores(Escritor& e) {
    // The presenters' numbers use indices from 1000001 upward. Since 48271 shares no factor with
    // 10^8, Digitos is one-to-one below 10^8, so no presenter shares a number with a taxpayer
    // while n ≤ 1000000.
    sqlite3_stmt* st = e.Preparar(insertar::T01 + "(?, ?, ?, 'CL', ?, ?, '', '', '1', 'A', 20, ?, ?, '', 943000000)");
    for (int32_t p = 1; p <= kPresentadores; ++p) {
        const Domicilio d = DomicilioDe(p);
        e.Insertar(st, p, NifDe(Digitos(1000000 + p)), "GESTORIA " + std::string(kApellidos[p % Cuantos(kApellidos)]) + " " +
                   std::to_string(p), d.calle, d.numero, d.postal, d.municipio);
    }
}

// The contadores vector is indexed by taxpayer key 1..n. Slot 0 of each entry counts roles as
// subject liable, slot 1 roles as transferor.
void Declaraciones(Escritor& e, int32_t n, std::vector<std::array<int32_t, 2>>& contadores) {
    sqlite3_stmt* comun = e.Preparar(insertar::T03 + "(?, ?, ?, '60A', ?, ?, ?, ?, 'E')");
    sqlite3_stmt* modelo = e.Preparar(
        insertar::T04 + "(?, 'HIP', '1', ?, ?, ?, 20, ?, '0012345', '20240001', ' ', ' ', ' ', ' ', ?, ' ', ' ', ' ', ?, 0, 0, ?, "
        "0.5, ?, 0, 0)");
    sqlite3_stmt* parte = e.Preparar(insertar::T06 + "(?, ?, ?, ?, 'O', ?, ?, 'CL', ?, ?, ' ', ' ', ' ', ' ', 'N', ' ', "
                                     "20, ' ', ?, ?, ' ', ?)");
    for (int32_t j = 1; j <= n; ++j) {
        const std::vector<int32_t> partes = PartesDe(j, n);
        // Every fourth declaration has presenter 0. The others cycle through 1..kPresentadores.
        const int32_t presentador = j % 4 == 0 ? 0 : j % kPresentadores + 1;
        // The base lies between 1,000,000 and 50,999,999. The quota is half a percent of it,
        // rounded; for example, a base of 2,000,000 gives 10,000.
        const double base = 1000000.0 + static_cast<double>(Mezcla(static_cast<uint64_t>(j)) % 50000000);
        const double cuota = std::round(base * 0.5 / 100);
        // The declarant is the first subject liable. Dates spread over about 5000 days from 2010
        // in the order of j, plus up to 29 days of jitter.
        e.Insertar(comun, j, "R" + std::to_string(j % 1000000), presentador, Dni(partes[0]), Nombre(partes[0]),
                   Fecha(static_cast<int32_t>(int64_t{j} * 5000 / n) + static_cast<int32_t>(Mezcla(static_cast<uint64_t>(j)) % 30)), cuota);
        const Domicilio finca = DomicilioDe(j);
        e.Insertar(modelo, j, "NOTARIO " + std::string(kApellidos[j % Cuantos(kApellidos)]), std::to_string(j % 9999 + 1),
                   "FINCA EN " + finca.calle + " " + std::to_string(finca.numero), finca.municipio, base, base, base, cuota);
        // Each role numbers its parties from 1 and splits 100 evenly among them: 50 each for the
        // two subjects, and 100 or 50 for the transferors.
        const int32_t sujetos = 2, transmitentes = static_cast<int32_t>(partes.size()) - sujetos;
        for (size_t k = 0; k < partes.size(); ++k) {
            const bool sujeto = static_cast<int32_t>(k) < sujetos;
            const int32_t t = partes[k];
            const Domicilio d = DomicilioDe(t);
            e.Insertar(parte, j, sujeto ? "S" : "T", sujeto ? static_cast<int32_t>(k) + 1 : static_cast<int32_t>(k) - sujetos + 1, t,
                       Dni(t), Nombre(t), d.calle, d.numero, d.postal, d.municipio, 100.0 / (sujeto ? sujetos : transmitentes));
            ++contadores[static_cast<size_t>(t)][sujeto ? 0 : 1];
        }
    }
}

// Must run after Declaraciones, because the last two values of each taxpayer row are that
// taxpayer's role counts.
void Contribuyentes(Escritor& e, int32_t n, const std::vector<std::array<int32_t, 2>>& contadores) {
    sqlite3_stmt* st = e.Preparar(insertar::T02 + "(?, 'O', ?, ?, 'CL', ?, ?, '', '', ?, ?, 'N', '', 20, '', ?, ?, '', "
                                  "?, ?)");
    for (int32_t i = 1; i <= n; ++i) {
        const Domicilio d = DomicilioDe(i);
        const auto& c = contadores[static_cast<size_t>(i)];
        e.Insertar(st, i, Dni(i), Nombre(i), d.calle, d.numero, std::to_string(i % 9 + 1), i % 2 ? "IZ" : "DC", d.postal, d.municipio,
                   static_cast<double>(c[0]), static_cast<double>(c[1]));
    }
}

void Llenar(const std::string& ruta, int32_t n) {
    Escritor e(ruta);
    Presentadores(e);
    // Sized n + 1 so that taxpayer keys 1..n index it directly.
    std::vector<std::array<int32_t, 2>> contadores(static_cast<size_t>(n) + 1, {0, 0});
    Declaraciones(e, n, contadores);
    Contribuyentes(e, n, contadores);
    e.Ejecutar("COMMIT");
}

}  // namespace

// Taxpayer i's identity number. Declaraciones and Contribuyentes both use it, so parties and
// taxpayer rows match.
std::string Dni(int32_t i) { return NifDe(Digitos(i)); }

// Two surnames and a given name picked from different bits of one hash, for example "GARCIA LOPEZ,
// ANA". Different taxpayers may get the same name.
std::string Nombre(int32_t i) {
    const auto h = Mezcla(static_cast<uint64_t>(i) + 77);
    return std::string(kApellidos[h % Cuantos(kApellidos)]) + " " + kApellidos[(h >> 8) % Cuantos(kApellidos)] + ", " +
           kNombres[(h >> 16) % Cuantos(kNombres)];
}

// One file per n in the folder. An existing file is returned untouched, without checking its
// contents.
std::string BaseEnCache(const std::string& carpeta, int32_t n) {
    fs::create_directories(carpeta);
    const fs::path ruta = fs::path(carpeta) / ("QuelvaMod-" + std::to_string(n) + ".mdb");
    if (fs::exists(ruta)) return ruta.string();
    // Made under another name and renamed at the end, so that a fill cut short is never taken
    // for a finished one.
    const fs::path haciendose = ruta.string() + ".llenandose";
    // overwrite_existing replaces a file left behind by an earlier fill that was cut short.
    fs::copy_file(BasesPrueba::UsuarioVacia(), haciendose, fs::copy_options::overwrite_existing);
    Llenar(haciendose.string(), n);
    fs::rename(haciendose, ruta);
    return ruta.string();
}

}  // namespace escala
