// An office's ten years of work: user databases of 100,000 and 300,000 taxpayers and as many 60A
// declarations, and the program's screens on them, driven as the user drives them (menus, clicks
// and keys on the real windows, offscreen). For each action one line:
//   escala <action> <n>: program X ms, query Y ms, ratio Z, peak +M MB
// X is the program's time for the action, Y the time of that screen's own SQL alone (see
// ConsultaDirecta) on the same file in the same run, both the median of the runs, taken in turn.
// The peak is the resident memory the action takes above what was resident before it. The
// export is compared with the time of writing the file of the same taxpayers instead. Screens
// that show a few rows also tell how many table rows their SQL steps through in full scans.
//
//   bench_escala [--tamanos 100000,300000] [--repeticiones 5] [--acciones a,b,...]
//
// The databases are made once in the folder escala of the build and kept; each run works on a
// copy of them.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <QApplication>
#include <QLabel>

#include "BaseEscala.h"
#include "ConsultaDirecta.h"
#include "Contribuyentes/Instancias.h"
#include "Contribuyentes/cConDeclaraciones.h"
#include "Contribuyentes/cConLista.h"
#include "Declaraciones/Pantallas/FrmDecLista.h"
#include "Contribuyentes/Pantallas/FrmConLista.h"
#include "General/Compartido.h"
#include "General/Pantallas/VentanaPrincipal.h"
#include "General/Reloj.h"
#include "General/cGeneral.h"
#include "Medida.h"
#include "Principal/MDIQuelva.h"
#include "Principal/Pantallas.h"
#include "Registros.h"
#include "SvrOrbeLib/SvrOrbeLib.h"
#include "Usuario.h"
#include "Utilidades/Exportacion.h"
#include "Utilidades/Instancias.h"
#include "Utilidades/ModeloExportar.h"
#include "Utilidades/Pantallas/FrmExportar.h"
#include "Utilidades/cExportar.h"
#include "cT01.h"
#include "cT02.h"
#include "cT03.h"
#include "cT04.h"
#include "cT06.h"
#include "cTraspaso.h"
#include "comun/BasesPrueba.h"
#include "comun/ServidorEnProceso.h"
#include "ui/Anfitrion.h"
#include "ui/Boton.h"
#include "ui/Mensajes.h"

namespace {

namespace fs = std::filesystem;
using namespace escala;

struct Accion {
    const char* nombre;
    std::function<void()> preparar;  // before each run, not timed
    std::function<void()> hacer;     // the user's action, timed
    std::function<void()> deshacer;  // after each run, not timed
    // The screen's own SQL alone; for the export, the writing of the file.
    std::function<Recorrido()> comparar;
    const char* comparada = "query";
    bool pocasFilas = false;  // the screen shows a few rows: the table rows scanned are told
};

struct Opciones {
    std::vector<int32_t> tamanos = {100000, 300000};
    int repeticiones = 5;
    std::vector<std::string> acciones;  // none: all
};

std::vector<std::string> Partes(const std::string& texto) {
    std::vector<std::string> r;
    std::stringstream s(texto);
    for (std::string p; std::getline(s, p, ',');)
        if (!p.empty()) r.push_back(p);
    return r;
}

Opciones LeerOpciones(int argc, char** argv) {
    Opciones o;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string clave = argv[i], valor = argv[i + 1];
        if (clave == "--tamanos") {
            o.tamanos.clear();
            for (const std::string& t : Partes(valor)) o.tamanos.push_back(std::stoi(t));
        } else if (clave == "--repeticiones") {
            o.repeticiones = std::max(1, std::stoi(valor));
        } else if (clave == "--acciones") {
            o.acciones = Partes(valor);
        }
    }
    return o;
}

