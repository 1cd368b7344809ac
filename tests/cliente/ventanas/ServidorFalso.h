/*
 * Fakes of the three server classes answer from one process-wide Datos that the test fills and
 * that records what the windows write back. ConServidor ties them in: SetUp wipes that Datos,
 * registers each fake's factory under its class id, sets the program's table paths and version,
 * and reads language and update setting through the fakes. Members no window test calls throw
 * through NoUsado. TearDown unloads every form and checks that none is left loaded. Esperar lets
 * queued events and deferred deletions run after each simulated action.
 */
#pragma once
// The data server as the windows see it, answering from a state the test sets and keeping what
// the windows store; and the shared state of the program set as start-up leaves it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QTest>

#include "Clases.h"
#include "General/Compartido.h"
#include "General/MDIQuelva.h"
#include "General/cActOnline.h"
#include "General/cGeneral.h"
#include "Registros.h"
#include "SvrOrbeLib/SvrOrbeLib.h"
#include "_cDatosGeneral.h"
#include "_cDeclaSvr.h"
#include "_cTraspaso.h"
#include "com/Objeto.h"
#include "ui/Anfitrion.h"
#include "ui/FormularioMDI.h"
#include "ui/Mensajes.h"
#include "vb/Conversion.h"
#include "vb/Error.h"

// Texts as the failures of the tests show them.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
// Prints a list bracketed and joined with "; ", so {"A","B"} shows as [A; B] in a failed
// expectation.
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << '[' << l.join(QStringLiteral("; ")).toStdString() << ']'; }

