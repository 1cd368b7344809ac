// The program's view of the data server: objects created by class identifier from the shared
// library beside the program, members called through the interfaces only. This test does not
// link the server.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Clases.h"
#include "Registros.h"
#include "_cAmbitoSvr.h"
#include "_cContribSvr.h"
#include "_cDatosGeneral.h"
#include "_cDeclaSvr.h"
#include "_cPresenSvr.h"
#include "_cTerceroSvr.h"
#include "com/Objeto.h"
#include "comun/BasesPrueba.h"
#include "comun/Partes.h"
#include "comun/Sqlite.h"
#include "vb/Cadenas.h"
#include "vb/Conversion.h"

namespace {

using namespace SvrQuelva;
using vb::Variant;

// A record of n Empty entries, as the program sends one it has not filled.
Variant Registro(int32_t ultimo) { return Variant::Array(0, ultimo); }

// Rows of a data-copy buffer (column, row), each given by the entries it fills.
Variant Filas(int32_t ultimo, const std::vector<std::vector<std::pair<int32_t, Variant>>>& filas) {
    // The array is (column 0 to ultimo, row 0 to size-1). For example, two rows give rows 0 and 1.
    // Entries not given stay Empty.
    Variant v = Variant::Array(0, ultimo, 0, static_cast<int32_t>(filas.size()) - 1);
    for (int32_t f = 0; f < static_cast<int32_t>(filas.size()); ++f)
        for (const auto& [columna, valor] : filas[f]) v(columna, f) = valor;
    return v;
}

// Crear types the created object by the interface the test names. bases_ supplies the Mod and Lec
// paths.
class Fabrica : public ::testing::Test {
protected:
    template <class T>
    std::shared_ptr<T> Crear(const char* clase) {
        return com::CreateObject<T>(clase);
    }