// The criteria arrays as the lists send them with nothing typed.
vb::Variant CriteriosDeclaracion() {
    vb::Variant a = vb::Variant::Array(0, SvrQuelva::arrayValoresDeclaracion::Ultimo);
    for (int32_t i = 0; i <= SvrQuelva::arrayValoresDeclaracion::Ultimo; ++i) a(i) = "";
    a(SvrQuelva::arrayValoresDeclaracion::CSDE) = int16_t{0};
    a(SvrQuelva::arrayValoresDeclaracion::FECHADT) = int16_t{0};
    return a;
}
vb::Variant CriteriosNombreDni(const std::string& nombre = "", const std::string& dni = "") {
    vb::Variant a = vb::Variant::Array(0, SvrQuelva::arrayValoresNombreDni::Ultimo);
    a(0) = int16_t{0};
    a(SvrQuelva::arrayValoresNombreDni::NOMBRE) = nombre;
    a(SvrQuelva::arrayValoresNombreDni::DNI) = dni;
    return a;
}

std::string ListaDeclaraciones(vb::Variant criterios, int16_t orden, std::string direccion) {
    return svr::cT03().SQLBusqueda(criterios, orden, direccion);
}

class Escala {
public:
    Escala(int32_t n, const std::string& mod, const std::string& lec) : n_(n), mod_(mod), directa_(mod) {
        ValoresGenerales& v = Valores();
        v.RutaTablas = QString::fromStdString(fs::path(mod).parent_path().string()) + QLatin1Char('/');
        v.RutaBDLec = QString::fromStdString(lec);
        v.RutaBDMod = QString::fromStdString(mod);
        oGeneral().LeerIdioma();
        principal_ = new MDIQuelva;
        principal_->Mostrar();
        Esperar();
        HabilitarMenus();
        Esperar();
        taxpayer_ = PrimeraParte(n / 2);
    }
    ~Escala() {
        ui::Formularios().DescargarTodos();
        Esperar();
    }

    std::vector<Accion> Acciones();

private:
    // The taxpayer of the first party of a declaration.
    int32_t PrimeraParte(int32_t csde) {
        return std::stoi(directa_.PrimeraColumna("Select T06_CSCO From T06_TERCEROS Where T06_CSDE = " + std::to_string(csde)).at(0));
    }
    template <class F>
    F* Abierta(const char* nombre) { return static_cast<F*>(ui::Formularios().Buscar(QLatin1String(nombre))); }
    void Cerrar(const char* nombre) {
        if (ui::Formulario* f = ui::Formularios().Buscar(QLatin1String(nombre))) f->Descargar();
        Esperar();
    }
    void Menu(QAction* item) {
        item->trigger();
        Esperar();
    }
    Recorrido Contribuyentes(const vb::Variant& criterios, int16_t orden) {
        svr::cT02 t;
        return directa_.Correr({t.SQLBusqueda(criterios, orden)});
    }
    // A search typed over the criteria row of an open list: Búsqueda, the column, the prefix
    // and Enter, Resultado.
    void Buscar(ui::Rejilla& g, QAbstractButton* buscar, int32_t columna, const QString& prefijo) {
        Pulsar(buscar);
        Clic(g, 1, columna);
        Teclear(prefijo);
        Pulsar(buscar);
    }
    Recorrido BorrarDirecto(int32_t csde);

    int32_t n_;
    std::string mod_;
    ConsultaDirecta directa_;
    MDIQuelva* principal_ = nullptr;
    ui::GuionMensajes mensajes_;
    int32_t taxpayer_ = 0;
    int32_t borradaDirecta_ = 0;
};

