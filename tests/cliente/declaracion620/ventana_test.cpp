// The 620 entry form as a user meets it: opened from the main window, typed into and left with
// Tab and Enter, its options and boxes clicked, handed over to the party, print and list screens
// by name and back, accepted and cancelled.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>

#include "Declaraciones/Instancias.h"
#include "Declaraciones/Pantallas/FrmDecLista.h"
#include "Declaraciones/Pantallas/FrmDeclaracion620.h"
#include "Declaraciones/cDecDatos620.h"
#include "General/Recursos.h"
#include "General/cFecha.h"
#include "Principal/Pantallas.h"
#include "Presentadores/Instancias.h"
#include "Presentadores/cPreSeleccion.h"
#include "Terceros/Instancias.h"
#include "Terceros/cTerDatos.h"
#include "Terceros/cTerLista.h"
#include "cliente/ventanas/FilasCajas.h"
#include "cliente/ventanas/Programa.h"
#include "cliente/ventanas/Salidas.h"
#include "comun/CajaDe.h"
#include "comun/Capturas.h"
#include "comun/Partes.h"
#include "comun/TerceroEnMemoria.h"
#include "ui/Boton.h"
#include "ui/CajaFecha.h"
#include "ui/CajaNum.h"

namespace {

using prueba::Esperar;
using prueba::P;

const QString kForma = QStringLiteral("FrmDeclaracion620");
// The screens the form hands over to, which other parts of the program provide.
const QString kSubpantallas[] = {QStringLiteral("FrmTerDatos"), QStringLiteral("FrmTerLista"), QStringLiteral("FrmPreSeleccion"),
                                 QStringLiteral("FrmImOf"), QStringLiteral("FrmDecLista")};

// A screen lent to the program in place of one the form hands over to: it only shows.
class Prestada : public ui::Formulario {
public:
    explicit Prestada(const QString& nombre) : Formulario(nombre, ui::TipoFormulario::Hijo) {}
};

class Ventana620 : public prueba::ConServidor {
protected:
    void SetUp() override {
        ConServidor::SetUp();
        // The accepted dates, read as start-up reads them.
        oGeneral().LeerFechaMinimaMaxima();
        oDecDatos620() = cDecDatos620();
        oTerDatos() = cTerDatos();
        colSujetosPasivos().Nothing();
        colTransmitentes().Nothing();
        Sqlite f = Mod();
        partes::ContribuyenteDirecto(f, 1, "11111111H", 0, 0);
        partes::ContribuyenteDirecto(f, 2, "22222222J", 0, 0);
        RegistrarPantallas();
        for (const QString& n : kSubpantallas) ui::Formularios().QuitarPantalla(n);
        m_ = AbrirPrincipal(1024, 740);
    }
    void TearDown() override {
        ConServidor::TearDown();
        for (const QString& n : kSubpantallas) ui::Formularios().QuitarPantalla(n);
        oDecDatos620() = cDecDatos620();
        colSujetosPasivos().Nothing();
        colTransmitentes().Nothing();
    }

    static void Prestar(const QString& nombre) {
        ui::Formularios().RegistrarPantalla(nombre, [nombre] { return new Prestada(nombre); });
    }
    static bool Cargada(const QString& nombre) { return ui::Formularios().Buscar(nombre) != nullptr; }
    static FrmDeclaracion620* Forma() { return ui::Formularios().Buscar<FrmDeclaracion620>(); }

    // The form opened as an opener does: the record's hand-over codes, then the screen by name.
    FrmDeclaracion620* Abrir(const char* modo, int32_t csde = 0, const char* lista = "") {
        cDecDatos620& d = oDecDatos620();
        d.ENTRADA(QStringLiteral("A"));
        d.MODO(QLatin1String(modo));
        d.MODELO(QStringLiteral("620"));
        d.LISTA(QLatin1String(lista));
        d.CSDE(csde);
        ui::Formularios().MostrarPantalla(kForma);
        Esperar();
        return Forma();
    }
    // A sub-screen hands back as those screens do: it goes, the record's ENTRADA becomes "P",
    // LISTA loses its "T", and the form is shown again.
    FrmDeclaracion620* Volver(const QString& desde) {
        if (ui::Formulario* f = ui::Formularios().Buscar(desde)) f->Descargar();
        cDecDatos620& d = oDecDatos620();
        d.ENTRADA(QStringLiteral("P"));
        d.LISTA(d.LISTA().size() < 2 ? QString() : d.LISTA().left(1));
        ui::Formularios().MostrarPantalla(kForma);
        Esperar();
        return Forma();
    }
    // The party form typed a buyer and a seller of the register and hands back.
    FrmDeclaracion620* ConPartes() {
        colSujetosPasivos().Add(Parte(1, QStringLiteral("11111111H"), QStringLiteral("A"), 1, 100));
        colTransmitentes().Add(Parte(1, QStringLiteral("22222222J"), QStringLiteral("A"), 2, 100));
        oDecDatos620().DNISP(QStringLiteral("11111111H"));
        oDecDatos620().NOMBRESP(QStringLiteral("NOMBRE 11111111H"));
        return Volver(QStringLiteral("FrmTerDatos"));
    }

    static QWidget* Foco() { return QApplication::focusWidget(); }
    static void Teclas(const QString& texto) {
        QTest::keyClicks(Foco(), texto);
        Esperar();
    }
    static void Tecla(Qt::Key tecla, Qt::KeyboardModifiers modificadores = {}) {
        QTest::keyClick(Foco(), tecla, modificadores);
        Esperar();
    }
    // Clicks into the box, types over its text and leaves it with Tab.
    static void Rellenar(QLineEdit* caja, const QString& texto) {
        caja->setFocus(Qt::MouseFocusReason);
        Esperar();
        caja->selectAll();
        if (texto.isEmpty()) Tecla(Qt::Key_Delete);
        Teclas(texto);
        Tecla(Qt::Key_Tab);
    }
    // A click on a button's caption, or on the box or circle of a check box or option.
    static void Pulsar(QAbstractButton* boton) {
        const int x = qobject_cast<QPushButton*>(boton) ? boton->width() - 6 : 8;
        QTest::mouseClick(boton, Qt::LeftButton, {}, QPoint(x, boton->height() / 2));
        Esperar();
    }

    // The vehicle and the amounts of a complete declaration, typed with the keyboard: Enter
    // moves on as Tab does.
    void Teclear(FrmDeclaracion620* f) {
        f->txtfechadt->setFocus(Qt::MouseFocusReason);
        Esperar();
        const bool euskera = oFecha().FecVacia().startsWith(QLatin1String("____"));
        Teclas(euskera ? QStringLiteral("20050315") : QStringLiteral("15032005"));
        Tecla(Qt::Key_Return);
        Teclas(QStringLiteral("ref-1"));
        Tecla(Qt::Key_Return);
        Rellenar(prueba::CajaDe(f, cajas620::kMarca), QStringLiteral("seat ibiza 1.6"));
        Rellenar(prueba::CajaDe(f, cajas620::kPotencia), QStringLiteral("75"));
        Rellenar(prueba::CajaDe(f, cajas620::kCilindrada), QStringLiteral("1598"));
        Rellenar(prueba::CajaDe(f, cajas620::kBastidor), QStringLiteral("vsszzz6jz9r123456"));
        Rellenar(prueba::CajaDe(f, cajas620::kMatricula), QStringLiteral("1234bcd"));
        Rellenar(f->txtfechamat, euskera ? QStringLiteral("19990420") : QStringLiteral("20041999"));
        Rellenar(prueba::CajaDe(f, cajas620::kPrecio), QStringLiteral("5000"));
        Rellenar(prueba::CajaDe(f, cajas620::kBasei), QStringLiteral("6000"));
    }

