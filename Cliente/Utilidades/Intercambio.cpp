/*
 * Holds the interchange file's field table and the conversions built on it. Linea turns a record
 * into one fixed-width line, and Tramo cuts a field out of a line the import read. Each entry
 * points at either a text member or a number member of the record, and Linea picks its branch by
 * which one is set.
 */
#include "Intercambio.h"

#include <algorithm>
#include <array>

#include "Ansi.h"
#include "Registros.h"

namespace intercambio {

namespace {

namespace I = SvrQuelva::vBufferDatosImportar;
namespace C = SvrQuelva::vBufferContribuyente;
using R = RegistroContribuyente;

constexpr int32_t kNinguna = -1;

// Linea appends the fields in this order and never reads posicion, so order and widths must agree
// with the positions. Each field starts where the one before ends, and the widths add up to 176.
const std::array<Campo, 19> kCampos = {{
    {"TIPODNI", 1, 1, &R::TIPODNI, nullptr, I::TIPODNI, C::TIPODNI},
    {"DNI", 2, 9, &R::DNI, nullptr, I::DNI, C::DNIC},
    {"NOMBRE", 11, 40, &R::NOMBRE, nullptr, I::NOMBRE, C::NOMBREC},
    {"SIGLAS", 51, 2, &R::VIA, nullptr, I::SIGLAS, C::VIAC},
    {"DOMICILIO", 53, 20, &R::DOMICILIO, nullptr, I::DOMICILIO, C::DOMICILIOC},
    {"NUMERO", 73, 5, nullptr, &R::NUMERO, I::NUMERO, C::NUMEROC},
    {"LETRA", 78, 2, &R::LETRA, nullptr, kNinguna, C::LETRAC},
    {"ESCALERA", 80, 2, &R::ESCALERA, nullptr, kNinguna, C::ESCALERAC},
    {"PISO", 82, 2, &R::PISO, nullptr, kNinguna, C::PISOC},
    {"MANO", 84, 3, &R::MANO, nullptr, kNinguna, C::MANOC},
    {"TIPODOMICILIO", 87, 1, &R::TIPODOMICILIO, nullptr, I::TIPODOMICILIO, C::TIPODOMI},
    {"PAIS", 88, 20, &R::PAIS, nullptr, I::PAIS, C::PAIS},
    {"CODIGO PROVINCIA", 108, 2, nullptr, &R::CODIGOPROVINCIA, I::CODPROVINCIA, C::CODPROVC},
    {"NOMBRE PROVINCIA", 110, 20, &R::NOMBREPROVINCIA, nullptr, I::NOMPROVINCIA, C::NOMPROVC},
    {"CODIGO POSTAL", 130, 5, nullptr, &R::CODIGOPOSTAL, I::CODPOSTAL, C::CODPOSC},
    {"CODIGO MUNICIPIO", 135, 3, nullptr, &R::CODIGOMUNICIPIO, I::CODMUNICIPIO, C::CODMUNC},
    // The closing block of the error file has always named it so; files compared by other
    // programs keep that text.
    {"NOMBRE MUNICIOPIO", 138, 25, &R::NOMBREMUNICIPIO, nullptr, I::NOMMUNICIPIO, C::NOMMUNC},
    {"NUMERO SUJETO PASIVO", 163, 7, nullptr, &R::NUMSP, I::NUMSP, C::NUMSP},
    {"NUMERO TRANSMITENTE", 170, 7, nullptr, &R::NUMTR, I::NUMTR, C::NUMTR},
}};

}  // namespace

std::span<const Campo> Campos() { return kCampos; }

// Compares member pointers one entry at a time, and returns 0 when no entry holds the member.
int AnchoTexto(QString RegistroContribuyente::*texto) {
    for (const Campo& c : kCampos)
        if (c.texto == texto) return c.ancho;
    return 0;
}

std::variant<QByteArray, Rechazo> Linea(const RegistroContribuyente& r) {
    QByteArray linea;
    linea.reserve(kLargoLinea + 2);
    for (const Campo& c : kCampos) {
        if (c.texto) {
            // Longer texts are cut and shorter ones padded, so the field always has its width:
            // with width 40, a 45-character name keeps its first 40, and "ANA" gets 37 blanks.
            const auto bytes = AWindows1252((r.*c.texto).left(c.ancho).leftJustified(c.ancho, QLatin1Char(' ')));
            if (!bytes) return Rechazo{&c, Rechazo::Motivo::CaracterNoAdmitido};
            linea += *bytes;
            continue;
        }
        const int32_t n = r.*c.numero;
        if (n < 0) return Rechazo{&c, Rechazo::Motivo::NumeroNegativo};
        const QByteArray cifras = QByteArray::number(n);
        // Digits are zero-filled on the left: 42 in a width of 5 becomes "00042", and 123456 there
        // is refused.
        if (cifras.size() > c.ancho) return Rechazo{&c, Rechazo::Motivo::NumeroNoCabe};
        linea += cifras.rightJustified(c.ancho, '0');
    }
    linea += kFinLinea;
    return linea;
}

QByteArray LineaDeTexto(const QString& linea) {
    // When the code-page conversion gives nothing, the Latin-1 conversion is used, where Qt writes
    // '?' for the characters it lacks.
    QByteArray bytes = AWindows1252(linea).value_or(linea.toLatin1());
    bytes += kFinLinea;
    return bytes;
}

QByteArrayView Tramo(QByteArrayView linea, const Campo& c) {
    const qsizetype desde = c.posicion - 1;
    // With a 60-byte line, the field at 53 of width 20 gives its last 8 bytes, and the one at 130
    // gives an empty view.
    return desde < linea.size() ? linea.sliced(desde, std::min<qsizetype>(c.ancho, linea.size() - desde)) : QByteArrayView();
}

}  // namespace intercambio
