// The full official print of a 60A declaration with 12 subjects liable and 3 transferors to PDF
// files (every copy, two annex pages after each but the bank's: 13 jobs), through the print
// window's run: the parties and the presenter loaded from the data server, every page drawn with
// its look-ups. The clock runs at its real pace: a file needs none of the pauses a printer is
// given before each annex page, and a run that made one fails. Beside it, the same 13 recorded
// pages painted straight onto a painter over a PDF writer each. Prints the ratio against its
// goal.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include "Declaraciones/Instancias.h"
#include "Declaraciones/cDecDatos60x.h"
#include "General/Compartido.h"
#include "General/Reloj.h"
#include "General/cImOf.h"
#include "Impresion/ImpresionDeclaracion.h"
#include "Terceros/Instancias.h"
#include "Terceros/TerceroSvr.h"
#include "comun/BasesPrueba.h"
#include "comun/Informe.h"
#include "comun/Partes.h"
#include "comun/TerceroEnMemoria.h"
#include "impresora/Destino.h"
#include "impresora/Printer.h"
#include "impresora/Printers.h"
#include "ui/Mensajes.h"

namespace {

constexpr double kObjetivo = 1.5;
constexpr int32_t kCsde = 7;
constexpr size_t kTrabajos = 13;

// The declaration as the 60X form leaves it before it opens the print window, its first
// subject liable and first transferor stored, its parties in the collections.
struct Declaracion {
    BasesPrueba bases;
    impresora::ListaImpresoras impresoras{{QStringLiteral("Oficina")}};
    ui::GuionMensajes mensajes;

    Declaracion() {
        Valores().RutaBDMod = QString::fromStdString(bases.Mod());
        Valores().RutaBDLec = QString::fromStdString(bases.Lec());
        CrearTerceroSvr()->InsertarTercero(partes::Tercero(kCsde, "S", 1, 0, "11111111H"));
        CrearTerceroSvr()->InsertarTercero(partes::Tercero(kCsde, "T", 1, 0, "33333333P"));
        cDecDatos60x& d = oDecDatos60x();
        d.CSDE(kCsde);
        d.MODELO(QStringLiteral("60A"));
        d.DNISP(QStringLiteral("11111111H"));
        d.NOMBRESP(QStringLiteral("GOIKOETXEA ARANA MIREN"));
        d.FECHADEV(20240115);
        d.CODCON(QStringLiteral("ONU"));
        d.MONEDA(QStringLiteral("E"));
        d.BASEI(d.Redondeado(18000000));
        d.TOTAL(d.Redondeado(1077300));
        for (int i = 1; i <= 12; ++i)
            colSujetosPasivos().Add(Parte(static_cast<int16_t>(i), QStringLiteral("1111111%1H").arg(i)));
        for (int i = 1; i <= 3; ++i)
            colTransmitentes().Add(Parte(static_cast<int16_t>(i), QStringLiteral("3333333%1P").arg(i)));
        oImOf().CSDE(kCsde);
        oImOf().MODELO(QStringLiteral("60A"));
        oImOf().ENTRADA(QStringLiteral("A"));
    }
};

Declaracion& LaDeclaracion() {
    static Declaracion d;
    return d;
}

// One official run with every copy, onto a printer whose jobs go to the destination.
void Imprimir(const std::shared_ptr<impresora::Destino>& destino) {
    impresora::Printer p(destino);
    ModeloImOf modelo;
    modelo.Cargar();
    if (!modelo.Imprimir(p)) throw std::runtime_error("the run stopped");
}

void BM_ImpresionOficial(benchmark::State& state) {
    LaDeclaracion();
    int esperas = 0;
    Reloj::Escuchar([&esperas](double, bool) { ++esperas; });
    for (auto _ : state) {
        QTemporaryDir carpeta;
        auto pdf = std::make_shared<impresora::DestinoPdf>(carpeta.path(), QStringLiteral("60A"));
        Imprimir(pdf);
        if (static_cast<size_t>(pdf->Ficheros().size()) != kTrabajos) state.SkipWithError("not 13 jobs");
    }
    Reloj::Escuchar({});
    if (esperas > 0) state.SkipWithError("the run to PDF files waited");
}
BENCHMARK(BM_ImpresionOficial)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same pages, recorded once, painted as the PDF destination paints them, with nothing of
// the program around them. The recording stands for a printer: its pauses are shortened to
// nothing, as they are no part of the painting.
void BM_PintarGrabadas(benchmark::State& state) {
    LaDeclaracion();
    auto grabacion = std::make_shared<impresora::Grabacion>();
    Reloj::FijarEscala(0);
    Imprimir(grabacion);
    Reloj::FijarEscala(1);
    if (grabacion->Trabajos().size() != kTrabajos) state.SkipWithError("not 13 jobs");
    for (auto _ : state) {
        QTemporaryDir carpeta;
        int n = 0;
        for (const impresora::Trabajo& t : grabacion->Trabajos()) {
            QPdfWriter pdf(carpeta.filePath(QStringLiteral("p-%1.pdf").arg(++n)));
            pdf.setResolution(600);
            pdf.setPageLayout(impresora::DestinoPdf::Pagina());
            QPainter painter(&pdf);
            impresora::Pintar(painter, t, 600 / 25.4);
        }
    }
}
BENCHMARK(BM_PintarGrabadas)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return Correr(argc, argv, [](const Informe& informe) {
        const double programa = informe.Tiempo("BM_ImpresionOficial");
        const double directo = informe.Tiempo("BM_PintarGrabadas");
        if (programa <= 0 || directo <= 0) return;
        const double razon = programa / directo;
        std::printf("\nOfficial 60A print, 13 jobs to PDF: %.1f ms; the recorded pages painted directly: %.1f ms\n",
                    programa, directo);
        std::printf("Ratio %.2f (goal: at most %.1f) %s\n", razon, kObjetivo, razon <= kObjetivo ? "met" : "NOT met");
    });
}