    std::vector<int> Mostrados() const {
        std::vector<int> ids;
        for (const ui::Mensaje& m : mensajes_.Mostrados()) {
            int id = -1;
            for (int i = 1; i <= 432 && id < 0; ++i)
                if (LoadResString(::Idioma() + i) == m.texto) id = i;
            ids.push_back(id);
        }
        return ids;
    }
    // The form as the user reaches it from the menus, the declaration saved last opened from the
    // list of declarations.
    prueba::Entrada Entrada() {
        Prestar(QStringLiteral("FrmTerDatos"));
        ui::Formularios().RegistrarPantalla(QStringLiteral("FrmDecLista"), [] { return new FrmDecLista(); });
        prueba::Entrada e;
        e.nueva = [this] {
            EXPECT_TRUE(prueba::ElegirMenu(m_->mnuDecla620));
            return Forma();
        };
        e.completar = [this](ui::Formulario*) {
            Pulsar(Forma()->CmdTerceros);
            return ConPartes();
        };
        prueba::ConLista<FrmDecLista, FrmDeclaracion620>(e, m_->mnuAbrirDeclaracion);
        e.guardado = [this](const char* columna) {
            return Mod().Valor(std::string("SELECT ") + columna +
                               " FROM T03_COMUNDECLA c JOIN T05_620DECLA v ON v.T05_CSDE = c.T03_CSDE"
                               " WHERE c.T03_CSDE = (SELECT MAX(T03_CSDE) FROM T03_COMUNDECLA)");
        };
        e.mensajes = [this] { return Mostrados(); };
        return e;
    }
    std::string Columna(const std::string& columna, const std::string& tabla = "T05_620DECLA") {
        return Mod().Valor("SELECT " + columna + " FROM " + tabla);
    }

