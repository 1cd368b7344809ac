#include <gtest/gtest.h>

#include "Impreso60x.h"

namespace {

using impresora::Primitiva;

// 60A: the subject liable's frame from y 39.22, the transferor's from 67.22, the presenter's
// from 198.5.
constexpr double kSujeto = 39.22;
constexpr double kTransmitente = 67.22;
constexpr double kPresentador = 198.5;

// The values of a person frame, by cell: the text centred in the cell's span at its top.
struct Celda {
    double x, dy, ancho;
};
constexpr Celda kDni{18.41, 3, 18.5}, kNombre{71.41, 3, 94}, kCuenta{184, 3, 7.5}, kTelefono{176, 3, 18},
    kCalle{30, 11, 114}, kNumero{158, 12.2, 8}, kPiso{174, 11, 6}, kMano{188, 11, 8}, kMunicipio{18, 19, 80},
    kPostal{100, 20.5, 8}, kProvincia{123, 19, 65};

// The text printed bold, centred in the cell of the frame whose top is y; fails when there is
// none.
QString Valor(const impresora::Trabajo& t, double y, const Celda& c) {
    for (const Primitiva& d : TextosEn(t, y + c.dy))
        if (d.fuente.negrita && std::abs(d.CentroX() - (c.x + c.ancho / 2)) < 0.01) return d.texto;
    ADD_FAILURE() << "no value centred on " << c.x + c.ancho / 2 << " at " << y + c.dy;
    return QStringLiteral("<none>");
}

// Each person's values stand in their cells: the subject liable's identity number and name
// from the declaration, not from the loaded party; the counts of stored parties; the house
// number with a blank before its digits and centred with it; the presenter's telephone.
TEST_F(Impreso60x, LasPersonasLlenanSusCeldas) {
    oTerDatos().DNIT(QStringLiteral("99999999R"));
    oTerDatos().NOMBRET(QStringLiteral("OTRO NOMBRE"));
    const impresora::Trabajo t = Imprimir(QStringLiteral("IF"));
    EXPECT_EQ(Valor(t, kSujeto, kDni), QStringLiteral("11111111H"));
    EXPECT_EQ(Valor(t, kSujeto, kNombre), QStringLiteral("GOIKOETXEA ARANA MIREN"));
    EXPECT_EQ(Valor(t, kSujeto, kCuenta), QStringLiteral("2"));
    EXPECT_EQ(Valor(t, kSujeto, kCalle), QStringLiteral("MAYOR"));
    EXPECT_EQ(Valor(t, kSujeto, kNumero), QStringLiteral(" 12"));
    EXPECT_EQ(Valor(t, kSujeto, kPiso), QStringLiteral("2"));
    EXPECT_EQ(Valor(t, kSujeto, kMano), QStringLiteral("IZQ"));
    EXPECT_EQ(Valor(t, kSujeto, kPostal), QStringLiteral("20001"));
    EXPECT_FALSE(Tiene(t, QStringLiteral("99999999R")));

    EXPECT_EQ(Valor(t, kTransmitente, kDni), QStringLiteral("33333333P"));
    EXPECT_EQ(Valor(t, kTransmitente, kNombre), QStringLiteral("PROMOCIONES ITSASO SL"));
    EXPECT_EQ(Valor(t, kTransmitente, kCuenta), QStringLiteral("1"));
    EXPECT_EQ(Valor(t, kTransmitente, kNumero), QString());  // house number 0

    EXPECT_EQ(Valor(t, kPresentador, kDni), QStringLiteral("44444444A"));
    EXPECT_EQ(Valor(t, kPresentador, kTelefono), QStringLiteral("943123456"));
    EXPECT_EQ(Valor(t, kPresentador, kNumero), QStringLiteral(" 3"));
    EXPECT_EQ(Valor(t, kPresentador, kMano), QStringLiteral("DCH"));
    EXPECT_EQ(Valor(t, kPresentador, kMunicipio), QStringLiteral("Abendoriaga"));
    EXPECT_EQ(Valor(t, kPresentador, kProvincia), QStringLiteral("ARVENZA"));
}

// Names of places: a national address prints the province of its code in capitals, the home
// province the municipality of its code, any other province the typed municipality; a foreign
// address prints what was typed.
TEST_F(Impreso60x, LosLugaresSeBuscanSegunElDomicilio) {
    struct Caso {
        const char* tipodomi;
        const char* codprov;
        const char* codmun;
        const char* nomprov;
        const char* nommun;
        const char* municipio;
        const char* provincia;
    };
    const Caso casos[] = {
        {"N", "20", "69", "", "ESCRITO", "Arvenza", "ARVENZA"},
        {"N", "28", "69", "", "ALCOBENDAS", "ALCOBENDAS", "MADRID"},
        {"E", "00", "", "LANDES", "BAYONNE", "BAYONNE", "LANDES"},
        {"N", "20", "999", "", "", "", "ARVENZA"},  // a code with no municipality: empty cell
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.municipio);
        cTerDatos& s = oTerDatos();
        s.TIPODOMI(QString::fromLatin1(c.tipodomi));
        s.CODPROVT(QString::fromLatin1(c.codprov));
        s.CODMUN(QString::fromLatin1(c.codmun));
        s.NOMPROVT(QString::fromLatin1(c.nomprov));
        s.NOMMUN(QString::fromLatin1(c.nommun));
        const impresora::Trabajo t = Imprimir(QStringLiteral("IF"));
        EXPECT_EQ(Valor(t, kSujeto, kMunicipio), QString::fromLatin1(c.municipio));
        EXPECT_EQ(Valor(t, kSujeto, kProvincia), QString::fromLatin1(c.provincia));
    }
}

