// Aceptar of a declaration whose presenter, or a party's taxpayer, another copy of the program
// deletes between the opening of the declaration and its save: for each model and each kind of
// save, nothing is stored, no declaration points at nobody, and the user is told why in words.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "Declaraciones/Servidores.h"
#include "General/OtraCopia.h"
#include "General/Recursos.h"
#include "Formulario60X.h"
#include "Formulario620.h"
#include "Presentadores/Instancias.h"
#include "comun/Memoria.h"
#include "comun/Procesos.h"

namespace {

// Another copy of the program deleting a row: it stores the delete at once, or holds the file's
// write lock with the delete not yet stored for `ms` milliseconds, as in the middle of its own save.
class OtraCopiaBorra {
public:
    OtraCopiaBorra(const std::string& ruta, const std::string& sql, int ms) {
        sqlite3_open(ruta.c_str(), &db_);
        sqlite3_busy_timeout(db_, 10000);
        Ejecutar("BEGIN IMMEDIATE; " + sql);
        if (ms == 0) {
            Ejecutar("COMMIT");
            return;
        }
        confirmar_ = std::thread([this, ms] {
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
            Ejecutar("COMMIT");
        });
    }
    ~OtraCopiaBorra() {
        if (confirmar_.joinable()) confirmar_.join();
        sqlite3_close(db_);
    }
    OtraCopiaBorra(const OtraCopiaBorra&) = delete;
    OtraCopiaBorra& operator=(const OtraCopiaBorra&) = delete;

private:
    void Ejecutar(const std::string& sql) { ASSERT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql; }
    sqlite3* db_ = nullptr;
    std::thread confirmar_;
};

// What the user is told, in each language.
struct Textos {
    const char* noGuardada;
    const char* presentador;
    const char* enlaces;
};
const Textos kCastellano = {
    "La declaración no se ha guardado: no se ha grabado ningún dato.",
    "Otra copia del programa ha eliminado el presentador de esta declaración: elija otro presentador.",
    "Otra copia del programa ha cambiado los contribuyentes guardados: algún interviniente ya no está enlazado con el "
    "contribuyente de su NIF."};
const Textos kEuskera = {
    "Aitorpena ez da grabatu: ez da daturik gorde.",
    "Programaren beste kopia batek aitorpen honen aurkezlea ezabatu du: aukeratu beste aurkezle bat.",
    "Programaren beste kopia batek gordetako zergadunak aldatu ditu: esku-hartzaileren bat jada ez dago bere IFZko "
    "zergadunarekin lotuta."};

enum class Guardado { Nueva, Copia, Reguardada };

// How long the other copy holds its delete unstored: Aceptar's checks before the save run well
// inside it, also under the sanitizer, which makes them many times slower.
constexpr int kEnVuelo = prueba::kMemoriaMedible ? 250 : 1500;

// One model's entry form as the table drives it.
struct Formulario {
    const char* modelo;
    std::function<void()> completa;                        // a new declaration that passes every check
    std::function<void(int32_t, const char*)> abierta;     // a stored one opened ("C") or copied ("D")
    std::function<void()> cambiar;                         // the user types a change
    std::function<void(int32_t, const char*)> presentar;  // the presenter chosen in his list
    std::function<bool()> aceptar;
};

const char* const kDniPresentador[] = {"", "33333333P", "44444444A"};

// Presenters 1 and 2, no declaration, the register left to the form's own fixture.
void Empezar(const std::string& ruta) {
    Sqlite bd(ruta, true);
    bd.Ejecutar("DELETE FROM T06_TERCEROS; DELETE FROM T04_60XDECLA; DELETE FROM T05_620DECLA; "
                "DELETE FROM T03_COMUNDECLA; DELETE FROM T02_CONTRIBUYENTES; DELETE FROM T01_PRESENTADORES");
    for (int32_t k = 1; k <= 2; ++k) filas::Presentador(bd, k, kDniPresentador[k], "GESTORIA", "MAYOR", "69", "", "0");
}

// No declaration names a presenter who is not stored.
std::string SinPresentador(const std::string& ruta) {
    return Sqlite(ruta).Valor("Select count(*) From T03_COMUNDECLA Where T03_CSPR > 0 And T03_CSPR Not In "
                              "(Select T01_CSPR From T01_PRESENTADORES)");
}

// The table: for each kind of save, presenter 1 chosen and then deleted by another copy (before
// Aceptar, or while Aceptar waits for the other copy's save that deletes him), or the first
// subject liable's taxpayer deleted the same two ways. A stored declaration being saved again or
// copied is presented by presenter 2 until the user chooses presenter 1.
// The declaration is typed in Spanish; `idioma` sets the language of what the save says.
void Tabla(const std::string& ruta, ui::GuionMensajes& guion, const Formulario& f,
           const std::function<void(bool)>& idioma, bool euskera) {
    const Textos& t = euskera ? kEuskera : kCastellano;
    struct Borrado {
        const char* que;
        const char* tabla;
        const char* sql;
        int ms;  // 0: stored before Aceptar
        bool presentador;
    };
    const Borrado borrados[] = {
        {"the presenter deleted before Aceptar", "T01_PRESENTADORES", "DELETE FROM T01_PRESENTADORES WHERE T01_CSPR = 1",
         0, true},
        {"the presenter deleted while Aceptar waits", "T01_PRESENTADORES",
         "DELETE FROM T01_PRESENTADORES WHERE T01_CSPR = 1", kEnVuelo, true},
        {"the taxpayer deleted before Aceptar", "T02_CONTRIBUYENTES", "DELETE FROM T02_CONTRIBUYENTES WHERE T02_CSCO = 1",
         0, false},
        {"the taxpayer deleted while Aceptar waits", "T02_CONTRIBUYENTES",
         "DELETE FROM T02_CONTRIBUYENTES WHERE T02_CSCO = 1", kEnVuelo, false},
    };
    const std::pair<Guardado, const char*> guardados[] = {
        {Guardado::Nueva, "a new declaration"}, {Guardado::Copia, "a copy"}, {Guardado::Reguardada, "a resave"}};
    for (const auto& [guardado, como] : guardados) {
        for (const Borrado& b : borrados) {
            SCOPED_TRACE(std::string(f.modelo) + ", " + como + ", " + b.que + (euskera ? ", in Basque" : ""));
            idioma(false);
            Empezar(ruta);
            if (guardado == Guardado::Nueva) {
                f.completa();
            } else {
                f.completa();
                f.presentar(2, kDniPresentador[2]);
                guion.Olvidar();
                ASSERT_TRUE(f.aceptar());
                const int32_t csde = std::stoi(Sqlite(ruta).Valor("Select max(T03_CSDE) From T03_COMUNDECLA"));
                f.abierta(csde, guardado == Guardado::Copia ? "D" : "C");
                f.cambiar();
            }
            f.presentar(1, kDniPresentador[1]);
            idioma(euskera);
            auto antes = Sqlite(ruta).Tablas();
            antes.erase(b.tabla);
            guion.Olvidar();
            guion.Responder(ui::mb::No);
            bool hecho = false;
            {
                OtraCopiaBorra otra(ruta, b.sql, b.ms);
                hecho = f.aceptar();
            }
            EXPECT_FALSE(hecho);
            auto despues = Sqlite(ruta).Tablas();
            despues.erase(b.tabla);
            EXPECT_EQ(despues, antes);
            EXPECT_EQ(SinPresentador(ruta), "0");
            ASSERT_EQ(guion.Mostrados().size(), 1u);
            const QStringList lineas = guion.Mostrados()[0].texto.split(QStringLiteral("\r\n"));
            if (b.presentador && b.ms == 0) {
                // Told before anything is written, as what it is: not as a wrong identity number.
                EXPECT_EQ(guion.Mostrados()[0].texto.toStdString(), t.presentador);
            } else {
                ASSERT_GE(lineas.size(), 2) << lineas.join('|').toStdString();
                EXPECT_EQ(lineas[0].toStdString(), t.noGuardada);
                EXPECT_EQ(lineas[1].toStdString(), b.presentador ? t.presentador : t.enlaces);
            }
            if (!b.presentador) continue;
            // Another presenter chosen, the declaration is saved presented by him.
            f.presentar(2, kDniPresentador[2]);
            guion.Olvidar();
            EXPECT_TRUE(f.aceptar());
            EXPECT_TRUE(guion.Mostrados().empty());
            EXPECT_EQ(Sqlite(ruta).Valor("Select T03_CSPR From T03_COMUNDECLA Where T03_CSDE = (Select max(T03_CSDE) "
                                         "From T03_COMUNDECLA)"),
                      "2");
        }
    }
}

class Claves60X : public Formulario60X {
protected:
    // A 60S of a company's dissolution that passes every check, as the user types it.
    void Completa60S() {
        Padron();
        Nueva("60S");
        Dejar("txtfechadt", "15/06/2010");
        Concepto("304");
        Dejar("txtnotfed", "NOTARIO");
        Dejar("txtnumpro", "1234");
        Dejar("txtidentificacion(0)", "SOCIEDAD DISUELTA");
        Dejar("txtvalord", "1.000,00");
        Dejar("txtbasei", "1.200,00");
        colSujetosPasivos().Add(Parte(1, kDni[0], "A", 1, 100));
        colTransmitentes().Add(Parte(1, kDni[2], "A", 3, 100));
        oDecDatos60x().P_SUJ(1);
        oDecDatos60x().P_TRA(1);
        oDecDatos60x().DNISP(kDni[0]);
        oDecDatos60x().NOMBRESP(QStringLiteral("NOMBRE ") + kDni[0]);
        m->TomarFoco();
    }
    Formulario De(const char* modelo) {
        return {modelo,
                [this, modelo] { std::string(modelo) == "60S" ? Completa60S() : (void)Completa(); },
                [this](int32_t csde, const char* modo) {
                    Olvidar();
                    cDecDatos60x& d = oDecDatos60x();
                    d.ENTRADA("A"), d.MODO(modo), d.LISTA("D"), d.CSDE(csde);
                    m.emplace();
                    m->Abrir();
                },
                [this] { Dejar("txtreferencia", "CAMBIADA"); },
                [](int32_t cspr, const char* dni) {
                    oDecDatos60x().CSPR(cspr), oDecDatos60x().DNIPR(dni), oDecDatos60x().NOMBREPR("GESTORIA");
                },
                [this] { return m->Aceptar(); }};
    }
};

class Claves620 : public Formulario620 {
protected:
    Formulario De() {
        return {"620",
                [this] { Completa(); },
                [this](int32_t csde, const char* modo) { Abierta(csde, modo); },
                [this] { Dejar("txtreferencia", "CAMBIADA"); },
                [](int32_t cspr, const char* dni) {
                    oDecDatos620().CSPR(cspr), oDecDatos620().DNIPR(dni), oDecDatos620().NOMBREPR("GESTORIA");
                },
                [this] { return m->Aceptar(); }};
    }
};

TEST_F(Claves60X, APresenterOrTaxpayerDeletedUnderTheSaveIsRefusedInWords) {
    for (const bool euskera : {false, true})
        for (const char* modelo : {"60A", "60S"}) Tabla(bases_.Mod(), guion_, De(modelo), Idioma, euskera);
}

TEST_F(Claves620, APresenterOrTaxpayerDeletedUnderTheSaveIsRefusedInWords) {
    for (const bool euskera : {false, true}) Tabla(bases_.Mod(), guion_, De(), Idioma, euskera);
}

// Four copies on one database in rounds: one deletes presenter 1 from the list it read before the
// round, showing him in no declaration, while the three others press Aceptar on a new 60A
// presented by him. Whoever comes second is refused, in words: every round ends with each stored
// declaration's presenter stored.
TEST_F(Claves60X, CopiesSavingWhileAnotherDeletesThePresenterLeaveNoDeclarationWithoutHim) {
    constexpr int kCopias = 4;
    constexpr int kRondas = 32;
    Empezar(bases_.Mod());
    Padron();
    const std::string noGuardada = kCastellano.noGuardada;
    const std::string presentador = kCastellano.presentador;
    prueba::EnRondas(
        kCopias, kRondas,
        [&](int copia, int) {
            if (copia == 0) {
                // The list as it was read: presenter 1 in no declaration, so Eliminar asks and deletes.
                if (servidores::Presentadores()->NumDeclaPresentador(1) != 0) std::abort();
                return;
            }
            Completa();
            oDecDatos60x().CSPR(1), oDecDatos60x().DNIPR(kDniPresentador[1]), oDecDatos60x().NOMBREPR("GESTORIA");
        },
        [&](int copia, int ronda) -> std::string {
            if (copia == 0) {
                // The delete comes a little later each round, to meet each save at another step.
                std::this_thread::sleep_for(std::chrono::microseconds(ronda % 16 * 25));
                oPreDatos().CSPR(1);
                const int16_t borrado = oPreDatos().BorrarPresentador();
                if (borrado != SvrQuelva::_cPresenSvr::EnDeclaraciones) return borrado == -1 ? "borrado" : "nada";
                // What the list tells its user.
                const int32_t ahora = oPreDatos().NumDeclaPresentador();
                return BorradoEnDeclaraciones(0, ahora, ahora, LoadResString(284)).toStdString();
            }
            std::this_thread::sleep_for(std::chrono::microseconds(ronda / 16 * 40 * copia));
            guion_.Olvidar();
            if (m->Aceptar()) return guion_.Mostrados().empty() ? "guardada" : "guardada con mensaje";
            return guion_.Mostrados().empty() ? "nada dicho" : guion_.Mostrados()[0].texto.toStdString();
        },
        [&](int ronda, const std::vector<std::string>& dichos) {
            SCOPED_TRACE("round " + std::to_string(ronda));
            ASSERT_EQ(dichos.size(), static_cast<size_t>(kCopias));
            EXPECT_EQ(SinPresentador(bases_.Mod()), "0");
            int guardadas = 0;
            for (int copia = 1; copia < kCopias; ++copia) {
                const std::string& d = dichos[static_cast<size_t>(copia)];
                if (d == "guardada") {
                    ++guardadas;
                    continue;
                }
                // Refused before the save, or by the save itself.
                EXPECT_TRUE(d == presentador || d == noGuardada + "\r\n" + presentador) << d;
            }
            EXPECT_EQ(Cuenta("T03_COMUNDECLA"), guardadas);
            if (guardadas == 0) {
                EXPECT_EQ(dichos[0], "borrado");
            } else {
                // The copies that saved before the delete looked, one or several of those that saved.
                bool dicho = false;
                for (int n = 1; n <= guardadas; ++n) {
                    const std::string cuantas = n == 1 ? "una declaración" : std::to_string(n) + " declaraciones";
                    dicho = dicho || dichos[0] == "Otra copia del programa acaba de ponerlo en " + cuantas + ": no se ha eliminado.\r\n" +
                                                      LoadResString(284).toStdString();
                }
                EXPECT_TRUE(dicho) << dichos[0];
            }
            Empezar(bases_.Mod());
            Padron();
        });
}

}  // namespace
