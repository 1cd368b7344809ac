// What the user types into the taxpayer form stays typed, however each box is left: in the box,
// in the taxpayer record, in the stored taxpayer and in the form opened again from the taxpayer
// list.
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include <QCheckBox>

#include "Contribuyentes.h"
#include "Contribuyentes/Pantallas/FrmConLista.h"
#include "Contribuyentes/Pantallas/frmConDatos.h"
#include "cliente/ventanas/Salidas.h"

namespace {

using prueba::Casilla;

const cConDatos& C() { return oConDatos(); }

// In the tab order, as far as the address, which both kinds of address share.
const Casilla kPersona[] = {
    {"txtdnic", prueba::kDni, [] { return C().DNIC(); }, "T02_DNIC"},
    {"txtnombrec", prueba::kNombre, [] { return C().NOMBREC(); }, "T02_NOMBREC"},
    {"txtviac", prueba::kVia, [] { return C().VIAC(); }, "T02_VIAC"},
    {"txtdomicilioc", prueba::kDomicilio, [] { return C().DOMICILIOC(); }, "T02_DOMICILIOC"},
    {"txtnumeroc", prueba::kNumero, [] { return QString::number(C().NUMEROC()); }, "T02_NUMEROC"},
    {"txtletrac", prueba::kLetra, [] { return C().LETRAC(); }, "T02_LETRAC"},
    {"txtescalerac", prueba::kEscalera, [] { return C().ESCALERAC(); }, "T02_ESCALERAC"},
    {"txtpisoc", prueba::kPiso, [] { return C().PISOC(); }, "T02_PISOC"},
    {"txtmanoc", prueba::kMano, [] { return C().MANOC(); }, "T02_MANOC"},
};
// A home address: the province and municipality by their codes.
const Casilla kNacional[] = {
    {"txtcodprovc", prueba::kProvincia, [] { return C().CODPROVC(); }, "T02_CODPROVC"},
    {"txtcodposc", prueba::kCodigoPostal, [] { return C().CODPOSC(); }, "T02_CODPOSC"},
    {"txtcodmunc", prueba::kMunicipio, [] { return C().CODMUNC(); }, "T02_CODMUNC"},
};
// A foreign address: the province, the municipality and the country by their names.
const Casilla kExtranjero[] = {
    {"txtnomprovc", prueba::Mayusculas("gironde %1"), [] { return C().NOMPROVC(); }, "T02_NOMPROVC"},
    {"txtcodposc", prueba::kCodigoPostal, [] { return C().CODPOSC(); }, "T02_CODPOSC"},
    {"txtnommunc", prueba::Mayusculas("burdeos %1"), [] { return C().NOMMUNC(); }, "T02_NOMMUNC"},
    {"txtpais", prueba::Mayusculas("francia %1"), [] { return C().PAIS(); }, "T02_PAIS"},
};

class Tecleo : public prueba::ConPrincipal {
protected:
    // The form as the user reaches it from the menus, with a foreign address or a home one; the
    // taxpayer saved last opened from the taxpayer list.
    prueba::Entrada Entrada(bool extranjero) {
        prueba::Entrada e;
        e.nueva = [this, extranjero] {
            EXPECT_TRUE(prueba::ElegirMenu(m_->mnuNuevoContribuyente));
            auto* f = ui::Formularios().Buscar<frmConDatos>();
            if (f && extranjero) prueba::Clicar(f->chktipodomi);
            return f;
        };
        prueba::ConLista<FrmConLista, frmConDatos>(e, m_->mnuAbrirContribuyente);
        e.guardado = [this](const char* columna) {
            return Mod().Valor(std::string("SELECT ") + columna +
                               " FROM T02_CONTRIBUYENTES WHERE T02_CSCO = (SELECT MAX(T02_CSCO) FROM T02_CONTRIBUYENTES)");
        };
        e.mensajes = [this] { return Mostrados(); };
        return e;
    }
    static std::vector<const Casilla*> Casillas(bool extranjero) {
        std::vector<const Casilla*> casillas;
        for (const Casilla& c : kPersona) casillas.push_back(&c);
        for (const Casilla& c : extranjero ? std::span<const Casilla>(kExtranjero) : std::span<const Casilla>(kNacional))
            casillas.push_back(&c);
        return casillas;
    }
};

// Each way of leaving a box, with each kind of address, is a test case of its own, so that they
// run side by side.
class TecleoPorSalida : public Tecleo, public testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(TecleoPorSalida, WhatIsTypedStaysTypedHoweverEachBoxIsLeft) {
    const auto [salida, extranjero] = GetParam();
    prueba::RecorrerSalida(Entrada(extranjero), Casillas(extranjero), salida);
}

// An optional text emptied in its box is stored empty and shows an empty box again.
TEST_F(Tecleo, AnEmptiedOptionalTextReopensEmpty) {
    prueba::Vaciar(Entrada(false), Casillas(false),
                   prueba::Nombradas(kPersona, {"txtletrac", "txtescalerac", "txtpisoc", "txtmanoc"}));
}

// The way of leaving each box and the kind of address, as a test's name.
std::string NombreDeCaso(const testing::TestParamInfo<std::tuple<int, bool>>& i) {
    return std::string(prueba::NombreDeCaso(prueba::kSalidas[std::get<0>(i.param)])) +
           (std::get<1>(i.param) ? "WithAForeignAddress" : "WithAHomeAddress");
}

INSTANTIATE_TEST_SUITE_P(Tecleo, TecleoPorSalida,
                         testing::Combine(testing::Range(0, static_cast<int>(std::size(prueba::kSalidas))), testing::Bool()),
                         NombreDeCaso);

}  // namespace
