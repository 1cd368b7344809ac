// The program's view of the data server: objects created by class identifier from the shared
// library beside the program, members called through the interfaces only. This test does not
// link the server.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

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
#include "vb/Cadenas.h"
#include "vb/Conversion.h"

namespace {

using namespace SvrQuelva;
using vb::Variant;

// A member is reached when it answers or raises a runtime error of its own; nothing else may
// come out of the library.
void Alcanzar(const std::function<void()>& llamada) {
    try {
        llamada();
    } catch (const vb::Error&) {
    } catch (...) {
        ADD_FAILURE() << "an exception other than a runtime error left the library";
    }
}

// A record of n Empty entries, as the program sends one it has not filled.
Variant Registro(int32_t ultimo) { return Variant::Array(0, ultimo); }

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
        for (const std::string& escrito : {id, "svrQuelva" + id.substr(id.find('.')), vb::UCase(id), vb::LCase(id)}) {
            SCOPED_TRACE(escrito);
            auto objeto = com::CreateObject(escrito);
            EXPECT_TRUE(c.esSuClase(objeto));
        }
    }
    EXPECT_THROW(com::CreateObject("SvrQuelva.cNoExiste"), vb::Error);
}

TEST_F(Fabrica, GeneralDataThroughTheLibrary) {
    auto mod = Crear<_cDatosGeneral>("svrQuelva.cDatosGeneral");
    mod->mdbname(bases_.Mod());
    EXPECT_EQ(mod->ObtenerActOnline(), -1);
    EXPECT_TRUE(mod->GuardarActOnline(int16_t{1}).isEmpty());
    EXPECT_EQ(mod->ObtenerActOnline(), 1);
    EXPECT_EQ(mod->DameIdioma(), "C");
    mod->CambiarIdioma("E ");
    EXPECT_EQ(mod->DameIdioma(), "E");
    EXPECT_EQ(mod->NumeroDeclaraciones(), 0);
    EXPECT_EQ(mod->NumeroContribuyentes(), 0);
    EXPECT_EQ(mod->NumeroPresentadores(), 0);

    auto lec = Crear<_cDatosGeneral>(clsid::cDatosGeneral);
    lec->mdbname(bases_.Lec());
    EXPECT_NE(lec->ObtenerURLAct(), "");
    Variant v;
    lec->DameFechaMinimaMaxima(v);
    EXPECT_EQ(vb::CLng(v(vBufferFechaMinimaMaxima::FECMIN)), 19900101);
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

    // The loaders of the data copy, on the user database as an earlier one.
    const std::string sinFilas = "Select T03_CSDE From T03_COMUNDECLA";
    Alcanzar([&] { mod->CargarComunDecla(sinFilas, v); });
    Alcanzar([&] { mod->Cargar60xDecla(sinFilas, v); });
    Alcanzar([&] { mod->Cargar620Decla(sinFilas, v); });
    Alcanzar([&] { mod->CargarTerceros(sinFilas, v); });
    Alcanzar([&] { mod->CargarPresentadores(sinFilas, v); });
    Alcanzar([&] { mod->CargarContribuyentes(sinFilas, v); });
}

TEST_F(Fabrica, TaxConceptsThroughTheLibrary) {
    auto decla = Crear<_cDeclaSvr>(clsid::cDeclaSvr);
    decla->mdbname(bases_.Lec());
    const int32_t version = decla->ObtenerFechaConcepto("60T", 20240101);
    EXPECT_EQ(version, 20090101);
    Variant lista;
    decla->ObtenerConceptosModelo("60T", version, lista, Idioma::Euskera);
    ASSERT_GT(lista.UBound(), 0);
    Variant codigo = decla->DameConceptoporDescripcion("60T", vb::CStr(lista(0)), version, Idioma::Euskera);
    ASSERT_TRUE(codigo.isString());
    Variant datos;
    EXPECT_TRUE(decla->ObtenerDatosConcepto("60T", codigo.str(), version, datos, Idioma::Euskera));
    EXPECT_EQ(datos.UBound(), vBufferDatosConcepto::Ultimo);
}

TEST_F(Fabrica, EveryDeclarationMemberIsReached) {
    auto d = Crear<_cDeclaSvr>(clsid::cDeclaSvr);
    d->mdbname(bases_.Mod());
    Variant v, filtro = Registro(arrayValoresDeclaracion::Ultimo);
    std::string dni;
    const int32_t csde = 1;
    Alcanzar([&] { d->ObtenerDNIPrimerTransmitente(csde, dni); });
    Alcanzar([&] { d->ValidarDatosDeclaraciones60X(Registro(vBufferValidacion60X::Ultimo)); });
    Alcanzar([&] { d->ValidarDatosDeclaraciones620(Registro(vBufferValidacion620::Ultimo)); });
    Alcanzar([&] { d->GuardarComunDeclaTraspaso(Variant::Array(0, vBufferComunDeclaTraspaso::Ultimo, 0, 0)); });
    Alcanzar([&] { d->Guardar60xDeclaTraspaso(Variant::Array(0, vBuffer60xDeclaTraspaso::Ultimo, 0, 0)); });
    Alcanzar([&] { d->Guardar620DeclaTraspaso(Variant::Array(0, vBuffer620DeclaTraspaso::Ultimo, 0, 0)); });
    Alcanzar([&] { d->GuardarDeclaracion60X(Registro(vBufferDeclaracion60X::Ultimo)); });
    Alcanzar([&] { d->GuardarDeclaracion620(Registro(vBufferDeclaracion620::Ultimo)); });
    Alcanzar([&] { d->CargarDeclaracion60X(csde, v); });
    Alcanzar([&] { d->CargarDeclaracion620(csde, v); });
    Alcanzar([&] { d->dameDeclaracionesPresentador(filtro, v, 1, OrdenDeclaraciones::CSDE, "ASC"); });
    Alcanzar([&] { d->ObtenerUltimasDeclaraciones(v); });
    Alcanzar([&] { d->BorrarTerceros(csde); });
    Alcanzar([&] { d->BorrarDeclaracion(csde); });
    Alcanzar([&] { d->BorrarDatosNoComunes(csde, "60A"); });
    Alcanzar([&] { d->dameResultadoBusqueda(filtro, v, OrdenDeclaraciones::FECHADT, "DESC"); });
    Alcanzar([&] { d->dameDeclaracionesContribuyente(filtro, v, 1, OrdenDeclaraciones::MONEDA, "ASC"); });
}

