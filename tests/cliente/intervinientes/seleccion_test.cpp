// The presenter selection as a user meets it from a declaration form: the whole register by
// name at every visit, a presenter chosen and handed to the declaration of the model that opened
// the list, and Cancelar, which hands nothing but gives the declaration form back all the same.
#include <QApplication>

#include "Declaraciones/Pantallas/FrmPreSeleccion.h"
#include "Intervinientes.h"
#include "Presentadores/Instancias.h"
#include "Presentadores/cPreSeleccion.h"
#include "Principal/Pantallas.h"
#include "comun/Capturas.h"
#include "comun/FilasPresentadores.h"
#include "comun/Recortes.h"
#include "ui/Boton.h"
#include "ui/Rejilla.h"

namespace {

using prueba::Esperar;

class Seleccion : public prueba::ConTerceros {
protected:
    void SetUp() override {
        ConTerceros::SetUp();
        oPreSeleccion() = cPreSeleccion();
        Mod().Ejecutar("DELETE FROM T01_PRESENTADORES");
        RegistrarPantallas();
        m_ = AbrirPrincipal();
        m_->setWindowState(Qt::WindowNoState);
        m_->resize(760, 560);
        QApplication::setActiveWindow(m_);
        Esperar();
    }
    // Presenters 1..n, named so that key order is name order.
    void Presentadores(int n) {
        Sqlite bd = Mod();
        for (int i = 1; i <= n; ++i) {
            const std::string numero = (i < 10 ? "0" : "") + std::to_string(i);
            filas::Presentador(bd, i, "DNI" + numero, "PRESENTADOR " + numero, "MAYOR", "69", "", "943000000");
        }
    }
    // The list opened as a declaration form of `modelo` opens it.
    FrmPreSeleccion* Abrir(const char* modelo, const char* lista = "DT") {
        oDecDatos60x().LISTA(QLatin1String(lista));
        oDecDatos620().LISTA(QLatin1String(lista));
        oPreSeleccion().MODELO(QLatin1String(modelo));
        auto* f = static_cast<FrmPreSeleccion*>(ui::Formularios().MostrarPantalla(QStringLiteral("FrmPreSeleccion")));
        Esperar();
        return f;
    }
    static void Pulsar(QAbstractButton* boton) {
        QTest::mouseClick(boton, Qt::LeftButton, {}, QPoint(boton->width() - 6, boton->height() / 2));
        Esperar();
    }
    static bool Abierta() { return ui::Formularios().Buscar(QStringLiteral("FrmPreSeleccion")) != nullptr; }

    MDIQuelva* m_ = nullptr;
};

TEST_F(Seleccion, AceptarHandsThePresenterToTheDeclarationOfItsModel) {
    Presentadores(3);
    struct Caso {
        const char* modelo;
        bool es620;
    };
    for (const Caso& c : {Caso{"60S", false}, Caso{"620", true}}) {
        oDecDatos60x() = cDecDatos60x();
        oDecDatos620() = cDecDatos620();
        FrmPreSeleccion* f = Abrir(c.modelo);
        ASSERT_TRUE(f) << c.modelo;
        EXPECT_EQ(f->rejilla->TextMatrix(1, 1), "PRESENTADOR 01");
        // The second row, chosen by the keyboard, accepted with Enter.
        f->rejilla->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(f->rejilla, Qt::Key_Down);
        QTest::keyClick(f->rejilla, Qt::Key_Return);
        Esperar();
        EXPECT_FALSE(Abierta()) << c.modelo;
        const int32_t cspr = c.es620 ? oDecDatos620().CSPR() : oDecDatos60x().CSPR();
        const QString nombre = c.es620 ? oDecDatos620().NOMBREPR() : oDecDatos60x().NOMBREPR();
        const QString dni = c.es620 ? oDecDatos620().DNIPR() : oDecDatos60x().DNIPR();
        const QString lista = c.es620 ? oDecDatos620().LISTA() : oDecDatos60x().LISTA();
        const QString entrada = c.es620 ? oDecDatos620().ENTRADA() : oDecDatos60x().ENTRADA();
        EXPECT_EQ(cspr, 2) << c.modelo;
        EXPECT_EQ(nombre, "PRESENTADOR 02") << c.modelo;
        EXPECT_EQ(dni, "DNI02") << c.modelo;
        EXPECT_EQ(lista, "D") << c.modelo;
        EXPECT_EQ(entrada, "P") << c.modelo;
        // The other model's record is left alone.
        EXPECT_EQ(c.es620 ? oDecDatos60x().CSPR() : oDecDatos620().CSPR(), 0) << c.modelo;
    }
}

TEST_F(Seleccion, CancelarHandsNothingButStripsTheT) {
    Presentadores(2);
    oDecDatos60x().CSPR(0);
    FrmPreSeleccion* f = Abrir("60A", "T");
    Pulsar(f->cmdCancelar);
    EXPECT_FALSE(Abierta());
    EXPECT_EQ(oDecDatos60x().CSPR(), 0);
    EXPECT_EQ(oDecDatos60x().DNIPR(), "");
    EXPECT_EQ(oDecDatos60x().LISTA(), "");
    EXPECT_EQ(oDecDatos60x().ENTRADA(), "P");
}

TEST_F(Seleccion, EveryVisitStartsWithTheWholeRegisterByName) {
    Presentadores(16);
    FrmPreSeleccion* f = Abrir("60A");
    EXPECT_EQ(f->rejilla->Rows(), 31);
    // A search by the beginning of the name.
    Pulsar(f->cmdBuscar);
    QTest::mouseClick(f->rejilla->viewport(), Qt::LeftButton, {},
                      QPoint(f->rejilla->ColPos(1) / 15 + 20, f->rejilla->RowPos(1) / 15 + 6));
    Esperar();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("presentador 1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    Esperar();
    Pulsar(f->cmdBuscar);
    EXPECT_EQ(oPreSeleccion().NUMPRESENSEL(), 7) << "PRESENTADOR 10 to 16";
    Pulsar(f->cmdCancelar);
    f = Abrir("60A");
    EXPECT_EQ(oPreSeleccion().NUMPRESENSEL(), 16);
    EXPECT_EQ(f->rejilla->TextMatrix(1, 1), "PRESENTADOR 01");
    EXPECT_FALSE(f->cmdTodos->isEnabled());
}

TEST_F(Seleccion, NoPresenterLeavesOnlyCancelar) {
    FrmPreSeleccion* f = Abrir("60A");
    EXPECT_FALSE(f->cmdAceptar->isEnabled());
    EXPECT_TRUE(f->cmdCancelar->isEnabled());
}

TEST_F(Seleccion, NoTextIsClippedAndScreenshots) {
    Presentadores(4);
    for (const char* idioma : {"C", "E"}) {
        Idioma(idioma);
        FrmPreSeleccion* f = Abrir("60A");
        EXPECT_EQ(prueba::TextosRecortados(*f), QStringList()) << idioma;
        EXPECT_TRUE(prueba::GuardarCaptura(prueba::ConTitulo(*m_), *idioma == 'C' ? QStringLiteral("seleccion-presentador-castellano")
                                                                                 : QStringLiteral("seleccion-presentador-euskera")));
        f->Descargar();
        Esperar();
    }
}

}  // namespace
