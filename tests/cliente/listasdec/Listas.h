#pragma once
// The lists of declarations and the presenter list as a user meets them, in the program's main
// window, on copies of the built databases. The entry forms of the declarations and the print
// window stand in as small forms registered under their names: they write down what the lists
// hand them and come back as the real ones do.
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <string>
#include <vector>

#include "Contribuyentes/Instancias.h"
#include "Contribuyentes/cConDeclaraciones.h"
#include "Contribuyentes/cConLista.h"
#include "Declaraciones/Pantallas/FrmDeclaracionesPersona.h"
#include "Declaraciones/Instancias.h"
#include "Declaraciones/cDecDatos60x.h"
#include "Declaraciones/cDecDatos620.h"
#include "Declaraciones/cDecLista.h"
#include "General/Pantallas/VentanaPrincipal.h"
#include "General/Recursos.h"
#include "Presentadores/Instancias.h"
#include "Presentadores/cPreDatos.h"
#include "Presentadores/cPreDeclaraciones.h"
#include "Presentadores/cPreLista.h"
#include "Principal/Pantallas.h"
#include "cliente/ventanas/Programa.h"
#include "cliente/ventanas/Usuario.h"
#include "comun/FilasPresentadores.h"
#include "comun/Numeros.h"
#include "ui/Rejilla.h"
#include "ui/Twips.h"

namespace prueba {

// What a list handed to an entry form.
struct Entrega {
    QString pantalla, entrada, modo, lista;
    int32_t csde;
    QString modelo;
};

// An entry form of a declaration or the print window, as the lists meet it.
class FormularioFalso : public ui::Formulario {
public:
    explicit FormularioFalso(const char* nombre) : Formulario(QLatin1String(nombre), ui::TipoFormulario::Hijo) {}
    static std::vector<Entrega>& Recibidas() {
        static std::vector<Entrega> r;
        return r;
    }

    // Closes as a declaration form or the print window opened from list `letra` ("D", "C", "P")
    // does, after saving a new declaration `nueva` (0: nothing new): that list shows again.
    void Volver(const char* letra, int32_t nueva = 0) {
        const char l = *letra;
        cEstadoDeclaraciones& estado = l == 'D'   ? static_cast<cEstadoDeclaraciones&>(oDecLista())
                                       : l == 'C' ? static_cast<cEstadoDeclaraciones&>(oConDeclaraciones())
                                                  : static_cast<cEstadoDeclaraciones&>(oPreDeclaraciones());
        if (nueva) estado.CSDE(nueva);
        estado.ENTRADA(QStringLiteral("P"));
        Descargar();
        ui::Formularios().MostrarPantalla(QLatin1String(l == 'D' ? "FrmDecLista" : l == 'C' ? "FrmConDeclaraciones" : "FrmPreDeclaraciones"));
    }

protected:
    void Form_Load() override {
        if (Nombre() == QLatin1String("FrmDeclaracion620")) {
            const cDecDatos620& d = oDecDatos620();
            Recibidas().push_back({Nombre(), d.ENTRADA(), d.MODO(), d.LISTA(), d.CSDE(), d.MODELO()});
        } else if (Nombre() == QLatin1String("FrmDeclaracion60X")) {
            const cDecDatos60x& d = oDecDatos60x();
            Recibidas().push_back({Nombre(), d.ENTRADA(), d.MODO(), d.LISTA(), d.CSDE(), d.MODELO()});
        } else {
            Recibidas().push_back({Nombre(), QString(), QString(), QString(), 0, QString()});
        }
    }
};

inline void RegistrarFalsos() {
    for (const char* nombre : {"FrmDeclaracion60X", "FrmDeclaracion620", "FrmImOf"})
        ui::Formularios().RegistrarPantalla(QLatin1String(nombre), [nombre] { return new FormularioFalso(nombre); });
}

class ConListas : public ConServidor {
protected:
    void SetUp() override {
        ConServidor::SetUp();
        RegistrarPantallas();
        RegistrarFalsos();
        FormularioFalso::Recibidas().clear();
        oDecLista() = cDecLista();
        oConLista() = cConLista();
        oPreLista() = cPreLista();
        oConDeclaraciones() = cConDeclaraciones();
        oPreDeclaraciones() = cPreDeclaraciones();
        oPreDatos() = cPreDatos();
        for (const char* tabla : {"T01_PRESENTADORES", "T02_CONTRIBUYENTES", "T03_COMUNDECLA", "T04_60XDECLA", "T05_620DECLA", "T06_TERCEROS"})
            Mod().Ejecutar(std::string("DELETE FROM ") + tabla);
        m_ = AbrirPrincipal(760, 560);
    }

