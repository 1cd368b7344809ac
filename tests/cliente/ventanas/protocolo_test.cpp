// The entry forms' check on leaving a box, as a user meets it in each of the five forms: a box
// whose check refuses what was typed keeps the user, and the press that took the focus from it
// does nothing, however the button was pressed; a button pressed by Enter leaves the focus where a
// click leaves it; Cancelar leaves without a check by its click and by its access key.
#include <functional>
#include <string>
#include <vector>

#include <QKeySequence>
#include <QPointer>
#include <QPushButton>

#include "Contribuyentes/Instancias.h"
#include "Contribuyentes/cConDatos.h"
#include "Declaraciones/Instancias.h"
#include "Declaraciones/cDecDatos60x.h"
#include "Declaraciones/cDecDatos620.h"
#include "Formas/Pantallas/FormularioDatos.h"
#include "General/Pantallas/TablaPrograma.h"
#include "General/cFecha.h"
#include "General/cGeneral.h"
#include "MensajesReales.h"
#include "Presentadores/Instancias.h"
#include "Presentadores/cPreDatos.h"
#include "Principal/Pantallas.h"
#include "Terceros/Instancias.h"
#include "Terceros/cTerDatos.h"
#include "Salidas.h"
#include "Formularios.h"
#include "Usuario.h"
#include "ui/Boton.h"
#include "ui/CajaTexto.h"
#include "ui/ListaSeleccion.h"
#include "ui/Mensajes.h"

namespace {

using prueba::Esperar;
using prueba::Foco;
using prueba::Rellenar;
using prueba::Tecla;
using prueba::Teclas;

std::string NombreFoco() { return Foco() ? Foco()->objectName().toStdString() : "(none)"; }

// The ways a user presses a button: a click on it, its access key, and Enter or Space once the
// focus was sent towards it with Tab.
enum class Modo { Clic, Tecla, Intro, Espacio };
constexpr Modo kModos[] = {Modo::Clic, Modo::Tecla, Modo::Intro, Modo::Espacio};

const char* Nombre(Modo m) {
    switch (m) {
    case Modo::Clic: return "click";
    case Modo::Tecla: return "access key";
    case Modo::Intro: return "Tab, Enter";
    case Modo::Espacio: return "Tab, Space";
    }
    return "";
}

Qt::Key TeclaDeAcceso(const QAbstractButton* b) { return static_cast<Qt::Key>(QKeySequence::mnemonic(b->text())[0].key()); }

void Presionar(Modo m, QAbstractButton* b) {
    switch (m) {
    case Modo::Clic: return prueba::Pulsar(b);
    case Modo::Tecla: return Tecla(TeclaDeAcceso(b), Qt::AltModifier);
    case Modo::Intro:
        Tecla(Qt::Key_Tab);
        return Tecla(Qt::Key_Return);
    case Modo::Espacio:
        Tecla(Qt::Key_Tab);
        return Tecla(Qt::Key_Space);
    }
}

class Protocolo : public prueba::ConFormularios {
protected:
    void SetUp() override {
        oTerDatos() = cTerDatos();
        ConFormularios::SetUp();
    }

public:
    using ConFormularios::Despejar;
    using ConFormularios::m_;

    template <class W>
    static W* Control(ui::Formulario* f, const char* nombre) {
        return f->findChild<W*>(QLatin1String(nombre));
    }

