// The print window as a user meets it: opened by name as the declaration forms open it, its
// choices clicked, Enter and Escape, the printer dialog, and what it prints.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>

#include "Declaraciones/Instancias.h"
#include "Declaraciones/cDecDatos60x.h"
#include "Declaraciones/cDecDatos620.h"
#include "General/cImOf.h"
#include "Impresion/Instancias.h"
#include "Impresion/Pantallas/FrmImOf.h"
#include "Principal/Pantallas.h"
#include "Terceros/Instancias.h"
#include "cliente/ventanas/Programa.h"
#include "comun/Capturas.h"
#include "impresora/DialogoImpresora.h"
#include "impresora/Printer.h"
#include "impresora/Printers.h"
#include "ui/Boton.h"

namespace {

using prueba::Esperar;

class VentanaImOf : public prueba::ConServidor {
protected:
    void SetUp() override {
        ConServidor::SetUp();
        RegistrarPantallas();
        m_ = AbrirPrincipal();
        m_->setWindowState(Qt::WindowNoState);
        m_->resize(760, 560);
        QApplication::setActiveWindow(m_);
        Printer().setDestino(grabacion_);
        oDecDatos60x() = cDecDatos60x();
        oDecDatos620() = cDecDatos620();
        colSujetosPasivos().Nothing();
        colTransmitentes().Nothing();
        Esperar();
    }

    // As the 60X form's Imprimir opens it: "T" appended to its LISTA, oImOf written, then the
    // window shown by name.
    FrmImOf* Abrir(const char* modelo = "60A", int32_t cspr = 0) {
        const bool es620 = QLatin1String(modelo) == QLatin1String("620");
        if (es620) {
            oDecDatos620().CSDE(5);
            oDecDatos620().CSPR(cspr);
            oDecDatos620().MONEDA(QStringLiteral("E"));
        } else {
            oDecDatos60x().CSDE(5);
            oDecDatos60x().MODELO(QLatin1String(modelo));
            oDecDatos60x().CSPR(cspr);
            oDecDatos60x().MONEDA(QStringLiteral("E"));
            oDecDatos60x().LISTA(QStringLiteral("ST"));
        }
        oImOf().CSDE(5);
        oImOf().MODELO(QLatin1String(modelo));
        oImOf().ENTRADA(QLatin1String(es620 ? "B" : "A"));
        auto* f = static_cast<FrmImOf*>(ui::Formularios().MostrarPantalla(QStringLiteral("FrmImOf")));
        Esperar();
        return f;
    }
    bool Abierta() { return ui::Formularios().Buscar(QStringLiteral("FrmImOf")) != nullptr; }

    static void Pulsar(QAbstractButton* boton) {
        QTest::mouseClick(boton, Qt::LeftButton, {}, QPoint(8, boton->height() / 2));
        Esperar();
    }
    static void Tecla(Qt::Key tecla) {
        QTest::keyClick(QApplication::focusWidget(), tecla);
        Esperar();
    }
    static std::array<bool, 5> Marcadas(FrmImOf* f) {
        std::array<bool, 5> r{};
        for (size_t i = 0; i < r.size(); ++i) r[i] = f->chkCopia[i]->isChecked();
        return r;
    }
    static std::array<bool, 5> Habilitadas(FrmImOf* f) {
        std::array<bool, 5> r{};
        for (size_t i = 0; i < r.size(); ++i) r[i] = f->chkCopia[i]->isEnabled();
        return r;
    }

