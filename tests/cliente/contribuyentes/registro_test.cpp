// The taxpayer record: the reset of a new taxpayer and the load of a stored one.
#include "Contribuyentes.h"

namespace {

using prueba::Fila;
using prueba::kDni1;

class Registro : public prueba::ConContribuyentes {};

TEST_F(Registro, ANewTaxpayerIsResetAndKeepsItsKeyAndHandOver) {
    cConDatos& r = oConDatos();
    r.CSCO(7);
    r.LISTA(QStringLiteral("S"));
    r.DNIC(kDni1);
    r.TIPODNI(QStringLiteral("N"));
    r.TIPODOMI(QStringLiteral("E"));
    r.PAIS(QStringLiteral("FRANCIA"));
    r.CODPROVC(QString());
    r.NUMEROC(5);
    r.NUMSP(2);
    // Any mode but "A" only stores the mode.
    r.MODO(QStringLiteral("C"));
    EXPECT_EQ(r.DNIC(), kDni1);
    EXPECT_EQ(r.PAIS(), "FRANCIA");
    for (int vez = 0; vez < 2; ++vez) {
        r.MODO(QStringLiteral("A"));
        EXPECT_EQ(r.MODO(), "A");
        EXPECT_EQ(r.CSCO(), 7);
        EXPECT_EQ(r.LISTA(), "S");
        EXPECT_EQ(r.TIPODNI(), "O");
        EXPECT_EQ(r.TIPODOMI(), "N");
        EXPECT_EQ(r.VIAC(), "CL");
        EXPECT_EQ(r.CODPROVC(), "20");
        EXPECT_EQ(r.NUMEROC(), 0);
        EXPECT_EQ(r.NUMSP(), 0);
        EXPECT_EQ(r.NUMTR(), 0);
        for (const QString& t : {r.DNIC(), r.NOMBREC(), r.DOMICILIOC(), r.LETRAC(), r.ESCALERAC(), r.PISOC(), r.MANOC(),
                                 r.PAIS(), r.NOMPROVC(), r.CODPOSC(), r.CODMUNC(), r.NOMMUNC()})
            EXPECT_EQ(t, "");
    }
}

// Codes stored as numbers come back with their leading zeros, so that a taxpayer of a province
// below 10 saved again unchanged still passes the check of the postal code.
TEST_F(Registro, AStoredTaxpayerLoadsWithItsCodesWrittenInFull) {
    Fila f;
    f.clave = 4;
    f.codprov = 7;
    f.codpos = 7001;
    f.codmun = 0;
    f.nommun = "PALMA";
    f.numsp = 3;
    f.numtr = 1;
    Guardado(f);
    cConDatos& r = oConDatos();
    r.MODO(QStringLiteral("C"));
    r.LISTA(QStringLiteral("S"));
    r.CSCO(9);
    r.CargarContribuyente(4);
    EXPECT_EQ(r.CSCO(), 9);
    EXPECT_EQ(r.MODO(), "C");
    EXPECT_EQ(r.LISTA(), "S");
    EXPECT_EQ(r.DNIC(), kDni1);
    EXPECT_EQ(r.NOMBREC(), "GARCIA PEREZ ANA");
    EXPECT_EQ(r.CODPROVC(), "07");
    EXPECT_EQ(r.CODPOSC(), "07001");
    EXPECT_EQ(r.CODMUNC(), "0");
    EXPECT_EQ(r.NOMMUNC(), "PALMA");
    EXPECT_EQ(r.NUMEROC(), 1);
    EXPECT_EQ(r.NUMSP(), 3);
    EXPECT_EQ(r.NUMTR(), 1);
    EXPECT_EQ(r.ObtenerCodigoContribuyente(kDni1), 4);
    EXPECT_EQ(r.ObtenerCodigoContribuyente(QString()), 0);
    EXPECT_EQ(r.ObtenerCodigoContribuyente(QStringLiteral("87654321X")), 0);
    r.CSCO(4);
    r.BorrarContribuyente();
    EXPECT_EQ(Filas(), 0);
}

}  // namespace
