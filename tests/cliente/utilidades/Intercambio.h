#pragma once
// Taxpayers for the tests of the interchange file: a complete national one, changed per case,
// and a register of every kind stored in the user database.
#include <QString>

#include <regex>
#include <string>

#include "comun/Sqlite.h"

#include "Utilidades/RegistroContribuyente.h"

namespace prueba {

// The taxpayer of a street number 12 in the home province, 3 declarations as subject liable.
inline RegistroContribuyente Contribuyente() {
    RegistroContribuyente r;
    r.CSCO = 7;
    r.TIPODNI = QStringLiteral("O");
    r.DNI = QStringLiteral("12345678Z");
    r.NOMBRE = QStringLiteral("GARCIA PEREZ, ANE");
    r.VIA = QStringLiteral("CL");
    r.DOMICILIO = QStringLiteral("MAYOR");
    r.NUMERO = 12;
    r.TIPODOMICILIO = QStringLiteral("N");
    r.CODIGOPROVINCIA = 20;
    r.NOMBREPROVINCIA = QString();
    r.CODIGOPOSTAL = 20001;
    r.CODIGOMUNICIPIO = 69;
    r.NOMBREMUNICIPIO = QString();
    r.NUMSP = 3;
    r.NUMTR = 0;
    r.Ajustar();
    return r;
}

// A valid official number for a number of eight digits.
inline QString Nif(int32_t numero) {
    static const char kLetras[] = "TRWAGMYFPDXBNJZSQVHLCKE";
    return QString::number(numero) + QLatin1Char(kLetras[numero % 23]);
}

// Taxpayer i of a register of every kind the import check admits, stored straight into the user
// database: official and other documents (some short), national addresses at home and elsewhere,
// foreign ones; names with Ñ, Ç, accents and quotes.
inline void Guardar(Sqlite& base, int32_t i) {
    static const int kMunicipios[] = {1, 4, 6, 9, 12, 14, 17, 19, 22, 69, 84, 108};
    static const char* const kVias[] = {"CL", "AV", "AL", "BO"};
    static const char* const kNombres[] = {"NUÑEZ", "D'ARCY", "IBARGUREN", "MUÑOZ", "GARCÍA", "ÇELIK"};
    const bool oficial = i % 3 != 1;
    const std::string dni = oficial ? Nif(10000000 + i * 7).toStdString() : "P" + std::to_string(i);
    std::string nombre = std::string(kNombres[i % 6]) + " " + kNombres[(i / 6) % 6] + ", N" + std::to_string(i);
    std::string tipodomi = "N", pais, nomprov, nommun;
    int prov = 20, mun = kMunicipios[i % 12], postal = 20001 + i % 50;
    if (i % 4 == 0) {
        tipodomi = "E", pais = "FRANCIA", nomprov = "GIRONDE", nommun = "BORDEAUX";
        prov = 0, mun = 0, postal = 0;
    } else if (i % 4 == 1) {
        prov = 48, mun = 0, postal = 48001 + i % 50, nommun = "BILBO";
    }
    auto t = [](const std::string& s) { return "'" + std::regex_replace(s, std::regex("'"), "''") + "'"; };
    base.Ejecutar("INSERT INTO T02_CONTRIBUYENTES (T02_TIPODNI, T02_DNIC, T02_NOMBREC, T02_VIAC, T02_DOMICILIOC, "
                  "T02_NUMEROC, T02_LETRAC, T02_ESCALERAC, T02_PISOC, T02_MANOC, T02_TIPODOMI, T02_PAIS, T02_CODPROVC, "
                  "T02_NOMPROVC, T02_CODPOSC, T02_CODMUNC, T02_NOMMUNC, T02_NUMSP, T02_NUMTR) VALUES (" +
                  t(oficial ? "O" : "N") + "," + t(dni) + "," + t(nombre) + "," + t(kVias[i % 4]) + "," +
                  t("CALLE " + std::to_string(i % 97)) + "," + std::to_string(i % 200) + "," + t(i % 2 ? "A" : "") + "," +
                  t(i % 5 ? "" : "1") + "," + t(i % 3 ? "3" : "") + "," + t(i % 7 ? "" : "IZQ") + "," + t(tipodomi) + "," +
                  t(pais) + "," + std::to_string(prov) + "," + t(nomprov) + "," + std::to_string(postal) + "," +
                  std::to_string(mun) + "," + t(nommun) + "," + std::to_string(i % 3) + ".0," + std::to_string(i % 5) + ".0)");
}

}  // namespace prueba
