// The taxpayer list of 40,000 taxpayers: the data server's list call alone, against the same call
// made by the list controller, which then fills the program's grid with the answer and paints the
// chosen row. The grid must add at most the server's own time (ratio at most 2). A third pair
// paints one screenful of the grid scrolled to its top and to row 20,000: painting costs the same
// wherever the grid stands, since it paints only the rows in view.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include <QApplication>
#include <QLabel>
#include <QPaintEvent>
#include <QWidget>

#include "General/Compartido.h"
#include "Listas/ControladorLista.h"
#include "Listas/Pantallas/RejillaQt.h"
#include "Registros.h"
#include "cContribSvr.h"
#include "comun/BasesPrueba.h"
#include "comun/Informe.h"
#include "comun/Padron.h"
#include "ui/Rejilla.h"
#include "ui/Twips.h"

namespace {

// The number of taxpayers filled into the user database. Pintar compares the grid's rows against
// it.
constexpr int32_t kContribuyentes = 40000;

// Made on the first call, filled with 40,000 taxpayers, and never freed, so every benchmark reads
// the same database.
BasesPrueba& Bases() {
    static BasesPrueba* bases = [] {
        auto* b = new BasesPrueba;
        padron::Llenar(b->Mod(), kContribuyentes);
        return b;
    }();
    return *bases;
}

// Has the signature ConfiguracionLista::cargar needs. Each call makes a new server on both
// databases, widens the order to int16_t, ignores the text, and returns the row count that
// dameResultadoBusqueda gives.
int32_t Lista(const vb::Variant& criterios, vb::Variant& resultado, uint8_t orden, const QString&) {
    svr::cContribSvr svr;
    svr.mdbnameM(Bases().Mod());
    svr.mdbnameL(Bases().Lec());
    const int16_t iorder = orden;
    return svr.dameResultadoBusqueda(criterios, resultado, iorder);
}

// The taxpayer list's columns; the labels, arrows and buttons of the screen are left out.
class Pantalla : public VistaLista, public CajaBusqueda {
public:
    // flex_ takes &ventana_ as its parent, so ventana_ must stay declared before flex_ and
    // rejilla_. rejilla_ wraps the same grid.
    Pantalla() : flex_(new ui::Rejilla(&ventana_)), rejilla_(*flex_) {
        // Sizes are given in twips and turned into pixels by ui::APixeles.
        ventana_.resize(ui::APixeles(9420), ui::APixeles(5745));
        ui::Colocar(*flex_, 90, 600, 9255, 3945);
        // Shown, so that repaint in Pintar really draws.
        ventana_.show();
        ConfiguracionLista c;
        c.columnas = {{.castellano = "Codigo", .ancho = 0},
                      {.castellano = "Apellidos y Nombre", .ancho = 2700, .alineacion = 1, .cabecera = Cabecera::Ascendente, .criterio = Criterio::Texto},
                      {.castellano = "DNI", .ancho = 1000, .alineacion = 1, .cabecera = Cabecera::Ascendente, .criterio = Criterio::Texto},
                      {.castellano = "Calle", .ancho = 2000, .alineacion = 1},
                      {.castellano = "Municipio", .ancho = 2000, .alineacion = 1},
                      {.castellano = "S.P.", .ancho = 600, .alineacion = 7},
                      {.castellano = "Tr.", .ancho = 600, .alineacion = 7}};
        c.elementosCriterios = 3;
        c.ayudaLista = 0;
        c.cargar = Lista;
        estado_.BUSQUEDA(QStringLiteral("N"));
        estado_.ORDEN(1);
        // The controller keeps references to estado_ and to this screen. controlador_ is declared
        // last, so it is destroyed before both of them.
        controlador_ = std::make_unique<ControladorLista>(std::move(c), estado_, *this);
        controlador_->Formatear();
    }
    ControladorLista& Controlador() { return *controlador_; }
    ui::Rejilla& Flex() { return *flex_; }