    // A new declaration of the model from the main menu, typed with its date, reference and concept.
    ui::Formulario* Nueva(QAction* item) {
        item->trigger();
        Esperar();
        return ui::Formularios().HijoActivo();
    }
    ui::Formulario* Nueva60A() {
        ui::Formulario* f = Nueva(m_->mnuDecla60A);
        Teclas(Fecha("15062010"));
        Tecla(Qt::Key_Return);
        Teclas(QStringLiteral("ref-1"));
        Tecla(Qt::Key_Return);
        EXPECT_TRUE(prueba::ElegirEnLista(Control<QComboBox>(f, "cmbconcepto"), QStringLiteral("-203-")));
        Tecla(Qt::Key_Tab);
        return f;
    }
    // The self-assessment of a 60A: the declared value and a base above it.
    ui::Formulario* Autoliquidada60A() {
        ui::Formulario* f = Nueva60A();
        Rellenar(Control<QLineEdit>(f, "txtnotfed"), QStringLiteral("garcia notario"));
        Rellenar(Control<QLineEdit>(f, "txtnumpro"), QStringLiteral("1234"));
        Rellenar(Control<QLineEdit>(f, "txtidentificacion(0)"), QStringLiteral("finca"));
        Rellenar(Control<QLineEdit>(f, "txtvalord"), QStringLiteral("1000"));
        Rellenar(Control<QLineEdit>(f, "txtbasei"), QStringLiteral("1200,50"));
        return f;
    }
    // A 620 with its vehicle and its amounts.
    ui::Formulario* Autoliquidada620() {
        ui::Formulario* f = Nueva(m_->mnuDecla620);
        Teclas(Fecha("15032005"));
        Tecla(Qt::Key_Return);
        Rellenar(Control<QLineEdit>(f, "txtmarca"), QStringLiteral("seat ibiza"));
        Rellenar(Control<QLineEdit>(f, "txtpotencia"), QStringLiteral("75"));
        Rellenar(Control<QLineEdit>(f, "txtcilindrada"), QStringLiteral("1598"));
        Rellenar(Control<QLineEdit>(f, "txtfechamat"), Fecha("20041999"));
        Rellenar(Control<QLineEdit>(f, "txtpreciocv"), QStringLiteral("5000"));
        Rellenar(Control<QLineEdit>(f, "txtbasei"), QStringLiteral("6000"));
        return f;
    }
    // A date typed in the order of the language, from its Spanish order (ddmmyyyy).
    static QString Fecha(const char* castellano) {
        const QString d = QLatin1String(castellano);
        return oFecha().FecVacia().startsWith(QLatin1String("____")) ? d.right(4) + d.mid(2, 2) + d.left(2) : d;
    }
    static ui::Formulario* NuevoContribuyente() { return Pantalla("frmConDatos", prueba::ParaNuevoContribuyente); }
    static ui::Formulario* NuevoPresentador() { return Pantalla("FrmPreDatos", prueba::ParaNuevoPresentador); }
    static ui::Formulario* NuevaParte() { return Pantalla("FrmTerDatos", prueba::ParaNuevaParte); }

    // What the user's work left in the user database: declarations, taxpayers, presenters.
    std::string Guardado() {
        Sqlite f = Mod();
        return f.Valor("SELECT COUNT(*) FROM T03_COMUNDECLA") + " " + f.Valor("SELECT COUNT(*) FROM T02_CONTRIBUYENTES") + " " +
               f.Valor("SELECT COUNT(*) FROM T01_PRESENTADORES");
    }
};

// An entry form on the screen with the focus in a box, what is typed there that the box's check
// refuses, the message of the refusal (none: the check opens the box's pick list instead), the
// control that has the focus once it is refused and what the box shows again then.
struct Rechazo {
    const char* pantalla;
    std::function<ui::Formulario*(Protocolo&)> abrir;
    const char* caja;
    const char* tecleado;
    int mensaje;
    const char* foco;
    const char* mostrado;
};

class Rechazos : public Protocolo {
protected:
    // Every button of the form but Cancelar, pressed in every way from the box holding the refused
    // entry: the refusal's message comes, the press does nothing (the form stays, nothing is stored,
    // no other screen opens, no button stays drawn down) and the user is back on the box.
    void Recorrer(const Rechazo& r) {
        prueba::MensajesReales reales;
        QPointer<ui::Formulario> f = r.abrir(*this);
        ASSERT_TRUE(f);
        QStringList botones;
        for (QPushButton* b : f->findChildren<QPushButton*>())
            if (b->isVisible() && b->isEnabled() && b != f->BotonCancelar()) botones << b->objectName();
        ASSERT_FALSE(botones.isEmpty());
        const std::string guardado = Guardado();
        const QString refusal = r.mensaje > 0 ? Texto(r.mensaje) : QString();
        for (const QString& nombre : botones) {
            for (Modo m : kModos) {
                const std::string que = std::string(r.pantalla) + " " + nombre.toStdString() + " " + Nombre(m);
                if (!ui::Formularios().Buscar(QLatin1String(r.pantalla))) {
                    Despejar();
                    f = r.abrir(*this);
                    ASSERT_TRUE(f) << que;
                }
                const QPointer<QPushButton> boton = Control<QPushButton>(f, nombre.toLatin1().constData());
                // A button without an access key is pressed in the other ways.
                if (m == Modo::Tecla && QKeySequence::mnemonic(boton->text()).isEmpty()) continue;
                const QPointer<ui::CajaTexto> caja = Control<ui::CajaTexto>(f, r.caja);
                prueba::Clicar(caja);
                Tecla(Qt::Key_A, Qt::ControlModifier);
                Teclas(QLatin1String(r.tecleado));
                reales.Olvidar();
                Presionar(m, boton);
                Esperar();
                EXPECT_EQ(Guardado(), guardado) << que;
                if (!caja || ui::Formularios().HijoActivo() != f) {
                    ADD_FAILURE() << que << ": the form went, " << reales.Textos().join(QLatin1Char('|')).toStdString();
                    continue;
                }
                EXPECT_FALSE(boton->isDown()) << que;
                EXPECT_NE(Foco(), boton) << que << ": " << NombreFoco();
                // Only the refusal's message, once for each time the box was left.
                const QStringList textos = reales.Textos();
                EXPECT_EQ(textos.isEmpty(), r.mensaje == 0) << que;
                for (const QString& t : textos) EXPECT_EQ(t, r.mensaje > 0 ? refusal : textos[0]) << que;
                if (m == Modo::Clic || m == Modo::Tecla) {
                    EXPECT_EQ(NombreFoco(), r.foco) << que;
                    EXPECT_EQ(caja->text(), QString::fromUtf8(r.mostrado)) << que;
                }
                // A pick list the check opened is closed again, the focus back in its box.
                for (auto* lista : f->findChildren<ui::ListaSeleccion*>())
                    if (lista->isVisible()) Tecla(Qt::Key_Escape);
            }
        }
    }
};

TEST_F(Rechazos, ABaseBelowTheDeclaredValue) {
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        Idioma(idioma);
        Recorrer({"FrmDeclaracion60X", [](Protocolo& p) { return p.Autoliquidada60A(); }, "txtbasei", "900", 166, "txtbasei",
                  "1.200,50"});
        Despejar();
    }
}

