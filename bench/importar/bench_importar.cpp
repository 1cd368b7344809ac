// The taxpayer import of an interchange file of 10,000 valid lines into an empty user database:
// the program's import, every line looked up, checked by the data server and saved, all of it in
// one scope of the data server (a refused line undoes only itself), against the same rows
// written directly on SQLite in one transaction. Prints the ratio; the goal is at most 3.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QFile>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "General/Compartido.h"
#include "Utilidades/Importacion.h"
#include "Utilidades/Intercambio.h"
#include "comun/BasesPrueba.h"
#include "comun/Informe.h"
#include "comun/ServidorEnProceso.h"
#include "dao/Funciones.h"
#include "ui/Mensajes.h"

namespace {

// The number of lines written to the interchange file, and the count that Programa expects the
// import to report as stored.
constexpr int32_t kLineas = 10000;
constexpr double kObjetivo = 3;

// Line i's record is derived from i alone. For example, i = 13 gives number 30000013, the letter
// at index 30000013 % 23 of kLetras, municipality kMunicipios[13 % 12] = 4, postal code 20001 + 13
// % 50 = 20014 and NUMSP 13 % 3 = 1.
RegistroContribuyente Contribuyente(int32_t i) {
    static const char kLetras[] = "TRWAGMYFPDXBNJZSQVHLCKE";
    static const int kMunicipios[] = {1, 4, 6, 9, 12, 14, 17, 19, 22, 69, 84, 108};
    const int32_t numero = 30000000 + i;
    RegistroContribuyente r;
    r.TIPODNI = QStringLiteral("O");
    r.DNI = QString::number(numero) + QLatin1Char(kLetras[numero % 23]);
    r.NOMBRE = QStringLiteral("IBARRA MUÑOZ, N%1").arg(i);
    r.VIA = QStringLiteral("CL");
    r.DOMICILIO = QStringLiteral("CALLE %1").arg(i % 97);
    r.NUMERO = i % 200;
    r.TIPODOMICILIO = QStringLiteral("N");
    r.CODIGOPROVINCIA = 20;
    r.CODIGOPOSTAL = 20001 + i % 50;
    r.CODIGOMUNICIPIO = kMunicipios[i % 12];
    r.NUMSP = i % 3;
    r.Ajustar();
    return r;
}

// Writes the file once and keeps every record, so that Directo binds exactly the values the
// program's import reads from that file.
struct Datos {
    BasesPrueba bases;
    // Initialised from bases, which is declared above it, so bases is already constructed when
    // Ruta is called; reordering these members would break that.
    std::string fichero = bases.Ruta("Contri.txt");
    std::vector<RegistroContribuyente> registros;

