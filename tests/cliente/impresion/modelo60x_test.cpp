#include <gtest/gtest.h>

#include <set>

#include "Impreso60x.h"
#include "Impresion/Ilustraciones.h"
#include "vb/Error.h"

namespace {

using impresora::Primitiva;

// The boxes' top edges, rounded to a hundredth of a millimetre.
std::multiset<double> TopesDeRecuadros(const impresora::Trabajo& t) {
    std::multiset<double> r;
    for (const Primitiva& d : DelTipo(t, Tipo::Recuadro)) r.insert(std::round(d.y1 * 100) / 100);
    return r;
}

// The picture painted at the page's left edge, if any.
const Primitiva* Tira(const impresora::Trabajo& t) {
    for (const Primitiva& d : t)
        if (d.tipo == Tipo::Imagen && d.x1 == 0) return &d;
    return nullptr;
}

// The bank copy of 60A holds the header, heading 1, the subject liable with its values and
// count, the total to pay, the signature box, the payment frame and its caption, and nothing
// else: no transferor, act, self-assessment or presenter, no strip.
TEST_F(Impreso60x, LaCopiaDelBancoSoloLlevaSusBloques) {
    const impresora::Trabajo t = Imprimir(QStringLiteral("BA"));

    // Header, number box of heading 1, subject frame, total, signature, payment.
    EXPECT_EQ(TopesDeRecuadros(t), (std::multiset<double>{0.1, 34, 39.22, 187.5, 226.7, 248}));
    EXPECT_EQ(DelTipo(t, Tipo::Imagen).size(), 3u);  // emblem, subject side label, payment side label
    EXPECT_EQ(Tira(t), nullptr);
    EXPECT_TRUE(Tiene(t, QStringLiteral("Identifikazioa")));
    EXPECT_TRUE(Tiene(t, QStringLiteral("Nro. Sujetos pasivos")));
    EXPECT_TRUE(Tiene(t, QStringLiteral("11111111H")));
    EXPECT_TRUE(Tiene(t, QStringLiteral("2")));
    EXPECT_TRUE(Tiene(t, QStringLiteral("Total a Ingresar")));
    EXPECT_TRUE(Tiene(t, QStringLiteral("10.773,00")));
    EXPECT_TRUE(Tiene(t, QStringLiteral("Firma del sujeto pasivo o presentador")));
    EXPECT_TRUE(Tiene(t, QStringLiteral("/ Sello y Firma")));
    EXPECT_EQ(Texto(t, QStringLiteral("Entitate laguntzailearentzako alea / Ejemplar para la entidad colaboradora")).y1, 274);

    // Every text lies in one of those blocks (the empty line of two texts at 221.7 included).
    const std::pair<double, double> bloques[] = {{0, 32.1},    {33.5, 38},      {37.5, 64.2}, {187.5, 195.5},
                                                 {219, 225},   {226.7, 245},  {248, 272},   {274, 279}};
    for (const Primitiva& d : DelTipo(t, Tipo::Texto)) {
        bool dentro = false;
        for (const auto& [desde, hasta] : bloques) dentro = dentro || (d.y1 >= desde && d.y1 <= hasta);
        EXPECT_TRUE(dentro) << d.texto.toStdString() << " at y " << d.y1;
    }
    for (const char* ausente : {"Eskualdatzaile kop.", "33333333P", "Kontzeptua", "Autolikidazioa",
                                "Base imponible", "Aurkezlea", "Telefonoa", "44444444A"})
        EXPECT_FALSE(Tiene(t, QString::fromUtf8(ausente))) << ausente;
}

// Every copy but the bank's prints the full page, with the caption of its code and, for the
// administration and interested party's copies, the strip from y 140 (60A, 60T) or 120 (60S).
// A code outside the six prints the full page with neither.
TEST_F(Impreso60x, CadaCopiaLlevaSuLeyendaYSuTira) {
    struct Caso {
        const char* modelo;
        const char* copia;
        const char* leyenda;
        double yTira;  // 0: no strip
    };
    const Caso casos[] = {
        {"60A", "BO", "Zirriborroa / Borrador", 0},
        {"60A", "IF", "Informatikarako alea / Ejemplar para informática", 0},
        {"60A", "AD", "Administrazioarentzako alea / Ejemplar para la administración", 140},
        {"60A", "IT", "Aitortzailearentzako alea / Ejemplar para el interesado", 140},
        {"60A", "RE", "Erregistroarentzako alea / Ejemplar para el registro", 0},
        {"60T", "AD", "Administrazioarentzako alea / Ejemplar para la administración", 140},
        {"60T", "IT", "Aitortzailearentzako alea / Ejemplar para el interesado", 140},
        {"60S", "AD", "Administrazioarentzako alea / Ejemplar para la administración", 120},
        {"60S", "IT", "Aitortzailearentzako alea / Ejemplar para el interesado", 120},
        {"60A", "ba", nullptr, 0},
        {"60S", "XX", nullptr, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.modelo) + " " + c.copia);
        Declaracion(QString::fromLatin1(c.modelo));
        const impresora::Trabajo t = Imprimir(QString::fromLatin1(c.copia));
        // The full page: transferor, act, self-assessment and presenter.
        for (const char* texto : {"Eskualdatzaile kop.", "33333333P", "Kontzeptua", "Autolikidazioa",
                                  "Base imponible", "Telefonoa", "44444444A", "10.773,00"})
            EXPECT_TRUE(Tiene(t, QString::fromUtf8(texto))) << texto;
        EXPECT_EQ(DelTipo(t, Tipo::Imagen).size(), c.yTira ? 6u : 5u);
        const std::vector<Primitiva> pie = TextosEn(t, 274);
        if (c.leyenda) {
            ASSERT_EQ(pie.size(), 1u);
            EXPECT_EQ(pie[0].texto, QString::fromUtf8(c.leyenda));
            EXPECT_NEAR(pie[0].CentroX(), 98.1, 1e-6);
        } else {
            EXPECT_TRUE(pie.empty());
        }
        const Primitiva* tira = Tira(t);
        if (!c.yTira) {
            EXPECT_EQ(tira, nullptr);
            continue;
        }
        ASSERT_NE(tira, nullptr);
        EXPECT_EQ(tira->y1, c.yTira);
        const QImage esperada = QString::fromLatin1(c.copia) == QLatin1String("AD") ? Ilustraciones::TalonCargo()
                                                                                     : Ilustraciones::CartaPago();
        EXPECT_EQ(tira->imagen, esperada);
    }
}

