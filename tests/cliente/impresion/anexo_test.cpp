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

}  // namespace
