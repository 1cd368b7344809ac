// The address block's layouts and the hooks the forms with a foreign address use; the
// presenter's use of the block is tested with the presenter form.
#include <gtest/gtest.h>

#include <algorithm>

#include "Domicilio/ModeloDomicilio.h"
#include "comun/DejarCodigo.h"

namespace {

using prueba::Dejar;

// The address fields of a record with a foreign address.
struct Registro {
    // The type defaults to "N", so a record is a national address unless a test sets "E".
    QString via, codprov, codpos, codmun, nommun, tipodomi = QStringLiteral("N"), pais, nomprov;
};

// The getter and setter capture the record's member by reference, so the model reads and writes
// the record directly and the record must outlive the fields it returns.
CampoTexto CampoDe(QString& campo) {
    return {[&campo] { return campo; }, [&campo](const QString& v) { campo = v; }};
}

// The type, country and province-name fields are bound only for a foreign-address form; otherwise
// they stay unset in the returned fields.
CamposDomicilio Campos(Registro& r, bool extranjero) {
    CamposDomicilio c;
    c.via = CampoDe(r.via);
    c.codprov = CampoDe(r.codprov);
    c.codpos = CampoDe(r.codpos);
    c.codmun = CampoDe(r.codmun);
    c.nommun = CampoDe(r.nommun);
    if (extranjero) {
        c.tipodomi = CampoDe(r.tipodomi);
        c.pais = CampoDe(r.pais);
        c.nomprov = CampoDe(r.nomprov);
    }
    return c;
}

// Each list is a two-row array, with the code in row 0 and the name in row 1, one column per
// entry: three provinces and two municipalities.
ListasDomicilio Listas() {
    ListasDomicilio l;
    vb::Variant p = vb::Variant::Array(0, 1, 0, 2);
    const char* provincias[][2] = {{"c1", "ÁLAVA"}, {"c20", "ARVENZA"}, {"c5", "ÁVILA"}};
    for (int i = 0; i < 3; ++i) {
        p(0, i) = provincias[i][0];
        p(1, i) = provincias[i][1];
    }
    l.provincias.Cargar(p);
    vb::Variant m = vb::Variant::Array(0, 1, 0, 1);
    m(0, 0) = "c69";
    m(1, 0) = "Arvenza";
    m(0, 1) = "c1";
    m(1, 1) = "Abendoriaga";
    l.municipios.Cargar(m);
    return l;
}

TEST(Domicilio, TheBoxesOpenToTheUserInEachLayout) {
    using C = CajaDomicilio;
    struct Caso {
        const char* que;
        const char* tipodomi;
        const char* codprov;
        bool porTexto;
        std::vector<C> abiertas;
    };
    // The street and the postal code are open in every layout; each case lists only the boxes it
    // opens besides these.
    const std::vector<C> siempre = {C::Via, C::CodPos};
    for (const Caso& c : {
             // A home-province address takes the municipality by code, another province takes it
             // by typed name, and a foreign one takes the province name, the municipality name and
             // the country.
             Caso{"home province", "N", "20", false, {C::CodProv, C::CodMun}},
             Caso{"another province", "N", "05", false, {C::CodProv, C::NombreMun}},
             Caso{"foreign", "E", "", false, {C::NombreProv, C::NombreMun, C::Pais}},
             // The taxpayer's home province is the text "20" only.
             Caso{"home province by its text", "N", "20", true, {C::CodProv, C::CodMun}},
             Caso{"a code of value 20 that is not the text", "N", "020", true, {C::CodProv, C::NombreMun}},
             Caso{"the same code by its number", "N", "020", false, {C::CodProv, C::CodMun}},
         }) {
        Registro r;
        r.tipodomi = QLatin1String(c.tipodomi);
        r.codprov = QLatin1String(c.codprov);
        ModeloDomicilio::Opciones o;
        o.provinciaPorTexto = c.porTexto;
        ModeloDomicilio d(Campos(r, true), o, [] {});
        for (C caja : {C::Via, C::NombreVia, C::CodProv, C::NombreProv, C::CodPos, C::CodMun, C::NombreMun, C::Pais}) {
            // A box is expected open when it appears in either list, since a nonzero count
            // converts to true.
            const bool abierta = std::count(c.abiertas.begin(), c.abiertas.end(), caja) ||
                                 std::count(siempre.begin(), siempre.end(), caja);
            EXPECT_EQ(d.Editable(caja), abierta) << c.que << ", box " << static_cast<int>(caja);
        }
        EXPECT_EQ(d.MunicipioHabilitado(), d.Editable(C::CodMun)) << c.que;
        EXPECT_EQ(d.ProvinciaHabilitada(), d.Editable(C::CodProv)) << c.que;
        // A national postal code is masked to five digits, while a foreign one gets no mask.
        EXPECT_EQ(d.FormatoCodigoPostal(), *c.tipodomi == 'E' ? "" : "00000") << c.que;
    }
}

TEST(Domicilio, AForeignAddressShowsAndTakesItsTypedNames) {
    Registro r;
    r.tipodomi = QStringLiteral("E");
    r.nomprov = QStringLiteral("GIRONDE");
    r.nommun = QStringLiteral("BORDEAUX");
    r.codpos = QStringLiteral("33000");
    int tomados = 0;
    // The callback counts each value the model takes from a box, which lets the test check that
    // leaving the country box fires it once.
    ModeloDomicilio d(Campos(r, true), {}, [&] { ++tomados; });
    d.CargarListas(Listas());
    d.Presentar();
    EXPECT_EQ(d.Mostrado(CajaDomicilio::NombreProv), "GIRONDE");
    EXPECT_EQ(d.Mostrado(CajaDomicilio::NombreMun), "BORDEAUX");
    EXPECT_EQ(d.Mostrado(CajaDomicilio::CodPos), "33000");
    // A foreign address ignores a province chosen from the code list, so nothing is taken.
    EXPECT_EQ(Dejar(d, ListaDomicilio::Provincias, QStringLiteral("20")), ModeloDomicilio::Salida::Nada);
    EXPECT_TRUE(d.SalirTexto(CajaDomicilio::Pais, QStringLiteral("FRANCIA")));
    EXPECT_EQ(r.pais, "FRANCIA");
    EXPECT_EQ(tomados, 1);
    // A short foreign postal code is shown as typed, a national one with its zeros.
    r.codpos = QStringLiteral("75");
    EXPECT_EQ(d.Mostrado(CajaDomicilio::CodPos), "75");
    r.tipodomi = QStringLiteral("N");
    EXPECT_EQ(d.Mostrado(CajaDomicilio::CodPos), "00075");
}

// Names taken from the lists are shown, not stored, where the form says so: the taxpayer keeps a
// province name and a municipality name only where they are typed.
TEST(Domicilio, CodesTypedOrChosenDropTheTypedNames) {
    Registro r;
    r.codprov = QStringLiteral("05");
    r.nommun = QStringLiteral("AVILA");
    r.nomprov = QStringLiteral("RESTO");
    ModeloDomicilio d(Campos(r, true), {}, [] {});
    d.CargarListas(Listas());
    // Taking a province code clears both typed names, including the municipality name.
    EXPECT_EQ(Dejar(d, ListaDomicilio::Provincias, QStringLiteral("20")), ModeloDomicilio::Salida::Tomado);
    EXPECT_EQ(r.nomprov, "");
    EXPECT_EQ(r.nommun, "");
    EXPECT_EQ(Dejar(d, ListaDomicilio::Municipios, QStringLiteral("069")), ModeloDomicilio::Salida::Tomado);
    EXPECT_EQ(r.codmun, "069");
    EXPECT_EQ(r.nommun, "");
    // The name is looked up in the municipality list for the stored code and is only shown, so the
    // record's name stays empty.
    EXPECT_EQ(d.Mostrado(CajaDomicilio::NombreMun), "Arvenza");
    d.ElegirMunicipio(QStringLiteral("c1"), QStringLiteral("Abendoriaga"));
    EXPECT_EQ(r.codmun, "1");
    // "c1" is the second municipality and "c20" the second province in the lists, so both lists
    // open at item 2.
    EXPECT_EQ(d.ElementoAlAbrir(ListaDomicilio::Municipios), 2);
    EXPECT_EQ(d.ElementoAlAbrir(ListaDomicilio::Provincias), 2);
}

}  // namespace
