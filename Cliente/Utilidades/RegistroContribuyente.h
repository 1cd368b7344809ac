#pragma once
#include <cstdint>

#include <QString>

#include "vb/Variant.h"

// One taxpayer as the export holds it and the interchange file carries it. Every text field has
// the width of its field in the file: a longer text keeps its first characters, a shorter one is
// filled with blanks (Ajustar), so that a record always holds exactly what its line will hold.
struct RegistroContribuyente {
    int32_t CSCO = 0;
    QString TIPODNI;
    QString DNI;
    QString NOMBRE;
    QString VIA;
    QString DOMICILIO;
    int32_t NUMERO = 0;
    QString LETRA;
    QString ESCALERA;
    QString PISO;
    QString MANO;
    QString TIPODOMICILIO;
    QString PAIS;
    int32_t CODIGOPROVINCIA = 0;
    QString NOMBREPROVINCIA;
    int32_t CODIGOPOSTAL = 0;
    int32_t CODIGOMUNICIPIO = 0;
    QString NOMBREMUNICIPIO;
    int32_t NUMSP = 0;
    int32_t NUMTR = 0;

    // The texts cut or blank-filled to their widths.
    void Ajustar();

    // The record of row `fila` of the server's list of taxpayers (vBufferListaContribuyentesTodo),
    // fitted to the widths; a number field holding no number reads 0. The key alone, read so.
    static RegistroContribuyente DeLista(const vb::Variant& lista, int32_t fila);
    static int32_t ClaveDeLista(const vb::Variant& lista, int32_t fila);

    friend bool operator==(const RegistroContribuyente&, const RegistroContribuyente&) = default;
};