// A declaration without a transferor (the store answers an empty party, whose municipality code
// is "0") and printed without presenter: both frames are drawn with their labels and stay
// empty, with no count; with no stored party at all the subjects' count prints "0".
TEST_F(Impreso60x, SinTransmitenteNiPresentadorSusMarcosQuedanVacios) {
    BorrarGuardadas();
    cTerDatos& t = oTerDatosTR();
    t.DNIT(QString());
    t.CSDE(kCsde);
    t.CargarTerceroDec();
    ASSERT_EQ(t.CODMUN(), QStringLiteral("0"));
    cPreDatos& pr = oPreDatos();
    // What the print run empties when it prints without presenter.
    using Poner = void (cPreDatos::*)(const QString&);
    const Poner campos[] = {&cPreDatos::DNIP,   &cPreDatos::NOMBREP,   &cPreDatos::TELEFONOP, &cPreDatos::DOMICILIOP,
                            &cPreDatos::LETRAP, &cPreDatos::ESCALERAP, &cPreDatos::PISOP,     &cPreDatos::MANOP,
                            &cPreDatos::NOMMUNP, &cPreDatos::CODPOSP,  &cPreDatos::CODMUNP,   &cPreDatos::CODPROVP};
    for (Poner campo : campos) (pr.*campo)(QString());
    pr.NUMEROP(0);

    const impresora::Trabajo pagina = Imprimir(QStringLiteral("IF"));
    EXPECT_EQ(Valor(pagina, kSujeto, kCuenta), QStringLiteral("0"));
    for (double y : {kTransmitente, kPresentador}) {
        for (const Primitiva& d : pagina)
            if (d.tipo == Tipo::Texto && d.fuente.negrita && d.y1 > y && d.y1 < y + 24.96) {
                EXPECT_EQ(d.texto, QString()) << "at " << d.x1 << ", " << d.y1;
            }
    }
    EXPECT_TRUE(Tiene(pagina, QStringLiteral("Eskualdatzaile kop.")));
    EXPECT_TRUE(Tiene(pagina, QStringLiteral("Telefonoa")));
}

}  // namespace