    RejillaLista& Rejilla() override { return rejilla_; }
    CajaBusqueda& Busqueda() override { return *this; }
    // These overrides do nothing, so the controller's calls to help text, arrows, buttons and the
    // search box cost nothing.
    void Ayuda(const QString&, std::optional<int>) override {}
    void Resultado(const QString&, std::optional<int>) override {}
    void MostrarFlecha(Flecha, int, int) override {}
    void OcultarFlechas() override {}
    void Boton(const QString&, bool, int) override {}
    void Caption(const QString&, const QString&) override {}
    void Pulsar(const QString&) override {}
    void Enfocar(const QString&) override {}
    void Tabular() override {}
    void Colocar(int, int, int, int) override {}
    QString Text() const override { return {}; }
    void Text(const QString&) override {}
    void Mostrar() override {}
    void Ocultar() override {}
    void Enfocar() override {}
    void SeleccionarTexto() override {}

private:
    QWidget ventana_;
    ui::Rejilla* flex_;
    RejillaQt rejilla_;
    cEstadoLista estado_;
    std::unique_ptr<ControladorLista> controlador_;
};

Pantalla& LaPantalla() {
    // Never destroyed, so the window and the grid last for every benchmark.
    static Pantalla* p = new Pantalla;
    return *p;
}

// Three values with no filter: zero and two empty texts.
vb::Variant SinCriterios() {
    vb::Variant a = vb::Variant::Array(0, SvrQuelva::arrayValoresNombreDni::Ultimo);
    a(0) = int16_t{0};
    a(1) = "";
    a(2) = "";
    return a;
}

void Servidor(benchmark::State& state) {
    const vb::Variant criterios = SinCriterios();
    int32_t filas = 0;
    for (auto _ : state) {
        vb::Variant resultado;
        // Order 1 is the same order the screen's state is given, so both measures ask for the same
        // list.
        filas = Lista(criterios, resultado, 1, QString());
        benchmark::DoNotOptimize(resultado);
    }
    // The row count from the last round.
    state.counters["filas"] = filas;
}

void ServidorYRejilla(benchmark::State& state) {
    Pantalla& p = LaPantalla();
    for (auto _ : state) {
        // Goes through c.cargar, which is Lista, and then fills the grid with the answer.
        p.Controlador().Cargar();
        benchmark::DoNotOptimize(p.Flex().Rows());
    }
    state.counters["filas"] = p.Flex().Rows();
}

// One paint of the grid's visible part, the grid scrolled so that `fila` is its top row.
void Pintar(benchmark::State& state, int32_t fila) {
    Pantalla& p = LaPantalla();
    // Loads only if the grid is short, so a Pintar run on its own still paints a full list, and a
    // run after ServidorYRejilla skips the load.
    if (p.Flex().Rows() < kContribuyentes) p.Controlador().Cargar();
    p.Flex().setTopRow(fila);
    QWidget* vista = p.Flex().viewport();
    for (auto _ : state) {
        // repaint paints at once. processEvents then handles whatever the paint has left queued.
        vista->repaint();
        QApplication::processEvents();
    }
    // Reports the top row the grid actually took, so a scroll that did not reach the asked row
    // shows up.
    state.counters["arriba"] = p.Flex().TopRow();
}

BENCHMARK(Servidor)->Unit(benchmark::kMillisecond);
BENCHMARK(ServidorYRejilla)->Unit(benchmark::kMillisecond);
// BENCHMARK_CAPTURE names these Pintar/Arriba and Pintar/Fila20000, the names main looks up.
BENCHMARK_CAPTURE(Pintar, Arriba, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Pintar, Fila20000, 20000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return Correr(argc, argv, [](const Informe& informe) {
        const double servidor = informe.Tiempo("Servidor");
        const double conRejilla = informe.Tiempo("ServidorYRejilla");
        // For example, 120 ms with the grid against 60 ms for the server alone prints 2.00,
        // exactly at the goal.
        if (servidor > 0 && conRejilla > 0)
            std::printf("taxpayer list of %d filled into the grid: %.2f x the server's list call alone (goal <= 2)\n",
                        kContribuyentes, conRejilla / servidor);
        const double arriba = informe.Tiempo("Pintar/Arriba");
        const double abajo = informe.Tiempo("Pintar/Fila20000");
        // A ratio near 1 shows that the cost of the paint does not grow with the scroll position.
        if (arriba > 0 && abajo > 0)
            std::printf("one screenful painted at row 20,000: %.2f x at the top (the rows out of view cost nothing)\n",
                        abajo / arriba);
    });
}
