#include <gtest/gtest.h>

#include <array>

#include "Impreso60x.h"
#include "comun/Numeros.h"

namespace {

using impresora::Primitiva;

// Section 3 stands from y 141.5 on 60A, 140.5 on 60T and 136 on 60S.
double Seccion3(const QString& modelo) {
    return modelo == QLatin1String("60T") ? 140.5 : modelo == QLatin1String("60S") ? 136 : 141.5;
}

// The bold texts whose top is at y, left to right.
std::vector<Primitiva> Negritas(const impresora::Trabajo& t, double y) {
    std::vector<Primitiva> r;
    for (const Primitiva& d : TextosEn(t, y))
        if (d.fuente.negrita) r.push_back(d);
    return r;
}

// The amount ending at x 185 at a top y; fails when there is none.
QString Importe(const impresora::Trabajo& t, double y) {
    for (const Primitiva& d : Negritas(t, y))
        if (std::abs(d.x2 - 185) < 1e-6) return d.texto;
    ADD_FAILURE() << "no amount ending at 185 at " << y;
    return QStringLiteral("<none>");
}

// Amounts print in euros: cents divided by 100, pesetas converted and rounded to cents, with
// the Spanish separators; another currency leaves them empty. Every amount of the middle
// column ends at x 185 on all three pages.
TEST_F(Impreso60x, LosImportesSeImprimenEnEurosHastaX185) {
    struct Caso {
        const char* moneda;
        double base;
        const char* texto;
    };
    const Caso casos[] = {
        {"E", 995, "9,95"},   {"P", 500, "3,01"}, {"P", 1, "0,01"}, {"E", 0, "0,00"},
        {"E", 123456789, "1.234.567,89"}, {"P", 1000000, "6.010,12"}, {"X", 995, ""},
        // The largest amounts the boxes take keep every cent.
        {"P", 999999999999, "6.010.121.043,83"}, {"E", 99999999999999, "999.999.999.999,99"},
    };
    for (const char* modelo : {"60A", "60T", "60S"}) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(modelo) + " " + c.moneda + " " + ConPunto(c.base));
            Declaracion(QString::fromLatin1(modelo));
            cDecDatos60x& d = oDecDatos60x();
            d.MONEDA(QString::fromLatin1(c.moneda));
            d.BASEI(d.Redondeado(c.base));
            d.IMPRED(d.Redondeado(c.base));
            d.BASEL(d.Redondeado(c.base));
            d.CUOTA(d.Redondeado(c.base));
            d.IMPBON(d.Redondeado(c.base));
            d.TOTAL(d.Redondeado(c.base));
            const impresora::Trabajo t = Imprimir(QStringLiteral("IF"));
            const double y = Seccion3(QString::fromLatin1(modelo));
            for (double dy : {4.0, 12.0, 20.0, 28.5, 36.5, 44.5}) EXPECT_EQ(Importe(t, y + dy), QString::fromLatin1(c.texto)) << dy;
            // The percentages print in either currency.
            const std::vector<Primitiva> reduccion = Negritas(t, y + 11.5);
            ASSERT_EQ(reduccion.size(), 1u);
            EXPECT_EQ(reduccion[0].texto, QStringLiteral("10,00"));
            EXPECT_NEAR(reduccion[0].CentroX(), 118, 1e-6);
        }
    }
}

// The accrual date prints one digit per cell, day, month and year; a date of 0 prints a
// single "0" in the first cell of the year.
TEST_F(Impreso60x, LaFechaDeDevengoVaUnaCifraPorCelda) {
    struct Caso {
        int32_t fecha;
        const char* cifras[8];
    };
    const Caso casos[] = {
        {20240115, {"1", "5", "0", "1", "2", "0", "2", "4"}},
        {0, {"", "", "", "", "0", "", "", ""}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.fecha);
        oDecDatos60x().FECHADEV(c.fecha);
        const impresora::Trabajo t = Imprimir(QStringLiteral("IF"));
        const std::vector<Primitiva> celdas = Negritas(t, 141.5 + 5);
        ASSERT_EQ(celdas.size(), 8u);
        for (size_t i = 0; i < 8; ++i) {
            EXPECT_EQ(celdas[i].texto, QString::fromLatin1(c.cifras[i])) << i;
            EXPECT_NEAR(celdas[i].CentroX(), 42.5 + 5.0 * static_cast<double>(i), 1e-6) << i;
        }
    }
}