    MDIQuelva* m_ = nullptr;
    std::shared_ptr<impresora::Grabacion> grabacion_ = std::make_shared<impresora::Grabacion>();
    impresora::ListaImpresoras impresoras_{{QStringLiteral("Oficina")}};
};

TEST_F(VentanaImOf, PicturesInBothLanguagesShowTheKeyTexts) {
    for (const char* idioma : {"C", "E"}) {
        Idioma(idioma);
        m_->Anadir_captions();
        FrmImOf* f = Abrir("60A", 3);
        const QString nombre = *idioma == 'C' ? QStringLiteral("imprimir-castellano") : QStringLiteral("imprimir-euskera");
        EXPECT_EQ(prueba::NoMostrados(*f, *idioma == 'C' ? QStringList{"Imprimir", "Con Presentador", "Oficial", "Borrador",
                                                                        "Copia Informática", "Copia Banco", "Aceptar",
                                                                        "Cancelar", "Opciones Impresora"}
                                                         : QStringList{"Inprimatu", "Aurkezlearekin", "Ofiziala", "Zirriborroa",
                                                                       "Informatikarako kopia", "Diruetxearen kopia", "Ados",
                                                                       "Utzi", "Inprimagailuaren aukerak"}),
                  QStringList())
            << idioma;
        EXPECT_TRUE(prueba::GuardarCaptura(prueba::ConTitulo(*m_), nombre));
        Pulsar(f->optTipoImpreso[1]);
        EXPECT_TRUE(prueba::GuardarCaptura(prueba::ConTitulo(*m_), nombre + QStringLiteral("-borrador")));
        f->Descargar();
        Esperar();
        // Closed, it went back to the declaration that opened it, which would stand under the next picture.
        ui::Formularios().Buscar(QStringLiteral("FrmDeclaracion60X"))->Descargar();
        Esperar();
    }
}

// Opened from the 60X form: the official form with every copy and the presenter the declaration
// has; Enter prints every copy at once, the window closes and the form learns it comes back from
// printing, without the "T" its Imprimir appended.
TEST_F(VentanaImOf, EnterImprimeTodasLasCopiasYDevuelve) {
    FrmImOf* f = Abrir("60A", 0);
    EXPECT_EQ(f->windowTitle(), "Imprimir");
    EXPECT_TRUE(f->optTipoImpreso[0]->isChecked());
    EXPECT_FALSE(f->optPresentador[0]->isEnabled());
    EXPECT_TRUE(f->optPresentador[1]->isChecked());
    EXPECT_EQ(Marcadas(f), (std::array<bool, 5>{true, true, true, true, true}));
    f->chkCopia[0]->setFocus();
    Tecla(Qt::Key_Return);
    EXPECT_FALSE(Abierta());
    EXPECT_EQ(grabacion_->Trabajos().size(), 5u);
    EXPECT_EQ(oDecDatos60x().LISTA(), "S");
    EXPECT_EQ(oDecDatos60x().ENTRADA(), "PI");
    EXPECT_TRUE(mensajes_.Mostrados().empty());
}

// Escape closes the window without printing and hands control back all the same.
TEST_F(VentanaImOf, EscapeCierraSinImprimir) {
    FrmImOf* f = Abrir("60A");
    f->optTipoImpreso[0]->setFocus();
    Tecla(Qt::Key_Escape);
    EXPECT_FALSE(Abierta());
    EXPECT_TRUE(grabacion_->Trabajos().empty());
    EXPECT_EQ(oDecDatos60x().ENTRADA(), "PI");
}

// Unticking every copy closes Aceptar; ticking one opens it again. The draft unticks and closes
// every box and prints one page; the official form ticks them all again.
TEST_F(VentanaImOf, CopiasYBorradorConElRaton) {
    FrmImOf* f = Abrir("60A");
    for (QCheckBox* c : f->chkCopia) Pulsar(c);
    EXPECT_EQ(Marcadas(f), (std::array<bool, 5>{}));
    EXPECT_FALSE(f->btnAceptar->isEnabled());
    Pulsar(f->chkCopia[4]);
    EXPECT_TRUE(f->btnAceptar->isEnabled());

    Pulsar(f->optTipoImpreso[1]);
    EXPECT_EQ(Marcadas(f), (std::array<bool, 5>{}));
    EXPECT_EQ(Habilitadas(f), (std::array<bool, 5>{}));
    EXPECT_TRUE(f->btnAceptar->isEnabled());
    Pulsar(f->optTipoImpreso[0]);
    EXPECT_EQ(Marcadas(f), (std::array<bool, 5>{true, true, true, true, true}));
    Pulsar(f->optTipoImpreso[1]);
    Pulsar(f->btnAceptar);
    EXPECT_FALSE(Abierta());
    ASSERT_EQ(grabacion_->Trabajos().size(), 1u);
}

// A 620: the registry box is closed and unticked; unticking the other four closes Aceptar.
TEST_F(VentanaImOf, El620NoTieneCopiaDeRegistro) {
    FrmImOf* f = Abrir("620");
    EXPECT_EQ(Marcadas(f), (std::array<bool, 5>{true, true, true, false, true}));
    EXPECT_FALSE(f->chkCopia[3]->isEnabled());
    for (size_t i : {0u, 1u, 2u, 4u}) Pulsar(f->chkCopia[i]);
    EXPECT_FALSE(f->btnAceptar->isEnabled());
    f->Descargar();
    Esperar();
    EXPECT_EQ(oDecDatos620().ENTRADA(), "P");
}

// With no printer installed Aceptar says so and the window stays for Cancelar.
TEST_F(VentanaImOf, SinImpresorasLaVentanaSeQueda) {
    impresora::ListaImpresoras ninguna({});
    FrmImOf* f = Abrir("60A");
    Pulsar(f->btnAceptar);
    EXPECT_TRUE(Abierta());
    ASSERT_EQ(mensajes_.Mostrados().size(), 1u);
    EXPECT_EQ(mensajes_.Mostrados()[0].texto, "No es posible imprimir. No hay impresoras instaladas.");
    EXPECT_TRUE(grabacion_->Trabajos().empty());
    Pulsar(f->btnCancelar);
    EXPECT_FALSE(Abierta());
}

// The printer button: a cancelled dialog prints nothing and keeps the window; an accepted one
// prints at once, without a second press of Aceptar.
TEST_F(VentanaImOf, OpcionesDeImpresora) {
    impresora::GuionDialogoImpresora dialogo;
    dialogo.Responder(impresora::RespuestaDialogo::Cancelado);
    FrmImOf* f = Abrir("60A");
    Pulsar(f->btnOpcionesImpresora);
    EXPECT_TRUE(Abierta());
    EXPECT_TRUE(grabacion_->Trabajos().empty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    Pulsar(f->btnOpcionesImpresora);
    EXPECT_FALSE(Abierta());
    EXPECT_EQ(grabacion_->Trabajos().size(), 5u);
}

}  // namespace