// The deletion of a declaration as the server runs it, in one transaction (the program's scope):
// the parties, each taking 1 off its taxpayer's counter, the model part, the common part.
Recorrido Escala::BorrarDirecto(int32_t csde) {
    svr::cT06 partes;
    partes.KeyT06_CSDE(csde);
    std::vector<std::string> sentencias = {"Select T06_CSCO, T06_CLAVEST From T06_TERCEROS Where T06_CSDE = " + std::to_string(csde)};
    for (const std::string& csco : directa_.PrimeraColumna(sentencias[0])) {
        svr::cT02 c;
        c.KeyT02_CSCO(std::stoi(csco));
        sentencias.push_back(c.SentenciaSeleccionar());
        sentencias.push_back("UPDATE T02_CONTRIBUYENTES SET T02_NUMSP = T02_NUMSP - 1 WHERE T02_CSCO = " + csco);
    }
    sentencias.push_back(partes.SentenciaBorrarPorDeclaracion());
    svr::cT04 modelo;
    modelo.KeyT04_CSDE(csde);
    svr::cT03 comun;
    comun.KeyT03_CSDE(csde);
    sentencias.push_back(modelo.SentenciaBorrar());
    sentencias.push_back(comun.SentenciaBorrar());
    return directa_.Correr(sentencias, true);
}