TEST_F(Rechazos, AnAccrualDateOutsideTheDatesAllowed) {
    Recorrer({"FrmDeclaracion60X", [](Protocolo& p) { return p.Autoliquidada60A(); }, "txtfechadt", "01011980", -1, "txtfechadt",
              "15/06/2010"});
}

TEST_F(Rechazos, APriceAboveTheBase) {
    Recorrer({"FrmDeclaracion620", [](Protocolo& p) { return p.Autoliquidada620(); }, "txtpreciocv", "7000", 201, "txtpreciocv",
              "5.000,00"});
}

TEST_F(Rechazos, AnUnknownProvinceOpensItsPickList) {
    const Rechazo casos[] = {
        {"frmConDatos", [](Protocolo&) { return NuevoContribuyente(); }, "txtcodprovc", "99", 0, "lstcodprovc", "99"},
        {"FrmPreDatos", [](Protocolo&) { return NuevoPresentador(); }, "txtcodprovp", "99", 0, "lstcodprovp", "99"},
        {"FrmTerDatos", [](Protocolo&) { return NuevaParte(); }, "txtcodprovt", "99", 0, "lstcodprov", "99"},
    };
    for (const Rechazo& r : casos) {
        Recorrer(r);
        Despejar();
    }
}

}  // namespace

