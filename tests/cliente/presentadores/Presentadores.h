#pragma once
// The presenter tests: the program's databases and server as the window tests have them, the
// shared presenter record and list state reset, and presenters written straight into the user
// database.
#include <string>

#include "General/Recursos.h"
#include "Presentadores/Instancias.h"
#include "Presentadores/cPreDatos.h"
#include "Presentadores/cPreLista.h"
#include "cliente/ventanas/Programa.h"
#include "comun/FilasPresentadores.h"

namespace prueba {

// Valid identity numbers (NIF with its check letter).
inline const QString kDni1 = QStringLiteral("12345678Z");
inline const QString kDni2 = QStringLiteral("87654321X");
inline const QString kDni3 = QStringLiteral("11111111H");

class ConPresentadores : public ConServidor {
protected:
    void SetUp() override {
        ConServidor::SetUp();
        oPreDatos() = cPreDatos();
        oPreLista() = cPreLista();
        Mod().Ejecutar("DELETE FROM T01_PRESENTADORES");
    }

    // A stored presenter of the home province, municipality 69, postal code 20069.
    void Guardado(int32_t clave, const QString& dni, const std::string& nombre = "GARCIA PEREZ ANA",
                  const std::string& telefono = "943123456") {
        Sqlite bd = Mod();
        filas::Presentador(bd, clave, dni.toStdString(), nombre, "MAYOR", "69", "", telefono);
    }
    std::string Columna(int32_t clave, const std::string& columna) {
        return Mod().Valor("SELECT " + columna + " FROM T01_PRESENTADORES WHERE T01_CSPR = " + std::to_string(clave));
    }
    int Filas() { return std::stoi(Mod().Valor("SELECT COUNT(*) FROM T01_PRESENTADORES")); }

    // A complete, valid new presenter of the home province in the shared record.
    static void Nuevo(const QString& dni = kDni1) {
        cPreDatos& r = oPreDatos();
        r.MODO(QStringLiteral("A"));
        r.LISTA(QString());
        r.CSPR(0);
        r.DNIP(dni);
        r.NOMBREP(QStringLiteral("LOPEZ RUIZ MARIA"));
        r.DOMICILIOP(QStringLiteral("NAGUSIA"));
        r.CODMUNP(QStringLiteral("69"));
        r.CODPOSP(QStringLiteral("20069"));
    }
};

}  // namespace prueba