std::vector<Accion> Escala::Acciones() {
    MDIQuelva* m = principal_;
    const QString dni = QString::fromStdString(Dni(n_ / 3)).left(3);
    std::vector<Accion> a;
    a.push_back({"abrir-contribuyentes", {}, [=, this] { Menu(m->mnuAbrirContribuyente); }, [this] { Cerrar("FrmConLista"); },
                 [this] { return Contribuyentes(CriteriosNombreDni(), SvrQuelva::OrdenNombreDni::NOMBRE); }});
    a.push_back({"buscar-contribuyente-dni", [=, this] { Menu(m->mnuAbrirContribuyente); },
                 [=, this] {
                     auto* f = Abierta<FrmConLista>("FrmConLista");
                     Buscar(*f->flxContribuyentes, f->cmdBuscar, 2, dni);
                 },
                 [this] { Cerrar("FrmConLista"); },
                 [=, this] { return Contribuyentes(CriteriosNombreDni("", dni.toStdString()), SvrQuelva::OrdenNombreDni::DNI); }});
    a.push_back({"abrir-declaraciones", {}, [=, this] { Menu(m->mnuAbrirDeclaracion); }, [this] { Cerrar("FrmDecLista"); },
                 [this] { return directa_.Correr({ListaDeclaraciones(CriteriosDeclaracion(), 1, "DESC")}); }});
    a.push_back({"ordenar-declaraciones-nombre", [=, this] { Menu(m->mnuAbrirDeclaracion); },
                 [this] { Clic(*Abierta<FrmDecLista>("FrmDecLista")->flxDeclaraciones, 0, 4); },
                 [this] { Cerrar("FrmDecLista"); },
                 [this] { return directa_.Correr({ListaDeclaraciones(CriteriosDeclaracion(), 5, "ASC")}); }});
    a.push_back({"buscar-declaraciones-nombre", [=, this] { Menu(m->mnuAbrirDeclaracion); },
                 [this] {
                     auto* f = Abierta<FrmDecLista>("FrmDecLista");
                     Buscar(*f->flxDeclaraciones, f->cmdBuscar, 4, QStringLiteral("GAR"));
                 },
                 [this] { Cerrar("FrmDecLista"); },
                 [this] {
                     vb::Variant c = CriteriosDeclaracion();
                     c(SvrQuelva::arrayValoresDeclaracion::NOMBRESP) = "GAR";
                     return directa_.Correr({ListaDeclaraciones(c, 5, "ASC")});
                 }});
    a.push_back({"borrar-declaracion",
                 [=, this] {
                     Menu(m->mnuEliminarDeclaracion);
                     mensajes_.Responder(ui::mb::Yes);
                 },
                 [this] { Pulsar(Abierta<FrmDecLista>("FrmDecLista")->cmdAceptar); }, [this] { Cerrar("FrmDecLista"); },
                 [this] { return BorrarDirecto(++borradaDirecta_); }});
    a.push_back({"abrir-presentadores", {}, [=, this] { Menu(m->mnuAbrirPresentador); }, [this] { Cerrar("FrmPreLista"); },
                 [this] {
                     return directa_.Correr({svr::cT01().SQLBusqueda(CriteriosNombreDni(), SvrQuelva::OrdenNombreDni::NOMBRE),
                                             svr::cT03::SQLDeclaracionesPorPresentador()});
                 },
                 "query", true});
    a.push_back({"declaraciones-contribuyente",
                 [this] {
                     oConLista().CSCO(taxpayer_);
                     cConDeclaraciones& d = oConDeclaraciones();
                     d.ENTRADA(QStringLiteral("A"));
                     d.lblcontri(QString::fromStdString(Nombre(taxpayer_)));
                     d.lbldni(QString::fromStdString(Dni(taxpayer_)));
                 },
                 [] {
                     ui::Formularios().MostrarPantalla(QStringLiteral("FrmConDeclaraciones"));
                     Esperar();
                 },
                 [this] { Cerrar("FrmConDeclaraciones"); },
                 [this] {
                     svr::cT06 t;
                     t.datT06_CSCO(taxpayer_);
                     Recorrido r;
                     std::string conjunto;
                     for (const std::string& csde : directa_.PrimeraColumna(t.SentenciaConjuntoDeclaraciones(), &r))
                         conjunto += (conjunto.empty() ? "(" : ",") + csde;
                     const Recorrido lista = directa_.Correr(
                         {t.SQLDeclaracionesContribuyente(CriteriosDeclaracion(), conjunto + ")", 1, "DESC")});
                     r.ms += lista.ms;
                     r.filasRecorridas += lista.filasRecorridas;
                     return r;
                 },
                 "query", true});
    a.push_back({"menu-recientes", {}, [] {
                     HabilitarMenus();
                     Esperar();
                 },
                 {},
                 [this] {
                     Recorrido r = directa_.Correr({"Select count(*) From T03_COMUNDECLA", "Select count(*) From T02_CONTRIBUYENTES",
                                                    "Select count(*) From T01_PRESENTADORES"});
                     const Recorrido ultimas = directa_.Correr(
                         {"Select T03_CSDE,T03_MODELO,T03_NOMBRESP From T03_COMUNDECLA ORDER BY T03_CSDE DESC"}, false, 4);
                     r.ms += ultimas.ms;
                     r.filasRecorridas += ultimas.filasRecorridas;
                     return r;
                 },
                 "query", true});
    // Choosing one taxpayer and giving him back change nothing in the register: the left list
    // is not read again, so both are compared with that list's query.
    const auto consultaExportar = [this] {
        svr::cT02 t;
        return directa_.Correr({t.SQLBusquedaTodo(CriteriosNombreDni(), SvrQuelva::OrdenNombreDni::NOMBRE)});
    };
    a.push_back({"abrir-exportar", {}, [=, this] { Menu(m->mnuExport); }, [this] { Cerrar("FrmExportar"); }, consultaExportar});
    const auto elegirUno = [this] {
        auto* f = Abierta<FrmExportar>("FrmExportar");
        Clic(*f->flxDeclaraciones, 3, 1);
        Pulsar(f->CmdSelUno);
    };
    a.push_back({"exportar-elegir-uno", [=, this] { Menu(m->mnuExport); }, elegirUno, [this] { Cerrar("FrmExportar"); },
                 consultaExportar, "list query"});
    a.push_back({"exportar-devolver-uno",
                 [=, this] {
                     Menu(m->mnuExport);
                     elegirUno();
                 },
                 [this] {
                     auto* f = Abierta<FrmExportar>("FrmExportar");
                     Clic(*f->FlxSeleccionados, 1, 1);
                     Pulsar(f->CmdDeselUno);
                 },
                 [this] { Cerrar("FrmExportar"); }, consultaExportar, "list query"});
    const QString fichero = QString::fromStdString((fs::path(mod_).parent_path() / "Contri.txt").string());
    a.push_back({"exportar",
                 [=, this] {
                     Menu(m->mnuExport);
                     Abierta<FrmExportar>("FrmExportar")->Modelo().ElegirFichero(fichero);
                     fs::remove(fichero.toStdString());
                 },
                 [this] {
                     auto* f = Abierta<FrmExportar>("FrmExportar");
                     Pulsar(f->CmdSelTodos);
                     Pulsar(f->cmdAceptar);
                 },
                 {},
                 [=] {
                     // The writer alone, on the taxpayers the last export chose.
                     fs::remove(fichero.toStdString());
                     Recorrido r;
                     const Cronometro reloj;
                     ExportarContribuyentes(fichero);
                     r.ms = reloj.Ms();
                     return r;
                 },
                 "writing"});
    return a;
}

