// The party working record: the reset of a new party, loading from the register, the
// collections and a stored declaration, and the save of a party into the register and its
// collection, against the data server on copies of the built databases.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Terceros/TercerosDeclaracion.h"
#include "Terceros/cTerDatos.h"
#include "TercerosEnBases.h"
#include "vb/Error.h"
#include "comun/Numeros.h"

namespace {

using Filas = std::vector<std::string>;

// Unlike the other listing, each entry also shows its identity number after a space. Number 4
// marked "A" gives "4A 44444444A", and an unmarked number 1 gives "1 11111111H".
std::vector<std::string> Entradas(const ColeccionTerceros& col) {
    std::vector<std::string> e;
    for (const cTerceros& t : col)
        e.push_back(std::to_string(t.CST()) + t.CLAVEOPE().toStdString() + " " + t.DNI().toStdString());
    return e;
}

// Every field of the record, as one text per field, to compare whole records.
std::vector<std::string> Campos(const cTerDatos& d) {
    // Fields are listed in a fixed order that the tests index into. Positions 0 to 5 are MODO,
    // LISTA, NUEVO, ENTRADA, MODELO and CSDE; 6 is CLAVEST, 7 is CST and 8 is CSCO. The share is
    // printed with six decimals, so 0 reads "0.000000".
    auto s = [](const QString& q) { return q.toStdString(); };
    return {s(d.MODO()),      s(d.LISTA()),     s(d.NUEVO()),      s(d.ENTRADA()),
            s(d.MODELO()),    std::to_string(d.CSDE()), s(d.CLAVEST()), std::to_string(d.CST()),
            std::to_string(d.CSCO()), s(d.TIPODNI()), s(d.DNIT()),  s(d.NOMBRET()),
            s(d.VIAT()),      s(d.DOMICILIOT()), std::to_string(d.NUMEROT()), s(d.LETRAT()),
            s(d.ESCALERAT()), s(d.PISOT()),     s(d.MANOT()),      s(d.TIPODOMI()),
            s(d.PAIS()),      s(d.CODPROVT()),  s(d.NOMPROVT()),   s(d.CODPOST()),
            s(d.CODMUN()),    s(d.NOMMUN()),    SeisDecimales(d.PPARTI())};
}

// A party shown in the party form, every field filled.
cTerDatos Mostrada() {
    // Every field holds a value that differs from what a reset by MODO("A") leaves, so the reset
    // test shows each field that the reset touches.
    cTerDatos d;
    d.MODO("C");
    d.LISTA("S");
    d.NUEVO("A");
    d.ENTRADA("T");
    d.MODELO("60A");
    d.CSDE(12);
    d.CLAVEST("T");
    d.CST(3);
    d.CSCO(57);
    d.TIPODNI("N");
    d.DNIT("X1234567L");
    d.NOMBRET("FULANO");
    d.VIAT("AV");
    d.DOMICILIOT("LUNA");
    d.NUMEROT(4);
    d.LETRAT("B");
    d.ESCALERAT("2");
    d.PISOT("3");
    d.MANOT("D");
    d.TIPODOMI("E");
    d.PAIS("FRANCIA");
    d.CODPROVT("01");
    d.NOMPROVT("GIRONDE");
    d.CODPOST("33000");
    d.CODMUN("123");
    d.NOMMUN("BURDEOS");
    d.PPARTI(25);
    return d;
}

TEST(cTerDatos, ModoAResetsThePartyAndKeepsTheCodesAndKeys) {
    cTerDatos d = Mostrada();
    // Setting "A" resets the party. The form codes at positions 0 to 5, the number 3 and the
    // taxpayer key 57 stay, and the role goes back to "S". TIPODNI, VIAT, TIPODOMI and CODPROVT
    // take "O", "CL", "N" and "20". Every other text empties, and every number falls to 0.
    d.MODO("A");
    EXPECT_EQ(Campos(d), (Filas{"A", "S", "A", "T", "60A", "12", "S", "3", "57", "O", "", "", "CL", "",
                                "0", "", "", "", "", "N", "", "20", "", "", "", "", "0.000000"}));
}

TEST(cTerDatos, AnyOtherModoIsOnlyStored) {
    // Only the exact text "A" resets. Lower case "a", the empty text and "AA" are stored in MODO
    // and leave every other field untouched.
    for (const char* modo : {"C", "a", "", "AA"}) {
        cTerDatos d = Mostrada();
        std::vector<std::string> esperado = Campos(d);
        esperado[0] = modo;
        d.MODO(modo);
        EXPECT_EQ(Campos(d), esperado) << modo;
    }
}

TEST(cTerDatos, TheShareKeepsTwoDecimals) {
    cTerDatos d;
    // 100/3 is 33.333…, kept as 33.33: the same rounding the collection entries apply.
    d.PPARTI(100.0 / 3);
    EXPECT_EQ(d.PPARTI(), 33.33);
}

class TerDatos : public TercerosEnBases {
protected:
    // The working record is shared through oTerDatos(), so it is reset before and after each test
    // to keep one test's party out of the next.
    TerDatos() { oTerDatos() = cTerDatos(); }
    ~TerDatos() override { oTerDatos() = cTerDatos(); }