    MDIQuelva* m_ = nullptr;
};

const cDecDatos620& D() { return oDecDatos620(); }

// The boxes of the form in the tab order, as typed by each way of leaving them; the stored values
// are read from the declaration's rows c (T03_COMUNDECLA) and v (T05_620DECLA).
const prueba::Casilla kTecleadas[] = {
    {"txtfechadt", {P("1%1032005"), P("1%1/03/2005"), P("2005031%1")}, [] { return QString::number(D().FECHATRA()); }, "c.T03_FECHADT"},
    {"txtreferencia", prueba::Mayusculas("ref %1"), [] { return D().Referencia(); }, "c.T03_REFERENCIA"},
    {"txtmarca", prueba::Mayusculas("seat ibiza %1"), [] { return D().MARCA(); }, "v.T05_MARCA"},
    {"txtpotencia", {P("7%1"), P("7%1,00"), P("7%1")}, [] { return prueba::Entero(D().POTENCIA()); }, "CAST(v.T05_POTENCIA AS INTEGER)"},
    {"txtcilindrada", {P("159%1"), P("1.59%1"), P("159%1")}, [] { return prueba::Entero(D().CILINDRADA()); }, "v.T05_CILINDRADA"},
    {"txtnbastidor", prueba::Mayusculas("vsszzz6jz9r12345%1"), [] { return D().NBASTIDOR(); }, "v.T05_NBASTIDOR"},
    {"txtnmatricula", prueba::Mayusculas("1234bc%1"), [] { return D().NMATRICULA(); }, "v.T05_NMATRICULA"},
    {"txtfechamat", {P("2%1041999"), P("2%1/04/1999"), P("1999042%1")}, [] { return QString::number(D().FECHAMAT()); }, "v.T05_FECHAM"},
    {"txtpreciocv", {P("500%1"), P("5.00%1,00"), P("500%100")}, [] { return prueba::Entero(D().PRECIOCV().Doble()); },
     "CAST(v.T05_PRECIOCV AS INTEGER)"},
    {"txtbasei", {P("600%1"), P("6.00%1,00"), P("600%100")}, [] { return prueba::Entero(D().BASEI().Doble()); }, "CAST(v.T05_BASEI AS INTEGER)"},
};

// What the user types stays typed, however each box is left: in the box, in the declaration
// record, in the stored declaration and in the form opened again from the list of declarations.
TEST_F(Ventana620, EachOpenBoxHasItsRowAndEachRowItsBox) {
    FrmDeclaracion620* f = Abrir("A");
    Declaracion620 modelo;
    prueba::CadaCajaConSuFila(f, modelo.Cajas());
}

TEST_F(Ventana620, WhatIsTypedStaysTypedHoweverEachBoxIsLeft) { prueba::Recorrer(Entrada(), kTecleadas); }

// An optional text emptied in its box is stored empty and shows an empty box again.
TEST_F(Ventana620, AnEmptiedOptionalTextReopensEmpty) {
    prueba::Vaciar(Entrada(), prueba::Todas(kTecleadas), prueba::Nombradas(kTecleadas, {"txtreferencia"}));
}

TEST_F(Ventana620, ANewDeclarationFromTheMenuIsTypedSavedAndOpenedAgainAsTyped) {
    Prestar(QStringLiteral("FrmTerDatos"));
    m_->mnuDecla620->trigger();
    Esperar();
    FrmDeclaracion620* f = Forma();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), "Datos Declaración");
    EXPECT_FALSE(m_->mnuDeclaracion->menuAction()->isEnabled());
    // What a new declaration shows.
    EXPECT_EQ(prueba::CajaDe(f, cajas620::kModelo)->text(), "620");
    EXPECT_EQ(f->txtfechadt->Text(), "__/__/____");
    EXPECT_TRUE(f->optmotor[0]->isChecked());
    EXPECT_TRUE(f->optmoneda[1]->isChecked());
    EXPECT_FALSE(f->optmoneda[0]->isEnabled());
    EXPECT_FALSE(f->optmoneda[1]->isEnabled());
    EXPECT_FALSE(f->chkConPresentador->isEnabled());
    EXPECT_FALSE(f->chkConPresentador->isChecked());
    for (QLineEdit* vacia : {static_cast<QLineEdit*>(prueba::CajaDe(f, cajas620::kPrecio)),
                             static_cast<QLineEdit*>(prueba::CajaDe(f, cajas620::kBasei)),
                             static_cast<QLineEdit*>(prueba::CajaDe(f, cajas620::kTotal)),
                             static_cast<QLineEdit*>(prueba::CajaDe(f, cajas620::kCilindrada))})
        EXPECT_EQ(vacia->text(), "") << vacia->objectName().toStdString();
    EXPECT_EQ(prueba::CajaDe(f, cajas620::kPotencia)->text(), "0,00");
    EXPECT_EQ(prueba::CajaDe(f, cajas620::kTipo)->text(), "0,00");
    EXPECT_EQ(prueba::CajaDe(f, cajas620::kAnos)->text(), "0");

    Teclear(f);
    EXPECT_TRUE(mensajes_.Mostrados().empty());
    EXPECT_EQ(prueba::CajaDe(f, cajas620::kReferencia)->text(), "REF-1");
    EXPECT_EQ(prueba::CajaDe(f, cajas620::kMarca)->text(), "SEAT IBIZA 1.6");
    EXPECT_EQ(prueba::CajaDe(f, cajas620::kPotencia)->text(), "75,00");
    EXPECT_EQ(prueba::CajaDe(f, cajas620::kCilindrada)->text(), "1.598");
    EXPECT_EQ(prueba::CajaDe(f, cajas620::kAnos)->text(), "5");
    EXPECT_EQ(prueba::CajaDe(f, cajas620::kPrecio)->text(), "5.000,00");
    EXPECT_EQ(prueba::CajaDe(f, cajas620::kBasei)->text(), "6.000,00");
    EXPECT_EQ(prueba::CajaDe(f, cajas620::kTipo)->text(), "4,00");
    EXPECT_EQ(prueba::CajaDe(f, cajas620::kTotal)->text(), "240,00");
    Pulsar(f->optmotor[1]);
    EXPECT_EQ(oDecDatos620().DIESEL(), "X");

    // Without parties Aceptar says so and the focus goes to the parties button.
    Pulsar(f->cmdAceptar);
    EXPECT_EQ(Mostrados(), std::vector<int>{146});
    EXPECT_EQ(Foco(), f->CmdTerceros);
    EXPECT_TRUE(Cargada(kForma));

    // The first party is typed in the party form, which hands back to this one.
    mensajes_.Olvidar();
    Tecla(Qt::Key_Return);
    EXPECT_FALSE(Cargada(kForma));
    EXPECT_TRUE(Cargada(QStringLiteral("FrmTerDatos")));
    EXPECT_EQ(oDecDatos620().LISTA(), "T");
    EXPECT_EQ(oTerDatos().ENTRADA(), "D");
    EXPECT_EQ(oTerDatos().MODO(), "A");
    EXPECT_EQ(oTerDatos().LISTA(), "");
    EXPECT_EQ(oTerDatos().MODELO(), "620");
    f = ConPartes();
    ASSERT_TRUE(f);
    EXPECT_EQ(prueba::CajaDe(f, cajas620::kDniSujeto)->text(), "11111111H");
    EXPECT_EQ(prueba::CajaDe(f, cajas620::kNombreSujeto)->text(), "NOMBRE 11111111H");
    EXPECT_EQ(prueba::CajaDe(f, cajas620::kTotal)->text(), "240,00");
    Pulsar(f->cmdAceptar);
    EXPECT_TRUE(mensajes_.Mostrados().empty());
    EXPECT_FALSE(Cargada(kForma));
    EXPECT_TRUE(m_->mnuDeclaracion->menuAction()->isEnabled());
    EXPECT_EQ(Columna("T05_MARCA"), "SEAT IBIZA 1.6");
    EXPECT_EQ(Columna("T05_BASEI"), "600000.0");
    EXPECT_EQ(Columna("T03_TOTAL", "T03_COMUNDECLA"), "24000.0");
    EXPECT_EQ(Mod().Cuenta("T06_TERCEROS"), 2);

    // The main window lists it among the recent declarations and opens it from there.
    ASSERT_TRUE(m_->d[0]->isVisible());
    m_->d[0]->trigger();
    Esperar();
    f = Forma();
    ASSERT_TRUE(f);
    EXPECT_EQ(oDecDatos620().MODO(), "C");
    EXPECT_EQ(f->txtfechadt->Text(), "15/03/2005");
    EXPECT_EQ(f->txtfechamat->Text(), "20/04/1999");
    EXPECT_EQ(prueba::CajaDe(f, cajas620::kReferencia)->text(), "REF-1");
    EXPECT_EQ(prueba::CajaDe(f, cajas620::kBastidor)->text(), "VSSZZZ6JZ9R123456");
    EXPECT_EQ(prueba::CajaDe(f, cajas620::kMatricula)->text(), "1234BCD");
    EXPECT_TRUE(f->optmotor[1]->isChecked());
    EXPECT_EQ(prueba::CajaDe(f, cajas620::kAnos)->text(), "5");
    EXPECT_EQ(prueba::CajaDe(f, cajas620::kPrecio)->text(), "5.000,00");
    EXPECT_EQ(prueba::CajaDe(f, cajas620::kBasei)->text(), "6.000,00");
    EXPECT_EQ(prueba::CajaDe(f, cajas620::kTotal)->text(), "240,00");
    EXPECT_EQ(prueba::CajaDe(f, cajas620::kDniSujeto)->text(), "11111111H");
    // Unchanged: Aceptar checks and closes, storing nothing.
    Mod().Ejecutar("UPDATE T05_620DECLA SET T05_MARCA = 'CAMBIADA FUERA'");
    Pulsar(f->cmdAceptar);
    EXPECT_TRUE(mensajes_.Mostrados().empty());
    EXPECT_FALSE(Cargada(kForma));
    EXPECT_EQ(Columna("T05_MARCA"), "CAMBIADA FUERA");
}