void Informar(const Accion& a, int32_t n, double programa, double comparada, double pico, int64_t recorridas) {
    std::printf("escala %s %d: program %s ms, %s %s ms, ratio %s, peak +%s MB", a.nombre, n, escala::Cifra(programa, 1).c_str(),
                a.comparada, escala::Cifra(comparada, 1).c_str(), escala::Cifra(comparada > 0 ? programa / comparada : 0.0, 2).c_str(),
                escala::Cifra(pico, 0).c_str());
    if (a.pocasFilas) std::printf(", table rows scanned %lld", static_cast<long long>(recorridas));
    std::printf("\n");
    std::fflush(stdout);
}

bool Elegida(const Opciones& o, const char* nombre) {
    if (o.acciones.empty()) return true;
    for (const std::string& a : o.acciones)
        if (a == nombre) return true;
    return false;
}

void Medir(int32_t n, const Opciones& o, const std::string& carpeta) {
    const std::string cache = BaseEnCache(carpeta, n);
    // The start-up's structure check, as the program runs it on the file it opens.
    svr::cTraspaso traspaso;
    traspaso.mdbmod(cache);
    traspaso.Traspaso();
    const fs::path mod = fs::path(carpeta) / ("trabajo-" + std::to_string(n) + ".mdb");
    const fs::path lec = fs::path(carpeta) / "QuelvaLec.mdb";
    fs::copy_file(cache, mod, fs::copy_options::overwrite_existing);
    fs::copy_file(BasesPrueba::TablasConstruidas() / "QuelvaLec.mdb", lec, fs::copy_options::overwrite_existing);
    {
        Escala escala(n, mod.string(), lec.string());
        for (const Accion& a : escala.Acciones()) {
            if (!Elegida(o, a.nombre)) continue;
            std::vector<double> programa, comparada;
            int64_t recorridas = 0;
            for (int r = 0; r < o.repeticiones; ++r) {
                if (a.preparar) a.preparar();
                const Cronometro reloj;
                a.hacer();
                programa.push_back(reloj.Ms());
                if (a.deshacer) a.deshacer();
                const Recorrido c = a.comparar();
                comparada.push_back(c.ms);
                recorridas = c.filasRecorridas;
            }
            // The memory is measured in a run of its own: giving the freed memory back to the
            // system before it would make the timed runs fault their pages in again, which the
            // program, running on, does not.
            if (a.preparar) a.preparar();
            double pico = 0;
            {
                const PicoMemoria medida;
                a.hacer();
                pico = medida.MB();
            }
            if (a.deshacer) a.deshacer();
            Informar(a, n, Mediana(programa), Mediana(comparada), pico, recorridas);
        }
    }
    fs::remove(mod);
    fs::remove(mod.string() + "-journal");
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    const Opciones opciones = LeerOpciones(argc, argv);
    Reloj::FijarEscala(0);
    SvrOrbeLib::RegistrarClases();
    ServidorEnProceso();
    RegistrarPantallas();
    Valores().VersionPrograma = QStringLiteral("1.0.0");
    for (int32_t n : opciones.tamanos) Medir(n, opciones, QUELVA_ESCALA);
    return 0;
}
