#pragma once
// The 60A/60S/60T entry form as a user meets it: the main window, the program's screens, the
// settings and databases of the window tests, the shared declaration, concept and party records
// as a fresh run has them, and stand-ins for the screens the form hands over to.
#include <functional>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>

#include "Declaraciones/Instancias.h"
#include "Declaraciones/Pantallas/FrmDeclaracion60X.h"
#include "Declaraciones/cConcepto.h"
#include "Declaraciones/cDecDatos60x.h"
#include "General/Recursos.h"
#include "Principal/Pantallas.h"
#include "Registros.h"
#include "Terceros/Instancias.h"
#include "Terceros/cTerDatos.h"
#include "Terceros/cTerLista.h"
#include "cliente/ventanas/Programa.h"
#include "comun/Partes.h"
#include "comun/TerceroEnMemoria.h"
#include "ui/Boton.h"
#include "ui/CajaNum.h"
#include "ui/Combo.h"

namespace prueba {

// A screen the form hands over to, standing in for one that other work builds: it shows, and
// when the test asks it goes back to the form as that screen does.
class Subpantalla : public ui::Formulario {
public:
    explicit Subpantalla(const QString& nombre) : Formulario(nombre, ui::TipoFormulario::Hijo) {}
    // What the screen did meanwhile (the parties added, a presenter chosen), then the return:
    // ENTRADA "P" (or "PI"), LISTA cut to its first letter, the form shown again.
    void Volver(const QString& entrada, const std::function<void()>& hecho = {}) {
        if (hecho) hecho();
        cDecDatos60x& d = oDecDatos60x();
        d.ENTRADA(entrada);
        d.LISTA(d.LISTA().size() < 2 ? QString() : d.LISTA().left(1));
        Descargar();
        ui::Formularios().MostrarPantalla(QStringLiteral("FrmDeclaracion60X"));
    }
};

class Ventana60X : public ConServidor {
protected:
    void SetUp() override {
        ConServidor::SetUp();
        Olvidar();
        RegistrarPantallas();
        // Not yet among the program's screens: the tests of the party screens still expect the
        // main window back when a party screen closes.
        ui::Formularios().RegistrarPantalla(QStringLiteral("FrmDeclaracion60X"), [] { return new FrmDeclaracion60X(); });
        m_ = AbrirPrincipal(1024, 768);
    }
    void TearDown() override {
        ConServidor::TearDown();
        Olvidar();
    }
    // The date range of the settings, and the records as the program starts.
    static void Olvidar() {
        oGeneral().FECMIN(19900101);
        oGeneral().FECMAX(20301231);
        oDecDatos60x() = cDecDatos60x();
        oConcepto() = cConcepto();
        oTerDatos() = cTerDatos();
        oTerLista() = cTerLista();
        colSujetosPasivos().Nothing();
        colTransmitentes().Nothing();
    }

    static FrmDeclaracion60X* Forma() { return ui::Formularios().Buscar<FrmDeclaracion60X>(); }
    // The form opened as a list opens it: a stored declaration ("C"), a copy ("D") or a new one.
    static FrmDeclaracion60X* Abrir(const char* modo, int32_t csde, const char* lista = "D", const char* modelo = "60A") {
        cDecDatos60x& d = oDecDatos60x();
        d.ENTRADA(QStringLiteral("A"));
        d.MODO(QLatin1String(modo));
        d.MODELO(QLatin1String(modelo));
        d.LISTA(QLatin1String(lista));
        d.CSDE(csde);
        ui::Formularios().MostrarPantalla(QStringLiteral("FrmDeclaracion60X"));
        Esperar();
        return Forma();
    }
    // A new declaration of the model from the main menu.
    FrmDeclaracion60X* Nueva(const char* modelo = "60A") {
        const QLatin1String m(modelo);
        QAction* item = m == QLatin1String("60S") ? m_->mnuDecla60S : m == QLatin1String("60T") ? m_->mnuDecla60T : m_->mnuDecla60A;
        item->trigger();
        Esperar();
        return Forma();
    }
    // A declaration stored by an earlier save: a 60A mortgage of the date, in the currency.
    int32_t Guardada(int32_t fecha, const char* moneda = "E", double valord = 100000, double basei = 120000) {
        namespace D60 = SvrQuelva::vBufferDeclaracion60X;
        vb::Variant b = partes::Declaracion60A(0, "ANTIGUA", "SUJETO", "12345678Z", fecha);
        b(D60::CODCON) = "HIP";
        b(D60::MONEDA) = moneda;
        b(D60::VALORD) = valord;
        b(D60::BASEI) = basei;
        b(D60::TIPOIMP) = 0.5f;
        return oDecDatos60x().GuardarDeclaracion(b);
    }
    // A stand-in registered for a screen the form hands over to.
    static void Registrar(const char* nombre) {
        const QString n = QLatin1String(nombre);
        ui::Formularios().RegistrarPantalla(n, [n] { return new Subpantalla(n); });
    }
    static Subpantalla* Abierta(const char* nombre) {
        return dynamic_cast<Subpantalla*>(ui::Formularios().Buscar(QLatin1String(nombre)));
    }