    BasesPrueba bases_;
};

TEST_F(Fabrica, EveryServiceClassAnswersItsIdentifierInAnyCase) {
    struct Caso {
        const char* id;
        std::function<bool(const std::shared_ptr<com::Object>&)> esSuClase;
    } casos[] = {
        {clsid::cDatosGeneral, [](auto o) { return std::dynamic_pointer_cast<_cDatosGeneral>(o) != nullptr; }},
        {clsid::cDeclaSvr, [](auto o) { return std::dynamic_pointer_cast<_cDeclaSvr>(o) != nullptr; }},
        {clsid::cContribSvr, [](auto o) { return std::dynamic_pointer_cast<_cContribSvr>(o) != nullptr; }},
        {clsid::cPresenSvr, [](auto o) { return std::dynamic_pointer_cast<_cPresenSvr>(o) != nullptr; }},
        {clsid::cTerceroSvr, [](auto o) { return std::dynamic_pointer_cast<_cTerceroSvr>(o) != nullptr; }},
        {clsid::cAmbitoSvr, [](auto o) { return std::dynamic_pointer_cast<_cAmbitoSvr>(o) != nullptr; }},
    };
    for (const auto& c : casos) {
        const std::string id = c.id;
        // Four spellings are tried: as given, with the text before the first dot replaced by
        // "svrQuelva", all upper case and all lower case.
        for (const std::string& escrito : {id, "svrQuelva" + id.substr(id.find('.')), vb::UCase(id), vb::LCase(id)}) {
            SCOPED_TRACE(escrito);
            auto objeto = com::CreateObject(escrito);
            // The cast yields null unless the object implements that interface, so a wrong class
            // fails here.
            EXPECT_TRUE(c.esSuClase(objeto));
        }
    }
    // An unknown identifier raises vb::Error instead of returning an object.
    EXPECT_THROW(com::CreateObject("SvrQuelva.cNoExiste"), vb::Error);
}

TEST_F(Fabrica, GeneralDataThroughTheLibrary) {
    auto mod = Crear<_cDatosGeneral>("svrQuelva.cDatosGeneral");
    mod->mdbname(bases_.Mod());
    // A fresh database answers -1. After GuardarActOnline, which returns Empty, the stored 1 is
    // read back.
    EXPECT_EQ(mod->ObtenerActOnline(), -1);
    EXPECT_TRUE(mod->GuardarActOnline(int16_t{1}).isEmpty());
    EXPECT_EQ(mod->ObtenerActOnline(), 1);
    EXPECT_EQ(mod->DameIdioma(), "C");
    // The stored language drops the trailing blank of "E ". The default before it was "C".
    mod->CambiarIdioma("E ");
    EXPECT_EQ(mod->DameIdioma(), "E");
    EXPECT_EQ(mod->NumeroDeclaraciones(), 0);
    EXPECT_EQ(mod->NumeroContribuyentes(), 0);
    EXPECT_EQ(mod->NumeroPresentadores(), 0);

    // A second object works on the other database, which holds the reference tables the lookups
    // below read.
    auto lec = Crear<_cDatosGeneral>(clsid::cDatosGeneral);
    lec->mdbname(bases_.Lec());
    EXPECT_EQ(lec->ObtenerURLAct(), "");
    Variant v;
    lec->DameFechaMinimaMaxima(v);
    EXPECT_EQ(vb::CLng(v(vBufferFechaMinimaMaxima::FECMIN)), 19900101);
    // Each loader runs the query it is given and fills v. The counts depend on the rows in the
    // reference tables.
    lec->CargarVias("Select T09_CODIGO, T09_CAS From T09_SIGLASVIA ORDER BY T09_CAS", v);
    EXPECT_GT(vb::RowCount(v), 10);
    lec->CargarTipos("Select DISTINCT T11_TIPOIMP From T11_CONCEPTOS ORDER BY T11_TIPOIMP", v);
    EXPECT_GT(v.UBound(), 3);
    lec->CargarProvincias("Select T07_PRO_ID, T07_PRO_CAS From T07_PROVINCIAS ORDER BY T07_PRO_CAS", v);
    EXPECT_EQ(vb::RowCount(v), 52);
    lec->CargarMunicipios("Select T08_CODMUN, T08_NOMMUN From T08_MUNICIPIOS ORDER BY T08_NOMMUN", v);
    EXPECT_GT(vb::RowCount(v), 30);
    std::string nombre;
    lec->ObtenerDescriVia("CL", nombre);
    EXPECT_EQ(nombre, "CALLE");
    lec->ObtenerNombreProvincia("020", nombre);
    EXPECT_EQ(nombre, "ARVENZA");
    lec->ObtenerNombreMunicipio("069", nombre);
    EXPECT_EQ(nombre, "Arvenza");

    // The loaders of the data copy, each reading the user database as an earlier one: the
    // language, then zeros up to the width of its buffer.
    struct Cargador {
        // cargar points to a member taking a query and an output buffer. ultimo is the last column
        // index of that member's buffer.
        void (_cDatosGeneral::*cargar)(const std::string&, Variant&);
        int32_t ultimo;
    };
    for (const Cargador& c : {Cargador{&_cDatosGeneral::CargarComunDecla, vBufferComunDeclaTraspaso::Ultimo},
                              Cargador{&_cDatosGeneral::Cargar60xDecla, vBuffer60xDeclaTraspaso::Ultimo},
                              Cargador{&_cDatosGeneral::Cargar620Decla, vBuffer620DeclaTraspaso::Ultimo},
                              Cargador{&_cDatosGeneral::CargarTerceros, vBufferTercerosTraspaso::Ultimo},
                              Cargador{&_cDatosGeneral::CargarPresentadores, vBufferPresentadoresTraspaso::Ultimo},
                              Cargador{&_cDatosGeneral::CargarContribuyentes, vBufferContribuyentesTraspaso::Ultimo}}) {
        // The query has ultimo+1 columns: T00_Idioma, then ultimo zeros. For ultimo 3 it is
        // "Select T00_Idioma, 0, 0, 0 From T00_GENERAL". Column 0 reads "E" only because
        // CambiarIdioma ran earlier on the same Mod database.
        std::string consulta = "Select T00_Idioma";
        for (int32_t k = 1; k <= c.ultimo; ++k) consulta += ", 0";
        Variant filas;
        ((*mod).*c.cargar)(consulta + " From T00_GENERAL", filas);
        EXPECT_EQ(filas.UBound(1), c.ultimo);
        EXPECT_EQ(vb::CStr(filas(0, 0)), "E") << c.ultimo;
    }
}

TEST_F(Fabrica, TaxConceptsThroughTheLibrary) {
    auto decla = Crear<_cDeclaSvr>(clsid::cDeclaSvr);
    decla->mdbname(bases_.Lec());
    // The version in force on 20240101 is 20090101. That version is passed to every later concept
    // call.
    const int32_t version = decla->ObtenerFechaConcepto("60T", 20240101);
    EXPECT_EQ(version, 20090101);
    Variant lista;
    decla->ObtenerConceptosModelo("60T", version, lista, Idioma::Euskera);
    ASSERT_GT(lista.UBound(), 0);
    // The description of the first listed concept is turned back into its code, and that code
    // loads the concept's data.
    Variant codigo = decla->DameConceptoporDescripcion("60T", vb::CStr(lista(0)), version, Idioma::Euskera);
    ASSERT_TRUE(codigo.isString());
    Variant datos;
    EXPECT_TRUE(decla->ObtenerDatosConcepto("60T", codigo.str(), version, datos, Idioma::Euskera));
    EXPECT_EQ(datos.UBound(), vBufferDatosConcepto::Ultimo);
}

// Each member of each class is called through the library and one of its answers, or what it
// stored, is checked: a member that raised instead of answering would fail here.
TEST_F(Fabrica, EveryDeclarationMemberAnswers) {
    namespace D60 = vBufferDeclaracion60X;
    namespace D620 = vBufferDeclaracion620;
    namespace L = vBufferListaDeclaraciones;
    // Both objects use the same Mod path, so the party that t inserts is seen by d.
    auto d = Crear<_cDeclaSvr>(clsid::cDeclaSvr);
    d->mdbname(bases_.Mod());
    auto t = Crear<_cTerceroSvr>(clsid::cTerceroSvr);
    t->mdbname(bases_.Mod());
    Variant v;
    const Variant filtro = Registro(arrayValoresDeclaracion::Ultimo);

    EXPECT_EQ(d->ValidarDatosDeclaraciones60X(partes::Validacion60A()), 0);
    // An all-Empty 620 buffer returns rule 1.
    EXPECT_EQ(d->ValidarDatosDeclaraciones620(Registro(vBufferValidacion620::Ultimo)), 1) << "no make";

    // The data copy stores a 60A and a 620 declaration under the keys they bring.
    EXPECT_EQ(d->GuardarComunDeclaTraspaso(Filas(vBufferComunDeclaTraspaso::Ultimo,
                                                 {{{0, 40}, {1, "REF-60A"}, {2, 7}, {3, "60A"}, {6, 20240115}, {8, "E"}},
                                                  {{0, 41}, {1, "REF-620"}, {2, 7}, {3, "620"}, {6, 20240301}, {8, "E"}}})),
              41);
    // Column 0 of each copy row is the key. Each copy call is expected to return the key of its
    // last row: 41 for the rows 40 and 41, then 40, then 41.
    EXPECT_EQ(d->Guardar60xDeclaTraspaso(Filas(vBuffer60xDeclaTraspaso::Ultimo, {{{0, 40}, {1, "PG2"}, {3, "NOTARIO"}}})), 40);
    EXPECT_EQ(d->Guardar620DeclaTraspaso(Filas(vBuffer620DeclaTraspaso::Ultimo, {{{0, 41}, {1, "SEAT"}, {7, "1234ABC"}}})), 41);
    d->CargarDeclaracion60X(40, v);
    EXPECT_EQ(vb::CStr(v(D60::NOTFED)), "NOTARIO");
    // Setting CSDE to 0 saves the loaded declaration as a new one. Its key must exceed 41, the
    // highest key copied.
    v(D60::CSDE) = int32_t{0};
    const int32_t csde = d->GuardarDeclaracion60X(v);
    EXPECT_GT(csde, 41);
    d->CargarDeclaracion620(41, v);
    EXPECT_EQ(vb::CStr(v(D620::MARCA)), "SEAT");
    v(D620::CSDE) = int32_t{0};
    EXPECT_GT(d->GuardarDeclaracion620(v), csde);

    // Presenter 7 now has four declarations: the two copied and the two saved from them.
    EXPECT_EQ(d->dameDeclaracionesPresentador(filtro, v, 7, OrdenDeclaraciones::CSDE, "ASC"), 4);
    // Sorted by FECHADT descending, a "REF-620" row comes first, as 20240301 is later than
    // 20240115.
    EXPECT_EQ(d->dameResultadoBusqueda(filtro, v, OrdenDeclaraciones::FECHADT, "DESC"), 4);
    EXPECT_EQ(vb::CStr(v(L::REFERENCIA, 0)), "REF-620");
    d->ObtenerUltimasDeclaraciones(v);
    EXPECT_EQ(vb::CStr(v(0, vBufferUltimasDeclaraciones::MODELO)), "620");

    // A transferor of the new 60A, who is taxpayer 5 of the register.
    ASSERT_TRUE(t->InsertarTercero(partes::Tercero(csde, "T", 1, 5, "87654321X")));
    std::string dni;
    // The DNI of transferor 1 is written into dni.
    d->ObtenerDNIPrimerTransmitente(csde, dni);
    EXPECT_EQ(dni, "87654321X");
    // Taxpayer 5 appears once, through the party, so the MONEDA order does not matter here.
    EXPECT_EQ(d->dameDeclaracionesContribuyente(filtro, v, 5, OrdenDeclaraciones::MONEDA, "ASC"), 1);

    d->BorrarTerceros(csde);
    EXPECT_EQ(t->NumeroTerceros(csde, "T"), 0);
    d->BorrarDatosNoComunes(csde, "60A");
    // Once the 60A-only data is deleted, T04_60XDECLA keeps no row for the key, while the common
    // row remains until BorrarDeclaracion.
    EXPECT_EQ(Sqlite(bases_.Mod()).Cuenta("T04_60XDECLA Where T04_CSDE = " + std::to_string(csde)), 0);
    d->BorrarDeclaracion(csde);
    // Of the four declarations, three remain.
    EXPECT_EQ(d->dameResultadoBusqueda(filtro, v, OrdenDeclaraciones::CSDE, "ASC"), 3);
}

TEST_F(Fabrica, EveryTaxpayerMemberAnswers) {
    namespace C = vBufferContribuyente;
    auto c = Crear<_cContribSvr>(clsid::cContribSvr);
    // The two paths are set separately here. mdbname, further down, sets both at once.
    c->mdbnameL(bases_.Lec());
    c->mdbnameM(bases_.Mod());
    Variant v;
    Variant filtro = Registro(arrayValoresNombreDni::Ultimo);
    filtro(arrayValoresNombreDni::NOMBRE) = "";
    filtro(arrayValoresNombreDni::DNI) = "";

    // An all-Empty buffer fails with some non-zero rule.
    EXPECT_NE(c->ValidarDatosContribuyentes(Registro(vBufferValidacionContribuyente::Ultimo)), 0);
    EXPECT_TRUE(c->ValidarNifInterv("12345678Z"));
    EXPECT_FALSE(c->ValidarNifInterv("12345678A"));
    // An import line of nothing but blanks fails, among others, the kinds of document and address.
    const Variant codigos = c->ValidarDatosImportar(Registro(vBufferDatosImportar::Ultimo));
    // UBound(2) greater than 0 means at least two codes came back.
    EXPECT_GT(codigos.UBound(2), 0);

    EXPECT_EQ(c->GuardarContribuyente(partes::Contribuyente(0, "12345678Z", "GARCIA, ANA", 2, 3)),
              _cContribSvr::Guardado);
    const int32_t csco = c->ObtenerCodigoContribuyente("12345678Z");
    ASSERT_GT(csco, 0);
    // ExisteContribuyente returns the key, and 0 when there is none.
    EXPECT_EQ(c->ExisteContribuyente("12345678Z"), csco);
    c->CargarContribuyente(csco, v);
    EXPECT_EQ(vb::CStr(v(C::NOMBREC)), "GARCIA, ANA");
    // The counters 2 and 3 given to partes::Contribuyente come back unchanged.
    const Variant contadores = c->ObtenerNumspNumtr(csco);
    EXPECT_EQ(vb::CLng(contadores(vNumspNumtr::NUMSP)), 2);
    EXPECT_EQ(vb::CLng(contadores(vNumspNumtr::NUMTR)), 3);

    // The data copy stores a taxpayer under the key it brings.
    Variant copia = Variant::Array(0, C::Ultimo, 0, 0);
    const Variant otro = partes::Contribuyente(90, "87654321X", "LOPEZ, LUIS");
    for (int32_t k = 0; k <= C::Ultimo; ++k) copia(k, 0) = otro(k);
    EXPECT_EQ(c->GuardarContribuyente(copia, true, 0), _cContribSvr::Guardado);
    EXPECT_EQ(c->ObtenerCodigoContribuyente("87654321X"), 90);

    // Two taxpayers exist. By name "GARCIA, ANA" comes first, and by DNI "12345678Z" comes first.
    EXPECT_EQ(c->dameResultadoBusqueda(filtro, v, OrdenNombreDni::NOMBRE), 2);
    EXPECT_EQ(vb::CStr(v(vBufferListaContribuyentes::NOMBREC, 0)), "GARCIA, ANA");
    EXPECT_EQ(c->dameResultadoBusquedaTodo(filtro, v, OrdenNombreDni::DNI), 2);
    EXPECT_EQ(vb::CStr(v(vBufferListaContribuyentesTodo::DNIC, 0)), "12345678Z");

    // Deletion answers -1, and the DNI is then unknown.
    EXPECT_EQ(c->BorrarContribuyente(csco), -1);
    EXPECT_EQ(c->ExisteContribuyente("12345678Z"), 0);
    // Both databases named at once: a fresh pair knows nobody.
    BasesPrueba otras;
    c->mdbname(otras.Mod());
    EXPECT_EQ(c->ExisteContribuyente("87654321X"), 0);
}

TEST_F(Fabrica, EveryPresenterMemberAnswers) {
    namespace P = vBufferPresentador;
    auto p = Crear<_cPresenSvr>(clsid::cPresenSvr);
    p->mdbname(bases_.Mod());
    p->mdbnameL(bases_.Lec());
    p->mdbnameM(bases_.Mod());
    Variant v;
    Variant filtro = Registro(arrayValoresNombreDni::Ultimo);
    filtro(arrayValoresNombreDni::NOMBRE) = "";
    filtro(arrayValoresNombreDni::DNI) = "";

    EXPECT_NE(p->ValidarDatosPresentador(Registro(vBufferValidacionPresentador::Ultimo)), 0);
    const Variant nuevo = partes::Presentador(0, "12345678Z", "GESTORIA ARVENZA");
    // GuardarPresentador answers 0 on a save, unlike the Guardado of taxpayers.
    EXPECT_EQ(p->GuardarPresentador(nuevo), 0);
    const int32_t cspr = p->ObtenerCodigoPresentador("12345678Z");
    ASSERT_GT(cspr, 0);
    p->CargarPresentador(cspr, v);
    EXPECT_EQ(vb::CStr(v(P::NOMBREP)), "GESTORIA ARVENZA");
    std::string dni, nombre;
    p->ObtenerDNINombrePresentador(cspr, dni, nombre);
    EXPECT_EQ(dni + "/" + nombre, "12345678Z/GESTORIA ARVENZA");

    Variant copia = Variant::Array(0, P::Ultimo, 0, 0);
    const Variant otro = partes::Presentador(90, "87654321X", "ASESORIA BILBO");
    for (int32_t k = 0; k <= P::Ultimo; ++k) copia(k, 0) = otro(k);
    EXPECT_EQ(p->GuardarPresentador(copia, true, 0), 0);
    EXPECT_EQ(p->ObtenerCodigoPresentador("87654321X"), 90);

    // A declaration row for presenter 90 is written straight into the file, so NumDeclaPresentador
    // has one to count.
    Sqlite(bases_.Mod(), true).Ejecutar("INSERT INTO T03_COMUNDECLA (T03_CSPR, T03_MODELO) VALUES (90, '60A')");
    EXPECT_EQ(p->NumDeclaPresentador(90), 1);
    // "ASESORIA BILBO" sorts before "GESTORIA ARVENZA" by name.
    EXPECT_EQ(p->dameResultadoBusqueda(filtro, v, OrdenNombreDni::NOMBRE), 2);
    EXPECT_EQ(vb::CStr(v(vBufferListaPresentadores::NOMBREP, 0)), "ASESORIA BILBO");
    EXPECT_EQ(p->BorrarPresentador(cspr), -1);
    EXPECT_EQ(p->ObtenerCodigoPresentador("12345678Z"), 0);
}

TEST_F(Fabrica, EveryPartyMemberAnswers) {
    namespace T = vBufferTercero;
    namespace C = vBufferContribuyente;
    auto t = Crear<_cTerceroSvr>(clsid::cTerceroSvr);
    t->mdbname(bases_.Mod());
    Variant v, sp, tr;
    Variant filtro = Registro(arrayValoresTerceros::Ultimo);
    for (int32_t k : {arrayValoresTerceros::CLAVEST, arrayValoresTerceros::DNIT, arrayValoresTerceros::NOMBRET,
                      arrayValoresTerceros::PPARTI})
        filtro(k) = "";
    // Every party below is keyed to declaration 1.
    const int32_t csde = 1;

    EXPECT_NE(t->ValidarDatosTercero(Registro(vBufferValidacionTercero::Ultimo)), 0);
    const int32_t csco = t->InsertarContribuyente(partes::Contribuyente(0, "12345678Z", "GARCIA, ANA"));
    ASSERT_GT(csco, 0);
    EXPECT_TRUE(t->CargarTercero("12345678Z", v));
    EXPECT_EQ(vb::CStr(v(C::NOMBREC)), "GARCIA, ANA");
    v(C::NOMBREC) = "GARCIA LOPEZ, ANA";
    // The changed name is written back and read again by DNI.
    t->ModificarContribuyente(v);
    EXPECT_TRUE(t->CargarTercero("12345678Z", v));
    EXPECT_EQ(vb::CStr(v(C::NOMBREC)), "GARCIA LOPEZ, ANA");

    // One "S" party is linked to the new taxpayer. The "T" party from the copy buffer has taxpayer
    // 0.
    EXPECT_TRUE(t->InsertarTercero(partes::Tercero(csde, "S", 1, csco, "12345678Z")));
    Variant copia = Variant::Array(0, T::Ultimo, 0, 0);
    const Variant otro = partes::Tercero(csde, "T", 1, 0, "87654321X");
    for (int32_t k = 0; k <= T::Ultimo; ++k) copia(k, 0) = otro(k);
    EXPECT_TRUE(t->InsertarTercero(copia, true, 0));

    Variant existe = Registro(vBufferExisteTercero::Ultimo);
    existe(vBufferExisteTercero::CSDE) = csde;
    existe(vBufferExisteTercero::DNIT) = "87654321X";
    EXPECT_TRUE(t->ExisteTercero(existe));
    // Only the one "S" is counted, since the "T" party has another kind.
    EXPECT_EQ(t->NumeroTerceros(csde, "S"), 1);
    t->CargarTerceroDec(csde, "87654321X", v);
    EXPECT_EQ(vb::CStr(v(vBufferTerceroDec::NOMBRET)), "NOMBRE 87654321X");
    // sp receives the "S" party and tr the "T" party.
    t->CargarTablasMemoria(csde, sp, tr);
    EXPECT_EQ(vb::CStr(sp(vBufferResultadoSP::DNIT, 0)), "12345678Z");
    EXPECT_EQ(vb::CStr(tr(vBufferResultadoTR::DNIT, 0)), "87654321X");
    EXPECT_TRUE(t->dameResultadoBusqueda(filtro, v, csde));
    const Variant orden = int16_t{2};
    // orden is optional. With 2, the first row is the "S" party's DNI.
    EXPECT_TRUE(t->dameResultadoBusqueda(filtro, v, csde, &orden));
    EXPECT_EQ(vb::CStr(v(vBufferListaTerceros::DNIT, 0)), "12345678Z");
}

}  // namespace