// A rejected amount or date goes back to the stored value and keeps the focus; the box the Tab
// went to is not checked on the way.
TEST_F(Ventana620, RejectedEntriesPutTheStoredValueBackAndKeepTheFocus) {
    FrmDeclaracion620* f = Abrir("A");
    Teclear(f);
    mensajes_.Olvidar();
    Rellenar(prueba::CajaDe(f, cajas620::kPrecio), QStringLiteral("7000"));
    EXPECT_EQ(Mostrados(), std::vector<int>{201});
    EXPECT_EQ(mensajes_.Mostrados()[0].titulo, "Error en la Introducción de Datos");
    EXPECT_EQ(prueba::CajaDe(f, cajas620::kPrecio)->text(), "5.000,00");
    EXPECT_EQ(Foco(), prueba::CajaDe(f, cajas620::kPrecio));

    mensajes_.Olvidar();
    Rellenar(prueba::CajaDe(f, cajas620::kBasei), QStringLiteral("4000"));
    EXPECT_EQ(Mostrados(), std::vector<int>{200});
    EXPECT_EQ(prueba::CajaDe(f, cajas620::kBasei)->text(), "6.000,00");
    EXPECT_EQ(Foco(), prueba::CajaDe(f, cajas620::kBasei));
    // An emptied base clears the self-assessment.
    mensajes_.Olvidar();
    Rellenar(prueba::CajaDe(f, cajas620::kBasei), QString());
    EXPECT_TRUE(mensajes_.Mostrados().empty());
    EXPECT_EQ(prueba::CajaDe(f, cajas620::kTipo)->text(), "0,00");
    EXPECT_EQ(prueba::CajaDe(f, cajas620::kTotal)->text(), "");

    // Dates: a registration after the transfer, a transfer before the registration.
    Rellenar(f->txtfechamat, QStringLiteral("01012006"));
    EXPECT_EQ(Mostrados(), std::vector<int>{190});
    EXPECT_EQ(f->txtfechamat->Text(), "20/04/1999");
    EXPECT_EQ(Foco(), f->txtfechamat);
    mensajes_.Olvidar();
    Rellenar(f->txtfechadt, QStringLiteral("01011998"));
    EXPECT_EQ(Mostrados(), std::vector<int>{188});
    EXPECT_EQ(f->txtfechadt->Text(), "15/03/2005");
    EXPECT_EQ(Foco(), f->txtfechadt);
    // The anniversary completes a year.
    mensajes_.Olvidar();
    Rellenar(f->txtfechadt, QStringLiteral("20042005"));
    EXPECT_TRUE(mensajes_.Mostrados().empty());
    EXPECT_EQ(prueba::CajaDe(f, cajas620::kAnos)->text(), "6");
    // A date that is no date.
    Rellenar(f->txtfechadt, QStringLiteral("31022005"));
    EXPECT_EQ(Mostrados(), std::vector<int>{185});
    EXPECT_EQ(f->txtfechadt->Text(), "20/04/2005");
    EXPECT_EQ(Foco(), f->txtfechadt);
}

// A refused entry keeps the user on its box however the box is left for a button: the click or
// the access key that took the focus from it does nothing more, the form stays open and nothing is
// stored. The button acts once it is pressed again on what the box shows then.
TEST_F(Ventana620, ARefusedEntryStopsTheButtonThatTookTheFocusFromIt) {
    Prestar(QStringLiteral("FrmTerDatos"));
    Prestar(QStringLiteral("FrmImOf"));
    struct Caso {
        const char* caja;
        const char* tecleado;
        int mensaje;
        const char* mostrado;  // what the box shows again
    };
    const Caso casos[] = {{"txtpreciocv", "7000", 201, "5.000,00"},
                          {"txtbasei", "4000", 200, "6.000,00"},
                          {"txtfechadt", "31022005", 185, "15/03/2005"},
                          {"txtfechamat", "01012006", 190, "20/04/1999"}};
    enum class Via { Clic, Tecla };
    const std::pair<const char*, Via> vias[] = {{"cmdAceptar", Via::Clic}, {"cmdAceptar", Via::Tecla},
                                                {"cmdimprimir", Via::Clic}, {"chkexento", Via::Clic}};
    for (const Caso& c : casos) {
        for (auto [boton, via] : vias) {
            const std::string que = std::string(c.caja) + " " + boton + (via == Via::Tecla ? " tecla" : " clic");
            FrmDeclaracion620* f = Abrir("A");
            Teclear(f);
            Pulsar(f->CmdTerceros);
            f = ConPartes();
            ASSERT_TRUE(f) << que;
            auto* caja = f->findChild<QLineEdit*>(QLatin1String(c.caja));
            caja->setFocus(Qt::MouseFocusReason);
            Esperar();
            caja->selectAll();
            Teclas(QLatin1String(c.tecleado));
            mensajes_.Olvidar();
            auto* destino = f->findChild<QAbstractButton*>(QLatin1String(boton));
            if (via == Via::Tecla) Tecla(Qt::Key_A, Qt::AltModifier);
            else Pulsar(destino);
            EXPECT_EQ(Mostrados(), std::vector<int>{c.mensaje}) << que;
            ASSERT_TRUE(Cargada(kForma)) << que;
            EXPECT_EQ(Foco(), caja) << que;
            EXPECT_EQ(caja->text(), c.mostrado) << que;
            EXPECT_FALSE(f->chkexento->isChecked()) << que;
            EXPECT_EQ(Mod().Cuenta("T03_COMUNDECLA"), 0) << que;
            // Pressed again on the value the box shows, Aceptar stores the declaration.
            mensajes_.Olvidar();
            Pulsar(f->cmdAceptar);
            EXPECT_TRUE(mensajes_.Mostrados().empty()) << que;
            EXPECT_FALSE(Cargada(kForma)) << que;
            EXPECT_EQ(Mod().Cuenta("T03_COMUNDECLA"), 1) << que;
            Mod().Ejecutar("DELETE FROM T06_TERCEROS");
            Mod().Ejecutar("DELETE FROM T05_620DECLA");
            Mod().Ejecutar("DELETE FROM T03_COMUNDECLA");
        }
    }
}

// A box left with nothing but its decimal separator holds no amount: it reads as zero, as an
// emptied box does, and no error is shown.
TEST_F(Ventana620, ABoxLeftWithOnlyItsSeparatorReadsAsZero) {
    FrmDeclaracion620* f = Abrir("A");
    Teclear(f);
    const std::pair<ui::CajaTexto*, std::function<double()>> cajas[] = {
        {prueba::CajaDe(f, cajas620::kPotencia), [] { return D().POTENCIA(); }},
        {prueba::CajaDe(f, cajas620::kPrecio), [] { return D().PRECIOCV().Doble(); }},
        {prueba::CajaDe(f, cajas620::kBasei), [] { return D().BASEI().Doble(); }}};
    for (auto [caja, registro] : cajas) {
        for (const char* tecleado : {",", "."}) {
            const std::string que = caja->objectName().toStdString() + " " + tecleado;
            mensajes_.Olvidar();
            Rellenar(caja, QLatin1String(tecleado));
            EXPECT_TRUE(mensajes_.Mostrados().empty()) << que;
            EXPECT_EQ(registro(), 0) << que;
            EXPECT_NE(caja->text(), ",") << que;
        }
    }
}

// A key a box refuses leaves the box as it was, however many such keys come one visit after
// another: never a refused character in the box, nor the text of an earlier visit.
TEST_F(Ventana620, RefusedKeysLeaveTheBoxAsItWas) {
    FrmDeclaracion620* f = Abrir("A");
    Teclear(f);
    const std::pair<QLineEdit*, const char*> cajas[] = {{prueba::CajaDe(f, cajas620::kPotencia), "75,00"},
                                                        {prueba::CajaDe(f, cajas620::kMarca), "SEAT IBIZA 1.6"}};
    for (auto [caja, texto] : cajas) {
        for (char tecla : {'#', '@', '\''}) {
            caja->setFocus(Qt::MouseFocusReason);
            Esperar();
            caja->selectAll();
            QTest::keyClick(caja, tecla);
            Esperar();
            EXPECT_EQ(caja->text(), texto) << caja->objectName().toStdString() << " " << tecla;
            Tecla(Qt::Key_Tab);
        }
    }
    EXPECT_TRUE(mensajes_.Mostrados().empty());
    EXPECT_EQ(D().POTENCIA(), 75);
    EXPECT_EQ(D().MARCA(), "SEAT IBIZA 1.6");
}