    Datos() {
        QFile f(QString::fromStdString(fichero));
        if (!f.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write " + fichero);
        for (int32_t i = 1; i <= kLineas; ++i) {
            registros.push_back(Contribuyente(i));
            // std::get throws std::bad_variant_access if Linea returns anything other than a
            // QByteArray, so a record it cannot write stops the setup.
            f.write(std::get<QByteArray>(intercambio::Linea(registros.back())));
        }
        // The import finds both databases through these global paths; they point at this object's
        // copies.
        ValoresGenerales& v = Valores();
        v.RutaBDLec = QString::fromStdString(bases.Lec());
        v.RutaBDMod = QString::fromStdString(bases.Mod());
    }
    // Copies the empty user database over the working one, so that each timed round starts from no
    // taxpayers.
    void Vaciar() {
        std::filesystem::copy_file(BasesPrueba::UsuarioVacia(), bases.Mod(),
                                   std::filesystem::copy_options::overwrite_existing);
    }
};

Datos& Preparados() {
    // Built on the first call and never destroyed. Both benchmarks share this one file and these
    // records, and the file is written before any timing starts.
    static Datos* d = new Datos;
    return *d;
}

void Programa(benchmark::State& state) {
    ServidorEnProceso();
    Datos& d = Preparados();
    // Collects the messages shown during the import. After the loop, the first one becomes the
    // benchmark's error.
    ui::GuionMensajes mensajes;
    for (auto _ : state) {
        state.PauseTiming();
        d.Vaciar();
        state.ResumeTiming();
        // The second argument is true here; it is the same in all three rounds.
        const ResultadoImportacion r = ImportarContribuyentes(QString::fromStdString(d.fichero), true);
        if (r.Importados != kLineas) state.SkipWithError("not every line was stored");
    }
    if (!mensajes.Mostrados().empty()) state.SkipWithError(mensajes.Mostrados().front().texto.toStdString().c_str());
}

// The same rows with one prepared statement in one transaction, the text order of the database
// layer registered as every connection of the program has it.
void Directo(benchmark::State& state) {
    Datos& d = Preparados();
    for (auto _ : state) {
        state.PauseTiming();
        d.Vaciar();
        state.ResumeTiming();
        sqlite3* db = nullptr;
        if (sqlite3_open(d.bases.Mod().c_str(), &db) != SQLITE_OK) throw std::runtime_error("open");
        dao::detail::RegistrarOrden(db);
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* st = nullptr;
        // The ten placeholders follow the binds below in order: type, DNI, name, street type,
        // street, number, address type, province, postal code, municipality. The other columns get
        // fixed empty texts or zeros.
        sqlite3_prepare_v2(db,
                           "INSERT INTO T02_CONTRIBUYENTES (T02_TIPODNI, T02_DNIC, T02_NOMBREC, T02_VIAC, T02_DOMICILIOC, "
                           "T02_NUMEROC, T02_LETRAC, T02_ESCALERAC, T02_PISOC, T02_MANOC, T02_TIPODOMI, T02_PAIS, "
                           "T02_CODPROVC, T02_NOMPROVC, T02_CODPOSC, T02_CODMUNC, T02_NOMMUNC, T02_NUMSP, T02_NUMTR) "
                           "VALUES (?, ?, ?, ?, ?, ?, '', '', '', '', ?, '', ?, '', ?, ?, '', 0, 0)",
                           -1, &st, nullptr);
        for (const RegistroContribuyente& r : d.registros) {
            // DNI, name and street are trimmed before binding, and SQLITE_TRANSIENT has SQLite
            // take its own copy of each text.
            const std::string tipo = r.TIPODNI.toStdString(), dni = r.DNI.trimmed().toStdString(),
                              nombre = r.NOMBRE.trimmed().toStdString(), via = r.VIA.toStdString(),
                              calle = r.DOMICILIO.trimmed().toStdString(), domi = r.TIPODOMICILIO.toStdString();
            sqlite3_bind_text(st, 1, tipo.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 2, dni.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 3, nombre.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 4, via.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 5, calle.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(st, 6, r.NUMERO);
            sqlite3_bind_text(st, 7, domi.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(st, 8, r.CODIGOPROVINCIA);
            sqlite3_bind_int(st, 9, r.CODIGOPOSTAL);
            sqlite3_bind_int(st, 10, r.CODIGOMUNICIPIO);
            // A step that does not finish throws with SQLite's message.
            if (sqlite3_step(st) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db));
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
}

// Three rounds each, timed by the wall clock, and reported in milliseconds.
BENCHMARK(Programa)->Name("Importar_10000_EnUnAmbito")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(Directo)->Name("SQLite_10000_UnaTransaccion")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    return Correr(argc, argv, [](const Informe& informe) {
        const double programa = informe.Tiempo("Importar_10000_EnUnAmbito");
        const double directo = informe.Tiempo("SQLite_10000_UnaTransaccion");
        // A benchmark that did not run leaves no time, and then nothing is printed.
        if (programa <= 0 || directo <= 0) return;
        std::printf("import of %d lines: the program in one scope %.0f ms, SQLite in one transaction %.0f ms\n", kLineas,
                    programa, directo);
        // For example, 450 ms against 150 ms gives 3.00, which is within the goal of 3.
        std::printf("import / one SQLite transaction: %.2f (goal: at most %.0f) %s\n", programa / directo, kObjetivo,
                    programa / directo <= kObjetivo ? "met" : "NOT MET");
    });
}
