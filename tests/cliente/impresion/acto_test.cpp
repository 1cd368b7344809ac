#include <gtest/gtest.h>

#include <algorithm>

#include "Impreso60x.h"

namespace {

using impresora::Primitiva;

// The act block of 60A and 60T stands from y 100, the operation block of 60S from 102.
constexpr double kActo = 100;
constexpr double kActo60S = 102;

// The bold text whose top is at y and whose centre is at x; fails when there is none.
QString Centrado(const impresora::Trabajo& t, double x, double y) {
    for (const Primitiva& d : TextosEn(t, y))
        if (d.fuente.negrita && std::abs(d.CentroX() - x) < 0.01) return d.texto;
    ADD_FAILURE() << "no value centred on " << x << " at " << y;
    return QStringLiteral("<none>");
}

// The document type marks one cell or the other, or neither.
TEST_F(Impreso60x, ElTipoDeDocumentoMarcaSuCelda) {
    struct Caso {
        const char* modelo;
        const char* tipodoc;
        const char* publico;
        const char* privado;
    };
    const Caso casos[] = {
        {"60A", "1", "X", ""}, {"60T", "2", "", "X"}, {"60A", "3", "", ""}, {"60S", "1", "X", ""}, {"60S", "2", "", "X"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.modelo) + " " + c.tipodoc);
        Declaracion(QString::fromLatin1(c.modelo));
        oDecDatos60x().TIPODOC(QString::fromLatin1(c.tipodoc));
        const impresora::Trabajo t = Imprimir(QStringLiteral("IF"));
        const bool s = QString::fromLatin1(c.modelo) == QLatin1String("60S");
        const double y = (s ? kActo60S : kActo) + 5.12;
        EXPECT_EQ(Centrado(t, s ? 44.5 : 23.5, y), QString::fromLatin1(c.publico));
        EXPECT_EQ(Centrado(t, s ? 60.5 : 39.5, y), QString::fromLatin1(c.privado));
        if (c.publico[0] || c.privado[0]) {
            EXPECT_EQ(Texto(t, QStringLiteral("X")).fuente.tamano, 8);
        }
    }
}

// The concept that applies at the accrual date prints its description in capitals, in the
// user's language, whole and without the catalogue's padding, and its key; the act's own values
// stand at their places on both blocks. A description wider than its cell, such as the Basque
// one of the transfer of urban property, is printed smaller until it fits inside the cell, on
// the line of the key, instead of losing the end of a word or of its code part.
TEST_F(Impreso60x, ElConceptoSeImprimeEnMayusculasYEntero) {
    Concepto("INSERT INTO T11_CONCEPTOS (T11_MODELO, T11_FECHA, T11_CODIGO, T11_ORDEN, T11_DESCC, T11_DESCE, "
             "T11_CODEXT, T11_SUJETOP, T11_TRANSMI, T11_TIPODOC, T11_PROVINCIA, T11_REFCAT, T11_VALORD, "
             "T11_EXENTO, T11_TIPOIMP) VALUES ('60A', 20090101, 'LRG', 99, "
             "'escritura de ratificación, subsanación o aclaración de otra anterior (299)', "
             "'aurreko eskritura berresteko, zuzentzeko edo argitzeko eskritura (299)', '299', "
             "'3', '4', '1', '0', '0', '1', '', 0.5)");
    struct Caso {
        const char* modelo;
        const char* codcon;
        int16_t idioma;
        const char* concepto;
        const char* clave;
    };
    const Caso casos[] = {
        {"60A", "ONU", 0, "ESCRITURAS DE DECLARACIÓN DE OBRA NUEVA (201)", "201"},
        {"60A", "ONU", 10000, "OBRA BERRIA AITORTZEKO ESKRITURAK (201)", "201"},
        {"60A", "LRG", 0, "ESCRITURA DE RATIFICACIÓN, SUBSANACIÓN O ACLARACIÓN DE OTRA ANTERIOR (299)", "299"},
        {"60A", "LRG", 10000, "AURREKO ESKRITURA BERRESTEKO, ZUZENTZEKO EDO ARGITZEKO ESKRITURA (299)", "299"},
        {"60T", "TIU", 10000, "HIRI-ONDASUN HIGIEZINEN KOSTU BIDEZKO ESKUALDAKETA (101)", "101"},
        {"60T", "VPO", 0, "TRANSMISIÓN DE VIVIENDAS DE PROTECCIÓN OFICIAL (103)", "103"},
        {"60S", "CON", 0, "CONSTITUCIÓN DE SOCIEDADES (301)", "301"},
        {"60S", "APS", 0, "APORTACIONES DE SOCIOS SIN AUMENTO DE CAPITAL (305)", "305"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.modelo) + " " + c.codcon + " " + std::to_string(c.idioma));
        Declaracion(QString::fromLatin1(c.modelo));
        oDecDatos60x().CODCON(QString::fromLatin1(c.codcon));
        Valores().Idioma = c.idioma;
        const impresora::Trabajo t = Imprimir(QStringLiteral("IF"));
        const bool s = QString::fromLatin1(c.modelo) == QLatin1String("60S");
        const double y = s ? kActo60S : kActo;
        const auto concepto = std::find_if(t.begin(), t.end(), [&](const Primitiva& d) {
            return d.texto == QString::fromUtf8(c.concepto);
        });
        if (concepto == t.end()) {
            ADD_FAILURE() << "the description is not printed whole";
            continue;
        }
        EXPECT_TRUE(concepto->fuente.negrita);
        EXPECT_NEAR(concepto->CentroX(), s ? 124 : 112, 0.01);
        EXPECT_GE(concepto->x1, s ? 65 : 44);
        EXPECT_LE(concepto->x2, s ? 182 : 180);
        EXPECT_EQ(Centrado(t, 186, y + 5), QString::fromLatin1(c.clave));
        EXPECT_NEAR(concepto->base, Texto(t, QString::fromLatin1(c.clave)).base, 0.2);
        EXPECT_EQ(Centrado(t, s ? 93 : 70.5, y + 12), QStringLiteral("LARRAÑAGA URIBE JOSU"));
        EXPECT_EQ(Centrado(t, s ? 175.5 : 168, y + 12), QStringLiteral("1234"));
        EXPECT_EQ(Centrado(t, s ? 119.25 : 99.25, y + 18.5), QStringLiteral("VIVIENDA EN CALLE MAYOR 12, 2º IZQUIERDA"));
        EXPECT_EQ(Centrado(t, s ? 119.25 : 99.25, y + 21.5), QStringLiteral("CON GARAJE ANEJO"));
    }
}