// A press on Cancelar takes the focus from a box holding a refused entry: the form closes without
// a message and stores nothing. Escape checks nothing either; it asks first, what is typed being
// a change not yet saved, and on Yes closes the same way.
TEST_F(Ventana620, CancelarAndEscapeCloseWithoutCheckingTheBoxLeft) {
    for (bool escape : {false, true}) {
        FrmDeclaracion620* f = Abrir("A");
        f->txtfechadt->setFocus(Qt::MouseFocusReason);
        Esperar();
        Teclas(QStringLiteral("3102"));
        mensajes_.Olvidar();
        if (escape) {
            mensajes_.Responder(ui::mb::Yes);
            Tecla(Qt::Key_Escape);
        } else {
            Pulsar(f->cmdCancelar);
        }
        EXPECT_FALSE(Cargada(kForma)) << escape;
        EXPECT_EQ(mensajes_.Mostrados().size(), escape ? 1u : 0u) << escape;
        for (const ui::Mensaje& m : mensajes_.Mostrados()) EXPECT_EQ(m.estilo, ui::mb::YesNo + ui::mb::Question + ui::mb::DefaultButton2);
        EXPECT_TRUE(m_->mnuDeclaracion->menuAction()->isEnabled()) << escape;
    }
    EXPECT_EQ(Mod().Cuenta("T03_COMUNDECLA"), 0);
}

// Ticking Exento clears the base and its self-assessment and takes the base box out of the way.
TEST_F(Ventana620, ExentoLocksTheBase) {
    FrmDeclaracion620* f = Abrir("A");
    Teclear(f);
    Pulsar(f->chkexento);
    EXPECT_EQ(prueba::CajaDe(f, cajas620::kBasei)->text(), "");
    EXPECT_EQ(prueba::CajaDe(f, cajas620::kTotal)->text(), "");
    EXPECT_EQ(prueba::CajaDe(f, cajas620::kTipo)->text(), "0,00");
    EXPECT_TRUE(prueba::CajaDe(f, cajas620::kBasei)->Locked());
    EXPECT_EQ(prueba::CajaDe(f, cajas620::kBasei)->BackColor(), ui::ColorBloqueado);
    // A click on the closed base passes the focus on.
    QTest::mouseClick(prueba::CajaDe(f, cajas620::kBasei), Qt::LeftButton);
    Esperar();
    EXPECT_NE(Foco(), prueba::CajaDe(f, cajas620::kBasei));
    // Tab passes over the base, and any price is taken.
    f->chkexento->setFocus(Qt::TabFocusReason);
    Tecla(Qt::Key_Tab);
    EXPECT_EQ(Foco(), f->chkConPresentador->isEnabled() ? static_cast<QWidget*>(f->chkConPresentador) : f->cmdAceptar);
    Rellenar(prueba::CajaDe(f, cajas620::kPrecio), QStringLiteral("9000"));
    EXPECT_TRUE(mensajes_.Mostrados().empty());
    EXPECT_EQ(oDecDatos620().PRECIOCV().Doble(), 900000);
    // Unticked, the base stays empty until one is typed.
    Pulsar(f->chkexento);
    EXPECT_FALSE(prueba::CajaDe(f, cajas620::kBasei)->Locked());
    EXPECT_EQ(prueba::CajaDe(f, cajas620::kBasei)->BackColor(), ui::ColorAbierto);
    EXPECT_EQ(prueba::CajaDe(f, cajas620::kBasei)->text(), "");
}

// Tab visits the open controls in the order of the paper form and never stops on what is only
// shown; a click on a box that is only shown passes the focus on.
TEST_F(Ventana620, TheTabOrder) {
    Prestar(QStringLiteral("FrmTerDatos"));
    Prestar(QStringLiteral("FrmPreSeleccion"));
    Prestar(QStringLiteral("FrmImOf"));
    FrmDeclaracion620* f = Abrir("A");
    Teclear(f);
    const std::vector<QWidget*> orden = {f->txtfechadt,
                                         prueba::CajaDe(f, cajas620::kReferencia),
                                         f->optmoneda[1],
                                         prueba::CajaDe(f, cajas620::kMarca),
                                         f->optmotor[0],
                                         prueba::CajaDe(f, cajas620::kPotencia),
                                         prueba::CajaDe(f, cajas620::kCilindrada),
                                         prueba::CajaDe(f, cajas620::kBastidor),
                                         prueba::CajaDe(f, cajas620::kMatricula),
                                         f->txtfechamat,
                                         prueba::CajaDe(f, cajas620::kPrecio),
                                         f->chkexento,
                                         prueba::CajaDe(f, cajas620::kBasei),
                                         f->CmdPresentador,
                                         f->CmdTerceros,
                                         f->cmdAceptar,
                                         f->cmdCancelar,
                                         f->cmdimprimir,
                                         f->txtfechadt};
    // The currency options are enabled for a copy dated before 2002; here Tab passes them over.
    f->txtfechadt->setFocus(Qt::TabFocusReason);
    Esperar();
    for (size_t i = 0; i + 1 < orden.size(); ++i) {
        if (orden[i] == f->optmoneda[1]) continue;
        ASSERT_EQ(Foco(), orden[i]) << i << " " << (Foco() ? Foco()->objectName().toStdString() : "none");
        Tecla(Qt::Key_Tab);
    }
    EXPECT_EQ(Foco(), orden.back());
    prueba::CajaDe(f, cajas620::kTotal)->setFocus(Qt::MouseFocusReason);
    Esperar();
    EXPECT_NE(Foco(), prueba::CajaDe(f, cajas620::kTotal));
    EXPECT_TRUE(mensajes_.Mostrados().empty());
}

