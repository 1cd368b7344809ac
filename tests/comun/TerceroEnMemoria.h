#pragma once
// A party of the two party collections of the program, as the party screens leave it: a person
// with an official identity number and a national address in the home province.
#include <cstdint>

#include <QString>

#include "Terceros/cTerceros.h"

inline cTerceros Parte(int16_t cst, const QString& dni, const QString& claveope = QString(), int32_t csco = 0,
                       double porcen = 50) {
    cTerceros t;
    t.CST(cst);
    t.DNI(dni);
    t.NOMBRE(QStringLiteral("NOMBRE ") + dni);
    t.CLAVEOPE(claveope);
    t.CSCO(csco);
    t.TIPODNI(QStringLiteral("O"));
    t.TIPODOMI(QStringLiteral("N"));
    t.SIGLAS(QStringLiteral("CL"));
    t.DIRECCION(QStringLiteral("MAYOR"));
    t.CODPROV(QStringLiteral("20"));
    t.CODPOS(QStringLiteral("20001"));
    t.CODMUN(QStringLiteral("69"));
    t.PORCEN(porcen);
    return t;
}
