// A printed row of the annex of parties, value by value.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "General/Reloj.h"
#include "Impreso60x.h"
#include "Impresion/Anexo.h"
#include "Terceros/ColeccionTerceros.h"
#include "comun/TerceroEnMemoria.h"

namespace {

using impresora::Primitiva;

class Anexo : public Impreso60x {
protected:
    Anexo() { Reloj::FijarEscala(0); }
    ~Anexo() override {
        colSujetosPasivos().Nothing();
        colTransmitentes().Nothing();
        Reloj::FijarEscala(1);
    }
};

// A text as the page has it: the text, the middle and the top of its cell, its font.
QString Describir(const Primitiva& d) {
    const impresora::Fuente& f = d.fuente;
    return QStringLiteral("%1 | %2 | %3 | %4 %5%6%7%8")
        .arg(d.texto, QString::number(d.CentroX(), 'f', 2), QString::number(d.y1, 'f', 2), f.nombre,
             QString::number(f.tamano), f.negrita ? QStringLiteral(" bold") : QString(),
             f.cursiva ? QStringLiteral(" italic") : QString(), f.subrayada ? QStringLiteral(" underlined") : QString());
}

// Every text of the row whose top is t: its upper line stands at t + 0.5, its lower one at t + 4.5.
QStringList Fila(const impresora::Trabajo& trabajo, double t) {
    std::vector<Primitiva> textos;
    for (const double y : {t + 0.5, t + 4.5})
        for (const Primitiva& d : TextosEn(trabajo, y)) textos.push_back(d);
    QStringList r;
    for (const Primitiva& d : textos) r << Describir(d);
    return r;
}

// The first subject liable's row and the first transferor's: every value centred in its cell in
// bold Arial 8, the share with two decimals and the decimal comma, the house number four blanks
// after the street, the names of the province and of the home province's municipality looked
// up by their codes, another province's municipality as typed.
TEST_F(Anexo, EachValueOfARowInItsCell) {
    cTerceros& s = colSujetosPasivos().Add(Parte(1, QStringLiteral("11111111H")));
    s.NOMBRE(QStringLiteral("GOIKOETXEA ARANA MIREN"));
    s.NUMERO(12);
    s.PORCEN(33.33);
    colSujetosPasivos().Add(Parte(2, QStringLiteral("22222222J")));
    cTerceros& t = colTransmitentes().Add(Parte(1, QStringLiteral("33333333P")));
    t.NOMBRE(QStringLiteral("PROMOCIONES ITSASO SL"));
    t.DIRECCION(QStringLiteral("ALCALÁ"));
    t.CODPROV(QStringLiteral("28"));
    t.CODMUN(QStringLiteral("0"));
    t.NOMMUN(QStringLiteral("ALCOBENDAS"));
    t.CODPOS(QStringLiteral("28100"));
    t.PORCEN(50);

    ImprimirAnexo(p, QStringLiteral("BO"), 1);
    ASSERT_EQ(grabacion->Trabajos().size(), 1u);
    const impresora::Trabajo& pagina = grabacion->Trabajos().back();
    EXPECT_EQ(Fila(pagina, 38), (QStringList{
                                    "33,33 | 17.50 | 38.50 | arial 8 bold",
                                    "11111111H | 39.00 | 38.50 | arial 8 bold",
                                    "GOIKOETXEA ARANA MIREN | 97.00 | 38.50 | arial 8 bold",
                                    "ARVENZA | 156.50 | 38.50 | arial 8 bold",
                                    "20001 | 180.50 | 38.50 | arial 8 bold",
                                    "MAYOR    12 | 100.00 | 42.50 | arial 8 bold",
                                    "Arvenza | 167.50 | 42.50 | arial 8 bold",
                                }));
    EXPECT_EQ(Fila(pagina, 148), (QStringList{
                                     "50,00 | 17.50 | 148.50 | arial 8 bold",
                                     "33333333P | 39.00 | 148.50 | arial 8 bold",
                                     "PROMOCIONES ITSASO SL | 97.00 | 148.50 | arial 8 bold",
                                     "MADRID | 156.50 | 148.50 | arial 8 bold",
                                     "28100 | 180.50 | 148.50 | arial 8 bold",
                                     "ALCALÁ | 100.00 | 152.50 | arial 8 bold",
                                     "ALCOBENDAS | 167.50 | 152.50 | arial 8 bold",
                                 }));
}

// A value wider than its cell, such as the province of Santa Cruz de Tenerife, a foreign province
// or municipality typed at its full length, is printed smaller until it fits inside its cell,
// still bold Arial, centred where the row places it and standing on the line of the row's other
// values, instead of running over the cell's lines and into the postal code or past the frame. A
// value that fits keeps its 8 points.
TEST_F(Anexo, AValueWiderThanItsCellIsPrintedSmallerInsideIt) {
    cTerceros& s = colSujetosPasivos().Add(Parte(1, QStringLiteral("11111111H")));
    s.CODPROV(QStringLiteral("38"));
    s.NOMMUN(QStringLiteral("SAN BARTOLOME DE TIRAJANA"));
    colSujetosPasivos().Add(Parte(2, QStringLiteral("22222222J")));
    cTerceros& t = colTransmitentes().Add(Parte(1, QStringLiteral("33333333P")));
    t.TIPODOMI(QStringLiteral("E"));
    t.CODPROV(QStringLiteral("99"));
    t.NOMPROV(QStringLiteral("PROVENCE ALPES COTES"));
    t.NOMMUN(QStringLiteral("SAINT REMY DE PROVENCE BB"));

    ImprimirAnexo(p, QStringLiteral("BO"), 1);
    ASSERT_EQ(grabacion->Trabajos().size(), 1u);
    const impresora::Trabajo& pagina = grabacion->Trabajos().back();
    // The value, the cell it must stay in (from the origin at x 10), where its middle stands and a
    // value of its row's line that fits, whose top is given.
    struct Caso {
        const char* valor;
        double izquierda, derecha, centro;
        const char* vecino;
        double top;
    };
    const Caso casos[] = {
        {"SANTA CRUZ DE TENERIFE", 141, 172, 156.5, "11111111H", 38.5},
        {"SAN BARTOLOME DE TIRAJANA", 147, 189, 167.5, "MAYOR", 42.5},
        {"PROVENCE ALPES COTES", 141, 172, 156.5, "33333333P", 148.5},
        {"SAINT REMY DE PROVENCE BB", 147, 189, 167.5, "MAYOR", 152.5},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.valor);
        const auto it = std::find_if(pagina.begin(), pagina.end(),
                                     [&](const Primitiva& d) { return d.texto == QLatin1String(c.valor); });
        ASSERT_NE(it, pagina.end());
        const auto linea = TextosEn(pagina, c.top);
        const auto vecino = std::find_if(linea.begin(), linea.end(),
                                         [&](const Primitiva& d) { return d.texto == QLatin1String(c.vecino); });
        ASSERT_NE(vecino, linea.end());
        EXPECT_NEAR(it->base, vecino->base, 0.2);
        EXPECT_GE(it->x1, c.izquierda);
        EXPECT_LE(it->x2, c.derecha);
        EXPECT_NEAR(it->CentroX(), c.centro, 0.01);
        EXPECT_TRUE(it->fuente.negrita);
        EXPECT_EQ(it->fuente.nombre, "arial");
        EXPECT_GE(it->fuente.tamano, 5);
    }
    // The second subject liable's values fit: 8 points.
    for (const Primitiva& d : TextosEn(pagina, 48.5)) EXPECT_EQ(d.fuente.tamano, 8) << d.texto.toStdString();
}

}  // namespace