// The buttons to the party, presenter and print screens are enabled only once those screens are
// part of the program; the party button leads to the party list once there are parties.
TEST_F(Ventana620, ButtonsToScreensNotYetInTheProgramAreDisabled) {
    FrmDeclaracion620* f = Abrir("A");
    EXPECT_FALSE(f->CmdTerceros->isEnabled());
    EXPECT_FALSE(f->CmdPresentador->isEnabled());
    EXPECT_FALSE(f->cmdimprimir->isEnabled());
    EXPECT_TRUE(f->cmdAceptar->isEnabled());
    f->Descargar();
    Esperar();

    Prestar(QStringLiteral("FrmTerDatos"));
    Prestar(QStringLiteral("FrmPreSeleccion"));
    f = Abrir("A");
    EXPECT_TRUE(f->CmdTerceros->isEnabled());
    EXPECT_TRUE(f->CmdPresentador->isEnabled());
    // The transfer date first: an empty one keeps the focus.
    Rellenar(f->txtfechadt, QStringLiteral("15032005"));
    Pulsar(f->CmdPresentador);
    EXPECT_FALSE(Cargada(kForma));
    EXPECT_TRUE(Cargada(QStringLiteral("FrmPreSeleccion")));
    EXPECT_EQ(oDecDatos620().LISTA(), "T");
    EXPECT_EQ(oPreSeleccion().MODELO(), "620");
    // Back from the presenter selection with a presenter chosen.
    oDecDatos620().CSPR(4);
    oDecDatos620().DNIPR(QStringLiteral("33333333P"));
    oDecDatos620().NOMBREPR(QStringLiteral("GESTORIA"));
    f = Volver(QStringLiteral("FrmPreSeleccion"));
    EXPECT_EQ(oDecDatos620().LISTA(), "");
    EXPECT_TRUE(f->chkConPresentador->isChecked());
    EXPECT_TRUE(f->chkConPresentador->isEnabled());
    EXPECT_EQ(prueba::CajaDe(f, cajas620::kDniPresentador)->text(), "33333333P");
    EXPECT_EQ(prueba::CajaDe(f, cajas620::kNombrePresentador)->text(), "GESTORIA");
    // Unticked, the declaration has no presenter.
    Pulsar(f->chkConPresentador);
    EXPECT_EQ(oDecDatos620().CSPR(), 0);
    EXPECT_EQ(prueba::CajaDe(f, cajas620::kNombrePresentador)->text(), "");
    EXPECT_FALSE(f->chkConPresentador->isEnabled());
    Pulsar(f->CmdTerceros);
    EXPECT_FALSE(Cargada(kForma));

    // With parties the button leads to the party list, which is not part of the program yet.
    f = ConPartes();
    EXPECT_FALSE(f->CmdTerceros->isEnabled());
    Prestar(QStringLiteral("FrmTerLista"));
    f->Descargar();
    Esperar();
    f = Volver(QStringLiteral("FrmTerDatos"));
    ASSERT_TRUE(f->CmdTerceros->isEnabled());
    oTerLista().ENTRADA(QStringLiteral("P"));
    Pulsar(f->CmdTerceros);
    EXPECT_TRUE(Cargada(QStringLiteral("FrmTerLista")));
    EXPECT_EQ(oTerLista().ENTRADA(), "A");
    EXPECT_EQ(oTerLista().MODELO(), "620");
}

// A new declaration saved from the list of all declarations goes back to that list; Imprimir asks
// to save a changed declaration first and then hands over to the print screen.
TEST_F(Ventana620, AceptarReturnsToTheListAndImprimirSavesFirst) {
    Prestar(QStringLiteral("FrmTerDatos"));
    Prestar(QStringLiteral("FrmDecLista"));
    Prestar(QStringLiteral("FrmImOf"));
    FrmDeclaracion620* f = Abrir("A", 0, "D");
    Teclear(f);
    Pulsar(f->CmdTerceros);
    f = ConPartes();
    ASSERT_EQ(oDecDatos620().LISTA(), "D");
    // Answered No: nothing stored, the focus stays on Imprimir.
    mensajes_.Responder(ui::mb::No);
    Pulsar(f->cmdimprimir);
    EXPECT_EQ(mensajes_.Mostrados().size(), 1u);
    EXPECT_EQ(Foco(), f->cmdimprimir);
    EXPECT_EQ(Mod().Cuenta("T03_COMUNDECLA"), 0);
    // Yes: stored, and the print screen takes over.
    mensajes_.Responder(ui::mb::Yes);
    Pulsar(f->cmdimprimir);
    EXPECT_FALSE(Cargada(kForma));
    EXPECT_TRUE(Cargada(QStringLiteral("FrmImOf")));
    EXPECT_FALSE(Cargada(QStringLiteral("FrmDecLista")));
    EXPECT_EQ(Mod().Cuenta("T03_COMUNDECLA"), 1);
    EXPECT_EQ(oDecDatos620().MODO(), "C");
    EXPECT_EQ(oDecDatos620().LISTA(), "DT");
    // Back from printing, marked changed: Aceptar stores it again, in place, and goes to the list.
    f = Volver(QStringLiteral("FrmImOf"));
    mensajes_.Olvidar();
    Rellenar(prueba::CajaDe(f, cajas620::kMarca), QStringLiteral("seat leon"));
    Pulsar(f->cmdAceptar);
    EXPECT_TRUE(mensajes_.Mostrados().empty());
    EXPECT_FALSE(Cargada(kForma));
    EXPECT_TRUE(Cargada(QStringLiteral("FrmDecLista")));
    EXPECT_EQ(Mod().Cuenta("T03_COMUNDECLA"), 1);
    EXPECT_EQ(Columna("T05_MARCA"), "SEAT LEON");
    EXPECT_EQ(Mod().Cuenta("T06_TERCEROS"), 2);
}

// A stored peseta declaration moved into 2002 becomes a euro one with its amounts cleared; a
// copy dated before 2002 lets the user choose pesetas, which clears the amounts too.
TEST_F(Ventana620, TheCurrencyByModeAndDate) {
    Mod().Ejecutar(
        "INSERT INTO T03_COMUNDECLA (T03_CSDE, T03_REFERENCIA, T03_CSPR, T03_MODELO, T03_DNISP, T03_NOMBRESP, T03_FECHADT, "
        "T03_TOTAL, T03_MONEDA) VALUES (7, 'R', 0, '620', '11111111H', 'C', 20010615, 48000, 'P')");
    Mod().Ejecutar(
        "INSERT INTO T05_620DECLA (T05_CSDE, T05_MARCA, T05_POTENCIA, T05_GASOLINA, T05_DIESEL, T05_CILINDRADA, T05_NBASTIDOR, "
        "T05_NMATRICULA, T05_FECHAM, T05_ANOS, T05_PRECIOCV, T05_EXENTO, T05_BASEI, T05_TIPOIMP) VALUES "
        "(7, 'SEAT', 75, 'X', '', 1600, 'V', 'M', 19990420, 2, 1000000, '', 1200000, 4)");
    FrmDeclaracion620* f = Abrir("C", 7);
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->optmoneda[0]->isChecked());
    EXPECT_EQ(prueba::CajaDe(f, cajas620::kPrecio)->text(), "1.000.000");
    EXPECT_EQ(prueba::CajaDe(f, cajas620::kTotal)->text(), "48.000");
    Rellenar(f->txtfechadt, QStringLiteral("10012002"));
    EXPECT_TRUE(f->optmoneda[1]->isChecked());
    EXPECT_FALSE(f->optmoneda[0]->isEnabled());
    EXPECT_EQ(prueba::CajaDe(f, cajas620::kPrecio)->text(), "");
    EXPECT_EQ(prueba::CajaDe(f, cajas620::kBasei)->text(), "");
    EXPECT_EQ(prueba::CajaDe(f, cajas620::kTotal)->text(), "");
    EXPECT_EQ(oDecDatos620().MONEDA(), "E");
    f->Descargar();
    Esperar();

    f = Abrir("D", 7);
    EXPECT_EQ(prueba::CajaDe(f, cajas620::kPrecio)->text(), "6.010,12");
    EXPECT_EQ(prueba::CajaDe(f, cajas620::kBasei)->text(), "7.212,15");
    EXPECT_EQ(prueba::CajaDe(f, cajas620::kTotal)->text(), "288,49");
    Rellenar(f->txtfechadt, QStringLiteral("01122001"));
    ASSERT_TRUE(f->optmoneda[0]->isEnabled());
    Pulsar(f->optmoneda[0]);
    EXPECT_EQ(oDecDatos620().MONEDA(), "P");
    EXPECT_EQ(prueba::CajaDe(f, cajas620::kPrecio)->text(), "");
    Rellenar(prueba::CajaDe(f, cajas620::kPrecio), QStringLiteral("1000000"));
    EXPECT_EQ(prueba::CajaDe(f, cajas620::kPrecio)->text(), "1.000.000");
    EXPECT_EQ(oDecDatos620().PRECIOCV().Doble(), 1000000);
    // Clicking the currency already chosen changes nothing.
    Pulsar(f->optmoneda[0]);
    EXPECT_EQ(oDecDatos620().PRECIOCV().Doble(), 1000000);
}

