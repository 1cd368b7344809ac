#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "Impreso60x.h"
#include "Pdf.h"

namespace {

// A whole 60A set, every copy, printed to PDF files: each page's words stand where its
// recording puts them. The pages go to the docs as pictures when they are asked for.
TEST_F(Impreso60x, UnJuegoDe60AEnPdf) {
    QTemporaryDir carpeta;
    auto pdf = std::make_shared<impresora::DestinoPdf>(carpeta.path(), QStringLiteral("60A"));
    const QString copias[] = {QStringLiteral("BO"), QStringLiteral("IF"), QStringLiteral("AD"),
                              QStringLiteral("IT"), QStringLiteral("RE"), QStringLiteral("BA")};
    for (const QString& copia : copias) {
        p.setDestino(grabacion);
        ImprimirModelo60A(p, copia);
        p.setDestino(pdf);
        ImprimirModelo60A(p, copia);
    }
    ASSERT_EQ(grabacion->Trabajos().size(), std::size(copias));
    ASSERT_EQ(pdf->Ficheros().size(), static_cast<qsizetype>(std::size(copias)));
    for (size_t i = 0; i < std::size(copias); ++i) {
        SCOPED_TRACE(copias[i].toStdString());
        EXPECT_GT(CompararConPdf(grabacion->Trabajos()[i], pdf->Ficheros()[static_cast<qsizetype>(i)]), 100u);
        EXPECT_TRUE(prueba::GuardarPagina(pdf->Ficheros()[static_cast<qsizetype>(i)], QStringLiteral("impreso-60A-") + copias[i]));
    }
}

}  // namespace