    // A new party entered in the party form.
    static cTerDatos& Nueva(const QString& rol, const QString& dni, int32_t csco = 0) {
        // MODO("A") goes first because it resets the party fields; any field set before it would
        // be wiped.
        cTerDatos& d = oTerDatos();
        d.MODO("A");
        d.CLAVEST(rol);
        d.DNIT(dni);
        d.NOMBRET("NOMBRE " + dni);
        d.DOMICILIOT("MAYOR");
        d.CODPOST("20001");
        d.CODMUN("69");
        d.PPARTI(50);
        // The taxpayer key is set last. With 0 the party is unlinked, so saving it adds a new
        // taxpayer.
        d.CSCO(csco);
        return d;
    }
};

TEST_F(TerDatos, ANewPartyTakesTheNumberAfterTheLastEntryOfItsRole) {
    struct Caso {
        const char* que;
        std::function<void()> preparar;
        const char* rol;
        Filas sujetos, transmitentes;
    };
    // A new party takes one more than the last number of its role's collection, deleted entries
    // included. After stored 1 and 3 it gets 4, and after a deleted 2 it gets 3. After the only
    // transferor, deleted, it gets 2. A Nothing collection is created and starts at 1.
    const Caso casos[] = {
        {"stored subjects liable 1 and 3",
         [this] {
             Guardada(7, "S", 1, "11111111H");
             Guardada(7, "S", 3, "33333333P");
             CargarColeccionesTerceros(7);
         },
         "S", {"1 11111111H", "3 33333333P", "4A 44444444A"}, {}},
        {"the first transferor of a declaration without transferors",
         [this] {
             Guardada(8, "S", 1, "11111111H");
             CargarColeccionesTerceros(8);
         },
         "T", {"1 11111111H"}, {"1A 44444444A"}},
        {"the same number only in a deleted party",
         [] {
             colSujetosPasivos().Add(Parte(1, "11111111H"));
             // A deleted entry with the same identity number does not block the new party, which
             // is added under the next number.
             colSujetosPasivos().Add(Parte(2, "44444444A", "E"));
         },
         "S", {"1 11111111H", "2E 44444444A", "3A 44444444A"}, {}},
        {"the only transferor deleted",
         [] { colTransmitentes().Add(Parte(1, "55555555K", "E")); },
         "T", {}, {"1E 55555555K", "2A 44444444A"}},
    };
    for (const Caso& c : casos) {
        VaciarColecciones();
        c.preparar();
        cTerDatos& d = Nueva(c.rol, "44444444A");
        // A successful save returns Guardado, switches the record to MODO "C" and sets NUEVO to
        // "A". The entry itself is added with the mark "A".
        EXPECT_EQ(d.GuardarTercero(), cTerDatos::Guardado) << c.que;
        EXPECT_EQ(Entradas(colSujetosPasivos()), c.sujetos) << c.que;
        EXPECT_EQ(Entradas(colTransmitentes()), c.transmitentes) << c.que;
        // std::stoi reads the leading digits of the role's last listed entry, so "4A 44444444A"
        // gives 4, the number the record must now hold.
        EXPECT_EQ(d.CST(), std::stoi(std::string(c.rol) == "S" ? c.sujetos.back() : c.transmitentes.back()))
            << c.que;
        EXPECT_EQ(d.MODO(), "C") << c.que;
        EXPECT_EQ(d.NUEVO(), "A") << c.que;
    }
    // The last case: the count of transferors after deleting the only one and adding another.
    EXPECT_EQ(colTransmitentes().NumeroVivos(), 1);
}

TEST_F(TerDatos, ANewPartyIsWrittenToTheTaxpayerRegister) {
    // Taxpayer 5 starts with counters 2 and 1, to show that saving the party leaves them alone.
    Contribuyente(5, "11111111H", 2, 1);
    // Linked to a taxpayer, taken from the register by its identity number as the party form takes
    // him: that taxpayer changes, its counters stay.
    cTerDatos& d = Nueva("S", "11111111H");
    // CargarTercero finds the taxpayer by identity number and links the record to key 5.
    d.CargarTercero("11111111H");
    d.NOMBRET("NOMBRE CAMBIADO");
    // Saving a linked party writes its changed fields back into that taxpayer's row but leaves the
    // counters as they were. The counting is done by the declaration's save.
    ASSERT_EQ(d.GuardarTercero(), cTerDatos::Guardado);
    EXPECT_EQ(d.CSCO(), 5);
    EXPECT_EQ(Sqlite(bases_.Mod()).Valor("Select T02_NOMBREC From T02_CONTRIBUYENTES Where T02_CSCO = 5"),
              "NOMBRE CAMBIADO");
    EXPECT_EQ(Contadores(5), "2/1");

    // Not linked: a new taxpayer with counters 0, whose key the party keeps.
    cTerDatos& n = Nueva("T", "22222222J");
    ASSERT_EQ(n.GuardarTercero(), cTerDatos::Guardado);
    // With key 0 the save inserts a new taxpayer. Its key, above 5 here, is copied into both the
    // record and the new collection entry.
    ASSERT_GT(n.CSCO(), 5);
    EXPECT_EQ(Sqlite(bases_.Mod()).Valor("Select T02_DNIC From T02_CONTRIBUYENTES Where T02_CSCO = " +
                                         std::to_string(n.CSCO())),
              "22222222J");
    EXPECT_EQ(Contadores(n.CSCO()), "0/0");
    EXPECT_EQ(colTransmitentes().BuscarVivo("22222222J")->CSCO(), n.CSCO());

    // An identity number already in the register gives that taxpayer's key.
    cTerDatos& r = Nueva("T", "11111111H");
    // InsertarContribuyente returns the key 5 already registered under that identity number.
    EXPECT_EQ(r.InsertarContribuyente(), 5);
}

// A refused party changes nothing: not its collections, not the taxpayer register.
TEST_F(TerDatos, ALiveIdentityNumberOfEitherRoleIsRefusedAndNothingIsWritten) {
    Contribuyente(5, "55555555K");
    struct Caso {
        const char* que;
        const char* rol;
        int32_t csco;
    };
    // 55555555K is live as a transferor in every case. It is therefore refused as a new subject
    // liable and as a second transferor, with or without a taxpayer link.
    for (const Caso& c : {Caso{"a subject liable that is a live transferor, new taxpayer", "S", 0},
                          Caso{"the same, linked to a taxpayer", "S", 5},
                          Caso{"a second live transferor", "T", 0},
                          Caso{"a second live transferor, linked", "T", 5}}) {
        VaciarColecciones();
        colTransmitentes().Add(Parte(1, "55555555K", "A", 5));
        // The register is read after the collection is set up and before the save, so any change
        // the refused save made would show.
        const auto registro = Registro();
        cTerDatos& d = Nueva(c.rol, "55555555K", c.csco);
        d.NOMBRET("NOMBRE CAMBIADO");
        // DniExistente comes before anything is written. The changed name does not reach taxpayer
        // 5, no taxpayer is added and the subjects liable stay Nothing. The record keeps MODO "A",
        // its taxpayer key and an empty NUEVO.
        EXPECT_EQ(d.GuardarTercero(), cTerDatos::DniExistente) << c.que;
        EXPECT_EQ(Registro(), registro) << c.que;
        EXPECT_EQ(Entradas(colTransmitentes()), (Filas{"1A 55555555K"})) << c.que;
        EXPECT_TRUE(colSujetosPasivos().EsNothing()) << c.que;
        EXPECT_EQ(d.MODO(), "A") << c.que;
        EXPECT_EQ(d.CSCO(), c.csco) << c.que;
        EXPECT_EQ(d.NUEVO(), "") << c.que;
    }
}

TEST_F(TerDatos, NoNumberLeftForANewPartyRaisesBeforeTheRegisterIsWritten) {
    // The only entry, though deleted, holds number 32767, the largest value an int16_t holds, so
    // the next number would be 32768.
    colSujetosPasivos().Add(Parte(32767, "11111111H", "E"));
    const auto registro = Registro();
    cTerDatos& d = Nueva("S", "22222222J");
    try {
        d.GuardarTercero();
        ADD_FAILURE() << "no error";
    } catch (const vb::Error& e) {
        // The numbering raises vb's Overflow error. It does so before a taxpayer for 22222222J is
        // inserted and before any entry is added.
        EXPECT_EQ(e.number(), vb::err::Overflow);
    }
    EXPECT_EQ(Registro(), registro);
    EXPECT_EQ(colSujetosPasivos().Count(), 1);
}

TEST_F(TerDatos, SavingAShownPartyChangesItsLiveEntry) {
    Contribuyente(5, "11111111H");
    // Identity number 11111111H appears three times: as deleted subject liable 1, as live subject
    // liable 2, and as a live transferor with share 100.
    colSujetosPasivos().Add(Parte(1, "11111111H", "E", 5));
    colSujetosPasivos().Add(Parte(2, "11111111H", "", 5));
    colTransmitentes().Add(Parte(1, "11111111H", "", 5, 100));  // the same person in the other role
    cTerDatos& d = oTerDatos();
    d.CLAVEST("S");
    d.CST(2);
    // CargarTerceroTabla copies subject liable 2 into the record, taking the entry by role and
    // number.
    d.CargarTerceroTabla();
    // MODO "C" makes the save change the existing entry rather than add a new one.
    d.MODO("C");
    d.NOMBRET("NOMBRE CAMBIADO");
    d.PPARTI(40);
    EXPECT_EQ(d.GuardarTercero(), cTerDatos::Guardado);
    // Only live entry 2 is changed and marked "M"; deleted entry 1 keeps its old name.
    EXPECT_EQ(Entradas(colSujetosPasivos()), (Filas{"1E 11111111H", "2M 11111111H"}));
    EXPECT_EQ(colSujetosPasivos().BuscarVivo("11111111H")->NOMBRE(), "NOMBRE CAMBIADO");
    EXPECT_EQ(colSujetosPasivos().BuscarVivo("11111111H")->PORCEN(), 40);
    EXPECT_EQ(colSujetosPasivos().BuscarCST(1)->NOMBRE(), "NOMBRE 11111111H");
    // The other role's entry takes the person as written, keeping its own number and share.
    EXPECT_EQ(Entradas(colTransmitentes()), (Filas{"1M 11111111H"}));
    EXPECT_EQ(colTransmitentes().BuscarVivo("11111111H")->NOMBRE(), "NOMBRE CAMBIADO");
    EXPECT_EQ(colTransmitentes().BuscarVivo("11111111H")->NOMBREENLACE(), "NOMBRE CAMBIADO");
    EXPECT_EQ(colTransmitentes().BuscarVivo("11111111H")->PORCEN(), 100);
    // The taxpayer linked to the party gets the new name as well.
    EXPECT_EQ(Sqlite(bases_.Mod()).Valor("Select T02_NOMBREC From T02_CONTRIBUYENTES Where T02_CSCO = 5"),
              "NOMBRE CAMBIADO");
    // An entry added during this visit and then changed is marked "M".
    cTerDatos& n = Nueva("T", "22222222J");
    // The first save leaves the record in MODO "C", so the second save updates entry 2 instead of
    // adding a third entry.
    ASSERT_EQ(n.GuardarTercero(), cTerDatos::Guardado);
    n.PISOT("9");
    n.GuardarTercero();
    EXPECT_EQ(Entradas(colTransmitentes()), (Filas{"1M 11111111H", "2M 22222222J"}));
    EXPECT_EQ(colTransmitentes().BuscarVivo("22222222J")->PISO(), "9");
}

TEST_F(TerDatos, AnyOtherModoSavesNothing) {
    colSujetosPasivos().Add(Parte(1, "11111111H"));
    const auto registro = Registro();
    cTerDatos& d = Nueva("S", "22222222J");
    d.MODO("");
    // MODO "" is neither "A" nor "C". The save still reports Guardado while leaving the
    // collections and the register as they were.
    EXPECT_EQ(d.GuardarTercero(), cTerDatos::Guardado);
    EXPECT_EQ(Entradas(colSujetosPasivos()), (Filas{"1 11111111H"}));
    EXPECT_EQ(Registro(), registro);
}

TEST_F(TerDatos, CargarTerceroTablaCopiesEveryFieldOfThePartyWithThatNumber) {
    const cTerDatos mostrada = Mostrada();
    // Transferor number 2 is marked "E", so the copy below also takes a deleted entry. Each of its
    // fields matches the shown party's.
    cTerceros t = Parte(2, "X1234567L", "E");
    t.CSCO(57);
    t.TIPODNI("N");
    t.NOMBRE("FULANO");
    t.SIGLAS("AV");
    t.DIRECCION("LUNA");
    t.NUMERO(4);
    t.LETRA("B");
    t.ESCALERA("2");
    t.PISO("3");
    t.MANO("D");
    t.TIPODOMI("E");
    t.PAIS("FRANCIA");
    t.CODPROV("01");
    t.NOMPROV("GIRONDE");
    t.CODPOS("33000");
    t.CODMUN("123");
    t.NOMMUN("BURDEOS");
    t.PORCEN(25);
    colTransmitentes().Add(Parte(1, "11111111H"));
    colTransmitentes().Add(t);
    colSujetosPasivos().Add(Parte(2, "22222222J"));

    cTerDatos d;
    d.MODO("A");
    d.CLAVEST("T");
    d.CST(2);
    d.CargarTerceroTabla();
    std::vector<std::string> esperado = Campos(mostrada);
    std::vector<std::string> cargado = Campos(d);
    // The codes of the form are not party fields.
    for (int i : {0, 1, 2, 3, 4, 5}) esperado[i] = cargado[i];
    esperado[7] = "2";
    EXPECT_EQ(cargado, esperado);

    // A number no entry of the role has leaves the record as it is.
    const auto antes = Campos(d);
    // Transferors have no number 3, so the record keeps every field. Only its number, at position
    // 7, differs from before, and it is set aside.
    d.CST(3);
    d.CargarTerceroTabla();
    auto despues = Campos(d);
    despues[7] = antes[7];
    EXPECT_EQ(despues, antes);
    d.CLAVEST("S");  // the collection follows the role
    d.CST(2);
    d.CargarTerceroTabla();
    EXPECT_EQ(d.DNIT(), "22222222J");
}

TEST_F(TerDatos, CargarTerceroTakesTheTaxpayerOrOnlyClearsItsKey) {
    Contribuyente(5, "11111111H");
    // The province code is stored as the number 7 and loaded as the two-digit text "07".
    Sqlite(bases_.Mod(), true).Ejecutar("UPDATE T02_CONTRIBUYENTES SET T02_CODPROVC = 7 WHERE T02_CSCO = 5");
    cTerDatos d = Mostrada();
    // Loading from the taxpayer with that identity number links key 5 and takes its name, province
    // code and postal code.
    d.CargarTercero("11111111H");
    EXPECT_EQ(d.CSCO(), 5);
    EXPECT_EQ(d.DNIT(), "11111111H");
    EXPECT_EQ(d.NOMBRET(), "CONTRIBUYENTE 5");
    EXPECT_EQ(d.VIAT(), "AV");
    EXPECT_EQ(d.NUMEROT(), 4);
    EXPECT_EQ(d.CODPROVT(), "07");
    EXPECT_EQ(d.CODPOST(), "20005");
    EXPECT_EQ(d.PPARTI(), 25);  // not a taxpayer field

    cTerDatos n = Mostrada();
    auto esperado = Campos(n);
    esperado[8] = "0";
    // An identity number not in the register changes nothing but the taxpayer key at position 8,
    // which falls to 0.
    n.CargarTercero("99999999R");
    EXPECT_EQ(Campos(n), esperado);
}

TEST_F(TerDatos, PrintingLoadsTheFirstPartiesOfAStoredDeclaration) {
    // Declaration 12 holds subjects liable 1 and 2 with shares 60 and 40; the transferor belongs
    // to declaration 13.
    Guardada(12, "S", 1, "11111111H", 0, 60);
    Guardada(12, "S", 2, "22222222J", 0, 40);
    Guardada(13, "T", 1, "55555555K");
    cTerDatos sp = Mostrada();
    sp.CSDE(12);
    sp.DNIT("11111111H");
    // The party is taken from declaration 12 by its identity number. Its name and address fields
    // are filled with the values the stored row holds.
    sp.CargarTerceroDec();
    EXPECT_EQ(sp.NOMBRET(), "NOMBRE 11111111H");
    EXPECT_EQ(sp.DOMICILIOT(), "MAYOR");
    EXPECT_EQ(sp.PISOT(), "2");
    EXPECT_EQ(sp.CODPROVT(), "20");
    EXPECT_EQ(sp.CODMUN(), "69");
    EXPECT_EQ(sp.TIPODOMI(), "N");
    // Role, number and share stay as they were.
    EXPECT_EQ(sp.CLAVEST(), "T");
    EXPECT_EQ(sp.CST(), 3);
    EXPECT_EQ(sp.PPARTI(), 25);
    // NumeroTerceros counts the stored parties of a role for the record's declaration: 2 subjects
    // liable for declaration 12.
    EXPECT_EQ(sp.NumeroTerceros("S"), 2);

    // A declaration without transferors: the loaded fields are empty or 0.
    cTerDatos tr = Mostrada();
    tr.CSDE(12);
    tr.DNIT("");
    // With an empty identity number nothing of declaration 12 matches, so the loaded fields are
    // emptied rather than kept from the shown party.
    tr.CargarTerceroDec();
    EXPECT_EQ(tr.DNIT(), "");
    EXPECT_EQ(tr.NOMBRET(), "");
    EXPECT_EQ(tr.DOMICILIOT(), "");
    EXPECT_EQ(tr.NUMEROT(), 0);
    EXPECT_EQ(tr.CSCO(), 0);
    EXPECT_EQ(tr.TIPODOMI(), "");
    EXPECT_EQ(tr.CODPROVT(), "");
    // Declaration 13's transferor is not counted for declaration 12.
    EXPECT_EQ(tr.NumeroTerceros("T"), 0);
}

// A declaration entered party by party through the working record is stored whole.
TEST_F(TerDatos, PartiesEnteredOneByOneAreStoredWithTheDeclaration) {
    // Each subject liable saved through the record gets the next number, 1 then 2, and the
    // transferor starts at 1 in its own collection.
    for (const char* dni : {"11111111H", "22222222J"}) {
        Nueva("S", dni);
        ASSERT_EQ(oTerDatos().GuardarTercero(), cTerDatos::Guardado);
    }
    Nueva("T", "55555555K");
    ASSERT_EQ(oTerDatos().GuardarTercero(), cTerDatos::Guardado);
    // Deleting subject liable 1 after it was saved through the record keeps it out of the
    // declaration's stored rows.
    colSujetosPasivos().BuscarVivo("11111111H")->CLAVEOPE("E");
    GuardarTercerosAlta(50);
    EXPECT_EQ(Guardadas(50), (Filas{"S2 22222222J", "T1 55555555K"}));
    // Each stored row's taxpayer key leads to a taxpayer with the same identity number: the one
    // the record's save inserted, since no party was linked.
    for (const char* dni : {"22222222J", "55555555K"}) {
        const std::string csco = Sqlite(bases_.Mod()).Valor(
            "Select T06_CSCO From T06_TERCEROS Where T06_CSDE = 50 And T06_DNIT = '" + std::string(dni) + "'");
        EXPECT_EQ(Sqlite(bases_.Mod()).Valor("Select T02_DNIC From T02_CONTRIBUYENTES Where T02_CSCO = " + csco), dni);
    }
    // Loaded back, the entries lose their "A" marks and keep their numbers, 2 and 1.
    CargarColeccionesTerceros(50);
    EXPECT_EQ(Entradas(colSujetosPasivos()), (Filas{"2 22222222J"}));
    EXPECT_EQ(Entradas(colTransmitentes()), (Filas{"1 55555555K"}));
}

}  // namespace