    // A stored declaration with its common part only.
    void Declaracion(int32_t csde, const std::string& modelo, int32_t fecha = 20240105, const std::string& nombre = "SUJETO",
                     const std::string& moneda = "E", double total = 0, int32_t cspr = 0, const std::string& referencia = "") {
        Mod().Ejecutar("INSERT INTO T03_COMUNDECLA (T03_CSDE, T03_MODELO, T03_FECHADT, T03_NOMBRESP, T03_MONEDA, T03_TOTAL, "
                       "T03_CSPR, T03_REFERENCIA, T03_DNISP) VALUES (" +
                       std::to_string(csde) + ", '" + modelo + "', " + std::to_string(fecha) + ", '" + nombre + "', '" + moneda +
                       "', " + ConPunto(total) + ", " + std::to_string(cspr) + ", '" + referencia + "', '1500000" +
                       std::to_string(csde % 10) + "A')");
    }
    // Declarations 1 to n of model 60A, a day apart.
    void Declaraciones(int n, int32_t cspr = 0) {
        for (int i = 1; i <= n; ++i) Declaracion(i, i % 4 == 0 ? "620" : "60A", 20240100 + i, "SUJETO " + std::to_string(i), "E", i * 100.0, cspr);
    }
    // A taxpayer at home with its stored counters.
    void Contribuyente(int32_t csco, const std::string& nombre, const std::string& dni, int numsp, int numtr) {
        Mod().Ejecutar("INSERT INTO T02_CONTRIBUYENTES (T02_CSCO, T02_TIPODNI, T02_DNIC, T02_NOMBREC, T02_VIAC, T02_DOMICILIOC, "
                       "T02_NUMEROC, T02_LETRAC, T02_ESCALERAC, T02_PISOC, T02_MANOC, T02_TIPODOMI, T02_PAIS, T02_CODPROVC, "
                       "T02_NOMPROVC, T02_CODPOSC, T02_CODMUNC, T02_NOMMUNC, T02_NUMSP, T02_NUMTR) VALUES (" +
                       std::to_string(csco) + ", 'N', '" + dni + "', '" + nombre + "', 'CL', 'MAYOR', 1, '', '', '', '', 'N', '', "
                       "20, 'ARVENZA', 20069, 69, '', " + std::to_string(numsp) + ", " + std::to_string(numtr) + ")");
    }
    // A party row of a stored declaration: role "S" or "T", a whole share, an address at home.
    void Parte(int32_t csde, const char* rol, int32_t cst, int32_t csco) {
        Mod().Ejecutar(std::string("INSERT INTO T06_TERCEROS (T06_CSDE, T06_CLAVEST, T06_CST, T06_CSCO, T06_TIPODNI, T06_DNIT, "
                                   "T06_NOMBRET, T06_VIAT, T06_DOMICILIOT, T06_NUMEROT, T06_LETRAT, T06_ESCALERAT, T06_PISOT, "
                                   "T06_MANOT, T06_TIPODOMI, T06_PAIS, T06_CODPROVT, T06_NOMPROVT, T06_CODPOST, T06_CODMUN, "
                                   "T06_NOMMUN, T06_PPARTI) VALUES (") +
                       std::to_string(csde) + ", '" + rol + "', " + std::to_string(cst) + ", " + std::to_string(csco) +
                       ", 'N', '15000001A', 'GARCIA PEREZ ANA', 'CL', 'MAYOR', 1, '', '', '', '', 'N', '', 20, 'ARVENZA', "
                       "20069, 69, '', 100)");
    }
    int Filas(const std::string& tabla) { return std::stoi(Mod().Valor("SELECT COUNT(*) FROM " + tabla)); }
    // A presenter at home.
    void Presentador(int32_t clave) {
        Sqlite bd = Mod();
        filas::Presentador(bd, clave, "12345678Z", "ARRIETA SOLA IKER", "MAYOR", "69", "", "943123456");
    }

    template <class F>
    F* Abierta(const char* nombre) { return static_cast<F*>(ui::Formularios().Buscar(QLatin1String(nombre))); }
    template <class F>
    F* Mostrar(const char* nombre) {
        auto* f = static_cast<F*>(ui::Formularios().MostrarPantalla(QLatin1String(nombre)));
        Esperar();
        return f;
    }

    // A presenter's declarations as the presenter list opens them; a taxpayer's as the taxpayer
    // list opens them.
    FrmPreDeclaraciones* DePresentador(int32_t cspr) {
        oPreLista().CSPR(cspr);
        oPreDeclaraciones().ENTRADA(QStringLiteral("A"));
        oPreDeclaraciones().lblpresen(QStringLiteral("ARRIETA SOLA IKER"));
        oPreDeclaraciones().lbldni(QStringLiteral("12345678Z"));
        return Mostrar<FrmPreDeclaraciones>("FrmPreDeclaraciones");
    }
    FrmConDeclaraciones* DeContribuyente(int32_t csco) {
        oConLista().CSCO(csco);
        oConDeclaraciones().ENTRADA(QStringLiteral("A"));
        oConDeclaraciones().lblcontri(QStringLiteral("GARCIA PEREZ ANA"));
        oConDeclaraciones().lbldni(QStringLiteral("15000001A"));
        return Mostrar<FrmConDeclaraciones>("FrmConDeclaraciones");
    }

    static void Tecla(QWidget* w, Qt::Key tecla) {
        QTest::keyClick(w, tecla);
        Esperar();
    }
    // The rows painted as chosen.
    static std::vector<int32_t> Pintadas(ui::Rejilla& g) {
        std::vector<int32_t> r;
        for (int32_t f = 1; f < g.Rows(); ++f)
            if (g.ColorFondoCelda(f, 1) == ui::ColorFilaElegida) r.push_back(f);
        return r;
    }
    static QString Etiqueta(QWidget* f, const char* nombre) {
        auto* l = f->findChild<QLabel*>(QLatin1String(nombre));
        return l && l->isVisible() ? l->text() : QStringLiteral("<oculta>");
    }

    MDIQuelva* m_ = nullptr;
};

}  // namespace prueba
