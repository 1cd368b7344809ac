#pragma once
// The taxpayer tests: the program's databases and server as the window tests have them, the
// shared taxpayer record and list state reset, and taxpayers written straight into the user
// database.
#include <string>
#include <vector>

#include "comun/InsertarPorColumna.h"
#include "Contribuyentes/Instancias.h"
#include "Contribuyentes/cConDatos.h"
#include "Contribuyentes/cConLista.h"
#include "General/Recursos.h"
#include "Principal/Pantallas.h"
#include "cliente/ventanas/Programa.h"

namespace prueba {

// Valid identity numbers (NIF with its check letter).
inline const QString kDni1 = QStringLiteral("12345678Z");
inline const QString kDni2 = QStringLiteral("87654321X");
inline const QString kDni3 = QStringLiteral("11111111H");

// A taxpayer as the user database holds it; by default one of the home province, municipality
// 69, postal code 20069.
struct Fila {
    int32_t clave = 1;
    std::string dni = "12345678Z";
    std::string nombre = "GARCIA PEREZ ANA";
    std::string tipodni = "O";
    std::string domicilio = "MAYOR";
    int numero = 1;
    std::string tipodomi = "N";
    std::string pais;
    int codprov = 20;
    std::string nomprov;
    int codpos = 20069;
    int codmun = 69;
    std::string nommun;
    int numsp = 0;
    int numtr = 0;
};

class ConContribuyentes : public ConServidor {
protected:
    void SetUp() override {
        ConServidor::SetUp();
        oConDatos() = cConDatos();
        oConLista() = cConLista();
        Mod().Ejecutar("DELETE FROM T02_CONTRIBUYENTES");
    }

    void Guardado(const Fila& f) {
        auto texto = [](const std::string& t) { return "'" + t + "'"; };
        Mod().Ejecutar(insertar::T02 + "(" + std::to_string(f.clave) + ", " + texto(f.tipodni) + ", " +
                       texto(f.dni) + ", " + texto(f.nombre) + ", 'CL', " + texto(f.domicilio) + ", " +
                       std::to_string(f.numero) + ", '', '', '', '', " + texto(f.tipodomi) + ", " + texto(f.pais) + ", " +
                       std::to_string(f.codprov) + ", " + texto(f.nomprov) + ", " + std::to_string(f.codpos) + ", " +
                       std::to_string(f.codmun) + ", " + texto(f.nommun) + ", " + std::to_string(f.numsp) + ", " +
                       std::to_string(f.numtr) + ")");
    }
    // The default taxpayer under another key and identity number.
    static Fila Con(int32_t clave, const QString& dni) {
        Fila f;
        f.clave = clave;
        f.dni = dni.toStdString();
        return f;
    }
    // A stored foreign taxpayer: country, province and municipality by name, no codes.
    static Fila Extranjero(int32_t clave = 1) {
        Fila f;
        f.clave = clave;
        f.tipodomi = "E";
        f.pais = "FRANCIA";
        f.codprov = 0;
        f.nomprov = "GIRONDE";
        f.codpos = 33000;
        f.codmun = 0;
        f.nommun = "BURDEOS";
        return f;
    }
    std::string Columna(int32_t clave, const std::string& columna) {
        return Mod().Valor("SELECT " + columna + " FROM T02_CONTRIBUYENTES WHERE T02_CSCO = " + std::to_string(clave));
    }
    int Filas() { return std::stoi(Mod().Valor("SELECT COUNT(*) FROM T02_CONTRIBUYENTES")); }

    // A complete, valid new taxpayer of the home province in the shared record.
    static void Nuevo(const QString& dni = kDni1) {
        cConDatos& r = oConDatos();
        r.MODO(QStringLiteral("A"));
        r.LISTA(QString());
        r.CSCO(0);
        r.DNIC(dni);
        r.NOMBREC(QStringLiteral("LOPEZ RUIZ MARIA"));
        r.DOMICILIOC(QStringLiteral("NAGUSIA"));
        r.CODMUNC(QStringLiteral("69"));
        r.CODPOSC(QStringLiteral("20069"));
    }
};

// The screens registered and the main window open (not maximised, so that a picture of it is
// small), for the taxpayer screens opened over it.
class ConPrincipal : public ConContribuyentes {
protected:
    void SetUp() override {
        ConContribuyentes::SetUp();
        RegistrarPantallas();
        m_ = AbrirPrincipal(760, 560);
    }

    MDIQuelva* m_ = nullptr;
};

}  // namespace prueba
