#pragma once
// The party screens' tests: the program's databases and server as the window tests have them,
// the party collections, the working record, the party list's state and both declaration
// records reset, and taxpayers written straight into the user database.
#include <string>
#include <vector>

#include "Declaraciones/Instancias.h"
#include "Declaraciones/cDecDatos60x.h"
#include "Declaraciones/cDecDatos620.h"
#include "General/Recursos.h"
#include "General/cGeneral.h"
#include "Terceros/Instancias.h"
#include "Terceros/cTerDatos.h"
#include "Terceros/cTerLista.h"
#include "Principal/Pantallas.h"
#include "cliente/ventanas/Programa.h"
#include "cliente/ventanas/Usuario.h"
#include "comun/Partes.h"

namespace prueba {

// Valid identity numbers (NIF with its check letter).
inline const QString kDniA = QStringLiteral("12345678Z");
inline const QString kDniB = QStringLiteral("87654321X");
inline const QString kDniC = QStringLiteral("11111111H");

class ConTerceros : public ConServidor {
protected:
    void SetUp() override {
        ConServidor::SetUp();
        colSujetosPasivos().Nothing();
        colTransmitentes().Nothing();
        oTerDatos() = cTerDatos();
        oTerLista() = cTerLista();
        oDecDatos60x() = cDecDatos60x();
        oDecDatos620() = cDecDatos620();
        Mod().Ejecutar("DELETE FROM T02_CONTRIBUYENTES");
        oGeneral().NUMCONTRI(0);
    }
    void TearDown() override {
        ConServidor::TearDown();
        colSujetosPasivos().Nothing();
        colTransmitentes().Nothing();
    }

    // A taxpayer of the register ("CONTRIBUYENTE <csco>", AV LUNA 4, 20005 of municipality 69).
    void Contribuyente(int32_t csco, const QString& dni) {
        Sqlite f = Mod();
        partes::ContribuyenteDirecto(f, csco, dni.toStdString(), 0, 0);
        oGeneral().NUMCONTRI(oGeneral().NUMCONTRI() + 1);
    }
    int Contribuyentes() { return std::stoi(Mod().Valor("SELECT COUNT(*) FROM T02_CONTRIBUYENTES")); }

    // The party form entered as a declaration form enters it for a first party.
    static void DesdeDeclaracion(const char* modelo = "60A") {
        cTerDatos& t = oTerDatos();
        t.ENTRADA(QStringLiteral("D"));
        t.MODO(QStringLiteral("A"));
        t.NUEVO(QString());
        t.LISTA(QString());
        t.MODELO(QLatin1String(modelo));
    }
    // A complete, valid new party of the home province in the working record.
    static void Completo(const QString& dni = kDniA, const char* rol = "S") {
        cTerDatos& t = oTerDatos();
        t.CLAVEST(QLatin1String(rol));
        t.DNIT(dni);
        t.NOMBRET(QStringLiteral("LOPEZ RUIZ MARIA"));
        t.DOMICILIOT(QStringLiteral("NAGUSIA"));
        t.CODMUN(QStringLiteral("69"));
        t.CODPOST(QStringLiteral("20069"));
        t.PPARTI(50);
    }
    // The live parties of both roles, one text each: role, number and identity number.
    static std::vector<QString> Vivos() {
        std::vector<QString> r;
        for (const char* rol : {"S", "T"}) {
            ColeccionTerceros& c = rol[0] == 'S' ? colSujetosPasivos() : colTransmitentes();
            if (c.EsNothing()) continue;
            for (const cTerceros* t : c.Vivos()) r.push_back(QLatin1String(rol) + QString::number(t->CST()) + QLatin1Char(' ') + t->DNI());
        }
        return r;
    }
};

// The screens registered and the main window open (not maximised, so that a picture of it is
// small), for the party and selection screens opened over it.
class ConVentana : public ConTerceros {
protected:
    void SetUp() override {
        ConTerceros::SetUp();
        RegistrarPantallas();
        // The party screens' hand-back to a declaration is read from its record; the entry forms
        // themselves are not shown.
        for (const char* forma : {"FrmDeclaracion60X", "FrmDeclaracion620"}) ui::Formularios().QuitarPantalla(QLatin1String(forma));
        m_ = AbrirPrincipal(760, 560);
    }

    MDIQuelva* m_ = nullptr;
};

}  // namespace prueba