// A concept the catalogue lacks at the accrual date leaves the concept and key cells empty,
// and printing changes neither the declaration (its concept code survives for a later save)
// nor the concept the declaration form holds.
TEST_F(Impreso60x, UnConceptoQueNoValeNoCambiaLaDeclaracion) {
    cDecDatos60x& d = oDecDatos60x();
    d.FECHACON(20090101);
    oConcepto().NOMBRE(QStringLiteral("ESCRITURAS DE DECLARACIÓN DE OBRA NUEVA"));
    oConcepto().T_EXT(QStringLiteral("201"));
    for (int32_t fechadev : {19900101, 20240115}) {
        SCOPED_TRACE(fechadev);
        d.FECHADEV(fechadev);
        const impresora::Trabajo t = Imprimir(QStringLiteral("IF"));
        const bool vale = fechadev > 19980101;
        EXPECT_EQ(Centrado(t, 112, kActo + 5).isEmpty(), !vale);
        EXPECT_EQ(Centrado(t, 186, kActo + 5), vale ? QStringLiteral("201") : QString());
        EXPECT_EQ(d.CODCON(), QStringLiteral("ONU"));
        EXPECT_EQ(d.FECHACON(), 20090101);
        EXPECT_EQ(oConcepto().NOMBRE(), QStringLiteral("ESCRITURAS DE DECLARACIÓN DE OBRA NUEVA"));
        EXPECT_EQ(oConcepto().T_EXT(), QStringLiteral("201"));
    }
}

// The row of cadastral references and receipts, with its letters and dashed separators, is on
// every act block of 60A and 60T, with or without references; the 60S block has none.
TEST_F(Impreso60x, LasReferenciasSoloEstanEnElBloqueDelActo) {
    for (const char* modelo : {"60A", "60T", "60S"}) {
        SCOPED_TRACE(modelo);
        Declaracion(QString::fromLatin1(modelo));
        const bool s = QString::fromLatin1(modelo) == QLatin1String("60S");
        for (int16_t i = 0; i < 3; ++i) oDecDatos60x().EscribirREFCAT(QString(), i);
        const impresora::Trabajo t = Imprimir(QStringLiteral("IF"));
        EXPECT_EQ(Tiene(t, QStringLiteral("A")), !s);
        EXPECT_EQ(Tiene(t, QStringLiteral("B")), !s);
        EXPECT_EQ(Tiene(t, QStringLiteral("Referencia catastral")), !s);
        EXPECT_EQ(Tiene(t, QStringLiteral("87654322")), !s);
        int guiones = 0;
        for (const Primitiva& d : DelTipo(t, Tipo::Linea))
            guiones += d.x1 == d.x2 && std::abs(d.y2 - d.y1 - 1) < 1e-9 && d.y1 > kActo + 26 && d.y1 < kActo + 34.5;
        EXPECT_EQ(guiones, s ? 0 : 16);
        if (!s) {
            EXPECT_EQ(Centrado(t, 21.5, kActo + 30), QString());
            EXPECT_EQ(Centrado(t, 118, kActo + 30), QStringLiteral("87654320"));
            EXPECT_EQ(Centrado(t, 180, kActo + 30), QStringLiteral("87654322"));
        }
    }
}

}  // namespace