// The engine options stand on diesel, as the form is drawn, until a record marks its engine: a
// stored declaration shows its own mark.
TEST_F(Ventana620, TheEngineOptionsShowTheMarkOfTheRecord) {
    struct Caso {
        const char* gasolina;
        const char* diesel;
        int marcada;
    };
    const Caso casos[] = {{"X", "", 0}, {"", "X", 1}, {"", "", 1}};
    int32_t csde = 0;
    for (const Caso& c : casos) {
        const std::string clave = std::to_string(++csde);
        Mod().Ejecutar("INSERT INTO T03_COMUNDECLA (T03_CSDE, T03_REFERENCIA, T03_CSPR, T03_MODELO, T03_DNISP, T03_NOMBRESP, "
                       "T03_FECHADT, T03_TOTAL, T03_MONEDA) VALUES (" + clave + ", 'R', 0, '620', '11111111H', 'C', 20050315, 0, 'E')");
        Mod().Ejecutar("INSERT INTO T05_620DECLA (T05_CSDE, T05_MARCA, T05_POTENCIA, T05_GASOLINA, T05_DIESEL, T05_CILINDRADA, "
                       "T05_NBASTIDOR, T05_NMATRICULA, T05_FECHAM, T05_ANOS, T05_PRECIOCV, T05_EXENTO, T05_BASEI, T05_TIPOIMP) "
                       "VALUES (" + clave + ", 'SEAT', 75, '" + c.gasolina + "', '" + c.diesel + "', 1600, 'V', 'M', 19990420, 5, "
                       "0, '', 0, 0)");
        FrmDeclaracion620* f = Abrir("C", csde);
        ASSERT_TRUE(f);
        EXPECT_TRUE(f->optmotor[c.marcada]->isChecked()) << c.gasolina << "/" << c.diesel;
        EXPECT_FALSE(f->optmotor[1 - c.marcada]->isChecked()) << c.gasolina << "/" << c.diesel;
        f->Descargar();
        Esperar();
    }
}

// Every text of the window fits its control in either language, and the dates follow the
// language's order.
TEST_F(Ventana620, NoTextIsClippedInEitherLanguage) {
    for (const char* idioma : {"C", "E"}) {
        Idioma(idioma);
        FrmDeclaracion620* f = Abrir("A");
        EXPECT_EQ(f->txtfechadt->Text(), *idioma == 'C' ? "__/__/____" : "____/__/__");
        for (QLabel* l : f->findChildren<QLabel*>()) {
            // The dotted leaders run under the captions and are cut on purpose.
            if (l->text().isEmpty() || l->objectName().startsWith(QLatin1String("Label"))) continue;
            const QFontMetrics fm(l->font());
            EXPECT_LE(fm.horizontalAdvance(l->text()), l->contentsRect().width()) << idioma << " " << l->objectName().toStdString();
            EXPECT_LE(fm.height(), l->height()) << idioma << " " << l->objectName().toStdString();
        }
        for (QAbstractButton* b : f->findChildren<QAbstractButton*>()) {
            const QFontMetrics fm(b->font());
            const int extra = b->icon().isNull() ? 8 : b->iconSize().width() + 12;
            const int marca = qobject_cast<QPushButton*>(b) ? 0 : 22;  // the box or circle of a check or option
            EXPECT_LE(fm.horizontalAdvance(QString(b->text()).remove(QLatin1Char('&'))) + extra + marca, b->width())
                << idioma << " " << b->objectName().toStdString();
        }
        const std::pair<QLineEdit*, const char*> valores[] = {
            {prueba::CajaDe(f, cajas620::kReferencia), "AB-1234567"},
            {prueba::CajaDe(f, cajas620::kMarca), "MERCEDES BENZ CLASE E 320 CDI"},
            {prueba::CajaDe(f, cajas620::kBastidor), "WVWZZZ1JZ3W386752"},
            {prueba::CajaDe(f, cajas620::kMatricula), "1234BCD-MMM"},
            {prueba::CajaDe(f, cajas620::kPrecio), "999.999.999.999,99"},
            {prueba::CajaDe(f, cajas620::kTotal), "99.999.999.999,99"},
            {prueba::CajaDe(f, cajas620::kPotencia), "999,99"},
            {prueba::CajaDe(f, cajas620::kCilindrada), "9.999"},
            {f->txtfechadt, "88/88/8888"}};
        for (auto [caja, valor] : valores)
            EXPECT_LE(QFontMetrics(caja->font()).horizontalAdvance(QLatin1String(valor)) + 8, caja->width())
                << caja->objectName().toStdString();
        f->Descargar();
        Esperar();
    }
}

