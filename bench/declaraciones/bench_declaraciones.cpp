// Aceptar of a new 60A declaration with 20 parties through the model of its entry form (the
// checks of the data server, of the parties and of their identity numbers, then the declaration
// and every party saved in one scope of the data server), beside the same rows written directly
// on SQLite in one transaction. Prints the ratio against its goal.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Declaraciones/Declaracion60X.h"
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
#include "ui/Mensajes.h"

namespace {

using guardar60a::Bases;
using guardar60a::Directo;
using guardar60a::Guardar;
using guardar60a::kPartes;

constexpr double kObjetivo = 2;

// Valid identity numbers of persons: the program checks every party's number before it saves.
std::string Dni(int k) {
    const int numero = 10000000 + k;
    return std::to_string(numero) + "TRWAGMYFPDXBNJZSQVHLCKE"[numero % 23];
}

// --- The program: Aceptar on the model of the form ------------------------------------------

class Programa {
public:
    Programa() {
        Valores().RutaBDMod = QString::fromStdString(Bases().Mod());
        Valores().RutaBDLec = QString::fromStdString(Bases().Lec());
        oFecha().fecidioma("C");
        oGeneral().FECMIN(19900101);
        oGeneral().FECMAX(20301231);
        cDecDatos60x& d = oDecDatos60x();
        d.ENTRADA("A");
        d.MODO("A");
        d.MODELO("60A");
        d.LISTA("D");
        modelo_.emplace();
        Declaracion60X& m = *modelo_;
        m.Abrir();
        m.SalirFecha("15/06/2010");
        // HIP, a mortgage: any number of parties of both roles.
        const QStringList& conceptos = m.Conceptos();
        for (int32_t i = 0; i < conceptos.size(); ++i)
            if (conceptos[i].endsWith(QStringLiteral("-203-"))) m.ClickConcepto(i);
        using C = Declaracion60X::Caja;
        m.SalirTexto(C::Notfed, 0, QStringLiteral("NOTARIO"));
        m.SalirTexto(C::Numpro, 0, QStringLiteral("1234"));
        m.SalirTexto(C::Identificacion, 0, QStringLiteral("FINCA"));
        m.SalirTexto(C::Refcat, 0, QStringLiteral("1234567"));
        m.SalirValorDeclarado(QStringLiteral("10.000,00"), QString());
        m.SalirBase(QStringLiteral("12.000,00"), QStringLiteral("10.000,00"));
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
    int32_t Guardar() {
        if (!modelo_->Aceptar()) throw std::runtime_error("not saved");
        return modelo_->ClaveEntregada();
    }
    void Borrar(int32_t csde) {
        if (!BorrarDeclaracionCompleta(csde, QStringLiteral("60A"))) throw std::runtime_error("not deleted");
    }

private:
    // Any message would mean the save did not go through: answered, and then the run stops.
    ui::GuionMensajes guion_;
    std::optional<Declaracion60X> modelo_;
};

BENCHMARK(Guardar<Programa>)->Name("Programa_Guardar60A_20partes")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Guardar<Directo>)->Name("SQLite_Guardar60A_20partes")->Unit(benchmark::kMillisecond)->UseRealTime();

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
    });
}
