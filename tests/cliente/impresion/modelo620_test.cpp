#include <gtest/gtest.h>

#include <set>

#include <QTemporaryDir>

#include "Impreso620.h"
#include "Impresion/Vehiculo620.h"
#include "Pdf.h"

namespace {

using impresora::Primitiva;

std::multiset<double> TopesDeRecuadros(const impresora::Trabajo& t) {
    std::multiset<double> r;
    for (const Primitiva& d : DelTipo(t, Tipo::Recuadro)) r.insert(std::round(d.y1 * 100) / 100);
    return r;
}

// The texts centred on x (within a hundredth), top to bottom.
std::vector<Primitiva> CentradosEn(const impresora::Trabajo& t, double x) {
    std::vector<Primitiva> r;
    for (const Primitiva& d : DelTipo(t, Tipo::Texto))
        if (std::abs(d.CentroX() - x) < 0.01 && !d.texto.isEmpty()) r.push_back(d);
    std::sort(r.begin(), r.end(), [](const auto& a, const auto& b) { return a.y1 < b.y1; });
    return r;
}

TEST(FechaMatriculacion, DiaSinCeroYGuiones) {
    const std::pair<int32_t, const char*> casos[] = {
        {20010305, "5-03-2001"}, {20010315, "15-03-2001"}, {19991231, "31-12-1999"}, {0, "--"},
    };
    for (const auto& [fecha, texto] : casos) EXPECT_EQ(FechaMatriculacion(fecha), QString::fromLatin1(texto)) << fecha;

    QString t = QStringLiteral(" 20010305 ");
    EXPECT_EQ(InvertirFecha(t), "05032001");
    EXPECT_EQ(t, "20010305");
    QString cero = QStringLiteral(" 0");
    EXPECT_EQ(InvertirFecha(cero), "0");
}

// The bank copy: header, heading 1, the buyer with its values, the total cell alone where the
// full page has it, the signature box at 226 and the payment frame at 247 with its picture at
// its top; nothing of the seller, the vehicle, the self-assessment or the presenter, no strip.
TEST_F(Impreso620, LaCopiaDelBancoSoloLlevaSusBloques) {
    const impresora::Trabajo t = Imprimir620(QStringLiteral("BA"));
    EXPECT_EQ(TopesDeRecuadros(t), (std::multiset<double>{3, 41, 46, 176.25, 226, 247}));
    std::vector<std::pair<double, double>> imagenes;
    for (const Primitiva& d : DelTipo(t, Tipo::Imagen)) imagenes.emplace_back(d.x1, d.y1);
    EXPECT_EQ(imagenes, (std::vector<std::pair<double, double>>{{2, 8}, {0.5, 48}, {0.5, 247}}));
    for (const char* presente : {"11111111H", "GOIKOETXEA ARANA MIREN", "MAYOR", "Ordaindu beharrekoa guztira", "5,00",
                                 "/  Sello y Firma"})
        EXPECT_TRUE(Tiene(t, QString::fromUtf8(presente))) << presente;
    const auto firmas = TextosEn(t, 227);
    ASSERT_EQ(firmas.size(), 1u);
    EXPECT_TRUE(firmas[0].texto.startsWith(QLatin1String("Eroslearen sinadura    ")));
    for (const char* ausente : {"33333333P", "SEAT IBIZA 1.6 STYLE", "Kuota", "44444444A", "Ibilgailuaren ezaugarriak"})
        EXPECT_FALSE(Tiene(t, QString::fromUtf8(ausente))) << ausente;
    const Primitiva total = Texto(t, QStringLiteral("5,00"));
    EXPECT_NEAR(total.CentroX(), 146 + 38.0 / 2, 0.01);
    EXPECT_NEAR(total.y1, 180, 0.01);
    EXPECT_EQ(Texto(t, QStringLiteral("Entitate laguntzailearentzako alea / Ejemplar para la entidad colaboradora")).y1,
              274);
}

// The strips of the administration and the interested party's copies stand at (0, 120); the
// other copies have none, and a code outside the six has no caption either.
TEST_F(Impreso620, TiraYLeyendaDeCadaCopia) {
    const std::tuple<const char*, bool, const char*> casos[] = {
        {"BO", false, "Zirriborroa / Borrador"},
        {"IF", false, "Informatikarako alea / Ejemplar para informática"},
        {"AD", true, "Administrazioarentzako alea / Ejemplar para la administración"},
        {"IT", true, "Aitortzailearentzako alea / Ejemplar para el interesado"},
        {"RE", false, "Erregistroarentzako alea / Ejemplar para el registro"},
        {"XX", false, nullptr},
    };
    for (const auto& [copia, tira, leyenda] : casos) {
        SCOPED_TRACE(copia);
        const impresora::Trabajo t = Imprimir620(QString::fromLatin1(copia));
        bool hayTira = false;
        for (const Primitiva& d : DelTipo(t, Tipo::Imagen)) hayTira = hayTira || (d.x1 == 0 && d.y1 == 120);
        EXPECT_EQ(hayTira, tira);
        EXPECT_TRUE(Tiene(t, QStringLiteral("SEAT IBIZA 1.6 STYLE")));
        EXPECT_TRUE(Tiene(t, QStringLiteral("44444444A")));
        bool hayLeyenda = false;
        for (const Primitiva& d : DelTipo(t, Tipo::Texto)) hayLeyenda = hayLeyenda || d.y1 == 274;
        EXPECT_EQ(hayLeyenda, leyenda != nullptr);
        if (leyenda) {
            EXPECT_TRUE(Tiene(t, QString::fromUtf8(leyenda)));
        }
    }
}

// The three person blocks: the buyer's number and name from the declaration, its address from
// the first subject liable; a buyer's or seller's house number in plain digits, the
// presenter's after a blank; an empty cell for 0; the place names by the person rules.
TEST_F(Impreso620, ValoresDeLasPersonas) {
    oTerDatos().NUMEROT(25);
    oTerDatosTR().NUMEROT(0);
    oPreDatos().NUMEROP(25);
    const impresora::Trabajo t = Imprimir620(QStringLiteral("IF"));
    const auto numeros = CentradosEn(t, 118 + 7);
    ASSERT_EQ(numeros.size(), 2u);
    EXPECT_EQ(numeros[0].texto, "25");
    EXPECT_NEAR(numeros[0].y1, 46 + 14.5, 0.01);
    EXPECT_EQ(numeros[1].texto, " 25");
    EXPECT_NEAR(numeros[1].y1, 193 + 14.5, 0.01);

    const auto nombres = CentradosEn(t, 85 + 54);
    ASSERT_EQ(nombres.size(), 3u);
    EXPECT_EQ(nombres[0].texto, "GOIKOETXEA ARANA MIREN");
    EXPECT_EQ(nombres[1].texto, "PROMOCIONES ITSASO SL");
    EXPECT_EQ(nombres[2].texto, "GESTORIA ZUBIA");

    const auto provincias = CentradosEn(t, 128 + 28);
    ASSERT_EQ(provincias.size(), 3u);
    EXPECT_EQ(provincias[0].texto, "ARVENZA");
    EXPECT_EQ(provincias[1].texto, "MADRID");
    EXPECT_EQ(provincias[2].texto, "ARVENZA");
    const auto municipios = CentradosEn(t, 18 + 45);
    ASSERT_EQ(municipios.size(), 3u);
    EXPECT_EQ(municipios[1].texto, "ALCOBENDAS");
}

// The vehicle and the self-assessment: the marks in their boxes, the capacity after a blank,
// the registration date without the day's leading zero, the transfer date one digit a cell,
// the years right-aligned in their two cells, the amounts in euros; the total row's euro amount
// centred over 38 mm, a peseta one over 43.
TEST_F(Impreso620, VehiculoYAutoliquidacion) {
    const impresora::Trabajo t = Imprimir620(QStringLiteral("IF"));
    EXPECT_NEAR(Texto(t, QStringLiteral("X")).CentroX(), 111, 0.01);
    EXPECT_TRUE(Tiene(t, QStringLiteral(" 1600")));
    EXPECT_TRUE(Tiene(t, QStringLiteral("12,50")));
    EXPECT_TRUE(Tiene(t, QStringLiteral("4,00")));
    EXPECT_TRUE(Tiene(t, QStringLiteral("12.500,00")));
    const Primitiva matricula = Texto(t, QStringLiteral("5-03-2001"));
    EXPECT_NEAR(matricula.CentroX(), 174 + 6.5, 0.01);

    QStringList fecha;
    for (const Primitiva& d : TextosEn(t, 149.5 + 5))
        if (d.x1 < 110) fecha << d.texto;
    EXPECT_EQ(fecha, (QStringList{"0", "2", "0", "1", "0", "3"}));
    QStringList anos;
    for (const Primitiva& d : TextosEn(t, 149.5 + 14)) anos << d.texto;
    EXPECT_EQ(anos, (QStringList{"", "7"}));

    const auto totales = CentradosEn(t, 146 + 19);
    ASSERT_EQ(totales.size(), 1u);
    EXPECT_EQ(totales[0].texto, "5,00");
    EXPECT_NEAR(totales[0].y1, 149.5 + 30.5, 0.01);
    EXPECT_EQ(CentradosEn(t, 146 + 21.5).size(), 2u);  // base and quota

    oDecDatos620().MONEDA(QStringLiteral("P"));
    oDecDatos620().TOTAL(oDecDatos620().Redondeado(832));
    oDecDatos620().ANOS(12);
    const impresora::Trabajo pesetas = Imprimir620(QStringLiteral("IF"));
    const auto enPesetas = CentradosEn(pesetas, 146 + 21.5);
    ASSERT_EQ(enPesetas.size(), 3u);
    EXPECT_EQ(enPesetas[1].texto, "5,00");
    EXPECT_EQ(enPesetas[2].texto, "5,00");
    anos.clear();
    for (const Primitiva& d : TextosEn(pesetas, 149.5 + 14)) anos << d.texto;
    EXPECT_EQ(anos, (QStringList{"1", "2"}));

    oDecDatos620().MONEDA(QStringLiteral("X"));
    const impresora::Trabajo otra = Imprimir620(QStringLiteral("IF"));
    EXPECT_FALSE(Tiene(otra, QStringLiteral("5,00")));
    EXPECT_FALSE(Tiene(otra, QStringLiteral("12.500,00")));
}

// A whole official 620 set printed to PDF files: each page's words stand where its recording
// puts them.
TEST_F(Impreso620, UnJuegoDe620EnPdf) {
    QTemporaryDir carpeta;
    auto pdf = std::make_shared<impresora::DestinoPdf>(carpeta.path(), QStringLiteral("620"));
    const QString copias[] = {QStringLiteral("IF"), QStringLiteral("AD"), QStringLiteral("IT"), QStringLiteral("BA")};
    for (const QString& copia : copias) {
        p.setDestino(grabacion);
        ImprimirModelo620(p, copia);
        p.setDestino(pdf);
        ImprimirModelo620(p, copia);
    }
    ASSERT_EQ(pdf->Ficheros().size(), static_cast<qsizetype>(std::size(copias)));
    for (size_t i = 0; i < std::size(copias); ++i) {
        SCOPED_TRACE(copias[i].toStdString());
        EXPECT_GT(CompararConPdf(grabacion->Trabajos()[i], pdf->Ficheros()[static_cast<qsizetype>(i)]), 30u);
    }
}

}  // namespace
