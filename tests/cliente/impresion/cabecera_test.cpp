#include "Grabadora.h"
#include "Impresion/Cabecera.h"
#include "Impresion/Ilustraciones.h"

namespace {

using Cabecera = Grabadora;

const QString kTituloEu = QStringLiteral("Egintza Juridiko Dokumentatuak");
const QString kTituloEs = QStringLiteral("Actos Jurídicos Documentados");

// The frame and both cell separators of a header 32 deep end at 32.1; the model number, bold
// in 32 points, is centred on x 179.89; the header leaves the font not bold, upright, 5 and the
// width 6.
TEST_F(Cabecera, MarcoSeparadoresYModelo) {
    p.setScaleMode(impresora::escala::Twips);
    ImprimirCabecera(p, 32, 3, kTituloEu, kTituloEs, QStringLiteral("60A"), 8);
    EXPECT_EQ(p.ScaleMode(), impresora::escala::Milimetros);
    EXPECT_FALSE(p.FontBold());
    EXPECT_FALSE(p.FontItalic());
    EXPECT_EQ(p.FontSize(), 5);
    EXPECT_EQ(p.DrawWidth(), 6);
    const auto t = Pagina();

    const auto marcos = DelTipo(t, Tipo::Recuadro);
    ASSERT_EQ(marcos.size(), 1u);
    EXPECT_DOUBLE_EQ(marcos[0].x1, 0.1);
    EXPECT_DOUBLE_EQ(marcos[0].y1, 0.1);
    EXPECT_DOUBLE_EQ(marcos[0].x2, 196.5);
    EXPECT_NEAR(marcos[0].y2, 32.1, 1e-9);
    EXPECT_EQ(marcos[0].grosor, 8);
    const auto lineas = DelTipo(t, Tipo::Linea);
    ASSERT_EQ(lineas.size(), 2u);
    for (const auto& [linea, x] : {std::pair{lineas[0], 50.4}, {lineas[1], 163.24}}) {
        EXPECT_DOUBLE_EQ(linea.x1, x);
        EXPECT_DOUBLE_EQ(linea.x2, x);
        EXPECT_DOUBLE_EQ(linea.y1, 0.1);
        EXPECT_NEAR(linea.y2, 32.1, 1e-9);
        EXPECT_EQ(linea.grosor, 6);
    }

    const auto modelo = Texto(t, QStringLiteral("60A"));
    EXPECT_NEAR(modelo.CentroX(), 179.89, 1e-9);
    EXPECT_DOUBLE_EQ(modelo.y1, 10);
    EXPECT_EQ(modelo.fuente.tamano, 32);
    EXPECT_TRUE(modelo.fuente.negrita);
}

// The middle cell: each text centred over x 50.4 to 163.2 at its y, Basque italic, Spanish
// upright, size 9, not bold.
TEST_F(Cabecera, CeldaCentral) {
    ImprimirCabecera(p, 32, 3, kTituloEu, kTituloEs, QStringLiteral("60A"), 8);
    const auto t = Pagina();
    struct Linea {
        QString texto;
        double y;
        bool cursiva;
    };
    const Linea lineas[] = {
        {QString::fromUtf8(kImpuestoEu), 3.49, true},
        {QStringLiteral("Impuesto sobre Quelvaro Patrimoniales  y Actos Jurídicos Documentados"), 7.49, false},
        {kTituloEu, 14.41, true},
        {kTituloEs, 17.91, false},
        {QStringLiteral("Aitorpen - Likidazioa"), 22.41, true},
        {QStringLiteral("Declaración - Liquidación"), 25.91, false},
    };
    for (const Linea& l : lineas) {
        const auto d = Texto(t, l.texto);
        EXPECT_NEAR(d.CentroX(), 50.4 + 112.8 / 2, 1e-9) << l.texto.toStdString();
        EXPECT_DOUBLE_EQ(d.y1, l.y) << l.texto.toStdString();
        EXPECT_EQ(d.fuente.cursiva, l.cursiva) << l.texto.toStdString();
        EXPECT_FALSE(d.fuente.negrita);
        EXPECT_EQ(d.fuente.tamano, 9);
    }
}

// The letterhead: the emblem at (2, y) at its own size, the body's name in bold, the finance
// department's name in Basque and then in Spanish, the web address; it leaves the font bold,
// upright, 6.
TEST_F(Cabecera, MembreteDejaLaLetraNegritaRectaDeSeis) {
    p.setFontItalic(true);
    p.setFontSize(11);
    ImprimirMembrete(p, 5);
    EXPECT_TRUE(p.FontBold());
    EXPECT_FALSE(p.FontItalic());
    EXPECT_FALSE(p.FontUnderline());
    EXPECT_EQ(p.FontSize(), 6);
    EXPECT_EQ(p.FontName(), QStringLiteral("arial"));
    const auto t = Pagina();

    const auto imagenes = DelTipo(t, Tipo::Imagen);
    ASSERT_EQ(imagenes.size(), 1u);
    EXPECT_DOUBLE_EQ(imagenes[0].x1, 2);
    EXPECT_DOUBLE_EQ(imagenes[0].y1, 5);
    EXPECT_EQ(imagenes[0].imagen.deviceIndependentSize(), QSizeF(64, 54));

    const double alto = p.TextHeight(QString());
    const auto eu = Texto(t, QStringLiteral("Arvenzako Foru Aldundia"));
    const auto es = Texto(t, QStringLiteral("Diputación Foral de Arvenza"));
    EXPECT_TRUE(eu.fuente.negrita && es.fuente.negrita);
    EXPECT_DOUBLE_EQ(eu.x1, 20);
    EXPECT_NEAR(eu.y1, 5 + 5.12 - 0.35 * alto, 1e-9);
    EXPECT_NEAR(es.y1, 5 + 8.12 - 0.35 * alto, 1e-9);

    const auto textos = DelTipo(t, Tipo::Texto);
    ASSERT_EQ(textos.size(), 5u);
    EXPECT_EQ(textos[2].texto, QStringLiteral("Ogasun eta Fiskalitate Saila"));
    EXPECT_EQ(textos[3].texto, QStringLiteral("Departamento de Hacienda y Fiscalidad"));
    EXPECT_EQ(textos[4].texto, QStringLiteral("www.arvenza.example"));
    for (const auto& [d, y, negrita] : {std::tuple{textos[2], 17.41, false}, {textos[3], 20.91, false}, {textos[4], 24.41, true}}) {
        EXPECT_NEAR(d.CentroX(), 0.1 + 50.3 / 2, 1e-9) << d.texto.toStdString();
        EXPECT_NEAR(d.y1, 5 + y, 1e-9) << d.texto.toStdString();
        EXPECT_EQ(d.fuente.negrita, negrita) << d.texto.toStdString();
        EXPECT_FALSE(d.fuente.cursiva);
        EXPECT_EQ(d.fuente.tamano, 6);
    }
}

// The caption of every copy lies centred on x 98.1 at y 274 in size 9; the administration copy
// and the interested party's carry their strip at the page's left edge; a code that is none of
// the six prints neither.
TEST_F(Cabecera, EjemplarYTiraDeCadaCopia) {
    struct Caso {
        const char* copia;
        const char* texto;
        QImage tira;
    };
    const Caso casos[] = {
        {"BO", "Zirriborroa / Borrador", {}},
        {"IF", "Informatikarako alea / Ejemplar para informática", {}},
        {"AD", "Administrazioarentzako alea / Ejemplar para la administración", Ilustraciones::TalonCargo()},
        {"IT", "Aitortzailearentzako alea / Ejemplar para el interesado", Ilustraciones::CartaPago()},
        {"RE", "Erregistroarentzako alea / Ejemplar para el registro", {}},
        {"BA", "Entitate laguntzailearentzako alea / Ejemplar para la entidad colaboradora", {}},
    };
    for (const Caso& c : casos) {
        p.setFontBold(false);
        p.setFontItalic(false);
        p.setFontSize(5);
        ImprimirEjemplarYTira(p, QString::fromLatin1(c.copia), 140);
        const auto t = Pagina();
        const auto textos = DelTipo(t, Tipo::Texto);
        ASSERT_EQ(textos.size(), 1u) << c.copia;
        EXPECT_EQ(textos[0].texto, QString::fromUtf8(c.texto));
        EXPECT_NEAR(textos[0].CentroX(), 98.1, 1e-9) << c.copia;
        EXPECT_DOUBLE_EQ(textos[0].y1, 274) << c.copia;
        EXPECT_EQ(textos[0].fuente.tamano, 9);
        const auto tiras = DelTipo(t, Tipo::Imagen);
        if (c.tira.isNull()) {
            EXPECT_TRUE(tiras.empty()) << c.copia;
        } else {
            ASSERT_EQ(tiras.size(), 1u) << c.copia;
            EXPECT_DOUBLE_EQ(tiras[0].x1, 0);
            EXPECT_DOUBLE_EQ(tiras[0].y1, 140);
            EXPECT_EQ(tiras[0].imagen, c.tira) << c.copia;
        }
    }
    const size_t antes = grabacion->Trabajos().size();
    for (const char* otra : {"XX", "bo", "", "BOR"}) ImprimirEjemplarYTira(p, QString::fromLatin1(otra), 140);
    EXPECT_FALSE(p.Imprimiendo());
    EXPECT_EQ(grabacion->Trabajos().size(), antes);
}

// The caption keeps the face, weight and slant the page left; only the size is its own.
TEST_F(Cabecera, ElEjemplarSoloFijaElTamano) {
    p.setFontBold(true);
    p.setFontItalic(true);
    ImprimirEjemplar(p, QStringLiteral("Zirriborroa / Borrador"));
    const auto d = Pagina().front();
    EXPECT_TRUE(d.fuente.negrita && d.fuente.cursiva);
    EXPECT_EQ(d.fuente.tamano, 9);
}

}  // namespace
