// Names typed with their accents, as users write them: the boxes keep no marked letter, and take
// each as its plain capital instead of dropping the letter.
#include "Contribuyentes.h"
#include "Contribuyentes/Pantallas/frmConDatos.h"
#include "cliente/ventanas/Salidas.h"
#include "comun/CajaDe.h"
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
    Rellenar(prueba::CajaDe(f, cajasCon::kDni), kDni1);
    Rellenar(prueba::CajaDe(f, cajasCon::kNombre), QStringLiteral("pérez garcía león, müller àä ÚÉ ñè"));
    const QString nombre = QStringLiteral("PEREZ GARCIA LEON, MULLER AA UE ÑE");
    EXPECT_EQ(prueba::CajaDe(f, cajasCon::kNombre)->text(), nombre);
    EXPECT_EQ(oConDatos().NOMBREC(), nombre);
    Rellenar(prueba::CajaDe(f, cajasCon::kDomicilioCalle), QStringLiteral("constitución"));
    EXPECT_EQ(prueba::CajaDe(f, cajasCon::kDomicilioCalle)->text(), "CONSTITUCION");
    Rellenar(prueba::CajaDe(f, cajasCon::kDomicilio.codmun), QStringLiteral("69"));
    Rellenar(prueba::CajaDe(f, cajasCon::kDomicilio.codpos), QStringLiteral("20069"));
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
    Rellenar(prueba::CajaDe(f, cajasCon::kDni), kDni1);
    Rellenar(prueba::CajaDe(f, cajasCon::kNombre), prueba::kNombreConMarcas);
    EXPECT_EQ(prueba::CajaDe(f, cajasCon::kNombre)->text(), prueba::kNombreSinMarcas);
    EXPECT_EQ(oConDatos().NOMBREC(), prueba::kNombreSinMarcas);
    Rellenar(prueba::CajaDe(f, cajasCon::kDomicilioCalle), QStringLiteral("nagusia"));
    Rellenar(prueba::CajaDe(f, cajasCon::kDomicilio.codmun), QStringLiteral("69"));
    Rellenar(prueba::CajaDe(f, cajasCon::kDomicilio.codpos), QStringLiteral("20069"));
    Pulsar(f->cmdAceptar);
    EXPECT_TRUE(mensajes_.Mostrados().empty());
    EXPECT_EQ(Columna(oConDatos().ObtenerCodigoContribuyente(kDni1), "T02_NOMBREC"), prueba::kNombreSinMarcas.toStdString());
}

// A letter without a mark that is none of the 26 is taken as the plain capitals it is spelt with,
// never dropped; where the box has room for one letter only, such a letter does not go in half.
TEST_F(Acentos, ALetterWithoutAMarkIsTakenAsItsPlainCapitals) {
    m_->mnuNuevoContribuyente->trigger();
    Esperar();
    auto* f = ui::Formularios().Buscar<frmConDatos>();
    ASSERT_TRUE(f);
    Rellenar(prueba::CajaDe(f, cajasCon::kDni), kDni1);
    Rellenar(prueba::CajaDe(f, cajasCon::kNombre), QStringLiteral("straße ærø, œuvre þór ðan ĳssel"));
    const QString nombre = QStringLiteral("STRASSE AERO, OEUVRE THOR DAN IJSSEL");
    EXPECT_EQ(prueba::CajaDe(f, cajasCon::kNombre)->text(), nombre);
    EXPECT_EQ(oConDatos().NOMBREC(), nombre);
    Rellenar(prueba::CajaDe(f, cajasCon::kDomicilioCalle), QStringLiteral("ẞÆŒÞÐĲ"));
    EXPECT_EQ(prueba::CajaDe(f, cajasCon::kDomicilioCalle)->text(), QStringLiteral("SSAEOETHDIJ"));
    // One place left: the two capitals of ß do not go in, an S alone would be another name.
    const int largo = prueba::CajaDe(f, cajasCon::kDomicilioCalle)->maxLength();
    Rellenar(prueba::CajaDe(f, cajasCon::kDomicilioCalle), QString(largo - 1, u'A') + QStringLiteral("ß"));
    EXPECT_EQ(prueba::CajaDe(f, cajasCon::kDomicilioCalle)->text(), QString(largo - 1, u'A'));
    Rellenar(prueba::CajaDe(f, cajasCon::kDomicilioCalle), QString(largo - 2, u'A') + QStringLiteral("ß"));
    EXPECT_EQ(prueba::CajaDe(f, cajasCon::kDomicilioCalle)->text(), QString(largo - 2, u'A') + QStringLiteral("SS"));
    Rellenar(prueba::CajaDe(f, cajasCon::kDomicilioCalle), QStringLiteral("große straße"));
    Rellenar(prueba::CajaDe(f, cajasCon::kDomicilio.codmun), QStringLiteral("69"));
    Rellenar(prueba::CajaDe(f, cajasCon::kDomicilio.codpos), QStringLiteral("20069"));
    Pulsar(f->cmdAceptar);
    EXPECT_TRUE(mensajes_.Mostrados().empty());
    const int32_t clave = oConDatos().ObtenerCodigoContribuyente(kDni1);
    EXPECT_EQ(Columna(clave, "T02_NOMBREC"), nombre.toStdString());
    EXPECT_EQ(Columna(clave, "T02_DOMICILIOC"), "GROSSE STRASSE");
}

}  // namespace