    // The user's keys and clicks.
    static QWidget* Foco() { return QApplication::focusWidget(); }
    static std::string NombreFoco() { return Foco() ? Foco()->objectName().toStdString() : "(none)"; }
    static void Teclas(const QString& texto) {
        QTest::keyClicks(Foco(), texto);
        Esperar();
    }
    static void Tecla(Qt::Key tecla, Qt::KeyboardModifiers mod = {}) {
        QTest::keyClick(Foco(), tecla, mod);
        Esperar();
    }
    // Clicks into the box, types over its text and leaves it with Tab.
    static void Rellenar(QWidget* caja, const QString& texto) {
        caja->setFocus(Qt::MouseFocusReason);
        Esperar();
        if (auto* c = qobject_cast<ui::Combo*>(caja)) c->lineEdit()->selectAll();
        else static_cast<QLineEdit*>(caja)->selectAll();
        if (texto.isEmpty()) Tecla(Qt::Key_Delete);
        Teclas(texto);
        Tecla(Qt::Key_Tab);
    }
    static void Pulsar(QAbstractButton* boton) {
        QTest::mouseClick(boton, Qt::LeftButton, {}, QPoint(boton->width() / 2, boton->height() / 2));
        Esperar();
    }
    // The concept whose entry ends with the external code, picked from the list with the keys.
    static void Concepto(FrmDeclaracion60X* f, const char* codext) {
        const int i = f->cmbconcepto->findText(QStringLiteral("-%1-").arg(QLatin1String(codext)), Qt::MatchEndsWith);
        ASSERT_GE(i, 0) << codext;
        f->cmbconcepto->setFocus(Qt::MouseFocusReason);
        Esperar();
        while (f->cmbconcepto->currentIndex() < i) Tecla(Qt::Key_Down);
        while (f->cmbconcepto->currentIndex() > i) Tecla(Qt::Key_Up);
    }

    // The party screen enters the parties a concept asks for (a transferor too, when it wants
    // one) and hands the declaration back.
    static FrmDeclaracion60X* Intervinientes(bool transmitente) {
        Pulsar(Forma()->CmdTerceros);
        Abierta("FrmTerDatos")->Volver(QStringLiteral("P"), [transmitente] {
            colSujetosPasivos().Add(Parte(1, QStringLiteral("11111111H"), QStringLiteral("A"), 1, 100));
            if (transmitente) colTransmitentes().Add(Parte(1, QStringLiteral("22222222J"), QStringLiteral("A"), 2, 100));
            oDecDatos60x().DNISP(QStringLiteral("11111111H"));
            oDecDatos60x().NOMBRESP(QStringLiteral("NOMBRE 11111111H"));
        });
        Esperar();
        return Forma();
    }

    // The ids of the texts shown, in the current language.
    std::vector<int> Mostrados() {
        std::vector<int> ids;
        for (const ui::Mensaje& m : mensajes_.Mostrados()) {
            int id = -1;
            for (int k = 1; k <= 432 && id < 0; ++k)
                if (LoadResString(::Idioma() + k) == m.texto) id = k;
            ids.push_back(id);
        }
        return ids;
    }

    MDIQuelva* m_ = nullptr;
};

// The form with what Intervinientes needs: the parties' taxpayers stored and the party screen
// standing in, for declarations typed whole and accepted.
class Ventana60XConPartes : public Ventana60X {
protected:
    void SetUp() override {
        Ventana60X::SetUp();
        Sqlite f = Mod();
        partes::ContribuyenteDirecto(f, 1, "11111111H", 0, 0);
        partes::ContribuyenteDirecto(f, 2, "22222222J", 0, 0);
        Registrar("FrmTerDatos");
    }
    // An expression over the rows of the declaration stored last: c (T03_COMUNDECLA) and x
    // (T04_60XDECLA).
    std::string DeLaUltima(const std::string& expresion) {
        return Mod().Valor("SELECT " + expresion +
                           " FROM T03_COMUNDECLA c JOIN T04_60XDECLA x ON x.T04_CSDE = c.T03_CSDE"
                           " WHERE c.T03_CSDE = (SELECT MAX(T03_CSDE) FROM T03_COMUNDECLA)");
    }
};

}  // namespace prueba