namespace prueba {

// One row of the last-declarations list: csde orders the rows, modelo and nombre fill their
// fields.
struct Declaracion {
    int32_t csde;
    std::string modelo, nombre;
};

// What the databases hold, for the fakes below.
struct Datos {
    std::string idioma = "C";
    int16_t actOnline = 0;
    // Its size is what NumeroDeclaraciones answers, and a sorted copy of it feeds
    // ObtenerUltimasDeclaraciones.
    std::vector<Declaracion> declaraciones;
    int32_t contribuyentes = 0;
    int32_t presentadores = 0;
    // What the windows stored, in order.
    std::vector<std::string> idiomasGuardados;
    std::vector<int16_t> actOnlineGuardados;
    // Counts only NumeroDeclaraciones calls; the taxpayer and presenter counts leave it unchanged.
    int lecturasDeContadores = 0;
};

// A function-local static, so every fake and test in the process shares one Datos;
// ConServidor::SetUp assigns a fresh Datos{} so nothing carries over between tests.
inline Datos& Servidor() {
    static Datos d;
    return d;
}

// A call to a member the fakes do not answer reaches the test as a vb::Error naming it, not as an
// invented value; [[noreturn]] lets the non-void overrides below end without a return.
[[noreturn]] inline void NoUsado(const char* miembro) { throw vb::Error(445, "ServidorFalso", miembro); }

class DatosGeneralFalso : public SvrQuelva::_cDatosGeneral {
public:
    void mdbname(const std::string&) override {}
    int16_t ObtenerActOnline() override { return Servidor().actOnline; }
    std::string ObtenerURLAct() override { return "http://actualizaciones.quelvaro.example/version"; }
    int32_t NumeroDeclaraciones() override {
        // The read is counted before the size is returned, so each window query adds exactly one.
        ++Servidor().lecturasDeContadores;
        return static_cast<int32_t>(Servidor().declaraciones.size());
    }
    int32_t NumeroContribuyentes() override { return Servidor().contribuyentes; }
    int32_t NumeroPresentadores() override { return Servidor().presentadores; }
    std::string DameIdioma() override { return Servidor().idioma; }
    // A two-element array, index 0 the earliest and index 1 the latest date, both as yyyymmdd
    // integers.
    void DameFechaMinimaMaxima(vb::Variant& v) override {
        v = vb::Variant::Array(0, 1);
        v(0) = int32_t{19900101};
        v(1) = int32_t{20301231};
    }
    // Changes the language later reads see and also logs it in order, so a test can tell a stored
    // language from the starting one.
    void CambiarIdioma(const std::string& sidioma) override {
        Servidor().idioma = sidioma;
        Servidor().idiomasGuardados.push_back(sidioma);
    }
    // The value is converted with vb::CInt before it is kept and logged; the empty Variant
    // returned carries nothing.
    vb::Variant GuardarActOnline(const vb::Variant& valor) override {
        Servidor().actOnline = vb::CInt(valor);
        Servidor().actOnlineGuardados.push_back(Servidor().actOnline);
        return {};
    }
    void CargarVias(const std::string&, vb::Variant&) override { NoUsado("CargarVias"); }
    void CargarTipos(const std::string&, vb::Variant&) override { NoUsado("CargarTipos"); }
    void CargarProvincias(const std::string&, vb::Variant&) override { NoUsado("CargarProvincias"); }
    void ObtenerDescriVia(const std::string&, std::string&) override { NoUsado("ObtenerDescriVia"); }
    void ObtenerNombreProvincia(const std::string&, std::string&) override { NoUsado("ObtenerNombreProvincia"); }
    void ObtenerNombreMunicipio(const std::string&, std::string&) override { NoUsado("ObtenerNombreMunicipio"); }
    void CargarMunicipios(const std::string&, vb::Variant&) override { NoUsado("CargarMunicipios"); }
    void CargarComunDecla(const std::string&, vb::Variant&) override { NoUsado("CargarComunDecla"); }
    void Cargar60xDecla(const std::string&, vb::Variant&) override { NoUsado("Cargar60xDecla"); }
    void Cargar620Decla(const std::string&, vb::Variant&) override { NoUsado("Cargar620Decla"); }
    void CargarTerceros(const std::string&, vb::Variant&) override { NoUsado("CargarTerceros"); }
    void CargarPresentadores(const std::string&, vb::Variant&) override { NoUsado("CargarPresentadores"); }
    void CargarContribuyentes(const std::string&, vb::Variant&) override { NoUsado("CargarContribuyentes"); }
};

class DeclaSvrFalso : public SvrQuelva::_cDeclaSvr {
public:
    void mdbname(const std::string&) override {}
    // The four with the highest keys, highest first; rows without a declaration stay empty.
    void ObtenerUltimasDeclaraciones(vb::Variant& v) override {
        namespace campo = SvrQuelva::vBufferUltimasDeclaraciones;
        // Sorting a copy leaves Servidor().declaraciones in the order the test gave.
        auto lista = Servidor().declaraciones;
        std::sort(lista.begin(), lista.end(), [](const auto& a, const auto& b) { return a.csde > b.csde; });
        // The array is always full size, whatever the number of declarations, so rows past the
        // last declaration keep their default values.
        v = vb::Variant::Array(0, campo::UltimaFila, 0, campo::Ultimo);
        // Stops at the smaller of the list size and UltimaFila + 1: with six declarations and
        // UltimaFila 3, rows 0 to 3 get the four highest csde values.
        for (size_t i = 0; i < lista.size() && i <= campo::UltimaFila; ++i) {
            const auto fila = static_cast<int32_t>(i);
            v(fila, campo::CSDE) = lista[i].csde;
            v(fila, campo::MODELO) = lista[i].modelo;
            v(fila, campo::NOMBRESP) = lista[i].nombre;
        }
    }
    void ObtenerDNIPrimerTransmitente(const int32_t&, std::string&) override { NoUsado("ObtenerDNIPrimerTransmitente"); }
    int16_t ValidarDatosDeclaraciones60X(const vb::Variant&) override { NoUsado("ValidarDatosDeclaraciones60X"); }
    int16_t ValidarDatosDeclaraciones620(const vb::Variant&) override { NoUsado("ValidarDatosDeclaraciones620"); }
    int32_t GuardarComunDeclaTraspaso(const vb::Variant&) override { NoUsado("GuardarComunDeclaTraspaso"); }
    int32_t Guardar60xDeclaTraspaso(const vb::Variant&) override { NoUsado("Guardar60xDeclaTraspaso"); }
    int32_t Guardar620DeclaTraspaso(const vb::Variant&) override { NoUsado("Guardar620DeclaTraspaso"); }
    int32_t GuardarDeclaracion60X(const vb::Variant&) override { NoUsado("GuardarDeclaracion60X"); }
    int32_t GuardarDeclaracion620(const vb::Variant&) override { NoUsado("GuardarDeclaracion620"); }
    void CargarDeclaracion60X(const int32_t&, vb::Variant&) override { NoUsado("CargarDeclaracion60X"); }
    void CargarDeclaracion620(const int32_t&, vb::Variant&) override { NoUsado("CargarDeclaracion620"); }
    int32_t dameDeclaracionesPresentador(const vb::Variant&, vb::Variant&, const int32_t&, const int16_t&,
                                         const std::string&) override {
        NoUsado("dameDeclaracionesPresentador");
    }
    int32_t ObtenerFechaConcepto(const std::string&, const int32_t&) override { NoUsado("ObtenerFechaConcepto"); }
    void ObtenerConceptosModelo(const std::string&, const int32_t&, vb::Variant&, const int16_t&) override {
        NoUsado("ObtenerConceptosModelo");
    }
    bool ObtenerDatosConcepto(const std::string&, const std::string&, const int32_t&, vb::Variant&, const int16_t&) override {
        NoUsado("ObtenerDatosConcepto");
    }
    vb::Variant DameConceptoporDescripcion(const std::string&, const std::string&, const int32_t&, const int16_t&) override {
        NoUsado("DameConceptoporDescripcion");
    }
    void BorrarTerceros(const int32_t&) override { NoUsado("BorrarTerceros"); }
    void BorrarDeclaracion(const int32_t&) override { NoUsado("BorrarDeclaracion"); }
    void BorrarDatosNoComunes(const int32_t&, const std::string&) override { NoUsado("BorrarDatosNoComunes"); }
    int32_t dameResultadoBusqueda(const vb::Variant&, vb::Variant&, const int16_t&, const std::string&) override {
        NoUsado("dameResultadoBusqueda");
    }
    int32_t dameDeclaracionesContribuyente(const vb::Variant&, vb::Variant&, const int32_t&, const int16_t&,
                                           const std::string&) override {
        NoUsado("dameDeclaracionesContribuyente");
    }
};

class TraspasoFalso : public SvrQuelva::_cTraspaso {
public:
    void mdblec(const std::string&) override {}
    void mdbmod(const std::string&) override {}
    void mdbPath(const std::string&) override {}
    // Always answers false, and the three path setters above keep nothing.
    bool Traspaso() override { return false; }
};

// Lets the events now waiting run, and the forms unloaded meanwhile go.
inline void Esperar() {
    // Several passes let events posted by handlers of earlier events run too; processEvents leaves
    // deferred deletions pending, so they are sent explicitly and deleted objects are gone before
    // the test goes on.
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Every test starts from a program that has just read its settings from the fake server, with
// no window loaded and the message boxes scripted.
class ConServidor : public ::testing::Test {
protected:
    void SetUp() override {
        SvrOrbeLib::RegistrarClases();
        // Reset before Leer below, which reads language and update setting from this state.
        Servidor() = Datos{};
        // Each creation yields a new fake object, but every one reads and writes the same
        // Servidor().
        com::Register(SvrQuelva::clsid::cDatosGeneral, [] { return std::make_shared<DatosGeneralFalso>(); });
        com::Register(SvrQuelva::clsid::cDeclaSvr, [] { return std::make_shared<DeclaSvrFalso>(); });
        com::Register(SvrQuelva::clsid::cTraspaso, [] { return std::make_shared<TraspasoFalso>(); });
        ValoresGenerales& v = Valores();
        v.RutaTablas = QStringLiteral("/programa/Tablas/");
        // With the tables path above this gives "/programa/Tablas/QuelvaLec.mdb".
        v.RutaBDLec = v.RutaTablas + QStringLiteral("QuelvaLec.mdb");
        v.RutaBDMod = v.RutaTablas + QStringLiteral("QuelvaMod.mdb");
        v.VersionPrograma = QStringLiteral("1.27.1");
        Leer();
    }
    void TearDown() override {
        // The main window is unloaded first, then whatever forms remain; Esperar runs the pending
        // deletions before the check that no form is loaded.
        if (ui::Formulario* p = ui::Formularios().Principal()) p->Descargar();
        ui::Formularios().DescargarTodos();
        Esperar();
        EXPECT_TRUE(ui::Formularios().Cargados().empty());
    }
    // The settings as start-up reads them, after the test changed the server's.
    void Leer() {
        oGeneral().LeerIdioma();
        oActOnline().LeerActOnline();
        // Cleared after the reads, so any language stored during them is dropped and
        // idiomasGuardados holds only what the test's windows store.
        Servidor().idiomasGuardados.clear();
    }
    void Idioma(const std::string& codigo) {
        // The server's language is set first and then reread, so the program sees it as if it had
        // started with it.
        Servidor().idioma = codigo;
        Leer();
    }
    // A main window, loaded and shown, for the windows that are opened over it.
    MDIQuelva* AbrirPrincipal() {
        auto* m = new MDIQuelva;
        // Esperar after showing lets the show and layout events run before the test clicks or
        // types into it.
        m->Mostrar();
        Esperar();
        return m;
    }

    // A member, so the scripted answers to message boxes last for the whole test, SetUp through
    // TearDown.
    ui::GuionMensajes mensajes_;
};

}  // namespace prueba
