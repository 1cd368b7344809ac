// Names typed with their accents, as users write them: the boxes keep no marked letter, and take
// each as its plain capital instead of dropping the letter.
#include "Contribuyentes.h"
#include "Contribuyentes/Pantallas/frmConDatos.h"
#include "cliente/ventanas/Salidas.h"
#include "ui/Boton.h"
#include "ui/CajaNum.h"

namespace {

using prueba::Esperar;
using prueba::kDni1;
using prueba::Pulsar;
using prueba::Rellenar;

using Acentos = prueba::ConPrincipal;

TEST_F(Acentos, AnAccentedVowelIsTakenAsItsPlainCapital) {
    m_->mnuNuevoContribuyente->trigger();
    Esperar();
    auto* f = ui::Formularios().Buscar<frmConDatos>();
    ASSERT_TRUE(f);
    Rellenar(f->txtdnic, kDni1);
    Rellenar(f->txtnombrec, QStringLiteral("pérez garcía león, müller àä ÚÉ ñè"));
    const QString nombre = QStringLiteral("PEREZ GARCIA LEON, MULLER AA UE ÑE");
    EXPECT_EQ(f->txtnombrec->text(), nombre);
    EXPECT_EQ(oConDatos().NOMBREC(), nombre);
    Rellenar(f->txtdomicilioc, QStringLiteral("constitución"));
    EXPECT_EQ(f->txtdomicilioc->text(), "CONSTITUCION");
    Rellenar(f->txtcodmunc, QStringLiteral("69"));
    Rellenar(f->txtcodposc, QStringLiteral("20069"));
    Pulsar(f->cmdAceptar);
    EXPECT_TRUE(mensajes_.Mostrados().empty());
    const int32_t clave = oConDatos().ObtenerCodigoContribuyente(kDni1);
    EXPECT_EQ(Columna(clave, "T02_NOMBREC"), "PEREZ GARCIA LEON, MULLER AA UE ÑE");
    EXPECT_EQ(Columna(clave, "T02_DOMICILIOC"), "CONSTITUCION");
}

TEST_F(Acentos, EveryMarkedLetterIsTakenAsItsPlainCapital) {
    m_->mnuNuevoContribuyente->trigger();
    Esperar();
    auto* f = ui::Formularios().Buscar<frmConDatos>();
    ASSERT_TRUE(f);
    Rellenar(f->txtdnic, kDni1);
    Rellenar(f->txtnombrec, prueba::kNombreConMarcas);
    EXPECT_EQ(f->txtnombrec->text(), prueba::kNombreSinMarcas);
    EXPECT_EQ(oConDatos().NOMBREC(), prueba::kNombreSinMarcas);
    Rellenar(f->txtdomicilioc, QStringLiteral("nagusia"));
    Rellenar(f->txtcodmunc, QStringLiteral("69"));
    Rellenar(f->txtcodposc, QStringLiteral("20069"));
    Pulsar(f->cmdAceptar);
    EXPECT_TRUE(mensajes_.Mostrados().empty());
    EXPECT_EQ(Columna(oConDatos().ObtenerCodigoContribuyente(kDni1), "T02_NOMBREC"), prueba::kNombreSinMarcas.toStdString());
}

}  // namespace
