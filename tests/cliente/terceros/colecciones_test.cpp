// The party record, the two collections of the declaration being edited and the writing back
// of the parties when the declaration is saved, against the data server on copies of the built
// databases.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Terceros/TercerosDeclaracion.h"
#include "TercerosEnBases.h"
#include "vb/Conversion.h"
#include "vb/Error.h"

namespace {

using Filas = std::vector<std::string>;

// The number and the mark of every entry: "1 ", "2E", "3M".
std::vector<std::string> Entradas(const ColeccionTerceros& col) {
    // Each entry becomes its number followed straight by its mark, so an unmarked entry gives the
    // bare number: CST 1 with mark "" gives "1", and CST 3 with "M" gives "3M". Deleted entries
    // are listed too, since the loop walks every entry.
    std::vector<std::string> e;
    for (const cTerceros& t : col) e.push_back(std::to_string(t.CST()) + t.CLAVEOPE().toStdString());
    return e;
}

// Setting the share rounds it to two decimals, and the getter returns the rounded value, which is
// compared exactly. 100/3 = 33.333… reads 33.33, and 200/3 = 66.666… reads 66.67. 12.125 is exact
// in binary, so reading 12.13 shows a tie goes up. 0.004 falls to 0.
TEST(cTerceros, TheShareKeepsTwoDecimals) {
    struct Caso {
        double asignado, leido;
    };
    for (const Caso& c : {Caso{100.0 / 3, 33.33}, Caso{200.0 / 3, 66.67}, Caso{12.125, 12.13},
                          Caso{50, 50}, Caso{0.004, 0}}) {
        cTerceros t;
        t.PORCEN(c.asignado);
        EXPECT_EQ(t.PORCEN(), c.leido) << c.asignado;
    }
}

// An unmarked party counts as live; the reading test below shows that the mark "E" is what makes
// an entry deleted.
TEST(cTerceros, ANewPartyHoldsEmptyTextsAndZeros) {
    const cTerceros t;
    EXPECT_EQ(t.CLAVEOPE(), "");
    EXPECT_EQ(t.DNI(), "");
    EXPECT_EQ(t.CST(), 0);
    EXPECT_EQ(t.CSCO(), 0);
    EXPECT_EQ(t.PORCEN(), 0);
    EXPECT_TRUE(t.Vivo());
}

// Before Crear the collection is Nothing, yet every reader answers as it would on an empty
// collection, with zero counts and null pointers rather than a failure. Crear makes it a real
// collection that still holds no party, so EsNothing changes while the counts stay 0.
TEST(ColeccionTerceros, NothingAndEmptyBothMeanNoParty) {
    ColeccionTerceros col;
    EXPECT_TRUE(col.EsNothing());
    EXPECT_EQ(col.Count(), 0);
    EXPECT_EQ(col.NumeroVivos(), 0);
    EXPECT_EQ(col.UltimoCST(), 0);
    EXPECT_EQ(col.PrimerVivo(), nullptr);
    EXPECT_EQ(col.BuscarVivo(""), nullptr);
    col.Crear();
    EXPECT_FALSE(col.EsNothing());
    EXPECT_EQ(col.NumeroVivos(), 0);
    EXPECT_EQ(col.UltimoCST(), 0);
}

// Entries 1 and 4 carry "E" and count as deleted; entries 2 ("A") and 3 ("M") count as live. Count
// gives all 4 and NumeroVivos gives 2. UltimoCST gives 4 because the last number is taken from
// every entry, deleted ones included. PrimerVivo passes over entry 1 to reach entry 2, and
// BuscarVivo finds no deleted identity number.
TEST(ColeccionTerceros, ReadersSkipDeletedEntriesButTheNumberingDoesNot) {
    ColeccionTerceros col;
    cTerceros& primero = col.Add(Parte(1, "11111111H", "E"));
    col.Add(Parte(2, "22222222J", "A"));
    col.Add(Parte(3, "33333333P", "M"));
    col.Add(Parte(4, "44444444A", "E"));
    EXPECT_EQ(col.Count(), 4);
    EXPECT_EQ(col.NumeroVivos(), 2);
    EXPECT_EQ(col.UltimoCST(), 4);
    EXPECT_EQ(col.PrimerVivo()->DNI(), "22222222J");
    EXPECT_EQ(col.BuscarVivo("11111111H"), nullptr);
    EXPECT_EQ(col.BuscarVivo("33333333P")->CST(), 3);
    EXPECT_EQ(col.BuscarCST(1)->DNI(), "11111111H");  // by number, deleted or not
    EXPECT_EQ(col.BuscarCST(5), nullptr);
    // Appending keeps the entries where they were.
    for (int16_t n = 5; n < 200; ++n) col.Add(Parte(n, QString::number(n)));
    // The reference returned by the first Add must still read entry 1 after 195 more appends. The
    // collection's storage must therefore not move entries when it grows; a storage that
    // reallocated would leave this reference dangling.
    EXPECT_EQ(primero.DNI(), "11111111H");
}

using Colecciones = TercerosEnBases;

TEST_F(Colecciones, LoadingADeclarationGivesItsStoredPartiesInNumberOrder) {
    // Number 3 is stored before number 1, so the check below shows that the load sorts by number.
    // Its share 100/3 comes back as 33.33.
    Guardada(7, "S", 3, "33333333P", 0, 100.0 / 3);
    Guardada(7, "S", 1, "11111111H");
    colTransmitentes().Add(Parte(1, "99999999R"));  // left from the declaration before
    // Loading rebuilds both collections from the store, so the transferor left from the earlier
    // declaration is gone afterwards.
    CargarColeccionesTerceros(7);

    // Loaded entries carry no mark, so each one shows as its bare number.
    EXPECT_EQ(Entradas(colSujetosPasivos()), (Filas{"1", "3"}));
    EXPECT_EQ(colSujetosPasivos().UltimoCST(), 3);
    // A declaration without transferors has no transferor collection.
    EXPECT_TRUE(colTransmitentes().EsNothing());
    EXPECT_EQ(colTransmitentes().NumeroVivos(), 0);

    // Guardada passes only role, number, taxpayer key, identity number and share. The name and
    // address checks show that the remaining stored columns are read into the matching fields.
    const cTerceros& t = *colSujetosPasivos().BuscarCST(3);
    EXPECT_EQ(t.DNI(), "33333333P");
    EXPECT_EQ(t.NOMBRE(), "NOMBRE 33333333P");
    EXPECT_EQ(t.SIGLAS(), "CL");
    EXPECT_EQ(t.DIRECCION(), "MAYOR");
    EXPECT_EQ(t.NUMERO(), 7);
    EXPECT_EQ(t.PISO(), "2");
    EXPECT_EQ(t.MANO(), "IZQ");
    EXPECT_EQ(t.CODPROV(), "20");
    EXPECT_EQ(t.CODPOS(), "20001");
    EXPECT_EQ(t.CODMUN(), "69");
    EXPECT_EQ(t.PORCEN(), 33.33);  // stored in single precision, read back with two decimals

    // A declaration without any party leaves both collections Nothing.
    CargarColeccionesTerceros(8);
    // The second load also empties the subjects liable loaded from declaration 7, so entries of
    // the previous declaration do not survive a load.
    EXPECT_TRUE(colSujetosPasivos().EsNothing());
    EXPECT_TRUE(colTransmitentes().EsNothing());
}

// A party whose every field holds a value of its own, each given as a load gives it, is saved
// and loaded again with the declaration's parties: each field comes back as it went, and each
// stored column holds the field of its name (a field saved at another's place, or not loaded,
// shows here).
TEST_F(Colecciones, APartyWhoseEveryFieldDiffersComesBackFieldByField) {
    cTerceros t;
    // Values start at 11, so every field gets a two-digit text that differs from a new party's
    // empty texts and zeros. Each following field gets the next number, so a column read from the
    // wrong field shows as a mismatch.
    int32_t valor = 11;
    // Fields without a setter are skipped. Every other field receives its text through the
    // setter's own conversion from a Variant.
    for (const CampoBuffer<cTerceros>& c : cTerceros::Campos())
        if (c.poner) c.poner(t, vb::Variant(std::to_string(valor++)));
    ASSERT_TRUE(t.InsertarTercero(7, "S"));

    // The columns are listed in the order of the expected row below. The share is cast to an
    // integer because every value the loop assigned is whole, and CStr prints a whole double
    // without decimals.
    const Sqlite::Fila guardada = Sqlite(bases_.Mod()).Filas(
        "Select T06_CST, T06_CSCO, T06_TIPODNI, T06_DNIT, T06_NOMBRET, T06_VIAT, T06_DOMICILIOT, T06_NUMEROT, "
        "T06_LETRAT, T06_ESCALERAT, T06_PISOT, T06_MANOT, T06_TIPODOMI, T06_PAIS, T06_CODPROVT, T06_NOMPROVT, "
        "T06_CODPOST, T06_CODMUN, T06_NOMMUN, CAST(T06_PPARTI AS INTEGER) From T06_TERCEROS Where T06_CSDE = 7").at(0);
    // n prints numbers the way vb::CStr does, so numeric columns, which the query returns as text,
    // compare as the same text.
    const auto n = [](double v) { return vb::CStr(vb::Variant(v)); };
    const auto x = [](const QString& v) { return v.toStdString(); };
    // The postal code is compared after Val, because its stored column holds a number rather than
    // the text of the field.
    EXPECT_EQ(guardada, (Sqlite::Fila{n(t.CST()), n(t.CSCO()), x(t.TIPODNI()), x(t.DNI()), x(t.NOMBRE()),
                                      x(t.SIGLAS()), x(t.DIRECCION()), n(t.NUMERO()), x(t.LETRA()),
                                      x(t.ESCALERA()), x(t.PISO()), x(t.MANO()), x(t.TIPODOMI()), x(t.PAIS()),
                                      x(t.CODPROV()), x(t.NOMPROV()), n(vb::Val(x(t.CODPOS()))), x(t.CODMUN()),
                                      x(t.NOMMUN()), n(t.PORCEN())}));

    CargarColeccionesTerceros(7);
    const cTerceros* cargada = colSujetosPasivos().BuscarCST(t.CST());
    ASSERT_TRUE(cargada);
    // A field with a getter but no setter would be written by the save and lost by the load. The
    // text comparison catches both a missing setter and a value changed on the way.
    for (const CampoBuffer<cTerceros>& c : cTerceros::Campos()) {
        if (!c.tomar) continue;
        EXPECT_TRUE(c.poner) << "entry " << c.lugar << " is saved and never loaded";
        EXPECT_EQ(vb::CStr(c.tomar(*cargada)), vb::CStr(c.tomar(t))) << "entry " << c.lugar;
    }
}

TEST_F(Colecciones, ModificarClaveOpeReconcilesTheMarkWithTheStore) {
    // Declaration 9 stores 11111111H as a subject liable and 22222222J as a transferor; 33333333P
    // is stored only under declaration 10.
    Guardada(9, "S", 1, "11111111H");
    Guardada(9, "T", 1, "22222222J");
    Guardada(10, "S", 1, "33333333P");  // another declaration's party does not count
    struct Caso {
        const char* antes;
        const char* dni;
        const char* despues;
    };
    // The mark is reconciled against the identity numbers stored for declaration 9 in either role.
    // "A" on a stored number becomes "M", and "M" on an unstored one becomes "A". An empty mark or
    // "E" stays as it is, whether the number is stored or not.
    for (const Caso& c : {Caso{"A", "11111111H", "M"}, Caso{"A", "22222222J", "M"},
                          Caso{"A", "33333333P", "A"}, Caso{"M", "33333333P", "A"},
                          Caso{"M", "22222222J", "M"}, Caso{"", "11111111H", ""},
                          Caso{"", "33333333P", ""}, Caso{"E", "11111111H", "E"},
                          Caso{"E", "33333333P", "E"}}) {
        // Every case uses number 1, so the match rests on the identity number. 22222222J is stored
        // only as a transferor, yet it still turns "A" into "M".
        cTerceros t = Parte(1, c.dni, c.antes);
        t.ModificarClaveOpe(9);
        EXPECT_EQ(t.CLAVEOPE(), c.despues) << c.antes << " " << c.dni;
    }
}

TEST_F(Colecciones, ANewDeclarationStoresOnlyItsLiveParties) {
    struct Caso {
        const char* que;
        std::function<void()> preparar;
        Filas guardadas;
    };
    // Each case shows which entries the save writes. A deleted entry is left out wherever it
    // stands, and the numbers of the other entries keep their gaps. Entries marked "", "A" or "M"
    // are all written. A transferor collection that is Nothing, empty or wholly deleted writes no
    // transferor.
    const Caso casos[] = {
        {"deleted subject liable in the middle, transferors Nothing",
         [] {
             colSujetosPasivos().Add(Parte(1, "11111111H", "A"));
             colSujetosPasivos().Add(Parte(2, "22222222J", "E"));
             colSujetosPasivos().Add(Parte(3, "33333333P", "M"));
         },
         {"S1 11111111H", "S3 33333333P"}},
        {"loaded, added and changed parties alike; an empty transferor collection",
         [] {
             colSujetosPasivos().Add(Parte(2, "22222222J", ""));
             colSujetosPasivos().Add(Parte(4, "44444444A", "A"));
             colTransmitentes().Crear();
         },
         {"S2 22222222J", "S4 44444444A"}},
        {"only deleted transferors",
         [] {
             colSujetosPasivos().Add(Parte(1, "11111111H", "A"));
             colTransmitentes().Add(Parte(1, "55555555K", "E"));
             colTransmitentes().Add(Parte(2, "66666666Q", "E"));
         },
         {"S1 11111111H"}},
        {"transferors after the subjects liable",
         [] {
             colTransmitentes().Add(Parte(1, "55555555K", "A"));
             colSujetosPasivos().Add(Parte(1, "11111111H", "A"));
         },
         {"S1 11111111H", "T1 55555555K"}},
    };
    // Each case saves under a fresh declaration number, 20 to 23, so rows written by an earlier
    // case do not show in a later case's check.
    int32_t csde = 20;
    for (const Caso& c : casos) {
        // Both collections go back to Nothing, so entries added by the previous case do not carry
        // into this one.
        VaciarColecciones();
        c.preparar();
        GuardarTercerosAlta(csde);
        EXPECT_EQ(Guardadas(csde), c.guardadas) << c.que;
        ++csde;
    }
}

TEST_F(Colecciones, AnAddedPartyCountsForItsTaxpayerAndADeletedOneDoesNot) {
    // The counters read as the subjects-liable count, a slash, then the transferor count. Taxpayer
    // 1, added as a subject liable, goes from 0/0 to 1/0. Taxpayer 3, added as a transferor, goes
    // to 0/1. Taxpayer 2, whose only entry is deleted, stays 0/0.
    Contribuyente(1, "11111111H");
    Contribuyente(2, "22222222J");
    Contribuyente(3, "55555555K");
    // The fourth argument of Parte links the entry to that taxpayer key, which is the taxpayer
    // whose counter the save moves.
    colSujetosPasivos().Add(Parte(1, "11111111H", "A", 1));
    colSujetosPasivos().Add(Parte(2, "22222222J", "E", 2));
    colTransmitentes().Add(Parte(1, "55555555K", "A", 3));
    GuardarTercerosAlta(25);
    EXPECT_EQ(Contadores(1), "1/0");
    EXPECT_EQ(Contadores(2), "0/0");
    EXPECT_EQ(Contadores(3), "0/1");
}

TEST_F(Colecciones, AStoredDeclarationIsReplacedByItsLiveParties) {
    // Taxpayers 1 to 4 exist, so every party below can be linked and counted.
    for (int32_t k = 1; k <= 4; ++k) Contribuyente(k, "C" + std::to_string(k));
    Guardada(30, "S", 1, "11111111H", 1);
    Guardada(30, "S", 2, "22222222J", 2);
    Guardada(30, "T", 1, "55555555K", 3);
    // Storing through Guardada already counted taxpayer 2 once, so the later deletion must take
    // that count back.
    ASSERT_EQ(Contadores(2), "1/0");
    CargarColeccionesTerceros(30);

    // Marking the loaded entry "E" deletes it; the save then removes its row and lowers taxpayer
    // 2's count.
    colSujetosPasivos().BuscarVivo("22222222J")->CLAVEOPE("E");
    colSujetosPasivos().Add(Parte(3, "44444444A", "A", 4));
    colSujetosPasivos().Add(Parte(4, "22222222J", "A", 2));  // deleted, then entered again
    // The transferor keeps number 1 but is changed, so the save must rewrite its row with the new
    // name.
    cTerceros& transmitente = *colTransmitentes().BuscarVivo("55555555K");
    transmitente.NOMBRE("OTRO NOMBRE");
    transmitente.CLAVEOPE("M");

    // The save replaces the declaration's stored parties with the live entries and reconciles each
    // mark against the parties stored before the write, as ModificarClaveOpe does. 44444444A was
    // not stored, so entry 3 keeps "A". 22222222J was stored, so entry 4 goes from "A" to "M".
    GuardarTercerosModificacion(30);

    EXPECT_EQ(Guardadas(30), (Filas{"S1 11111111H", "S3 44444444A", "S4 22222222J", "T1 55555555K"}));
    EXPECT_EQ(Sqlite(bases_.Mod()).Valor("Select T06_NOMBRET From T06_TERCEROS Where T06_CSDE = 30 "
                                         "And T06_CLAVEST = 'T'"),
              "OTRO NOMBRE");
    // Each taxpayer ends where its parties leave it: one each, the re-entered one too.
    EXPECT_EQ(Contadores(1), "1/0");
    // Taxpayer 2 loses one count for the deleted entry 2 and gains one for the re-entered entry 4,
    // ending at 1/0 as before.
    EXPECT_EQ(Contadores(2), "1/0");
    EXPECT_EQ(Contadores(3), "0/1");
    EXPECT_EQ(Contadores(4), "1/0");
    // The marks as the reconciliation left them.
    EXPECT_EQ(Entradas(colSujetosPasivos()), (Filas{"1", "2E", "3A", "4M"}));
    EXPECT_EQ(Entradas(colTransmitentes()), (Filas{"1M"}));
}

// A party the store refuses is reported to the declaration's save, not passed over, and
// nothing after it is written.
TEST_F(Colecciones, APartyTheStoreRefusesIsReported) {
    Contribuyente(1, "C1");
    Guardada(40, "S", 1, "77777777B");  // left by another copy of the program
    struct Caso {
        const char* que;
        int32_t csde;
        Filas guardadas;
    };
    for (const Caso& c : {Caso{"a declaration that is not saved", 0, {}},
                          Caso{"a number already stored", 40, {"S1 77777777B"}}}) {
        // Each case starts from Nothing and adds a subject liable linked to taxpayer 1, then an
        // unlinked transferor. Declaration 0 is refused because it is not saved, and declaration
        // 40 is refused because it already holds subject liable number 1.
        VaciarColecciones();
        colSujetosPasivos().Add(Parte(1, "11111111H", "A", 1));
        colTransmitentes().Add(Parte(1, "55555555K", "A"));
        try {
            GuardarTercerosAlta(c.csde);
            ADD_FAILURE() << c.que << ": no error";
        } catch (const vb::Error& e) {
            // The error carries kErrTerceroNoGuardado and names the refused party by its identity
            // number.
            EXPECT_EQ(e.number(), kErrTerceroNoGuardado) << c.que;
            EXPECT_NE(e.description().find("11111111H"), std::string::npos) << e.description();
        }
        // Only the row that was there before remains: the transferor after the refused party is
        // not written, and taxpayer 1 is not counted.
        EXPECT_EQ(Guardadas(c.csde), c.guardadas) << c.que;
        EXPECT_EQ(Contadores(1), "0/0") << c.que;
    }
}

TEST_F(Colecciones, TheFirstSubjectLiableIsTheFirstLiveOne) {
    struct Caso {
        const char* que;
        std::function<void()> preparar;
        const char* dni;
    };
    const Caso casos[] = {
        {"no collection", [] {}, ""},
        {"the only one deleted", [] { colSujetosPasivos().Add(Parte(1, "11111111H", "E")); }, ""},
        {"a transferor is no subject liable", [] { colTransmitentes().Add(Parte(1, "55555555K")); }, ""},
        {"the first one deleted",
         [] {
             colSujetosPasivos().Add(Parte(1, "11111111H", "E"));
             colSujetosPasivos().Add(Parte(2, "22222222J", "M"));
             colSujetosPasivos().Add(Parte(3, "33333333P", "A"));
         },
         "22222222J"},
    };
    for (const Caso& c : casos) {
        VaciarColecciones();
        c.preparar();
        // Both outputs start as "x", so the checks show they are overwritten, with empty texts
        // when there is no live subject liable.
        QString dni = "x", nombre = "x";
        ObtenerPrimerSujetoPasivo(dni, nombre);
        // Transferors are not searched. A deleted first entry is passed over for the next live
        // one, here entry 2.
        EXPECT_EQ(dni, c.dni) << c.que;
        // The expected name is the one Parte gives, "NOMBRE " followed by the identity number, or
        // an empty text when no party is found.
        EXPECT_EQ(nombre, *c.dni ? "NOMBRE " + QString(c.dni) : QString()) << c.que;
    }
}

}  // namespace
