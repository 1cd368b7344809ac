#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

#include "comun/PalabrasPdf.h"
#include "impresora/Printer.h"
#include "vb/Error.h"

using namespace impresora;

namespace {

// A page of a PDF file as a grey picture of 10 pixels to the millimetre, its origin at the
// printable area's top-left corner.
QImage Raster(const QString& fichero, const QString& base) {
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-r"), QStringLiteral("254"), QStringLiteral("-gray"), QStringLiteral("-singlefile"),
                       fichero, base});
    QImage pagina(base + QStringLiteral(".pgm"));
    const double margen = DestinoPdf::Pagina().margins(QPageLayout::Millimeter).left();
    return pagina.copy(qRound(margen * 10), qRound(margen * 10), pagina.width(), pagina.height());
}

bool Oscuro(const QImage& img, double xMm, double yMm) { return qGray(img.pixel(qRound(xMm * 10), qRound(yMm * 10))) < 128; }

}  // namespace

// A job is named after the destination and the part of the document the job holds, numbered
// when it holds none; a file of the same name is replaced.
TEST(DestinoPdf, CadaTrabajoSeLlamaPorSuParte) {
    QTemporaryDir carpeta;
    auto pdf = std::make_shared<DestinoPdf>(carpeta.path(), QStringLiteral("60A-000123"));
    Printer p(pdf);
    const Titulo titulos[] = {{}, {QStringLiteral("otro"), QStringLiteral("interesado")},
                              {QStringLiteral("otro"), QStringLiteral("interesado")}};
    for (const Titulo& t : titulos) {
        p.setTituloTrabajo(t);
        p.Line(0, 0, 100, 100);
        p.EndDoc();
    }
    const QStringList nombres = {QStringLiteral("60A-000123-1.pdf"), QStringLiteral("60A-000123-interesado.pdf")};
    EXPECT_EQ(QDir(carpeta.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name), nombres);
    ASSERT_EQ(pdf->Ficheros().size(), 3);
    EXPECT_EQ(pdf->Ficheros()[2], QDir(carpeta.path()).filePath(nombres[1]));
}

// Each job is a PDF file of its own, and its words stand where the printer placed them.
TEST(DestinoPdf, LasPalabrasEstanDondeLasPusoLaImpresora) {
    QTemporaryDir carpeta;
    auto pdf = std::make_shared<DestinoPdf>(carpeta.path(), QStringLiteral("pagina"));
    Printer p(pdf);
    p.setScaleMode(escala::Milimetros);
    p.setFontName(QStringLiteral("arial"));
    struct Texto {
        double x, y, tamano;
        bool negrita, cursiva;
        const char* texto;
    };
    const Texto textos[] = {
        {0.1, 0.1, 9, false, true, "Ondare"}, {50.4, 14.41, 9, false, false, "Declaración"},
        {163.24, 10, 32, true, false, "60A"}, {20, 250, 5, false, true, "Udalerria"},
        {120, 274, 6, true, false, "Arvenza"},
    };
    for (const Texto& t : textos) {
        p.setFontSize(t.tamano);
        p.setFontBold(t.negrita);
        p.setFontItalic(t.cursiva);
        p.setCurrentX(t.x);
        p.setCurrentY(t.y);
        p.Print(QString::fromUtf8(t.texto));
    }
    p.EndDoc();
    p.setDrawWidth(8);
    p.Line(10, 100, 60, 150, 0, Caja::Contorno);
    p.Line(100, 100, 120, 110, 0xE0E0E0, Caja::Rellena);
    QImage negro(40, 200, QImage::Format_RGB32);
    negro.fill(Qt::black);
    p.PaintPicture(negro, 0, 140);
    p.EndDoc();
    ASSERT_EQ(pdf->Ficheros().size(), 2);
    EXPECT_TRUE(pdf->Ficheros()[0].endsWith(QStringLiteral("pagina-1.pdf")));

    const auto palabras = PalabrasPdf(pdf->Ficheros()[0]);
    ASSERT_EQ(palabras.size(), std::size(textos));
    for (const Texto& t : textos) {
        p.setFontSize(t.tamano);
        p.setFontBold(t.negrita);
        const QString texto = QString::fromUtf8(t.texto);
        const PalabraPdf* palabra = BuscarPalabra(palabras, texto);
        ASSERT_NE(palabra, nullptr) << t.texto;
        EXPECT_NEAR(palabra->x1, t.x, 0.5) << t.texto;
        EXPECT_NEAR(palabra->y1, t.y, 0.5) << t.texto;
        EXPECT_NEAR(palabra->x2, t.x + p.TextWidth(texto), 0.5) << t.texto;
    }

    const QImage pagina = Raster(pdf->Ficheros()[1], carpeta.filePath(QStringLiteral("pagina-2")));
    ASSERT_FALSE(pagina.isNull());
    EXPECT_TRUE(Oscuro(pagina, 10, 125));   // left side of the box
    EXPECT_TRUE(Oscuro(pagina, 35, 150));   // its bottom
    EXPECT_FALSE(Oscuro(pagina, 35, 125));  // its inside
    EXPECT_FALSE(Oscuro(pagina, 11, 125));
    EXPECT_NEAR(qGray(pagina.pixel(1100, 1050)), 0xE0, 2);  // the grey box
    EXPECT_TRUE(Oscuro(pagina, 5, 190));                     // the picture, 10.6 x 52.9 mm
    EXPECT_FALSE(Oscuro(pagina, 11.2, 190));
    EXPECT_FALSE(Oscuro(pagina, 5, 193.5));
}

// The system's print service is reached through the same drawing; here its settings send the
// job to a file, as a printer dialog's print to file would.
TEST(DestinoSistema, ImprimeElTrabajoConElMismoDibujo) {
    QTemporaryDir carpeta;
    auto sistema = std::make_shared<DestinoSistema>();
    sistema->Configuracion().setOutputFileName(carpeta.filePath(QStringLiteral("sistema.pdf")));
    Printer p(sistema);
    p.setScaleMode(escala::Milimetros);
    p.setFontName(QStringLiteral("arial"));
    p.setCurrentX(30);
    p.setCurrentY(40);
    p.Print(QStringLiteral("Arvenza"));
    p.EndDoc();
    const auto palabras = PalabrasPdf(carpeta.filePath(QStringLiteral("sistema.pdf")));
    ASSERT_EQ(palabras.size(), 1u);
    EXPECT_EQ(palabras[0].texto, QStringLiteral("Arvenza"));
}

// A file that cannot be written is the printer's error, and no file is counted.
TEST(DestinoPdf, UnaCarpetaQueNoExisteEsUnErrorDeImpresora) {
    auto pdf = std::make_shared<DestinoPdf>(QStringLiteral("/no/existe/esta/carpeta"), QStringLiteral("pagina"));
    Printer p(pdf);
    p.Line(0, 0, 100, 100);
    try {
        p.EndDoc();
        FAIL();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), 482);
        EXPECT_NE(e.description().find("/no/existe/esta/carpeta/pagina-1.pdf"), std::string::npos);
    }
    EXPECT_TRUE(pdf->Ficheros().isEmpty());
}
