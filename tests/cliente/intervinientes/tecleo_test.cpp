// What the user types into the party form stays typed, however each box is left: in the box, in
// the party record, in the taxpayer register (which the party's Aceptar writes) and in the form
// opened again from the declaration's party list.
#include "Declaraciones/Pantallas/FrmTerDatos.h"
#include "Declaraciones/Pantallas/FrmTerLista.h"
#include "Intervinientes.h"
#include "cliente/ventanas/Salidas.h"

namespace {

using prueba::Casilla;

const cTerDatos& T() { return oTerDatos(); }

// In the tab order; the identity number is open only while the party is new, and the share waits
// for the declaration's own save.
const Casilla kCasillas[] = {
    {"txtdnit", prueba::kDni, [] { return T().DNIT(); }, "T02_DNIC", true},
    {"txtnombret", prueba::kNombre, [] { return T().NOMBRET(); }, "T02_NOMBREC"},
    {"txtviat", prueba::kVia, [] { return T().VIAT(); }, "T02_VIAC"},
    {"txtdomiciliot", prueba::kDomicilio, [] { return T().DOMICILIOT(); }, "T02_DOMICILIOC"},
    {"txtnumerot", prueba::kNumero, [] { return QString::number(T().NUMEROT()); }, "T02_NUMEROC"},
    {"txtletrat", prueba::kLetra, [] { return T().LETRAT(); }, "T02_LETRAC"},
    {"txtescalerat", prueba::kEscalera, [] { return T().ESCALERAT(); }, "T02_ESCALERAC"},
    {"txtpisot", prueba::kPiso, [] { return T().PISOT(); }, "T02_PISOC"},
    {"txtmanot", prueba::kMano, [] { return T().MANOT(); }, "T02_MANOC"},
    {"txtcodprovt", prueba::kProvincia, [] { return T().CODPROVT(); }, "T02_CODPROVC"},
    {"txtcodpost", prueba::kCodigoPostal, [] { return T().CODPOST(); }, "T02_CODPOSC"},
    {"txtcodmunt", prueba::kMunicipio, [] { return T().CODMUN(); }, "T02_CODMUNC"},
    {"txtpparti", {prueba::P("1%1"), prueba::P("1%1,00"), prueba::P("1%1")}, [] { return prueba::Entero(T().PPARTI()); }},
};

class Tecleo : public prueba::ConVentana {
protected:
    // The party list of a 60A declaration, as its form opens it, when it is not on the screen.
    static FrmTerLista* Lista() {
        if (auto* lista = ui::Formularios().Buscar<FrmTerLista>()) return lista;
        oDecDatos60x().MODELO(QStringLiteral("60A"));
        oTerLista().ENTRADA(QStringLiteral("A"));
        oTerLista().MODELO(QStringLiteral("60A"));
        ui::Formularios().MostrarPantalla(QStringLiteral("FrmTerLista"));
        prueba::Esperar();
        return ui::Formularios().Buscar<FrmTerLista>();
    }
    static FrmTerDatos* Forma() { return ui::Formularios().Buscar<FrmTerDatos>(); }
    prueba::Entrada Entrada();
};

// Each way of leaving a box is a test case of its own, so that they run side by side.
class TecleoPorSalida : public Tecleo, public testing::WithParamInterface<int> {};

// The party form as the user reaches it from the party list of a declaration, the party saved last
// being the one the list has chosen.
prueba::Entrada Tecleo::Entrada() {
    prueba::Entrada e;
    e.nueva = [] {
        prueba::Pulsar(Lista()->cmdNuevo);
        return Forma();
    };
    // An accepted new party stays on the form for the next one: Atrás goes back to the list.
    e.trasAceptar = [](ui::Formulario* f) { prueba::Pulsar(static_cast<FrmTerDatos*>(f)->cmdCancelar); };
    // The party the form handed back is the one the list has chosen.
    e.guardada = [] {
        prueba::Pulsar(Lista()->cmdAceptar);
        return Forma();
    };
    e.cerrar = [](ui::Formulario* f) {
        if (f) prueba::Pulsar(static_cast<FrmTerDatos*>(f)->cmdCancelar);
    };
    e.guardado = [this](const char* columna) {
        return Mod().Valor(std::string("SELECT ") + columna + " FROM T02_CONTRIBUYENTES WHERE T02_CSCO = " +
                           std::to_string(oTerDatos().CSCO()));
    };
    e.mensajes = [this] { return Mostrados(); };
    return e;
}

TEST_P(TecleoPorSalida, WhatIsTypedStaysTypedHoweverEachBoxIsLeft) {
    prueba::RecorrerSalida(Entrada(), prueba::Todas(kCasillas), GetParam());
}

// An optional text emptied in its box is stored empty and shows an empty box again.
TEST_F(Tecleo, AnEmptiedOptionalTextReopensEmpty) {
    prueba::Vaciar(Entrada(), prueba::Todas(kCasillas),
                   prueba::Nombradas(kCasillas, {"txtletrat", "txtescalerat", "txtpisot", "txtmanot"}));
}

// The way of leaving each box, as a test's name.
std::string NombreDeSalida(const testing::TestParamInfo<int>& i) { return prueba::NombreDeCaso(prueba::kSalidas[i.param]); }

INSTANTIATE_TEST_SUITE_P(Tecleo, TecleoPorSalida, testing::Range(0, static_cast<int>(std::size(prueba::kSalidas))),
                         NombreDeSalida);

}  // namespace
