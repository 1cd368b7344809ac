#pragma once
// A line of the taxpayer interchange file as the program cuts it, for the import checks.
#include <cstdint>
#include <string>

#include "Registros.h"
#include "vb/Cadenas.h"
#include "vb/Variant.h"

// The fields of a line, each padded with blanks to its width in the buffer; the defaults are a
// national taxpayer of the home province that passes every check.
struct Linea {
    std::string tipodni = "O", dni = "12345678Z", nombre = "GARCIA LOPEZ, ANA",
                domicilio = "MAYOR", tipodomi = "N", pais = "", codprov = "20", codpos = "20001",
                nomprov = "", nommun = "", codmun = "069", numero = "00007", numsp = "0000000",
                numtr = "0000000", siglas = "CL";

    vb::Variant Buffer() const {
        namespace L = SvrQuelva::vBufferDatosImportar;
        vb::Variant v = vb::Variant::Array(0, L::Ultimo);
        v(L::TIPODNI) = Ancho(tipodni, 1);
        v(L::DNI) = Ancho(dni, 9);
        v(L::NOMBRE) = Ancho(nombre, 40);
        v(L::DOMICILIO) = Ancho(domicilio, 20);
        v(L::TIPODOMICILIO) = Ancho(tipodomi, 1);
        v(L::PAIS) = Ancho(pais, 20);
        v(L::CODPROVINCIA) = Ancho(codprov, 2);
        v(L::CODPOSTAL) = Ancho(codpos, 5);
        v(L::NOMPROVINCIA) = Ancho(nomprov, 20);
        v(L::NOMMUNICIPIO) = Ancho(nommun, 25);
        v(L::CODMUNICIPIO) = Ancho(codmun, 3);
        v(L::NUMERO) = Ancho(numero, 5);
        v(L::NUMSP) = Ancho(numsp, 7);
        v(L::NUMTR) = Ancho(numtr, 7);
        v(L::SIGLAS) = Ancho(siglas, 2);
        return v;
    }

    static std::string Ancho(const std::string& texto, int32_t ancho) {
        return texto + vb::Space(ancho - vb::Len(texto));
    }
};

// A foreign taxpayer.
inline Linea Extranjera() {
    Linea l;
    l.tipodomi = "E";
    l.pais = "FRANCIA";
    l.codprov = "00";
    l.codpos = "33000";
    l.nomprov = "GIRONDE";
    l.nommun = "BURDEOS";
    l.codmun = "000";
    return l;
}

// A national taxpayer outside the home province, whose municipality goes by its name.
inline Linea FueraDeCasa() {
    Linea l;
    l.codprov = "01";
    l.codpos = "01001";
    l.codmun = "000";
    l.nommun = "VITORIA";
    return l;
}
