#include <stdexcept>

#include "Grabadora.h"
#include "Impresion/Cabecera.h"
#include "Impresion/Imprimir.h"
#include "Impresion/Pagina.h"
#include "vb/Error.h"

namespace {

struct Paginas : Grabadora {
    void SetUp() override {
        Grabadora::SetUp();
        p.setScaleMode(impresora::escala::Twips);
    }
    // Half a page: a header, then a change of font and width, then the failure.
    void MediaPagina(const std::function<void()>& fallo) {
        ImprimirCabecera(p, 32, 3, QStringLiteral("Ondare bilortzak"), QStringLiteral("Quelvaro Patrimoniales"),
                         QStringLiteral("60T"), 8);
        p.setFontSize(32);
        p.setDrawWidth(8);
        DibujarLinea(p, 0, 40, 196.5, 40);
        fallo();
        DibujarLinea(p, 0, 50, 196.5, 50);
    }
};

// A page is one job; the scale mode the printer had comes back, the font and width stay as the
// page left them.
TEST_F(Paginas, UnaPaginaEsUnTrabajoYDevuelveLaEscala) {
    ImprimirPagina(p, [&] { MediaPagina([] {}); });
    ASSERT_EQ(grabacion->Trabajos().size(), 1u);
    EXPECT_EQ(DelTipo(grabacion->Trabajos()[0], Tipo::Linea).back().y1, 50);
    EXPECT_EQ(p.ScaleMode(), impresora::escala::Twips);
    EXPECT_EQ(p.FontSize(), 32);
    EXPECT_EQ(p.DrawWidth(), 8);
    EXPECT_FALSE(p.Imprimiendo());
}

// A page that fails half way sends nothing, puts the printer back as it was before the page
// (scale mode, font, width, position) and lets the error rise unchanged; the next page prints
// whole and alone.
TEST_F(Paginas, UnaPaginaQueFallaNoSeEnviaYLaImpresoraQuedaComoEstaba) {
    p.setCurrentX(1440);
    const impresora::EstadoImpresora antes = p.Estado();
    const std::function<void()> fallos[] = {
        [] { throw vb::Error(91, "SvrQuelva.cDatosGeneral", "Object variable or With block variable not set"); },
        [] { throw std::runtime_error("sin memoria"); },
        [&] { p.setFontName(QStringLiteral("Letra Que No Existe")); },
    };
    for (const auto& fallo : fallos) {
        EXPECT_ANY_THROW(ImprimirPagina(p, [&] { MediaPagina(fallo); }));
        EXPECT_TRUE(grabacion->Trabajos().empty());
        EXPECT_FALSE(p.Imprimiendo());
        EXPECT_EQ(p.Estado(), antes);
    }
    try {
        ImprimirPagina(p, [&] { MediaPagina(fallos[0]); });
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), 91);
        EXPECT_EQ(e.source(), "SvrQuelva.cDatosGeneral");
    }

    ImprimirPagina(p, [&] { DibujarLinea(p, 0, 60, 10, 60); });
    ASSERT_EQ(grabacion->Trabajos().size(), 1u);
    EXPECT_EQ(grabacion->Trabajos()[0].size(), 1u);
}

}  // namespace
