#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "Pdf.h"
#include "Impresion/Cabecera.h"
#include "Impresion/Ilustraciones.h"
#include "Impresion/Imprimir.h"
#include "Impresion/Pagina.h"
#include "Impresion/Titulos.h"
#include "impresora/Printer.h"

namespace {

using impresora::Primitiva;

// The furniture of a 60A page: the header, the section headings, the side labels in their
// frames, the payment frame's label, the administration copy's caption and strip.
void PaginaMuestra(impresora::Printer& p) {
    ImprimirPagina(p, [&] {
        ImprimirCabecera(p, 32, 3, QStringLiteral("Egintza Juridiko Dokumentatuak"),
                         QStringLiteral("Actos Jurídicos Documentados"), QStringLiteral("60A"), 8);
        ImprimirTituloIdentificacion(p, 70, 34);
        const std::pair<double, QImage> personas[] = {
            {39.22, Ilustraciones::SujetoPasivo()}, {67.22, Ilustraciones::Transmitente()}, {198.5, Ilustraciones::Presentador()}};
        for (const auto& [y, lado] : personas) {
            p.setDrawWidth(8);
            DibujarRecuadro(p, 0.1, y, 196.5, y + 24.96);
            p.PaintPicture(lado, 1, y + 1);
            p.setDrawWidth(6);
            DibujarLinea(p, 8, y, 8, y + 24.96);
        }
        ImprimirTituloActoJuridico(p);
        ImprimirTituloAutoliquidacion(p, 70, 136.5);
        ImprimirTituloPresentador(p, 70, 193.5);
        p.setDrawWidth(8);
        DibujarRecuadro(p, 0.1, 248, 196.5, 272);
        p.PaintPicture(Ilustraciones::Justificante(), 1, 252);
        p.setDrawWidth(6);
        DibujarLinea(p, 14, 248, 14, 272);
        p.setFontBold(false);
        ImprimirEjemplarYTira(p, QStringLiteral("AD"), 140);
    });
}

// Printed to a PDF file, every word of the header and the captions stands within half a
// millimetre of where the recording of the same page puts it.
TEST(PaginaPdf, LasPalabrasDeLaCabeceraEstanDondeLasGraba) {
    QTemporaryDir carpeta;
    auto grabacion = std::make_shared<impresora::Grabacion>();
    auto pdf = std::make_shared<impresora::DestinoPdf>(carpeta.path(), QStringLiteral("muestra"));
    impresora::Printer p(grabacion);
    PaginaMuestra(p);
    p.setDestino(pdf);
    PaginaMuestra(p);
    ASSERT_EQ(grabacion->Trabajos().size(), 1u);
    ASSERT_EQ(pdf->Ficheros().size(), 1);

    EXPECT_GT(CompararConPdf(grabacion->Trabajos()[0], pdf->Ficheros()[0]), 40u);

    // The sample page as a picture, for the docs when they are asked for.
    EXPECT_TRUE(prueba::GuardarPagina(pdf->Ficheros()[0], QStringLiteral("impreso-muestra")));
}

}  // namespace
