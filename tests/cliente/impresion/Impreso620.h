#pragma once
// The records of a 620 declaration as the print run leaves them before it calls the page: the
// declaration, its buyer's address, its seller and its presenter (the person records of the
// 60x fixture), with the pause before every page shortened to nothing.
#include "Declaraciones/cDecDatos620.h"
#include "General/Reloj.h"
#include "Impreso60x.h"
#include "Impresion/Modelo620.h"

class Impreso620 : public Impreso60x {
protected:
    Impreso620() {
        Reloj::FijarEscala(0);
        cDecDatos620& d = oDecDatos620();
        d = cDecDatos620();
        d.CSDE(kCsde);
        d.MODELO(QStringLiteral("620"));
        d.DNISP(QStringLiteral("11111111H"));
        d.NOMBRESP(QStringLiteral("GOIKOETXEA ARANA MIREN"));
        d.CSPR(3);
        d.MARCA(QStringLiteral("SEAT IBIZA 1.6 STYLE"));
        d.POTENCIA(12.5);
        d.GASOLINA(QStringLiteral("X"));
        d.CILINDRADA(1600);
        d.NBASTIDOR(QStringLiteral("VSSZZZ6JZ9R123456"));
        d.NMATRICULA(QStringLiteral("1234BCD"));
        d.FECHAMAT(20010305);
        d.FECHATRA(20030102);
        d.ANOS(7);
        d.MONEDA(QStringLiteral("E"));
        d.PRECIOCV(d.Redondeado(1250000));
        d.BASEI(d.Redondeado(1250000));
        d.TIPOIMP(4);
        d.TOTAL(d.Redondeado(500));
    }
    ~Impreso620() override { Reloj::FijarEscala(1); }

    impresora::Trabajo Imprimir620(const QString& copia) {
        const size_t antes = grabacion->Trabajos().size();
        ImprimirModelo620(p, copia);
        EXPECT_EQ(grabacion->Trabajos().size(), antes + 1);
        return grabacion->Trabajos().empty() ? impresora::Trabajo{} : grabacion->Trabajos().back();
    }
};
