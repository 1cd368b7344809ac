// What the user types into the taxpayer form stays typed, however each box is left: in the box,
// in the taxpayer record, in the stored taxpayer and in the form opened again from the taxpayer
// list.
#include "Contribuyentes.h"
#include "Contribuyentes/Pantallas/FrmConLista.h"
#include "Contribuyentes/Pantallas/frmConDatos.h"
#include "cliente/ventanas/Salidas.h"

namespace {

using prueba::Casilla;

const cConDatos& C() { return oConDatos(); }

// In the tab order.
const Casilla kCasillas[] = {
    {"txtdnic", prueba::kDni, [] { return C().DNIC(); }, "T02_DNIC"},
    {"txtnombrec", prueba::kNombre, [] { return C().NOMBREC(); }, "T02_NOMBREC"},
    {"txtviac", prueba::kVia, [] { return C().VIAC(); }, "T02_VIAC"},
    {"txtdomicilioc", prueba::kDomicilio, [] { return C().DOMICILIOC(); }, "T02_DOMICILIOC"},
    {"txtnumeroc", prueba::kNumero, [] { return QString::number(C().NUMEROC()); }, "T02_NUMEROC"},
    {"txtletrac", prueba::kLetra, [] { return C().LETRAC(); }, "T02_LETRAC"},
    {"txtescalerac", prueba::kEscalera, [] { return C().ESCALERAC(); }, "T02_ESCALERAC"},
    {"txtpisoc", prueba::kPiso, [] { return C().PISOC(); }, "T02_PISOC"},
    {"txtmanoc", prueba::kMano, [] { return C().MANOC(); }, "T02_MANOC"},
    {"txtcodprovc", prueba::kProvincia, [] { return C().CODPROVC(); }, "T02_CODPROVC"},
    {"txtcodposc", prueba::kCodigoPostal, [] { return C().CODPOSC(); }, "T02_CODPOSC"},
    {"txtcodmunc", prueba::kMunicipio, [] { return C().CODMUNC(); }, "T02_CODMUNC"},
};

class Tecleo : public prueba::ConPrincipal {};

TEST_F(Tecleo, WhatIsTypedStaysTypedHoweverEachBoxIsLeft) {
    prueba::Entrada e;
    e.nueva = [this] {
        EXPECT_TRUE(prueba::ElegirMenu(m_->mnuNuevoContribuyente));
        return ui::Formularios().Buscar<frmConDatos>();
    };
    prueba::ConLista<FrmConLista, frmConDatos>(e, m_->mnuAbrirContribuyente);
    e.guardado = [this](const char* columna) {
        return Mod().Valor(std::string("SELECT ") + columna +
                           " FROM T02_CONTRIBUYENTES WHERE T02_CSCO = (SELECT MAX(T02_CSCO) FROM T02_CONTRIBUYENTES)");
    };
    e.mensajes = [this] { return Mostrados(); };
    prueba::Recorrer(e, kCasillas);
}

}  // namespace