TEST_F(Fabrica, EveryTaxpayerMemberIsReached) {
    auto c = Crear<_cContribSvr>(clsid::cContribSvr);
    c->mdbnameL(bases_.Lec());
    c->mdbnameM(bases_.Mod());
    Variant v, filtro = Registro(arrayValoresNombreDni::Ultimo);
    const int32_t csco = 1;
    Alcanzar([&] { c->ValidarDatosImportar(Registro(vBufferDatosImportar::Ultimo)); });
    Alcanzar([&] { c->ObtenerCodigoContribuyente("12345678Z"); });
    Alcanzar([&] { c->ObtenerNumspNumtr(csco); });
    Alcanzar([&] { c->ValidarDatosContribuyentes(Registro(vBufferValidacionContribuyente::Ultimo)); });
    Alcanzar([&] { c->CargarContribuyente(csco, v); });
    Alcanzar([&] { c->GuardarContribuyente(Registro(vBufferContribuyente::Ultimo)); });
    Alcanzar([&] { c->GuardarContribuyente(Variant::Array(0, vBufferContribuyente::Ultimo, 0, 0), true, 0); });
    Alcanzar([&] { c->BorrarContribuyente(csco); });
    Alcanzar([&] { c->dameResultadoBusqueda(filtro, v, OrdenNombreDni::NOMBRE); });
    Alcanzar([&] { c->ExisteContribuyente("12345678Z"); });
    Alcanzar([&] { c->dameResultadoBusquedaTodo(filtro, v, OrdenNombreDni::DNI); });
    Alcanzar([&] { c->ValidarNifInterv("12345678Z"); });
    c->mdbname(bases_.Mod());
}

TEST_F(Fabrica, EveryPresenterMemberIsReached) {
    auto p = Crear<_cPresenSvr>(clsid::cPresenSvr);
    p->mdbname(bases_.Mod());
    p->mdbnameL(bases_.Lec());
    p->mdbnameM(bases_.Mod());
    Variant v, filtro = Registro(arrayValoresNombreDni::Ultimo);
    std::string dni, nombre;
    const int32_t cspr = 1;
    Alcanzar([&] { p->GuardarPresentador(Registro(vBufferPresentador::Ultimo)); });
    Alcanzar([&] { p->GuardarPresentador(Variant::Array(0, vBufferPresentador::Ultimo, 0, 0), true, 0); });
    Alcanzar([&] { p->CargarPresentador(cspr, v); });
    Alcanzar([&] { p->ValidarDatosPresentador(Registro(vBufferValidacionPresentador::Ultimo)); });
    Alcanzar([&] { p->dameResultadoBusqueda(filtro, v, OrdenNombreDni::NOMBRE); });
    Alcanzar([&] { p->BorrarPresentador(cspr); });
    Alcanzar([&] { p->ObtenerCodigoPresentador("12345678Z"); });
    Alcanzar([&] { p->ObtenerDNINombrePresentador(cspr, dni, nombre); });
    Alcanzar([&] { p->NumDeclaPresentador(cspr); });
}

TEST_F(Fabrica, EveryPartyMemberIsReached) {
    auto t = Crear<_cTerceroSvr>(clsid::cTerceroSvr);
    t->mdbname(bases_.Mod());
    Variant v, sp, tr, filtro = Registro(arrayValoresTerceros::Ultimo);
    const int32_t csde = 1;
    const Variant orden = int16_t{2};
    Alcanzar([&] { t->ModificarContribuyente(Registro(vBufferContribuyente::UltimoTercero)); });
    Alcanzar([&] { t->CargarTablasMemoria(csde, sp, tr); });
    Alcanzar([&] { t->dameResultadoBusqueda(filtro, v, csde); });
    Alcanzar([&] { t->dameResultadoBusqueda(filtro, v, csde, &orden); });
    Alcanzar([&] { t->ValidarDatosTercero(Registro(vBufferValidacionTercero::Ultimo)); });
    Alcanzar([&] { t->CargarTercero("12345678Z", v); });
    Alcanzar([&] { t->CargarTerceroDec(csde, "12345678Z", v); });
    Alcanzar([&] { t->ExisteTercero(Registro(vBufferExisteTercero::Ultimo)); });
    Alcanzar([&] { t->InsertarTercero(Registro(vBufferTercero::Ultimo)); });
    Alcanzar([&] { t->InsertarTercero(Variant::Array(0, vBufferTercero::Ultimo, 0, 0), true, 0); });
    Alcanzar([&] { t->InsertarContribuyente(Registro(vBufferContribuyente::Ultimo)); });
    Alcanzar([&] { t->NumeroTerceros(csde, "S"); });
}

}  // namespace
