// The presenter record: the reset of a new presenter and its access to the stored presenters.
#include "Presentadores.h"

namespace {

using prueba::kDni1;
using prueba::kDni2;

// Registro adds nothing of its own: every test here runs on the set-up and helpers of
// prueba::ConPresentadores.
class Registro : public prueba::ConPresentadores {};

// Only the exact string "A" resets the record. Lowercase "a", "C" and empty leave every field
// alone. In all four cases CSPR and LISTA survive, so a reset clears the presenter's data but not
// the key or list flag it was opened with. The reset values checked are an empty DNIP, NOMBREP and
// TELEFONOP, VIAP "CL", CODPROVP "20" and NUMEROP 0.
TEST_F(Registro, OnlyModoAExactlyResetsAndItKeepsKeyAndList) {
    struct Caso {
        const char* modo;
        bool reinicia;
    };
    // Each case builds a fresh record, so a reset in one case cannot hide a missing reset in the
    // next.
    for (const Caso& c : {Caso{"A", true}, Caso{"a", false}, Caso{"C", false}, Caso{"", false}}) {
        cPreDatos r;
        r.CSPR(7);
        r.LISTA(QStringLiteral("S"));
        r.DNIP(kDni1);
        r.NOMBREP(QStringLiteral("X"));
        r.VIAP(QStringLiteral("AV"));
        r.CODPROVP(QStringLiteral("05"));
        r.NUMEROP(12);
        r.TELEFONOP(QStringLiteral("943000000"));
        // MODO is set only after every field has a non-default value, so a reset shows up as a
        // change in each of them.
        r.MODO(QLatin1String(c.modo));
        EXPECT_EQ(r.MODO(), QLatin1String(c.modo));
        EXPECT_EQ(r.CSPR(), 7) << c.modo;
        EXPECT_EQ(r.LISTA(), "S") << c.modo;
        EXPECT_EQ(r.DNIP(), c.reinicia ? QString() : kDni1) << c.modo;
        EXPECT_EQ(r.NOMBREP(), c.reinicia ? "" : "X") << c.modo;
        EXPECT_EQ(r.VIAP(), c.reinicia ? "CL" : "AV") << c.modo;
        EXPECT_EQ(r.CODPROVP(), c.reinicia ? "20" : "05") << c.modo;
        EXPECT_EQ(r.NUMEROP(), c.reinicia ? 0 : 12) << c.modo;
        EXPECT_EQ(r.TELEFONOP(), c.reinicia ? "" : "943000000") << c.modo;
    }
}

// The server keeps the codes and the telephone as numbers; loading gives the codes their zeros
// back and drops a telephone of 0.
TEST_F(Registro, LoadingFormatsTheCodesStoredAsNumbers) {
    // The row holds the codes as plain numbers: CODPROVP 5, CODPOSP 1234, CODMUNP 0 and TELEFONOP
    // 0. On loading, 5 becomes "05" and 1234 becomes "01234". The municipality's 0 stays "0",
    // while a telephone of 0 becomes "".
    Mod().Ejecutar(
        "INSERT INTO T01_PRESENTADORES (T01_CSPR, T01_DNIP, T01_NOMBREP, T01_VIAP, T01_DOMICILIOP, T01_NUMEROP, "
        "T01_LETRAP, T01_ESCALERAP, T01_PISOP, T01_MANOP, T01_CODPROVP, T01_CODPOSP, T01_CODMUNP, T01_NOMMUNP, "
        "T01_TELEFONOP) VALUES (4, '12345678Z', 'ROJO', 'PZ', 'SOL', 15, 'B', '2', '3', 'IZQ', 5, 1234, 0, 'AVILA', 0)");
    cPreDatos& r = oPreDatos();
    // Mode "C" is shown above to leave the fields untouched, so every value checked below comes
    // from the load alone.
    r.MODO(QStringLiteral("C"));
    r.CargarPresentador(4);
    EXPECT_EQ(r.CODPROVP(), "05");
    EXPECT_EQ(r.CODPOSP(), "01234");
    EXPECT_EQ(r.TELEFONOP(), "");
    EXPECT_EQ(r.CODMUNP(), "0");
    EXPECT_EQ(r.DNIP(), kDni1);
    EXPECT_EQ(r.NOMBREP(), "ROJO");
    EXPECT_EQ(r.VIAP(), "PZ");
    EXPECT_EQ(r.NUMEROP(), 15);
    EXPECT_EQ(r.LETRAP(), "B");
    EXPECT_EQ(r.ESCALERAP(), "2");
    EXPECT_EQ(r.PISOP(), "3");
    EXPECT_EQ(r.MANOP(), "IZQ");
    EXPECT_EQ(r.NOMMUNP(), "AVILA");
    // Loading does not touch the key the record holds.
    EXPECT_EQ(r.CSPR(), 0);
}

// The asserts first prove that key 3 really filled the record, including its stored telephone.
// Only then is the missing key tried, so the empty fields afterwards come from loading key 99.
TEST_F(Registro, AKeyNobodyHasLoadsAnEmptyPresenterAndKeepsTheHandOver) {
    Guardado(3, kDni1);
    cPreDatos& r = oPreDatos();
    r.CargarPresentador(3);
    ASSERT_EQ(r.DNIP(), kDni1);
    ASSERT_EQ(r.TELEFONOP(), "943123456");
    r.MODO(QStringLiteral("C"));
    r.LISTA(QStringLiteral("S"));
    r.CSPR(3);
    // No row has key 99: every text field comes back empty and NUMEROP 0, while CSPR 3, MODO "C"
    // and LISTA "S" are left as set.
    r.CargarPresentador(99);
    for (const QString& t : {r.DNIP(), r.NOMBREP(), r.VIAP(), r.DOMICILIOP(), r.LETRAP(), r.ESCALERAP(), r.PISOP(),
                             r.MANOP(), r.CODPROVP(), r.CODPOSP(), r.NOMMUNP(), r.TELEFONOP()})
        EXPECT_EQ(t, "");
    EXPECT_EQ(r.NUMEROP(), 0);
    EXPECT_EQ(r.CSPR(), 3);
    EXPECT_EQ(r.MODO(), "C");
    EXPECT_EQ(r.LISTA(), "S");
}

// ObtenerCodigoPresentador returns the key of the row with that identity number, and 0 for an
// empty or unknown one.
TEST_F(Registro, DeletingAndFindingAKey) {
    Guardado(3, kDni1);
    Guardado(8, kDni2);
    cPreDatos& r = oPreDatos();
    EXPECT_EQ(r.ObtenerCodigoPresentador(kDni2), 8);
    EXPECT_EQ(r.ObtenerCodigoPresentador(QString()), 0);
    EXPECT_EQ(r.ObtenerCodigoPresentador(QStringLiteral("00000000T")), 0);

    // With CSPR 0, BorrarPresentador returns 0 and both rows remain. With CSPR 8 it returns -1 and
    // exactly one row goes, after which kDni2 is no longer found.
    r.CSPR(0);
    EXPECT_EQ(r.BorrarPresentador(), 0);
    EXPECT_EQ(Filas(), 2);
    r.CSPR(8);
    r.DNIP(kDni2);
    EXPECT_EQ(r.BorrarPresentador(), -1);
    EXPECT_EQ(Filas(), 1);
    EXPECT_EQ(r.ObtenerCodigoPresentador(kDni2), 0);
    // The record itself is left as it was.
    EXPECT_EQ(r.CSPR(), 8);
    EXPECT_EQ(r.DNIP(), kDni2);
}

}  // namespace