// The left column: the declared value ending at x 65, the marks only for "X", the ground of
// the benefit centred under its caption; the rate and the rebate percentage.
TEST_F(Impreso60x, LaColumnaIzquierdaYLosPorcentajes) {
    cDecDatos60x& d = oDecDatos60x();
    d.EXENTO(QStringLiteral("X"));
    d.NOSUJETO(QString());
    d.PORBON(0);
    const impresora::Trabajo t = Imprimir(QStringLiteral("IF"));
    const double y = 141.5;
    const Primitiva valor = Texto(t, QStringLiteral("150.000,00"));
    EXPECT_NEAR(valor.x2, 65, 1e-6);
    EXPECT_EQ(valor.y1, y + 12);
    const std::vector<Primitiva> exento = Negritas(t, y + 21.5);
    ASSERT_EQ(exento.size(), 1u);
    EXPECT_EQ(exento[0].texto, QStringLiteral("X"));
    EXPECT_EQ(exento[0].fuente.tamano, 8);
    EXPECT_NEAR(exento[0].CentroX(), 42.5, 1e-6);
    ASSERT_EQ(Negritas(t, y + 29.5).size(), 1u);
    EXPECT_EQ(Negritas(t, y + 29.5)[0].texto, QString());
    EXPECT_NEAR(Texto(t, QStringLiteral("VIVIENDA HABITUAL")).CentroX(), 45.5, 1e-6);
    EXPECT_EQ(Negritas(t, y + 28.5)[0].texto, QStringLiteral("7,00"));
    EXPECT_EQ(Negritas(t, y + 36.5)[0].texto, QStringLiteral("0,00"));
}

// The frame and its three value boxes reach x 196.5 on 60A and 60T and x 191.5 on 60S; the
// leaders have the form's lengths.
TEST_F(Impreso60x, ElMarcoDeLaAutoliquidacionSegunElModelo) {
    for (const char* modelo : {"60A", "60T", "60S"}) {
        SCOPED_TRACE(modelo);
        Declaracion(QString::fromLatin1(modelo));
        const impresora::Trabajo t = Imprimir(QStringLiteral("IF"));
        const double y = Seccion3(QString::fromLatin1(modelo));
        const double r = QString::fromLatin1(modelo) == QLatin1String("60S") ? 191.5 : 196.5;
        // The boxes of section 3 right of its left column: left edge, top from y, right edge.
        std::vector<std::array<double, 3>> cajas;
        for (const Primitiva& d : DelTipo(t, Tipo::Recuadro))
            if (d.y1 >= y && d.y1 < y + 50 && d.x2 > 100)
                cajas.push_back({d.x1, std::round((d.y1 - y) * 1000) / 1000, d.x2});
        EXPECT_EQ(cajas, (std::vector<std::array<double, 3>>{{11, 0, r}, {108, 9, r}, {108, 26, r}, {108, 34, r}}));
    }
    const impresora::Trabajo t = Imprimir(QStringLiteral("IF"));
    for (int puntos : {5, 15, 75, 9, 74, 22, 14, 29}) EXPECT_TRUE(Tiene(t, QString(puntos, u'.'))) << puntos;
    EXPECT_TRUE(Tiene(t, QStringLiteral("Importe") + QString(30, u'.')));
    EXPECT_TRUE(Tiene(t, QStringLiteral("Cuota") + QString(33, u'.')));
}

// The bank copy's total stands centred from x 159 over 32 mm for pesetas and 26 for euros.
TEST_F(Impreso60x, ElTotalDelBancoSeCentraSegunLaMoneda) {
    struct Caso {
        const char* modelo;
        const char* moneda;
        double total;
        const char* texto;
        double centro, y;
    };
    const Caso casos[] = {
        {"60A", "E", 1077300, "10.773,00", 172, 145.5},
        {"60A", "P", 1792500, "10.773,14", 175, 145.5},
        {"60S", "E", 995, "9,95", 172, 141},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.modelo) + c.moneda);
        Declaracion(QString::fromLatin1(c.modelo));
        oDecDatos60x().MONEDA(QString::fromLatin1(c.moneda));
        oDecDatos60x().TOTAL(oDecDatos60x().Redondeado(c.total));
        const impresora::Trabajo t = Imprimir(QStringLiteral("BA"));
        const Primitiva total = Texto(t, QString::fromLatin1(c.texto));
        EXPECT_NEAR(total.CentroX(), c.centro, 1e-6);
        EXPECT_EQ(total.y1, c.y + 44.5);
        EXPECT_EQ(total.fuente.tamano, 9);
    }
}

}  // namespace