namespace {

// A form opened on a new record typed so far (in the user's language) and a button of it.
struct Pulsacion {
    const char* que;
    std::function<ui::Formulario*(Protocolo&)> abrir;
    const char* boton;
};

// The identity, name and street of a person, typed into the boxes of the form's letter.
ui::Formulario* Persona(ui::Formulario* f, const char* letra, const char* dni) {
    const auto caja = [f, letra](const char* nombre) {
        return f->findChild<QLineEdit*>(QLatin1String(nombre) + QLatin1String(letra));
    };
    Rellenar(caja("txtdni"), QLatin1String(dni));
    Rellenar(caja("txtnombre"), QStringLiteral("uribe arana miren"));
    Rellenar(caja("txtdomicilio"), QStringLiteral("nagusia"));
    return f;
}

// The buttons that stop on a rule of the record, and Imprimir answered No to its question: the
// focus stays where a click leaves it, whether the button was clicked, pressed by its access key
// or pressed by Enter with the focus on it; Enter does not move it on.
TEST_F(Protocolo, EnterOnAButtonLeavesTheFocusWhereAClickLeavesIt) {
    struct Caso {
        Pulsacion p;
        int respuesta;  // to the question the button asks, 0 none
        const char* foco;
    };
    const Caso casos[] = {
        {{"60A Aceptar", [](Protocolo& p) { return p.Nueva60A(); }, "cmdAceptar"}, 0, "txtnotfed"},
        {{"60A Imprimir", [](Protocolo& p) { return p.Nueva60A(); }, "cmdimprimir"}, ui::mb::No, "cmdimprimir"},
        {{"620 Aceptar", [](Protocolo& p) { return p.Autoliquidada620(); }, "cmdAceptar"}, 0, "txtnbastidor"},
        {{"620 Imprimir", [](Protocolo& p) { return p.Autoliquidada620(); }, "cmdimprimir"}, ui::mb::No, "cmdimprimir"},
        {{"taxpayer Aceptar", [](Protocolo&) { return Persona(Protocolo::NuevoContribuyente(), "c", "12345678Z"); }, "cmdAceptar"},
         0, "txtcodposc"},
        {{"presenter Aceptar", [](Protocolo&) { return Persona(Protocolo::NuevoPresentador(), "p", "12345678Z"); }, "cmdAceptar"},
         0, "txtcodmunp"},
        {{"party Aceptar", [](Protocolo&) { return Persona(Protocolo::NuevaParte(), "t", "12345678Z"); }, "cmdAceptar"}, 0,
         "txtcodpost"},
    };
    const std::pair<const char*, std::function<void(QAbstractButton*)>> modos[] = {
        {"click", [](QAbstractButton* b) { prueba::Pulsar(b); }},
        {"access key", [](QAbstractButton* b) { Tecla(TeclaDeAcceso(b), Qt::AltModifier); }},
        {"Enter on it", [](QAbstractButton* b) {
             b->setFocus(Qt::TabFocusReason);
             Esperar();
             Tecla(Qt::Key_Return);
         }},
    };
    for (const char* idioma : {"C", "E"}) {
        Idioma(idioma);
        for (const Caso& c : casos) {
            for (const auto& [modo, presionar] : modos) {
                const std::string que = std::string(idioma) + " " + c.p.que + " " + modo;
                ui::Formulario* f = c.p.abrir(*this);
                ASSERT_TRUE(f) << que;
                mensajes_.Olvidar();
                if (c.respuesta) mensajes_.Responder(c.respuesta);
                presionar(Control<QPushButton>(f, c.p.boton));
                EXPECT_EQ(mensajes_.Mostrados().size(), 1u) << que;
                EXPECT_EQ(ui::Formularios().HijoActivo(), f) << que;
                EXPECT_EQ(NombreFoco(), c.foco) << que;
                Despejar();
            }
        }
    }
}

// Cancelar leaves the form at once, without the check of the box the user is in: by a click and
// by its access key, with an entry the box's check refuses typed and not yet left, or right after
// the refusal's message. A date that is no date in the declaration forms, an unknown street type
// (which opens the pick list of street types) in the forms of persons; in both languages.
TEST_F(Protocolo, CancelarLeavesWithoutACheckByItsClickAndItsAccessKey) {
    struct Caso {
        const char* pantalla;
        std::function<ui::Formulario*(Protocolo&)> abrir;
        const char* caja;
        const char* tecleado;  // a date in its Spanish order
        bool mensaje;          // the check's refusal is a message, not a pick list
    };
    const Caso casos[] = {
        {"FrmDeclaracion60X", [](Protocolo& p) { return p.Nueva(p.m_->mnuDecla60S); }, "txtfechadt", "31022010", true},
        {"FrmDeclaracion620", [](Protocolo& p) { return p.Nueva(p.m_->mnuDecla620); }, "txtfechadt", "31022005", true},
        {"frmConDatos", [](Protocolo&) { return Protocolo::NuevoContribuyente(); }, "txtviac", "qq", false},
        {"FrmPreDatos", [](Protocolo&) { return Protocolo::NuevoPresentador(); }, "txtviap", "qq", false},
        {"FrmTerDatos", [](Protocolo&) { return Protocolo::NuevaParte(); }, "txtviat", "qq", false},
    };
    const std::pair<const char*, std::function<void(QAbstractButton*)>> modos[] = {
        {"click", [](QAbstractButton* b) { prueba::Pulsar(b); }},
        {"access key", [](QAbstractButton* b) { Tecla(TeclaDeAcceso(b), Qt::AltModifier); }},
    };
    for (const char* idioma : {"C", "E"}) {
        Idioma(idioma);
        for (const Caso& c : casos) {
            for (const auto& [modo, presionar] : modos) {
                for (bool despues : {false, true}) {
                    if (despues && !c.mensaje) continue;
                    const std::string que = std::string(idioma) + " " + c.pantalla + " " + modo + (despues ? " after the message" : "");
                    ui::Formulario* f = c.abrir(*this);
                    ASSERT_TRUE(f) << que;
                    auto* caja = Control<QLineEdit>(f, c.caja);
                    prueba::Clicar(caja);
                    Teclas(c.mensaje ? Fecha(c.tecleado) : QLatin1String(c.tecleado));
                    if (despues) {
                        mensajes_.Olvidar();
                        Tecla(Qt::Key_Tab);
                        ASSERT_EQ(mensajes_.Mostrados().size(), 1u) << que;
                        ASSERT_EQ(Foco(), caja) << que;
                    }
                    mensajes_.Olvidar();
                    presionar(f->BotonCancelar());
                    EXPECT_FALSE(ui::Formularios().Buscar(QLatin1String(c.pantalla))) << que;
                    EXPECT_TRUE(mensajes_.Mostrados().empty()) << que << ": " << mensajes_.Mostrados()[0].texto.toStdString();
                    Despejar();
                }
            }
        }
    }
}

}  // namespace