TEST_F(Ventana620, PicturesInBothLanguagesShowTheKeyTexts) {
    Prestar(QStringLiteral("FrmTerDatos"));
    Prestar(QStringLiteral("FrmTerLista"));
    Prestar(QStringLiteral("FrmPreSeleccion"));
    Prestar(QStringLiteral("FrmImOf"));
    for (const char* idioma : {"C", "E"}) {
        Idioma(idioma);
        m_->Anadir_captions();
        FrmDeclaracion620* f = Abrir("A");
        // Every box typed and left with Tab.
        ASSERT_EQ(Foco(), f->txtfechadt);
        const bool euskera = *idioma == 'E';
        prueba::Tabular({{f->txtfechadt, euskera ? QStringLiteral("20050315") : QStringLiteral("15032005")},
                         {prueba::CajaDe(f, cajas620::kReferencia), QStringLiteral("REF-1")},
                         {prueba::CajaDe(f, cajas620::kMarca), QStringLiteral("SEAT IBIZA 1.6")},
                         {prueba::CajaDe(f, cajas620::kPotencia), QStringLiteral("75")},
                         {prueba::CajaDe(f, cajas620::kCilindrada), QStringLiteral("1598")},
                         {prueba::CajaDe(f, cajas620::kBastidor), QStringLiteral("VSSZZZ6JZ9R123456")},
                         {prueba::CajaDe(f, cajas620::kMatricula), QStringLiteral("1234BCD")},
                         {f->txtfechamat, euskera ? QStringLiteral("19990420") : QStringLiteral("20041999")},
                         {prueba::CajaDe(f, cajas620::kPrecio), QStringLiteral("5000")},
                         {prueba::CajaDe(f, cajas620::kBasei), QStringLiteral("6000")}});
        EXPECT_TRUE(mensajes_.Mostrados().empty());
        EXPECT_EQ(prueba::CajaDe(f, cajas620::kMarca)->text(), "SEAT IBIZA 1.6");
        EXPECT_EQ(prueba::CajaDe(f, cajas620::kBasei)->text(), "6.000,00");
        Pulsar(f->CmdTerceros);
        oDecDatos620().CSPR(4);
        oDecDatos620().DNIPR(QStringLiteral("33333333P"));
        oDecDatos620().NOMBREPR(QStringLiteral("GESTORIA ARVENZA"));
        f = ConPartes();
        prueba::CajaDe(f, cajas620::kMarca)->setFocus();
        Esperar();
        const QString nombre = *idioma == 'C' ? QStringLiteral("declaracion620-castellano") : QStringLiteral("declaracion620-euskera");
        EXPECT_EQ(prueba::NoMostrados(*f, *idioma == 'C' ? QStringList{"Datos Declaración", "620", "SEAT IBIZA 1.6",
                                                                        "20/04/1999", "5.000,00", "240,00", "GESTORIA ARVENZA",
                                                                        "Aceptar", "Imprimir"}
                                                         : QStringList{"Aitorpen datuak", "620", "SEAT IBIZA 1.6",
                                                                       "1999/04/20", "5.000,00", "240,00", "GESTORIA ARVENZA",
                                                                       "Ados", "Inprimatu"}),
                  QStringList())
            << idioma;
        EXPECT_TRUE(prueba::GuardarCaptura(prueba::ConTitulo(*m_), nombre));
        f->Descargar();
        Esperar();
    }
}

// Amounts typed as users write them, with thousands points, the decimal comma or the keypad's
// decimal key ('|'): once the box is left it shows the amount regrouped, the record holds it,
// the tax of 4 % of the base is computed on it to the cent, and Aceptar stores it. The amounts go
// up, the base first, so that the price never stands above the base.
TEST_F(Ventana620, AmountsTypedWithThousandsPointsOrTheKeypadAreComputedAndStoredToTheCent) {
    struct Tecleo {
        const char* teclas;
        const char* texto;
        const char* total;
    };
    const Tecleo tecleos[] = {
        {",5", "0,50", "0,02"},           {"1234|56", "1.234,56", "49,38"},  {"1.234,56", "1.234,56", "49,38"},
        {"1234,56", "1.234,56", "49,38"}, {"3.000", "3.000,00", "120,00"},   {"3.000,50", "3.000,50", "120,02"},
        {"250.000,00", "250.000,00", "10.000,00"},
    };
    const auto centimos = [](const char* texto) { return QString::fromLatin1(texto).remove(u'.').remove(u',').toLongLong(); };
    const auto escribir = [](QLineEdit* caja, const char* teclas) {
        caja->setFocus(Qt::MouseFocusReason);
        Esperar();
        caja->selectAll();
        for (const char* c = teclas; *c; ++c) {
            if (*c == '|') QTest::keyClick(caja, Qt::Key_Period, Qt::KeypadModifier);
            else QTest::keyClick(caja, *c);
        }
        Esperar();
        Tecla(Qt::Key_Tab);
    };
    Prestar(QStringLiteral("FrmTerDatos"));
    FrmDeclaracion620* f = Abrir("A");
    Teclear(f);
    Rellenar(prueba::CajaDe(f, cajas620::kPrecio), QString());
    for (const Tecleo& t : tecleos) {
        SCOPED_TRACE(t.teclas);
        escribir(prueba::CajaDe(f, cajas620::kBasei), t.teclas);
        EXPECT_EQ(prueba::CajaDe(f, cajas620::kBasei)->text().toStdString(), t.texto);
        EXPECT_EQ(D().BASEI().Doble(), centimos(t.texto));
        escribir(prueba::CajaDe(f, cajas620::kPrecio), t.teclas);
        EXPECT_EQ(prueba::CajaDe(f, cajas620::kPrecio)->text().toStdString(), t.texto);
        EXPECT_EQ(D().PRECIOCV().Doble(), centimos(t.texto));
        EXPECT_EQ(prueba::CajaDe(f, cajas620::kTotal)->text().toStdString(), t.total);
        EXPECT_EQ(D().TOTAL().Doble(), centimos(t.total));
        EXPECT_EQ(Mostrados(), std::vector<int>{});
    }
    // Down to the amount typed with the keypad's key, the price first, and stored.
    const Tecleo& t = tecleos[1];
    escribir(prueba::CajaDe(f, cajas620::kPrecio), t.teclas);
    escribir(prueba::CajaDe(f, cajas620::kBasei), t.teclas);
    Pulsar(f->CmdTerceros);
    f = ConPartes();
    ASSERT_TRUE(f);
    Pulsar(f->cmdAceptar);
    EXPECT_EQ(Mostrados(), std::vector<int>{});
    EXPECT_FALSE(Cargada(kForma));
    EXPECT_EQ(Columna("CAST(T05_PRECIOCV AS INTEGER)"), std::to_string(centimos(t.texto)));
    EXPECT_EQ(Columna("CAST(T05_BASEI AS INTEGER)"), std::to_string(centimos(t.texto)));
    EXPECT_EQ(Columna("CAST(T03_TOTAL AS INTEGER)", "T03_COMUNDECLA"), std::to_string(centimos(t.total)));
}

// Each amount box takes the longest amount of its width, typed key by key: twelve whole digits
// for the price and the base, and the total computed from them in its own box.
TEST_F(Ventana620, EachAmountBoxTakesItsLongestAmount) {
    struct Largo {
        const char* caja;
        const char* teclas;
        const char* texto;
        std::function<double()> registro;
    };
    const Largo largos[] = {
        {cajas620::kBasei, "999999999999,99", "999.999.999.999,99", [] { return D().BASEI().Doble(); }},
        {cajas620::kPrecio, "999999999999,99", "999.999.999.999,99", [] { return D().PRECIOCV().Doble(); }},
    };
    FrmDeclaracion620* f = Abrir("A");
    Teclear(f);
    for (const Largo& l : largos) {
        SCOPED_TRACE(l.caja);
        Rellenar(prueba::CajaDe(f, l.caja), QLatin1String(l.teclas));
        EXPECT_EQ(prueba::CajaDe(f, l.caja)->text().toStdString(), l.texto);
        EXPECT_EQ(l.registro(), 99999999999999.0);
    }
    EXPECT_EQ(prueba::CajaDe(f, cajas620::kTotal)->text().toStdString(), "40.000.000.000,00");
    EXPECT_EQ(Mostrados(), std::vector<int>{});
}

}  // namespace
