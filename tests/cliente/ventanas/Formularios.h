#pragma once
// The program's screens over its main window, as the tests of the entry forms and lists open them:
// the screens registered, the dates of the settings read, a declaration's parties empty, and the
// main window active at 1024 x 768.
#include <functional>

#include "Contribuyentes/Instancias.h"
#include "Contribuyentes/cConDatos.h"
#include "General/cGeneral.h"
#include "Presentadores/Instancias.h"
#include "Presentadores/cPreDatos.h"
#include "Principal/Pantallas.h"
#include "Programa.h"
#include "Terceros/Instancias.h"
#include "Terceros/cTerDatos.h"

namespace prueba {

// What the menus and lists hand an entry form for a new record before they show it.
inline void ParaNuevoContribuyente() {
    oConDatos().MODO(QStringLiteral("A"));
    oConDatos().LISTA(QString());
    oConDatos().CSCO(0);
}
// A new taxpayer with an identity number and an address of Arvenza, as the form holds it before
// the name is typed.
inline void NuevoContribuyenteConDomicilio() {
    ParaNuevoContribuyente();
    cConDatos& r = oConDatos();
    r.DNIC(QStringLiteral("87654321X"));
    r.DOMICILIOC(QStringLiteral("NAGUSIA"));
    r.CODMUNC(QStringLiteral("69"));
    r.CODPOSC(QStringLiteral("20069"));
}
inline void ParaNuevoPresentador() {
    oPreDatos().MODO(QStringLiteral("A"));
    oPreDatos().LISTA(QString());
    oPreDatos().CSPR(0);
}
// A first party of a new 60A.
inline void ParaNuevaParte() {
    cTerDatos& t = oTerDatos();
    t.ENTRADA(QStringLiteral("D"));
    t.MODO(QStringLiteral("A"));
    t.NUEVO(QString());
    t.LISTA(QString());
    t.MODELO(QStringLiteral("60A"));
}

class ConFormularios : public ConServidor {
protected:
    void SetUp() override {
        ConServidor::SetUp();
        oGeneral().LeerFechaMinimaMaxima();
        colSujetosPasivos().Nothing();
        colTransmitentes().Nothing();
        RegistrarPantallas();
        m_ = AbrirPrincipal(1024, 768);
    }
    void TearDown() override {
        ConServidor::TearDown();
        colSujetosPasivos().Nothing();
        colTransmitentes().Nothing();
    }

    // A screen shown by its name once `registro` wrote what its opener hands it.
    static ui::Formulario* Pantalla(const char* nombre, const std::function<void()>& registro) {
        registro();
        ui::Formulario* f = ui::Formularios().MostrarPantalla(QLatin1String(nombre));
        Esperar();
        return f;
    }

    // Every screen but the main window goes, with whatever a closing screen showed next, so that
    // the next case opens its screen afresh on the active main window.
    void Despejar() {
        for (int vez = 0; vez < 5 && ui::Formularios().Cargados().size() > 1; ++vez) {
            ui::Formularios().DescargarTodos(QStringLiteral("MDIQuelva"));
            Esperar();
        }
        QApplication::setActiveWindow(m_);
        Esperar();
    }

    MDIQuelva* m_ = nullptr;
};

}  // namespace prueba
