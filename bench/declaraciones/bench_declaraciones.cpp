// Aceptar of a new 60A declaration with 20 parties through the model of its entry form (the
// checks of the data server, of the parties and of their identity numbers, then the declaration
// and every party saved in one scope of the data server), beside the same rows written directly
// on SQLite in one transaction. Prints the ratio against its goal. Then the resave of the stored
// declaration after a change, and the part of it that checks first that no other copy of the
// program changed the declaration or its parties' taxpayers since it was loaded. Last, the form
// opened on a new declaration, alone and up to its concept, and on the stored one with its
// parties.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Clases.h"
#include "Declaraciones/Declaracion60X.h"
#include "Declaraciones/Guardado.h"
#include "Declaraciones/Instancias.h"
#include "Declaraciones/cDecDatos60x.h"
#include "Declaraciones/generalDeclaraciones.h"
#include "General/Compartido.h"
#include "General/cFecha.h"
#include "General/cGeneral.h"
#include "Terceros/Instancias.h"
#include "comun/Directo60A.h"
#include "comun/Informe.h"
#include "comun/TerceroEnMemoria.h"
#include "_cAmbitoSvr.h"
#include "com/Objeto.h"
#include "ui/Mensajes.h"

namespace {

using guardar60a::Bases;
using guardar60a::Directo;
using guardar60a::Guardar;
using guardar60a::kPartes;

constexpr double kObjetivo = 2;

// The user leaves a box of the open form with its text, through the row the form wires it by.
void Dejar(Declaracion60X& m, const char* caja, const QString& texto) {
    for (const CajaRegistro& fila : m.Cajas()) {
        if (std::strcmp(fila.caja, caja) != 0) continue;
        const bool tomada = fila.tomar(texto);
        if (fila.comprobar) fila.comprobar(tomada);
    }
}

// Valid identity numbers of persons: the program checks every party's number before it saves.
std::string Dni(int k) {
    const int numero = 10000000 + k;
    return std::to_string(numero) + "TRWAGMYFPDXBNJZSQVHLCKE"[numero % 23];
}

// --- The program: Aceptar on the model of the form ------------------------------------------

class Programa {
public:
    Programa() {
        // The register holds the people the parties name: a save checks that each party's
        // taxpayer key still names the party's identity number.
        Sqlite padron(Bases().Mod(), true);
        for (int k = 1; k <= kPartes; ++k)
            padron.Ejecutar("UPDATE T02_CONTRIBUYENTES SET T02_DNIC = '" + Dni(k) + "' WHERE T02_CSCO = " + std::to_string(k));
        Valores().RutaBDMod = QString::fromStdString(Bases().Mod());
        Valores().RutaBDLec = QString::fromStdString(Bases().Lec());
        oFecha().fecidioma("C");
        oGeneral().FECMIN(19900101);
        oGeneral().FECMAX(20301231);
        Empezar();
        Declaracion60X& m = *modelo_;
        cDecDatos60x& d = oDecDatos60x();
        const auto dejar = [&m](const char* caja, const QString& texto) { Dejar(m, caja, texto); };
        dejar("txtnotfed", QStringLiteral("NOTARIO"));
        dejar("txtnumpro", QStringLiteral("1234"));
        dejar("txtidentificacion(0)", QStringLiteral("FINCA"));
        dejar("txtrefcat(0)", QStringLiteral("1234567"));
        dejar("txtvalord", QStringLiteral("10.000,00"));
        dejar("txtbasei", QStringLiteral("12.000,00"));
        colSujetosPasivos().Nothing();
        colTransmitentes().Nothing();
        // The parties of the direct path: the first half subjects liable, the rest transferors,
        // each linked to its own taxpayer and holding a tenth of its role.
        for (int k = 1; k <= kPartes; ++k) {
            const bool sujeto = k <= kPartes / 2;
            cTerceros t = Parte(static_cast<int16_t>(sujeto ? k : k - kPartes / 2), QString::fromStdString(Dni(k)),
                                QStringLiteral("A"), k, 100.0 / (kPartes / 2));
            t.NUMERO(7);
            t.PISO(QStringLiteral("2"));
            t.MANO(QStringLiteral("IZQ"));
            (sujeto ? colSujetosPasivos() : colTransmitentes()).Add(t);
        }
        d.P_SUJ(kPartes / 2);
        d.P_TRA(kPartes / 2);
    }
    // A new declaration opened from the list of declarations.
    void Nueva() {
        cDecDatos60x& d = oDecDatos60x();
        d.ENTRADA("A");
        d.MODO("A");
        d.MODELO("60A");
        d.LISTA("D");
        modelo_.emplace();
        modelo_->Abrir();
    }
    // Then its date typed and its concept chosen: HIP, a mortgage, which takes any number of
    // parties of both roles.
    void Empezar() {
        Nueva();
        Declaracion60X& m = *modelo_;
        Dejar(m, "txtfechadt", QStringLiteral("15/06/2010"));
        const QStringList& conceptos = m.Conceptos();
        for (int32_t i = 0; i < conceptos.size(); ++i)
            if (conceptos[i].endsWith(QStringLiteral("-203-"))) m.ClickConcepto(i);
    }
    int32_t Guardar() {
        if (!modelo_->Aceptar()) throw std::runtime_error("not saved");
        return modelo_->ClaveEntregada();
    }
    // The stored declaration opened in the form, as the list of declarations opens it.
    void Abrir(int32_t csde) {
        cDecDatos60x& d = oDecDatos60x();
        d.ENTRADA("A");
        d.MODO("C");
        d.CSDE(csde);
        modelo_.emplace();
        modelo_->Abrir();
    }
    // A change of the open declaration, saved with Aceptar: the declaration and its 20 parties
    // written again, after the checks that no other copy changed them.
    void Reguardar() {
        referencia_ = referencia_ == QLatin1String("A") ? QStringLiteral("B") : QStringLiteral("A");
        Dejar(*modelo_, "txtreferencia", referencia_);
        if (!modelo_->Aceptar()) throw std::runtime_error("not saved again");
    }
    // Those checks alone, in the scope the save opens, as the save runs them.
    void Comprobar() {
        const cDecDatos60x& d = oDecDatos60x();
        guardado::ComprobarDeclaracion({d.CSDE(), d.MODELO(), d.HUELLA()}, {});
        guardado::ComprobarEnlaces(d.CSPR());
    }
    void Borrar(int32_t csde) {
        if (!BorrarDeclaracionCompleta(csde, QStringLiteral("60A"))) throw std::runtime_error("not deleted");
    }

private:
    // Any message would mean the save did not go through: answered, and then the run stops.
    ui::GuionMensajes guion_;
    std::optional<Declaracion60X> modelo_;
    QString referencia_;
};

// The resave of a stored declaration, and the checks it makes first, on the same declaration.
void Reguardar(benchmark::State& state) {
    Programa programa;
    const int32_t csde = programa.Guardar();
    programa.Abrir(csde);
    for (auto _ : state) programa.Reguardar();
    programa.Borrar(csde);
}

void Comprobar(benchmark::State& state) {
    Programa programa;
    const int32_t csde = programa.Guardar();
    programa.Abrir(csde);
    {
        auto ambito = com::CreateObject<SvrQuelva::_cAmbitoSvr>(SvrQuelva::clsid::cAmbitoSvr);
        ambito->Iniciar(RutaBDMod().toStdString());
        for (auto _ : state) programa.Comprobar();
        ambito->Deshacer();
    }
    programa.Borrar(csde);
}

// The form opened on a new declaration, alone and up to its concept, and on a stored one with its
// parties.
void Nueva(benchmark::State& state) {
    Programa programa;
    for (auto _ : state) programa.Nueva();
}

void Empezar(benchmark::State& state) {
    Programa programa;
    for (auto _ : state) programa.Empezar();
}

void Abrir(benchmark::State& state) {
    Programa programa;
    const int32_t csde = programa.Guardar();
    for (auto _ : state) programa.Abrir(csde);
    programa.Borrar(csde);
}

BENCHMARK(Guardar<Programa>)->Name("Programa_Guardar60A_20partes")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Guardar<Directo>)->Name("SQLite_Guardar60A_20partes")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Reguardar)->Name("Programa_Reguardar60A_20partes")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Comprobar)->Name("Programa_Comprobaciones60A_20partes")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Nueva)->Name("Programa_Nueva60A")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Empezar)->Name("Programa_Nueva60A_HastaConcepto")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Abrir)->Name("Programa_Abrir60A_20partes")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return Correr(argc, argv, [](const Informe& informe) {
        const double programa = informe.Tiempo("Programa_Guardar60A_20partes");
        const double directo = informe.Tiempo("SQLite_Guardar60A_20partes");
        if (programa > 0 && directo > 0)
            std::printf("save of a 60A with %d parties: program %.2f ms, SQLite in one transaction %.2f ms, "
                        "ratio %.2f (goal: at most %.0f) %s\n",
                        kPartes, programa, directo, programa / directo, kObjetivo,
                        programa / directo <= kObjetivo ? "met" : "NOT MET");
        const double reguardar = informe.Tiempo("Programa_Reguardar60A_20partes");
        const double comprobaciones = informe.Tiempo("Programa_Comprobaciones60A_20partes");
        if (reguardar > 0 && comprobaciones > 0)
            std::printf("resave of a 60A with %d parties: %.2f ms, of which %.2f ms are the checks that no other copy "
                        "changed it (%.2f ms without them)\n",
                        kPartes, reguardar, comprobaciones, reguardar - comprobaciones);
    });
}