// The three pages differ in their titles, labels and places; each value stands at the same
// distance from the top of its frame on every model.
TEST_F(Impreso60x, CadaModeloColocaSusSecciones) {
    struct Caso {
        const char* modelo;
        const char* titulo;
        double yTitulo1, ySujetos, yTransmitentes;
        const char* sujetosEs;
        const char* transmitentesEs;
        const char* seccion2;
        double yTitulo3, yPresentador;
    };
    const Caso casos[] = {
        {"60A", "Actos Jurídicos Documentados", 34, 39.22, 67.22, "Nro. Sujetos pasivos", "Nro. Transmitentes",
         "/  Acto Jurídico Documentado", 136.5, 198.5},
        {"60T", "Quelvaro Patrimoniales", 35, 40.22, 68.22, "Nro. Sujetos pasivos", "Nro. Transmitentes",
         "/  Transmisión Patrimonial", 135.5, 197.5},
        {"60S", "Operaciones Societarias", 35, 41, 69, "Nro. sujetos pasivos", "Nro. trasmitentes",
         "/  Operación societaria", 131, 194.5},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.modelo);
        Declaracion(QString::fromLatin1(c.modelo));
        const impresora::Trabajo t = Imprimir(QStringLiteral("IF"));
        EXPECT_TRUE(Tiene(t, QString::fromLatin1(c.modelo)));
        EXPECT_TRUE(Tiene(t, QString::fromUtf8(c.titulo)));
        EXPECT_TRUE(Tiene(t, QString::fromUtf8(c.seccion2)));
        EXPECT_EQ(Texto(t, QStringLiteral("1")).y1, c.yTitulo1 + 0.1);
        EXPECT_EQ(Texto(t, QStringLiteral("3")).y1, c.yTitulo3 + 0.1);
        EXPECT_TRUE(Tiene(t, QStringLiteral("Subjektu pasibo kop.")));
        EXPECT_TRUE(Tiene(t, QString::fromUtf8(c.sujetosEs)));
        EXPECT_TRUE(Tiene(t, QString::fromUtf8(c.transmitentesEs)));
        EXPECT_EQ(Texto(t, QStringLiteral("11111111H")).y1, c.ySujetos + 3);
        EXPECT_EQ(Texto(t, QStringLiteral("33333333P")).y1, c.yTransmitentes + 3);
        EXPECT_EQ(Texto(t, QStringLiteral("PROMOCIONES ITSASO SL")).y1, c.yTransmitentes + 3);
        EXPECT_EQ(Texto(t, QStringLiteral("28100")).y1, c.yTransmitentes + 20.5);
        EXPECT_EQ(Texto(t, QStringLiteral("44444444A")).y1, c.yPresentador + 3);
        const std::multiset<double> topes = TopesDeRecuadros(t);
        for (double y : {c.ySujetos, c.yTransmitentes, c.yPresentador}) EXPECT_EQ(topes.count(y), 1u) << y;
    }
}

// A page leaves the printer in the scale mode it had; two copies are two jobs, each a whole
// page.
TEST_F(Impreso60x, CadaCopiaEsUnTrabajoYLaEscalaVuelve) {
    p.setScaleMode(impresora::escala::Twips);
    const impresora::Trabajo primero = Imprimir(QStringLiteral("IF"));
    EXPECT_EQ(p.ScaleMode(), impresora::escala::Twips);
    const impresora::Trabajo segundo = Imprimir(QStringLiteral("AD"));
    ASSERT_EQ(grabacion->Trabajos().size(), 2u);
    EXPECT_EQ(TopesDeRecuadros(primero), TopesDeRecuadros(segundo));
    EXPECT_TRUE(Tiene(segundo, QStringLiteral("Egintza Juridiko Dokumentatuak")));
}

// A page whose look-up in the reference database fails is given up whole: nothing is sent, the
// printer keeps its scale mode, and the data server's error rises to the print run.
TEST_F(Impreso60x, UnaPaginaQueNoPuedeLeerLaReferenciaNoSeEnvia) {
    p.setScaleMode(impresora::escala::Twips);
    Valores().RutaBDLec = QString::fromStdString(bases_.Ruta("no-existe.mdb"));
    EXPECT_THROW(ImprimirModelo60A(p, QStringLiteral("IF")), vb::Error);
    EXPECT_TRUE(grabacion->Trabajos().empty());
    EXPECT_EQ(p.ScaleMode(), impresora::escala::Twips);
}

}  // namespace
