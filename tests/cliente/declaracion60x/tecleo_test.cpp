// What the user types into the 60A, 60S and 60T form stays typed, however each box is left: in the
// box, in the declaration record, in the stored declaration and in the form opened again from the
// list of declarations.
#include <vector>

#include "Declaraciones/Pantallas/FrmDecLista.h"
#include "Ventana60X.h"
#include "cliente/ventanas/Salidas.h"

namespace {

using prueba::Casilla;
using prueba::Entero;
using prueba::Mayusculas;
using prueba::P;
using prueba::Tal;

const cDecDatos60x& D() { return oDecDatos60x(); }

// In the tab order; the stored values are read from the declaration's rows c (T03_COMUNDECLA)
// and x (T04_60XDECLA). The cadastral boxes come only with a concept that asks for them.
const Casilla kCasillas[] = {
    {"txtfechadt", {P("1%1062010"), P("1%1/06/2010"), P("2010061%1")}, [] { return QString::number(D().FECHADEV()); }, "c.T03_FECHADT"},
    {"txtreferencia", Mayusculas("ref %1"), [] { return D().Referencia(); }, "c.T03_REFERENCIA"},
    {"txtnotfed", Mayusculas("arana %1"), [] { return D().NOTFED(); }, "x.T04_NOTFED"},
    {"txtnumpro", Tal(P("15%1")), [] { return D().NUMPRO(); }, "x.T04_NUMPRO"},
    {"txtidentificacion(0)", Mayusculas("finca %1"), [] { return D().IDENTIFICACION(0); }, "rtrim(substr(x.T04_IDENTIFICACION, 1, 50))"},
    {"txtidentificacion(1)", Mayusculas("calle mayor %1"), [] { return D().IDENTIFICACION(1); }, "rtrim(substr(x.T04_IDENTIFICACION, 51))"},
    {"txtrefcat(0)", Mayusculas("ka0000%1"), [] { return D().REFCAT(0); }, "x.T04_REFCAT1"},
    {"txtrefcat(1)", Mayusculas("kb0000%1"), [] { return D().REFCAT(1); }, "x.T04_REFCAT2"},
    {"txtrefcat(2)", Mayusculas("kc0000%1"), [] { return D().REFCAT(2); }, "x.T04_REFCAT3"},
    {"txtrecibi(0)", Mayusculas("ra00000%1"), [] { return D().RECIBI(0); }, "x.T04_RECIBI1"},
    {"txtrecibi(1)", Mayusculas("rb00000%1"), [] { return D().RECIBI(1); }, "x.T04_RECIBI2"},
    {"txtrecibi(2)", Mayusculas("rc00000%1"), [] { return D().RECIBI(2); }, "x.T04_RECIBI3"},
    {"txtvalord", {P("100%1"), P("1.00%1,00"), P("100%100")}, [] { return Entero(D().VALORD().Doble()); }, "CAST(x.T04_VALORD AS INTEGER)"},
    {"txtbeneficio", Mayusculas("vivienda %1"), [] { return D().BENEFICIO(); }, "x.T04_BENEFICIO"},
    {"txtbasei", {P("200%1"), P("2.00%1,00"), P("200%100")}, [] { return Entero(D().BASEI().Doble()); }, "CAST(x.T04_BASEI AS INTEGER)"},
    {"txtporred", {P("1%1"), P("1%1,00"), P("1%1")}, [] { return Entero(D().PORRED()); }, "CAST(x.T04_PORRED AS INTEGER)"},
    {"txtporbon", {P("2%1"), P("2%1,00"), P("2%1")}, [] { return Entero(D().PORBON()); }, "CAST(x.T04_PORBON AS INTEGER)"},
};

// Each model with a concept that opens every box it has: a public document, a declared value
// and a rate of its own; the 60S has no cadastral references, the 60T wants a transferor.
struct Modelo {
    const char* modelo;
    const char* codext;
    bool catastro;
    bool transmitente;
};
constexpr Modelo kModelos[] = {{"60A", "203", true, false}, {"60S", "302", false, false}, {"60T", "104", true, true}};

class Tecleo : public prueba::Ventana60XConPartes {
protected:
    prueba::Entrada Entrada(const Modelo& m) {
        prueba::Entrada e;
        e.nueva = [this, m] { return Nueva(m.modelo); };
        // The date decides the concepts, and the concept opens the boxes.
        e.trasCasilla = [m](ui::Formulario* f, size_t k) {
            if (k == 0) {
                Concepto(Forma(), m.codext);
                Tecla(Qt::Key_Tab);
            }
            return f;
        };
        e.completar = [m](ui::Formulario*) { return Intervinientes(m.transmitente); };
        prueba::ConLista<FrmDecLista, FrmDeclaracion60X>(e, m_->mnuAbrirDeclaracion);
        e.guardado = [this](const char* columna) { return DeLaUltima(columna); };
        e.mensajes = [this] { return Mostrados(); };
        return e;
    }
};

TEST_F(Tecleo, WhatIsTypedStaysTypedHoweverEachBoxIsLeft) {
    for (const Modelo& m : kModelos) {
        SCOPED_TRACE(m.modelo);
        std::vector<const Casilla*> casillas;
        for (const Casilla& c : kCasillas)
            if (m.catastro || !(QByteArray(c.caja).startsWith("txtrefcat") || QByteArray(c.caja).startsWith("txtrecibi")))
                casillas.push_back(&c);
        prueba::Recorrer(Entrada(m), casillas);
    }
}

// An optional text emptied in its box is stored empty and shows an empty box again: each of them
// on a 60A, whose concept opens every box.
TEST_F(Tecleo, AnEmptiedOptionalTextReopensEmpty) {
    prueba::Vaciar(Entrada(kModelos[0]), prueba::Todas(kCasillas),
                   prueba::Nombradas(kCasillas, {"txtreferencia", "txtidentificacion(1)", "txtrefcat(0)", "txtrefcat(1)",
                                                    "txtrefcat(2)", "txtrecibi(0)", "txtrecibi(1)", "txtrecibi(2)"}));
}

}  // namespace
