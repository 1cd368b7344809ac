// cT06 on a copy of the user database.
#include "cT06.h"
#include "comun/BaseUsuario.h"

namespace {

using Terceros = BaseUsuario;

// CSCO is 300 + cst and the name carries the DNI, so a loaded row shows which insert it came from.
svr::cT06 Parte(int32_t csde, const std::string& rol, int32_t cst, const std::string& dni) {
    svr::cT06 r;
    r.KeyT06_CSDE(csde);
    r.keyT06_CLAVEST(rol);
    r.keyT06_CST(cst);
    r.datT06_CSCO(300 + cst);
    r.datT06_TIPODNI("O");
    r.datT06_DNIT(dni);
    r.datT06_NOMBRET("D'ARTAGNAN " + dni);
    r.datT06_VIAT("CL");
    r.datT06_DOMICILIOT("MAYOR");
    r.datT06_NUMEROT(12);
    // An empty letter, later read back from the table as one blank.
    r.datT06_LETRAT("");
    r.datT06_ESCALERAT("");
    r.datT06_PISOT("2");
    r.datT06_MANOT("DCH");
    r.datT06_TIPODOMI("N");
    r.datT06_PAIS("");
    r.datT06_CODPROVT("01");
    r.datT06_NOMPROVT("");
    r.datT06_CODPOST("01005");
    // An empty municipality code, stored as 0.
    r.datT06_CODMUN("");
    r.datT06_NOMMUN("VITORIA");
    r.datT06_PPARTI(33.5f);
    return r;
}

TEST_F(Terceros, InsertarYCargarRecortaLosBlancos) {
    ASSERT_TRUE(Parte(15, "T", 2, "11111111H").Insertar());
    // Reads the stored values directly, without going through cT06.
    const auto fila = Filas("Select T06_LETRAT, T06_CODPROVT, T06_CODMUN, T06_PPARTI, T06_NOMBRET "
                            "From T06_TERCEROS")[0];
    // The empty letter is stored as one blank.
    EXPECT_EQ(vb::CStr(fila[0]), " ");
    // Codes are stored as numbers: "01" becomes 1 and "" becomes 0.
    EXPECT_EQ(vb::CLng(fila[1]), 1);
    EXPECT_EQ(vb::CLng(fila[2]), 0);
    EXPECT_EQ(vb::CSng(fila[3]), 33.5f);
    EXPECT_EQ(vb::CStr(fila[4]), "D'ARTAGNAN 11111111H");

    svr::cT06 r;
    r.KeyT06_CSDE(15);
    r.keyT06_CLAVEST("T");
    r.keyT06_CST(2);
    // The phone is set before the load and is still there after it, so the load leaves this field
    // as it was.
    r.datT06_TELEFONOT("943000000");
    // Only the key is set; the load fills every other field from the row.
    ASSERT_TRUE(r.Seleccionar());
    EXPECT_EQ(r.datT06_CSCO(), 302);
    EXPECT_EQ(r.datT06_TIPODNI(), "O");
    EXPECT_EQ(r.datT06_DNIT(), "11111111H");
    EXPECT_EQ(r.datT06_NOMBRET(), "D'ARTAGNAN 11111111H");
    EXPECT_EQ(r.datT06_VIAT(), "CL");
    EXPECT_EQ(r.datT06_DOMICILIOT(), "MAYOR");
    EXPECT_EQ(r.datT06_NUMEROT(), 12);
    // Blanks stored for empty texts read back empty, because the load trims them.
    EXPECT_EQ(r.datT06_LETRAT(), "");
    EXPECT_EQ(r.datT06_ESCALERAT(), "");
    EXPECT_EQ(r.datT06_PISOT(), "2");
    EXPECT_EQ(r.datT06_MANOT(), "DCH");
    EXPECT_EQ(r.datT06_TIPODOMI(), "N");
    EXPECT_EQ(r.datT06_PAIS(), "");
    // Codes come back as the text of the stored numbers ("1", "1005", "0"), not as the zero-padded
    // input.
    EXPECT_EQ(r.datT06_CODPROVT(), "1");
    EXPECT_EQ(r.datT06_NOMPROVT(), "");
    EXPECT_EQ(r.datT06_CODPOST(), "1005");
    EXPECT_EQ(r.datT06_CODMUN(), "0");
    EXPECT_EQ(r.datT06_NOMMUN(), "VITORIA");
    EXPECT_EQ(r.datT06_PPARTI(), 33.5f);
    EXPECT_EQ(r.datT06_TELEFONOT(), "943000000");
}

TEST_F(Terceros, RolVacioSeGuardaComoBlanco) {
    svr::cT06 r = Parte(15, "", 1, "11111111H");
    EXPECT_TRUE(r.Insertar());
    // The empty role is stored as one blank.
    EXPECT_EQ(vb::CStr(Valor("Select T06_CLAVEST From T06_TERCEROS")), " ");
}

TEST_F(Terceros, PrimeroDeUnRolYCuentas) {
    // The parties are inserted out of number order, to show that the load picks by number and not
    // by insertion.
    Parte(15, "T", 3, "33333333P").Insertar();
    Parte(15, "T", 2, "22222222J").Insertar();
    Parte(15, "S", 1, "11111111H").Insertar();
    Parte(16, "S", 1, "44444444A").Insertar();

    svr::cT06 r;
    r.KeyT06_CSDE(15);
    r.keyT06_CLAVEST("T");
    // No row has number 9. The load does not use this number and, per the check below, does not
    // overwrite it.
    r.keyT06_CST(9);
    // Loads the lowest-numbered T party of declaration 15: number 2, DNI 22222222J.
    ASSERT_TRUE(r.MinimoCST());
    EXPECT_EQ(r.datT06_DNIT(), "22222222J");
    EXPECT_EQ(r.keyT06_CST(), 9);
    // The counts are per role within declaration 15 only, so the S party of declaration 16 is not
    // counted.
    EXPECT_EQ(r.NumeroTerceros("T"), 2);
    EXPECT_EQ(r.NumeroTerceros("S"), 1);

    // Declaration 16 has only an S party, so the search for a T party fails.
    svr::cT06 sinTransmitentes;
    sinTransmitentes.KeyT06_CSDE(16);
    sinTransmitentes.keyT06_CLAVEST("T");
    sinTransmitentes.datT06_NOMBRET("X");
    sinTransmitentes.datT06_NUMEROT(5);
    // A failed load resets the loaded fields. The municipality code then reads "0", while a fresh
    // record reads "".
    EXPECT_FALSE(sinTransmitentes.MinimoCST());
    EXPECT_EQ(sinTransmitentes.datT06_DNIT(), "");
    EXPECT_EQ(sinTransmitentes.datT06_NOMBRET(), "");
    EXPECT_EQ(sinTransmitentes.datT06_NUMEROT(), 0);
    EXPECT_EQ(sinTransmitentes.datT06_CODMUN(), "0");
}

TEST_F(Terceros, PorIdentidad) {
    Parte(15, "S", 1, "11111111H").Insertar();
    Parte(15, "T", 1, "22222222J").Insertar();

    svr::cT06 r;
    r.KeyT06_CSDE(15);
    // Only the key and the DNI are set, and the role stays empty.
    r.datT06_DNIT("22222222J");
    EXPECT_TRUE(r.Existe());
    ASSERT_TRUE(r.SeleccionarPorDNI());
    EXPECT_EQ(r.datT06_CSCO(), 301);
    // The load fills the data fields but leaves the role key empty.
    EXPECT_EQ(r.keyT06_CLAVEST(), "");

    int32_t csde = 16;
    std::string dni = "22222222J";
    // Declaration 16 has no party with this DNI, while declaration 15 has one with 11111111H.
    EXPECT_FALSE(r.EsValorCorrecto(csde, dni));
    csde = 15;
    dni = "11111111H";
    EXPECT_TRUE(r.EsValorCorrecto(csde, dni));

    r.datT06_DNIT("");  // looks for one blank
    // The empty DNI is set as a blank, which no row holds.
    EXPECT_FALSE(r.Existe());
}

TEST_F(Terceros, Borrados) {
    Parte(15, "S", 1, "11111111H").Insertar();
    Parte(15, "T", 1, "22222222J").Insertar();
    Parte(15, "T", 2, "33333333P").Insertar();
    Parte(16, "T", 1, "44444444A").Insertar();

    // Borrar matches declaration, role and number only, so the empty DNI does not matter: it
    // deletes 15/T/1.
    EXPECT_TRUE(Parte(15, "T", 1, "").Borrar());
    EXPECT_EQ(Cuenta("T06_TERCEROS"), 3);
    // Modificar returns false here as well.
    EXPECT_FALSE(Parte(15, "T", 1, "").Modificar());
    // Deletes every party of declaration 15, whatever role and number the record holds.
    EXPECT_TRUE(Parte(15, "S", 9, "").BorrarPorDeclaracion());
    EXPECT_EQ(Cuenta("T06_TERCEROS"), 1);
    // Only declaration 16 remains.
    EXPECT_EQ(vb::CLng(Valor("Select T06_CSDE From T06_TERCEROS")), 16);
}

// The scratch table is made by nobody: where it is missing the error rises; where it exists
// it gets the declaration's parties with their pending change cleared.
TEST_F(Terceros, TablaTemporal) {
    Parte(15, "T", 1, "22222222J").Insertar();
    Parte(15, "S", 1, "11111111H").Insertar();
    svr::cT06 r;
    r.KeyT06_CSDE(15);
    // TERCEROS does not exist yet, so both calls raise vb::Error.
    EXPECT_THROW(r.CargaTemporal(), vb::Error);
    EXPECT_THROW(r.BorrarTemporal(), vb::Error);

    // Copies the columns of T06_TERCEROS with no rows (WHERE 0), then adds T06_CLAVEOPE.
    svr::Conexion().execute("CREATE TABLE TERCEROS AS SELECT * FROM T06_TERCEROS WHERE 0");
    svr::Conexion().execute("ALTER TABLE TERCEROS ADD COLUMN T06_CLAVEOPE TEXT(1)");
    // This row belongs to declaration 9, and the count of 0 after BorrarTemporal shows that the
    // call empties the whole scratch table.
    svr::Conexion().execute("INSERT INTO TERCEROS (T06_CSDE, T06_CLAVEST, T06_CST) VALUES (9, 'S', 1)");
    EXPECT_TRUE(r.BorrarTemporal());
    EXPECT_EQ(Cuenta("TERCEROS"), 0);
    r.CargaTemporal();
    // Both parties of declaration 15 are copied.
    EXPECT_EQ(Cuenta("TERCEROS"), 2);
    // Each copied party carries an empty T06_CLAVEOPE.
    EXPECT_EQ(Cuenta("TERCEROS Where T06_CSDE = 15 And T06_CLAVEOPE = ''"), 2);
}

}  // namespace
