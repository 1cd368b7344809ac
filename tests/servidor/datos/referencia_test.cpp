// The content of the reference database as the build makes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "comun/Sqlite.h"
#include "comun/BasesPrueba.h"

namespace {

// Each test opens its own connection to the built reference file through this path, so no
// connection is shared between tests.
std::string RutaLec() { return (BasesPrueba::TablasConstruidas() / "QuelvaLec.mdb").string(); }

// Characters of a UTF-8 text.
size_t Caracteres(const std::string& s) {
    size_t n = 0;
    // Counts code points by adding one for every byte that is not a UTF-8 continuation byte
    // (10xxxxxx). "Ñ" is the two bytes C3 91 and only C3 counts, so "ÑANDÚ" gives 5 though it
    // takes 7 bytes.
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

// Checks the province table: exactly 52 rows, ids covering 1 to 52, no blank or missing name in
// either language, and id 20 named Arvenza in both.
TEST(Referencia, ProvincesAreThe52WithTheHomeProvinceArvenza) {
    Sqlite db(RutaLec());
    // Valor returns text, so counts are compared as strings.
    EXPECT_EQ(db.Valor("select count(*) from T07_PROVINCIAS"), "52");
    // Together with the total of 52 rows, 52 distinct ids within 1..52 means the ids are exactly
    // that range, with no gap and no repeat.
    EXPECT_EQ(db.Valor("select count(distinct T07_PRO_ID) from T07_PROVINCIAS "
                       "where T07_PRO_ID between 1 and 52"), "52");
    // trim(x) = '' catches names made only of blanks. Null names are tested apart because trim of
    // null is null and the equality would not match them.
    EXPECT_EQ(db.Valor("select count(*) from T07_PROVINCIAS where trim(T07_PRO_CAS) = '' "
                       "or trim(T07_PRO_EUS) = '' or T07_PRO_CAS is null or T07_PRO_EUS is null"), "0");
    auto casa = db.Filas("select T07_PRO_CAS, T07_PRO_EUS from T07_PROVINCIAS where T07_PRO_ID = 20");
    // ASSERT ends the test before casa[0] is read when the row is missing.
    ASSERT_EQ(casa.size(), 1u);
    EXPECT_EQ(casa[0], (Sqlite::Fila{"Arvenza", "Arvenza"}));
}

TEST(Referencia, MunicipalitiesOfTheHomeProvinceHaveThreeDigitCodesAndShortNames) {
    Sqlite db(RutaLec());
    // The whole table is read, with no filter by province.
    auto filas = db.Filas("select T08_CODMUN, T08_NOMMUN from T08_MUNICIPIOS");
    // This is a lower bound, not an exact count.
    EXPECT_GE(filas.size(), 35u);
    std::set<std::string> nombres;
    for (auto& f : filas) {
        // std::stoi throws on a code with no leading digits, which fails the test.
        int codigo = std::stoi(f[0]);
        EXPECT_TRUE(codigo >= 1 && codigo <= 999) << f[0];
        EXPECT_FALSE(f[1].empty());
        // The limit is measured in characters through Caracteres, so a name with accented letters
        // is held to 25 characters, not 25 bytes.
        EXPECT_LE(Caracteres(f[1]), 25u) << f[1];  // the width of the municipality name boxes
        // insert returns false for a name already seen, which flags exact duplicates.
        EXPECT_TRUE(nombres.insert(f[1]).second) << "twice: " << f[1];
    }
    // Exactly one municipality must carry code 69.
    EXPECT_EQ(db.Valor("select count(*) from T08_MUNICIPIOS where T08_CODMUN = 69"), "1");
}

TEST(Referencia, StreetTypesHaveTwoLetterCodesAndBothNames) {
    Sqlite db(RutaLec());
    std::map<std::string, Sqlite::Fila> tipos;
    // Each row is a Sqlite::Fila of texts, which is why it can later be compared with a braced
    // list.
    for (auto& f : db.Filas("select T09_CODIGO, T09_CAS, T09_EUS from T09_SIGLASVIA")) {
        // size() counts bytes, so a two-letter ASCII code gives 2.
        EXPECT_EQ(f[0].size(), 2u) << f[0];
        EXPECT_FALSE(f[1].empty() || f[2].empty()) << f[0];
        // On a repeated code, emplace keeps the first row and returns false, and that false
        // reports the repeat.
        EXPECT_TRUE(tipos.emplace(f[0], f).second) << "twice: " << f[0];
    }
    // These twelve codes must be present; other codes may exist as well.
    for (const char* codigo : {"CL", "AV", "PZ", "PS", "CM", "CR", "TR", "RD", "BO", "UR", "GL", "PG"})
        EXPECT_TRUE(tipos.count(codigo)) << codigo;
    // If CL were missing, operator[] would insert an empty row and this comparison would fail as
    // well.
    EXPECT_EQ(tipos["CL"], (Sqlite::Fila{"CL", "Calle", "Kalea"}));
}

TEST(Referencia, SettingsRowHoldsTheDateRangeTheUpdateAddressAndTheBackupValue) {
    Sqlite db(RutaLec());
    auto filas = db.Filas("select T10_FECMIN, T10_FECMAX, T10_URLAct, T10_BACKUP_TVC from T10_GENERAL");
    // The settings table must hold exactly one row.
    ASSERT_EQ(filas.size(), 1u);
    // The dates are eight-digit year-month-day texts.
    EXPECT_EQ(filas[0][0], "19900101");
    EXPECT_EQ(filas[0][1], "20301231");
    // No update service exists: no address is configured, and the program asks nothing.
    EXPECT_EQ(filas[0][2], "");
    // The backup column only has to be filled; no particular value is required.
    EXPECT_FALSE(filas[0][3].empty());
}

// ---------------------------------------------------------------------------------------------
// Concept catalogue.

struct Concepto {
    // One row of T11_CONCEPTOS. descc holds the Spanish description and desce the Basque one, and
    // each is expected to end with codext in parentheses.
    std::string modelo, codigo, descc, desce, codext;
    // fecha is the version date as a yyyymmdd number. orden is the list position, and it is 0 when
    // the column is empty.
    int fecha = 0, orden = 0;
    // The seven rule columns, keyed by name without the T11_ prefix. Values stay as text, so an
    // empty cell remains "" and can be checked against the allowed sets.
    std::map<std::string, std::string> reglas;
    // The rate is kept as text, so "0.0" and the marker rates are matched by their exact spelling.
    std::string tipoimp;
};

// Reads the whole concept table on every call, and each test calls it afresh.
std::vector<Concepto> Conceptos() {
    Sqlite db(RutaLec());
    std::vector<Concepto> cs;
    for (auto& f : db.Filas("select T11_MODELO, T11_FECHA, T11_CODIGO, T11_ORDEN, T11_DESCC, T11_DESCE, "
                            "T11_CODEXT, T11_SUJETOP, T11_TRANSMI, T11_TIPODOC, T11_PROVINCIA, "
                            "T11_REFCAT, T11_VALORD, T11_EXENTO, T11_TIPOIMP from T11_CONCEPTOS")) {
        Concepto c;
        c.modelo = f[0];
        // stoi throws on an empty or non-numeric date, which fails the calling test.
        c.fecha = std::stoi(f[1]);
        c.codigo = f[2];
        // An empty order becomes 0, and the validity test then rejects it as not positive.
        c.orden = f[3].empty() ? 0 : std::stoi(f[3]);
        c.descc = f[4];
        c.desce = f[5];
        c.codext = f[6];
        // These names follow the select list from T11_SUJETOP to T11_EXENTO, so f[7 + i] is the
        // column named columnas[i].
        const char* columnas[] = {"SUJETOP", "TRANSMI", "TIPODOC", "PROVINCIA", "REFCAT", "VALORD", "EXENTO"};
        for (int i = 0; i < 7; ++i) c.reglas[columnas[i]] = f[7 + i];
        // f[14] is T11_TIPOIMP, the last selected column.
        c.tipoimp = f[14];
        cs.push_back(std::move(c));
    }
    return cs;
}

// The display text of a concept list without its code part, as the lists cut it: the first
// characters of the description in either language, as many as the Spanish one has less five.
std::string Cuerpo(const std::string& desc, size_t largoCas) {
    // i is a byte offset into desc; k counts the characters taken so far.
    size_t i = 0;
    // Takes characters while k + 5 < largoCas, which is largoCas − 5 characters, or none when
    // largoCas ≤ 5. The addition keeps size_t from wrapping. Example: "Prestamo (PG0)" has 14
    // characters, so 9 are taken, giving "Prestamo ".
    for (size_t k = 0; i < desc.size() && k + 5 < largoCas; ++k) {
        // Steps over the lead byte, then skips the continuation bytes that follow, so a multi-byte
        // character is never split.
        ++i;
        while (i < desc.size() && (static_cast<unsigned char>(desc[i]) & 0xC0) == 0x80) ++i;
    }
    // When desc has fewer characters than the count, the loop stops at the end and the whole text
    // is returned.
    return desc.substr(0, i);
}

TEST(Conceptos, EveryRuleCodeAndMarkerRateIsPresentBeforeAndAfter2002) {
    auto cs = Conceptos();
    // Each version must offer each of these rule values in at least one concept. EXENTO only needs
    // "1" here, while the validity test also accepts "" and "0".
    const std::map<std::string, std::set<std::string>> pedidos = {
        {"SUJETOP", {"1", "2", "3"}},   {"TRANSMI", {"0", "1", "2", "3", "4"}},
        {"TIPODOC", {"1", "2"}},        {"PROVINCIA", {"0", "1"}},
        {"REFCAT", {"0", "1"}},         {"VALORD", {"0", "1", "2"}},
        {"EXENTO", {"1"}},
    };
    // The marker rates every version must contain.
    const std::set<std::string> tipos = {"99.01", "99.02", "0.0", "0.5"};
    // Maps version date to rule column to the set of values seen. Rows are grouped by date alone,
    // across all models.
    std::map<int, std::map<std::string, std::set<std::string>>> hallados;  // by version date
    std::map<int, std::set<std::string>> tiposHallados;
    for (auto& c : cs) {
        for (auto& [columna, valor] : c.reglas) hallados[c.fecha][columna].insert(valor);
        tiposHallados[c.fecha].insert(c.tipoimp);
    }
    bool antes = false, despues = false;
    for (auto& [fecha, reglas] : hallados) {
        (fecha < 20020101 ? antes : despues) = true;
        for (auto& [columna, valores] : pedidos)
            for (auto& v : valores)
                EXPECT_TRUE(reglas[columna].count(v)) << "T11_" << columna << " " << v << " in " << fecha;
        for (auto& t : tipos) EXPECT_TRUE(tiposHallados[fecha].count(t)) << "rate " << t << " in " << fecha;
        // Ordinary rates besides the markers, 0 and 0.5.
        size_t ordinarios = tiposHallados[fecha].size() - tipos.size();
        EXPECT_GE(ordinarios, 3u) << fecha;
    }
    EXPECT_TRUE(antes);
    EXPECT_TRUE(despues);
}

TEST(Conceptos, EachModelHasVersionsBeforeAndAfter2002AndTheConceptsTreatedApart) {
    auto cs = Conceptos();
    // versiones maps each model to its version dates; codigos maps each (model, date) pair to its
    // concept codes.
    std::map<std::string, std::set<int>> versiones;
    std::map<std::pair<std::string, int>, std::set<std::string>> codigos;
    for (auto& c : cs) {
        versiones[c.modelo].insert(c.fecha);
        codigos[{c.modelo, c.fecha}].insert(c.codigo);
    }
    // Exactly three models, which are the three named below.
    EXPECT_EQ(versiones.size(), 3u);
    for (const char* modelo : {"60A", "60S", "60T"}) {
        // A missing model gets an empty set from operator[], and the ASSERT below reports it.
        auto& v = versiones[modelo];
        ASSERT_FALSE(v.empty()) << modelo;
        // The oldest version must be dated before 2002 and the newest after 2002-01-01.
        EXPECT_LT(*v.begin(), 20020101) << modelo;
        EXPECT_GT(*v.rbegin(), 20020101) << modelo;
    }
    // Looks only at model 60T. An unknown pair gets an empty set from operator[], so the answer is
    // false.
    auto tiene = [&](int fecha, const char* codigo) { return codigos[{"60T", fecha}].count(codigo) > 0; };
    // Loans and the concept whose rate list leaves 0.5 out exist in every version.
    for (int fecha : versiones["60T"])
        for (const char* codigo : {"PG0", "PG1", "TP0"})
            EXPECT_TRUE(tiene(fecha, codigo)) << codigo << " in " << fecha;
    // The two concepts with a banner from 2009 and 2010 are offered for accrual dates on both
    // sides of those years: in the version that applies to 2008 and in a later one.
    int en2008 = 0;
    // The set iterates dates in ascending order, so en2008 ends as the latest 60T version dated no
    // later than 2008-12-31. It stays 0 when there is none, and tiene(0, ...) is then false.
    for (int fecha : versiones["60T"])
        if (fecha <= 20081231) en2008 = fecha;
    // Both concepts must appear in that version and in the newest 60T version.
    for (const char* codigo : {"TUA", "TUB"}) {
        EXPECT_TRUE(tiene(en2008, codigo)) << codigo;
        EXPECT_TRUE(tiene(*versiones["60T"].rbegin(), codigo)) << codigo;
    }
    // No concept row may belong to model 620.
    EXPECT_EQ(cs.end(), std::find_if(cs.begin(), cs.end(), [](auto& c) { return c.modelo == "620"; }));
}

TEST(Conceptos, RuleCodesAreOnesTheProgramKnowsAndOrderAndExternalCodeAreFilled) {
    // The accepted values are wider than the required ones above: TIPODOC may also be "0", and
    // EXENTO may also be empty or "0".
    const std::map<std::string, std::set<std::string>> validos = {
        {"SUJETOP", {"1", "2", "3"}},      {"TRANSMI", {"0", "1", "2", "3", "4"}},
        {"TIPODOC", {"0", "1", "2"}},      {"PROVINCIA", {"0", "1"}},
        {"REFCAT", {"0", "1"}},            {"VALORD", {"0", "1", "2"}},
        {"EXENTO", {"", "0", "1"}},
    };
    // (model, date, code) must be unique.
    std::set<std::tuple<std::string, int, std::string>> claves;
    // Within one model version, the list position must be unique too.
    std::set<std::tuple<std::string, int, int>> ordenes;
    for (auto& c : Conceptos()) {
        std::string id = c.modelo + " " + c.codigo + " " + std::to_string(c.fecha);
        // at() would throw for a column outside this table; the keys are the same seven names that
        // Conceptos fills.
        for (auto& [columna, valor] : c.reglas) EXPECT_TRUE(validos.at(columna).count(valor)) << id << " " << columna;
        // size() counts bytes, so both codes must be three ASCII characters.
        EXPECT_EQ(c.codigo.size(), 3u) << id;
        EXPECT_EQ(c.codext.size(), 3u) << id;
        // An empty order, read as 0, fails here.
        EXPECT_GT(c.orden, 0) << id;
        EXPECT_TRUE(claves.insert({c.modelo, c.fecha, c.codigo}).second) << "twice: " << id;
        EXPECT_TRUE(ordenes.insert({c.modelo, c.fecha, c.orden}).second) << "order twice: " << id;
        // A concept exempt by rule pays nothing.
        if (c.reglas["EXENTO"] == "1") {
            // The exempt rate must be spelled exactly "0.0".
            EXPECT_EQ(c.tipoimp, "0.0") << id;
        }
    }
}

TEST(Conceptos, DescriptionsEndInTheirCodePartAndBothLanguagesCutAlike) {
    for (auto& c : Conceptos()) {
        std::string id = c.modelo + " " + c.codigo + " " + std::to_string(c.fecha);
        // For a three-character external code this suffix is five characters long, which is
        // exactly what Cuerpo cuts off.
        std::string parte = "(" + c.codext + ")";
        EXPECT_TRUE(c.descc.ends_with(parte)) << id << ": " << c.descc;
        EXPECT_TRUE(c.desce.ends_with(parte)) << id << ": " << c.desce;
        // The lists cut the Basque text at the Spanish length: equal lengths cut both right.
        EXPECT_EQ(Caracteres(c.descc), Caracteres(c.desce)) << id;
        // Both texts are cut at the Spanish character count, as the lists do.
        size_t largo = Caracteres(c.descc);
        for (auto* d : {&c.descc, &c.desce}) {
            std::string cuerpo = Cuerpo(*d, largo);
            // The body must contain something other than blanks.
            EXPECT_NE(cuerpo.find_first_not_of(' '), std::string::npos) << id;
            // The character just before "(" must be a blank separating the text from its code
            // part.
            EXPECT_EQ(cuerpo.back(), ' ') << id << ": the text stands apart from its code part";
            // The body is searched for with Like and goes into SQL text.
            EXPECT_EQ(cuerpo.find_first_of("*?#['"), std::string::npos) << id << ": " << cuerpo;
        }
    }
}

TEST(Conceptos, NoConceptListEntryBeginsWithTheTextOfAnother) {
    // A picked entry is found again by the beginning of its description, so within one list
    // (model, version, language) no cut description may begin with another one.
    std::map<std::tuple<std::string, int, int>, std::vector<std::pair<std::string, std::string>>> listas;
    for (auto& c : Conceptos()) {
        // Both languages are cut at the Spanish length, matching the lists.
        size_t largo = Caracteres(c.descc);
        listas[{c.modelo, c.fecha, 0}].push_back({c.codigo, Cuerpo(c.descc, largo)});
        listas[{c.modelo, c.fecha, 1}].push_back({c.codigo, Cuerpo(c.desce, largo)});
    }
    for (auto& [lista, cuerpos] : listas)
        for (auto& [codigo, cuerpo] : cuerpos)
            for (auto& [otro, suyo] : cuerpos)
                if (codigo != otro) {
                    // Every ordered pair is compared, so a prefix is caught in either direction.
                    // Example: the bodies "Compra " and "Compra de " fail, because the second
                    // begins with the first.
                    EXPECT_FALSE(suyo.starts_with(cuerpo))
                        << std::get<0>(lista) << " " << std::get<1>(lista) << ": " << codigo << " / " << otro;
                }
}

}  // namespace