namespace {

// A small entry form written by the recipe of the entry forms alone, on a record of a name, which
// its check refuses empty, and a town.
struct Ficha {
    QString nombre, ciudad;
    bool modificado = false;
};

const ui::Control kReceta[] = {
    {"txtnombre", ui::Clase::Texto, {120, 120, 3000, 315}, {.tab = 0}},
    {"txtciudad", ui::Clase::Texto, {120, 555, 3000, 315}, {.tab = 1}},
    {"cmdAceptar", ui::Clase::Boton, {120, 990, 1200, 375}, {.caption = 6, .tab = 2}},
    {"cmdCancelar", ui::Clase::Boton, {1440, 990, 1200, 375}, {.caption = 4, .tab = 3, .opciones = ui::op::Cancelar}},
};

class FrmReceta : public FormularioDatos {
public:
    FrmReceta() : FormularioDatos(QStringLiteral("FrmReceta")) {
        controles_ = ConstruirControles(*this, kReceta);
        controles_.Tomar(txtnombre, "txtnombre");
        controles_.Tomar(txtciudad, "txtciudad");
        controles_.Tomar(cmdAceptar, "cmdAceptar");
        controles_.Tomar(cmdCancelar, "cmdCancelar");
        setPrimerControl(txtnombre);
        ui::AlSalir(
            txtnombre, [this] { Tomar(ficha.nombre, txtnombre->Text()); },
            [this] {
                if (!ficha.nombre.isEmpty()) return;
                ui::MsgBox(QStringLiteral("Falta el nombre"), ui::mb::Exclamation);
                txtnombre->setFocus(Qt::OtherFocusReason);
            });
        ui::AlSalir(txtciudad, [this] { Tomar(ficha.ciudad, txtciudad->Text()); });
        ui::Conectar(cmdCancelar, &QPushButton::clicked, this, [this] { Descargar(); });
    }
    ui::CajaTexto* txtnombre;
    ui::CajaTexto* txtciudad;
    ui::Boton* cmdAceptar;
    ui::Boton* cmdCancelar;
    Ficha ficha;

protected:
    bool Modificado() const override { return ficha.modificado; }

private:
    void Tomar(QString& campo, const QString& texto) {
        if (campo == texto) return;
        campo = texto;
        ficha.modificado = true;
    }
    ui::Controles controles_;
};

// Enter moves on as Tab does from box to box, each box's text taken and its check run on the way,
// and a refused box keeps the user; Cancelar leaves.
TEST_F(Protocolo, AnEntryFormWrittenByTheRecipeAloneMovesOnWithEnter) {
    auto* f = new FrmReceta;
    f->Mostrar();
    Esperar();
    ASSERT_EQ(Foco(), f->txtnombre);
    Tecla(Qt::Key_Return);
    EXPECT_EQ(mensajes_.Mostrados().size(), 1u) << "the empty name refused";
    EXPECT_EQ(Foco(), f->txtnombre);
    Teclas(QStringLiteral("ane"));
    Tecla(Qt::Key_Return);
    EXPECT_EQ(NombreFoco(), "txtciudad");
    EXPECT_EQ(f->ficha.nombre, f->txtnombre->Text());
    EXPECT_FALSE(f->ficha.nombre.isEmpty());
    Teclas(QStringLiteral("tolosa"));
    Tecla(Qt::Key_Return);
    EXPECT_EQ(NombreFoco(), "cmdAceptar");
    EXPECT_EQ(f->ficha.ciudad, f->txtciudad->Text());
    EXPECT_FALSE(f->ficha.ciudad.isEmpty());
    EXPECT_EQ(mensajes_.Mostrados().size(), 1u);
    prueba::Pulsar(f->cmdCancelar);
    EXPECT_FALSE(ui::Formularios().Buscar(QStringLiteral("FrmReceta")));
}

}  // namespace
