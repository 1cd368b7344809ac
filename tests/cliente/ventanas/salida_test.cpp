// Leaving a screen. An entry form with changes not yet saved: Escape, the window's close box and
// the main window's ask first, in the language of the program, and keep the form on No; with
// nothing changed they close at once; Cancelar closes without a question, as it always did. The
// button that leaves a screen (Cancelar, Atrás) shows its picture.
#include <functional>

#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionTitleBar>

#include "Contribuyentes/Instancias.h"
#include "Contribuyentes/cConDatos.h"
#include "Contribuyentes/cConLista.h"
#include "Declaraciones/Instancias.h"
#include "Declaraciones/cDecDatos60x.h"
#include "Declaraciones/cDecDatos620.h"
#include "Declaraciones/cDecLista.h"
#include "General/cFecha.h"
#include "General/cGeneral.h"
#include "Presentadores/Instancias.h"
#include "Presentadores/cPreDatos.h"
#include "Presentadores/cPreLista.h"
#include "Principal/Pantallas.h"
#include "Terceros/Instancias.h"
#include "Terceros/cTerDatos.h"
#include "Terceros/cTerLista.h"
#include "Declaraciones/Pantallas/FrmDeclaracion60X.h"
#include "Declaraciones/Pantallas/FrmTerDatos.h"
#include "Declaraciones/Pantallas/FrmTerLista.h"
#include "Formularios.h"
#include "Usuario.h"
#include "comun/CajaDe.h"
#include "comun/Capturas.h"
#include "comun/Partes.h"
#include "ui/Boton.h"
#include "ui/CajaNum.h"
#include "ui/CajaTexto.h"
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include "comun/TerceroEnMemoria.h"

namespace {

using prueba::Esperar;
using prueba::Rellenar;
using prueba::Tecla;
using prueba::Teclas;

// An entry form as its opener hands it a new record; the box the user types into, what is typed
// there (a date in the order of each language) and what the record then holds.
struct Caso {
    const char* pantalla;
    std::function<void()> abrir;
    const char* caja;
    const char* castellano;
    const char* euskera;
    std::function<QString()> registro;
    const char* guardado;
};

template <class Registro>
void Nueva(Registro& d, const char* modelo) {
    d.ENTRADA(QStringLiteral("A"));
    d.MODO(QStringLiteral("A"));
    d.MODELO(QLatin1String(modelo));
    d.LISTA(QString());
    d.CSDE(0);
}

const Caso kCasos[] = {
    {"FrmDeclaracion60X", [] { Nueva(oDecDatos60x(), "60A"); }, "txtfechadt", "15062010", "20100615",
     [] { return QString::number(oDecDatos60x().FECHADEV()); }, "20100615"},
    {"FrmDeclaracion620", [] { Nueva(oDecDatos620(), "620"); }, "txtfechadt", "15062010", "20100615",
     [] { return QString::number(oDecDatos620().FECHATRA()); }, "20100615"},
    {"frmConDatos", prueba::ParaNuevoContribuyente, "txtnombrec", "garcia ruiz ana", "garcia ruiz ana",
     [] { return oConDatos().NOMBREC(); }, "GARCIA RUIZ ANA"},
    {"FrmPreDatos", prueba::ParaNuevoPresentador, "txtnombrep", "gestoria arvenza", "gestoria arvenza",
     [] { return oPreDatos().NOMBREP(); }, "GESTORIA ARVENZA"},
    {"FrmTerDatos", prueba::ParaNuevaParte, "txtnombret", "lopez ruiz maria", "lopez ruiz maria",
     [] { return oTerDatos().NOMBRET(); }, "LOPEZ RUIZ MARIA"},
};

// The other screens with a button that leaves them, and what their openers hand them first.
const std::pair<const char*, std::function<void()>> kOtras[] = {
    {"FrmTerLista",
     [] {
         colSujetosPasivos().Add(Parte(1, QStringLiteral("11111111H")));
         oTerLista().ENTRADA(QStringLiteral("A"));
         oTerLista().MODELO(QStringLiteral("60A"));
     }},
    {"FrmConLista", [] { oConLista().ENTRADA(QStringLiteral("A")); }},
    {"FrmPreLista", [] { oPreLista().ENTRADA(QStringLiteral("A")); }},
    {"FrmDecLista", [] { oDecLista().ENTRADA(QStringLiteral("A")); }},
    {"FrmConSeleccion", [] {}},
    {"FrmPreSeleccion", [] {}},
    {"FrmExportar", [] {}},
    {"frmimport", [] {}},
};

// The ways an entry form is asked to go, each answered No (the form stays) or Yes (it goes): the
// main window's close box answered Yes ends the program, which ClosingTheProgramOverChangesEndsItOnYes
// covers.
enum class Pedida { Escape, CajaDeCierre, Principal };
const std::pair<Pedida, const char*> kPedidas[] = {
    {Pedida::Escape, "Escape"}, {Pedida::CajaDeCierre, "the close box"}, {Pedida::Principal, "the main window's close box"}};

class Salida : public prueba::ConFormularios {
protected:
    static ui::Formulario* Abrir(const Caso& c) { return Pantalla(c.pantalla, c.abrir); }
    // The main window's close box, and Yes to its one question: the program ends.
    void CerrarProgramaConSi() {
        mensajes_.Olvidar();
        mensajes_.Responder(ui::mb::Yes);
        m_->close();
        Esperar();
        EXPECT_EQ(mensajes_.Mostrados().size(), 1u);
        EXPECT_EQ(MDIQuelva::Actual(), nullptr);
    }
    static bool Abierta(const Caso& c) { return ui::Formularios().Buscar(QLatin1String(c.pantalla)) != nullptr; }
    static QLineEdit* Caja(ui::Formulario& f, const Caso& c) { return f.findChild<QLineEdit*>(QLatin1String(c.caja)); }

    static void CerrarVentana(ui::Formulario& f) { prueba::CerrarVentana(f); }
    // The form asked to go in that way.
    void Pedir(ui::Formulario& f, Pedida pedida) {
        switch (pedida) {
        case Pedida::Escape: Tecla(Qt::Key_Escape); break;
        case Pedida::CajaDeCierre: CerrarVentana(f); break;
        case Pedida::Principal:
            m_->close();
            Esperar();
            break;
        }
    }

    // The one question asked since the last look, checked and forgotten.
    void Preguntado(const ui::Formulario& f, const QString& pregunta, const std::string& donde) {
        const auto mostrados = mensajes_.Mostrados();
        ASSERT_EQ(mostrados.size(), 1u) << donde;
        EXPECT_EQ(mostrados[0].texto, pregunta) << donde;
        EXPECT_EQ(mostrados[0].titulo, f.Caption()) << donde;
        EXPECT_EQ(mostrados[0].estilo, ui::mb::YesNo + ui::mb::Question + ui::mb::DefaultButton2) << donde;
        mensajes_.Olvidar();
    }

};

TEST_F(Salida, EscapeAndTheCloseBoxAskBeforeThrowingChangesAway) {
    const std::pair<const char*, const char*> idiomas[] = {
        {"C", "Hay cambios sin guardar. ¿Desea salir sin guardarlos?"},
        {"E", "Gorde gabeko aldaketak daude. Gorde gabe irten nahi duzu?"}};
    for (const auto& [idioma, texto] : idiomas) {
        Idioma(idioma);
        const QString pregunta = QString::fromUtf8(texto);
        for (const Caso& c : kCasos) {
            const std::string donde = std::string(c.pantalla) + " " + idioma;
            // Nothing typed yet: Escape closes at once.
            ASSERT_TRUE(Abrir(c)) << donde;
            Tecla(Qt::Key_Escape);
            EXPECT_FALSE(Abierta(c)) << donde;
            EXPECT_TRUE(mensajes_.Mostrados().empty()) << donde;
            Despejar();

            ui::Formulario* f = Abrir(c);
            QLineEdit* caja = Caja(*f, c);
            ASSERT_TRUE(caja) << donde;
            Rellenar(caja, QString::fromUtf8(*idioma == 'E' ? c.euskera : c.castellano));
            const QString mostrado = caja->text();
            ASSERT_EQ(c.registro(), c.guardado) << donde;
            mensajes_.Olvidar();

            // No, the default, keeps the form with what was typed; so does No to the close box.
            Tecla(Qt::Key_Escape);
            Preguntado(*f, pregunta, donde + " Escape");
            ASSERT_TRUE(Abierta(c)) << donde;
            EXPECT_EQ(caja->text(), mostrado) << donde;
            EXPECT_EQ(c.registro(), c.guardado) << donde;
            CerrarVentana(*f);
            Preguntado(*f, pregunta, donde + " close box");
            ASSERT_TRUE(Abierta(c)) << donde;
            EXPECT_EQ(c.registro(), c.guardado) << donde;
            // The main window's close box would end the program: No keeps it, with the form.
            m_->close();
            Esperar();
            Preguntado(*f, pregunta, donde + " main window's close box");
            ASSERT_EQ(MDIQuelva::Actual(), m_) << donde;
            ASSERT_TRUE(Abierta(c)) << donde;
            EXPECT_EQ(caja->text(), mostrado) << donde;
            EXPECT_EQ(c.registro(), c.guardado) << donde;

            // Yes leaves.
            mensajes_.Responder(ui::mb::Yes);
            CerrarVentana(*f);
            EXPECT_FALSE(Abierta(c)) << donde;
            mensajes_.Olvidar();
            Despejar();
        }
    }
}

// Yes to the question of the main window's close box ends the program.
TEST_F(Salida, ClosingTheProgramOverChangesEndsItOnYes) {
    ui::Formulario* f = Abrir(kCasos[2]);
    ASSERT_TRUE(f);
    Rellenar(Caja(*f, kCasos[2]), QString::fromUtf8(kCasos[2].castellano));
    CerrarProgramaConSi();
    EXPECT_FALSE(Abierta(kCasos[2]));
}

// A box typed into and not left holds a change: Escape and the close box ask, and No keeps the
// text in the box. A box that only takes its text has handed it to the record before the
// question; one whose check would hold the user (a date) checks it once the form stays and the box
// is left.
TEST_F(Salida, WhatTheBoxBeingEditedShowsIsAChangeToo) {
    struct Tecleo {
        const Caso& c;
        const char* caja;
        const char* texto;
        std::function<QString()> registro;
        const char* guardado;
        bool entregado;  // in the record before the question
        const char* fecha = nullptr;  // typed first into the date box, which a declaration wants first
    };
    std::vector<Tecleo> tecleos;
    for (const Caso& c : kCasos)
        tecleos.push_back({c, c.caja, c.castellano, c.registro, c.guardado, QByteArray(c.caja) != "txtfechadt"});
    tecleos.push_back({kCasos[0], "txtreferencia", "exp 7", [] { return oDecDatos60x().Referencia(); }, "EXP 7", true, "15062010"});
    tecleos.push_back({kCasos[1], "txtreferencia", "exp 7", [] { return oDecDatos620().Referencia(); }, "EXP 7", true, "15062010"});
    const QString pregunta = QStringLiteral("Hay cambios sin guardar. ¿Desea salir sin guardarlos?");
    for (const Tecleo& t : tecleos) {
        const std::string donde = std::string(t.c.pantalla) + " " + t.caja;
        ui::Formulario* f = Abrir(t.c);
        ASSERT_TRUE(f) << donde;
        if (t.fecha) Rellenar(f->findChild<QLineEdit*>(QStringLiteral("txtfechadt")), QLatin1String(t.fecha));
        auto* caja = f->findChild<QLineEdit*>(QLatin1String(t.caja));
        ASSERT_TRUE(caja) << donde;
        QTest::mouseClick(caja, Qt::LeftButton);
        Tecla(Qt::Key_A, Qt::ControlModifier);
        prueba::Teclas(QString::fromUtf8(t.texto));
        const QString tecleado = caja->text();
        mensajes_.Olvidar();

        Tecla(Qt::Key_Escape);
        Preguntado(*f, pregunta, donde + " Escape");
        ASSERT_TRUE(Abierta(t.c)) << donde;
        EXPECT_EQ(caja->text(), tecleado) << donde;
        EXPECT_TRUE(caja->hasFocus()) << donde;
        if (t.entregado) {
            EXPECT_EQ(t.registro(), t.guardado) << donde;
        }
        CerrarVentana(*f);
        Preguntado(*f, pregunta, donde + " close box");
        ASSERT_TRUE(Abierta(t.c)) << donde;
        Tecla(Qt::Key_Tab);
        EXPECT_EQ(t.registro(), t.guardado) << donde;

        mensajes_.Olvidar();
        mensajes_.Responder(ui::mb::Yes);
        Tecla(Qt::Key_Escape);
        EXPECT_FALSE(Abierta(t.c)) << donde;
        mensajes_.Olvidar();
        Despejar();
    }
}

// The party form's share typed and not left, then Escape or the close box: the share reaches the record when the
// record can hold it, and nothing is checked on the way out, so the only message is the question,
// and No keeps what was typed. Left on the form that stays, the share is checked:
// one above 100 is told and the share held comes back.
TEST_F(Salida, TheShareIsHandedOverUncheckedOnTheWayOut) {
    const std::pair<const char*, const char*> idiomas[] = {
        {"C", "Hay cambios sin guardar. ¿Desea salir sin guardarlos?"},
        {"E", "Gorde gabeko aldaketak daude. Gorde gabe irten nahi duzu?"}};
    const std::pair<const char*, std::function<void(ui::Formulario&)>> salidas[] = {
        {"Escape", [](ui::Formulario&) { Tecla(Qt::Key_Escape); }},
        {"close box", [](ui::Formulario& f) { CerrarVentana(f); }},
    };
    struct Parte {
        const char* tecleado;
        double registro;  // the share the record holds once the form was asked to go
        const char* entregado;  // what the box shows once handed over
        int aviso;              // the string the check shows once the box is left on the form, 0 none
        const char* mostrado;   // what it shows then
    };
    const Parte partes[] = {{"150", 0, "150,00", 314, "0,00"}, {"50", 50, "50,00", 0, "50,00"}};
    for (const auto& [idioma, texto] : idiomas) {
        Idioma(idioma);
        const QString pregunta = QString::fromUtf8(texto);
        for (const auto& [salida, salir] : salidas) {
            for (const Parte& p : partes) {
                const std::string donde = std::string(idioma) + " " + salida + " " + p.tecleado;
                auto* f = static_cast<FrmTerDatos*>(Abrir(kCasos[4]));
                ASSERT_TRUE(f) << donde;
                QTest::mouseClick(f->txtpparti, Qt::LeftButton);
                Tecla(Qt::Key_A, Qt::ControlModifier);
                Teclas(QLatin1String(p.tecleado));
                mensajes_.Olvidar();
                salir(*f);
                const std::vector<ui::Mensaje> alSalir = mensajes_.Mostrados();
                Preguntado(*f, pregunta, donde);
                ASSERT_TRUE(Abierta(kCasos[4])) << donde;
                EXPECT_EQ(f->txtpparti->text(), p.entregado) << donde;
                EXPECT_DOUBLE_EQ(oTerDatos().PPARTI(), p.registro) << donde;
                ASSERT_EQ(prueba::Foco(), f->txtpparti) << donde;
                Tecla(Qt::Key_Tab);
                const auto mostrados = mensajes_.Mostrados();
                ASSERT_EQ(mostrados.size(), p.aviso ? 1u : 0u) << donde;
                if (p.aviso) {
                    EXPECT_EQ(mostrados[0].texto, Texto(p.aviso)) << donde;
                }
                EXPECT_EQ(f->txtpparti->text(), p.mostrado) << donde;
                EXPECT_DOUBLE_EQ(oTerDatos().PPARTI(), p.registro) << donde;
                if (alSalir.size() == 1u) {
                    const QString captura = QStringLiteral("salida_participacion_%1_%2").arg(QLatin1String(idioma), QLatin1String(p.tecleado));
                    EXPECT_TRUE(prueba::GuardarCaptura(prueba::CajaDeMensaje(alSalir[0]), captura));
                }
                mensajes_.Olvidar();
                Despejar();
            }
        }
    }
}

// A box of each kind, typed over and not left, then the form asked to go. What the record can hold
// reaches it before the question, unchecked, and what it cannot stays in the box: the question is
// the one message. No keeps the form, the box and what it shows; the box then left with Tab is
// checked as on any leave: what the record could not hold is refused with its message (or its
// pick list), the rest passes in silence. Yes leaves the form.
TEST_F(Salida, EveryBoxHandsItsTextOverUncheckedBeforeTheQuestion) {
    struct Tomado {
        const Caso& c;
        const char* fecha;  // typed first into the date box, which a declaration's boxes wait for
        const char* caja;
        const char* tecleado;
        std::function<QString()> registro;
        const char* tomado;    // in the record after the question
        const char* mostrado;  // in the box after the question
        int aviso;             // the check's string once the box is left: 0 none, -1 words beyond the table
        const char* lista = nullptr;  // the pick list the check opens in place of a message
    };
    const auto fechadev = [] { return QString::number(oDecDatos60x().FECHADEV()); };
    const auto valord = [] { return oDecDatos60x().VALORD().Texto(dinero::Uso::Caja); };
    const auto codcon = [] { return oDecDatos60x().CODCON(); };
    const auto notfed = [] { return oDecDatos60x().NOTFED(); };
    const auto fechamat = [] { return QString::number(oDecDatos620().FECHAMAT()); };
    const auto precio = [] { return oDecDatos620().PRECIOCV().Texto(dinero::Uso::Caja); };
    const auto potencia = [] { return QString::number(oDecDatos620().POTENCIA()); };
    const auto viac = [] { return oConDatos().VIAC(); };
    const auto codprovp = [] { return oPreDatos().CODPROVP(); };
    const auto codpost = [] { return oTerDatos().CODPOST(); };
    const Tomado casos[] = {
        {kCasos[0], nullptr, "txtfechadt", "15062010", fechadev, "20100615", "15/06/2010", 0},
        {kCasos[0], nullptr, "txtfechadt", "31132010", fechadev, "0", "31/13/2010", 140},
        {kCasos[0], "15062010", "txtvalord", "1234", valord, "1.234,00", "1.234,00", 0},
        {kCasos[0], "15062010", "txtvalord", "12.34.5", valord, "", "12.34.5", -1},
        {kCasos[0], "15062010", "cmbconcepto", "zzz", codcon, "", "zzz", 145},
        {kCasos[0], "15062010", "txtnotfed", "notario", notfed, "NOTARIO", "NOTARIO", 0},
        {kCasos[1], "15062010", "txtfechamat", "20041999", fechamat, "19990420", "20/04/1999", 0},
        {kCasos[1], "15062010", "txtfechamat", "20042011", fechamat, "0", "20/04/2011", 190},
        {kCasos[1], "15062010", "txtpreciocv", "5000", precio, "5.000,00", "5.000,00", 0},
        {kCasos[1], "15062010", "txtpreciocv", "1.23.4", precio, "", "1.23.4", -1},
        {kCasos[1], "15062010", "txtpotencia", "12", potencia, "12", "12,00", 0},
        {kCasos[2], nullptr, "txtviac", "av", viac, "AV", "AV", 0},
        {kCasos[2], nullptr, "txtviac", "zz", viac, "CL", "ZZ", 0, "lstviac"},
        {kCasos[3], nullptr, "txtcodprovp", "28", codprovp, "28", "28", 0},
        {kCasos[3], nullptr, "txtcodprovp", "77", codprovp, "20", "77", 0, "lstcodprovp"},
        {kCasos[4], nullptr, "txtcodpost", "20100", codpost, "20100", "20100", 0},
    };
    const QString pregunta = QStringLiteral("Hay cambios sin guardar. ¿Desea salir sin guardarlos?");
    for (const Tomado& t : casos) {
        for (const auto& [pedida, nombre] : kPedidas) {
            for (const int respuesta : {ui::mb::No, ui::mb::Yes}) {
                if (pedida == Pedida::Principal && respuesta == ui::mb::Yes) continue;
                const std::string donde = std::string(t.c.pantalla) + " " + t.caja + " " + t.tecleado + ", " + nombre +
                                          (respuesta == ui::mb::Yes ? ", Yes" : ", No");
                SCOPED_TRACE(donde);
                ui::Formulario* f = Abrir(t.c);
                ASSERT_TRUE(f);
                if (t.fecha) Rellenar(f->findChild<QLineEdit*>(QStringLiteral("txtfechadt")), QLatin1String(t.fecha));
                auto* caja = f->findChild<QWidget*>(QLatin1String(t.caja));
                ASSERT_TRUE(caja);
                prueba::Sobrescribir(caja, QLatin1String(t.tecleado));
                // A list drops down as the user types in it: a first Escape folds it.
                const auto* combo = qobject_cast<QComboBox*>(caja);
                if (combo && combo->view()->isVisible()) Tecla(Qt::Key_Escape);
                mensajes_.Olvidar();
                mensajes_.Responder(respuesta);
                Pedir(*f, pedida);
                if (respuesta == ui::mb::Yes) {
                    EXPECT_EQ(mensajes_.Mostrados().size(), 1u);
                    EXPECT_FALSE(Abierta(t.c));
                    mensajes_.Olvidar();
                    Despejar();
                    continue;
                }
                Preguntado(*f, pregunta, donde);
                ASSERT_TRUE(Abierta(t.c));
                EXPECT_EQ(t.registro(), QLatin1String(t.tomado));
                EXPECT_EQ(combo ? combo->currentText() : static_cast<QLineEdit*>(caja)->text(), QLatin1String(t.mostrado));
                EXPECT_TRUE(caja->hasFocus() || (combo && prueba::Foco() && combo->isAncestorOf(prueba::Foco())));
                // Left on the form that stays, the box is checked.
                Tecla(Qt::Key_Tab);
                const auto mostrados = mensajes_.Mostrados();
                ASSERT_EQ(mostrados.size(), t.aviso ? 1u : 0u);
                if (t.aviso > 0) {
                    EXPECT_EQ(mostrados[0].texto, Texto(t.aviso));
                }
                if (t.aviso) {
                    EXPECT_EQ(mostrados[0].titulo, Texto(141));
                }
                if (t.lista) {
                    EXPECT_TRUE(f->findChild<QWidget*>(QLatin1String(t.lista))->isVisible());
                }
                EXPECT_EQ(t.registro(), QLatin1String(t.tomado));
                mensajes_.Olvidar();
                Despejar();
            }
        }
    }
}

// A number the amount box cannot read, typed and not left, then the form asked to go: the text is
// handed over as it is, with no refusal, and the question is the one message, in either language.
// Left on the form that stays, the box refuses it under the title of every input error, saying what
// is wrong with it.
TEST_F(Salida, AnAmountThatCannotBeReadIsRefusedOnlyOnAFormThatStays) {
    struct Caso2 {
        const Caso& c;
        const char* caja;
        const char* tecleado;
        Pedida pedida;
    };
    const Caso2 casos[] = {{kCasos[0], "txtvalord", "12.34.5", Pedida::Escape},
                           {kCasos[1], "txtpreciocv", "1.23.4", Pedida::CajaDeCierre},
                           {kCasos[0], "txtbasei", "1.2.3", Pedida::Principal}};
    const struct {
        const char* idioma;
        const char* fecha;
        const char* pregunta;
        const char* titulo;
        const char* aviso;
    } idiomas[] = {
        {"C", "15062010", "Hay cambios sin guardar. ¿Desea salir sin guardarlos?", "Error en la Introducción de Datos",
         "No se entiende el número «%1». Escriba la coma antes de los decimales y, si quiere, un punto entre cada tres "
         "cifras de los millares, así: 1.234,56"},
        {"E", "20100615", "Gorde gabeko aldaketak daude. Gorde gabe irten nahi duzu?", "Datuak oker sartu dira",
         "Ez da «%1» zenbakia ulertzen. Idatzi koma hamartarren aurretik eta, nahi baduzu, puntu bat milakoen hiru "
         "zifra bakoitzaren artean, honela: 1.234,56"},
    };
    for (const auto& idioma : idiomas) {
        Idioma(idioma.idioma);
        for (const Caso2& c : casos) {
            const std::string donde = std::string(idioma.idioma) + " " + c.c.pantalla + " " + c.caja + " " + c.tecleado;
            SCOPED_TRACE(donde);
            ui::Formulario* f = Abrir(c.c);
            ASSERT_TRUE(f);
            Rellenar(f->findChild<QLineEdit*>(QStringLiteral("txtfechadt")), QLatin1String(idioma.fecha));
            auto* caja = f->findChild<QLineEdit*>(QLatin1String(c.caja));
            ASSERT_TRUE(caja);
            prueba::Sobrescribir(caja, QLatin1String(c.tecleado));
            mensajes_.Olvidar();
            Pedir(*f, c.pedida);
            Preguntado(*f, QString::fromUtf8(idioma.pregunta), donde);
            ASSERT_TRUE(Abierta(c.c));
            EXPECT_EQ(caja->text(), QLatin1String(c.tecleado));
            Tecla(Qt::Key_Tab);
            const auto mostrados = mensajes_.Mostrados();
            ASSERT_EQ(mostrados.size(), 1u);
            EXPECT_EQ(mostrados[0].texto, QString::fromUtf8(idioma.aviso).arg(QLatin1String(c.tecleado)));
            EXPECT_EQ(mostrados[0].titulo, QString::fromUtf8(idioma.titulo));
            EXPECT_EQ(prueba::Foco(), caja);
            // Yes, the second time, leaves without a refusal.
            mensajes_.Olvidar();
            mensajes_.Responder(ui::mb::Yes);
            CerrarVentana(*f);
            EXPECT_EQ(mensajes_.Mostrados().size(), 1u);
            EXPECT_FALSE(Abierta(c.c));
            mensajes_.Olvidar();
            Despejar();
        }
    }
}

TEST_F(Salida, CancelarLeavesWithoutAQuestion) {
    for (const Caso& c : kCasos) {
        ui::Formulario* f = Abrir(c);
        ASSERT_TRUE(f) << c.pantalla;
        Rellenar(Caja(*f, c), QString::fromUtf8(c.castellano));
        mensajes_.Olvidar();
        prueba::Pulsar(f->BotonCancelar());
        EXPECT_FALSE(Abierta(c)) << c.pantalla;
        EXPECT_TRUE(mensajes_.Mostrados().empty()) << c.pantalla;
        Despejar();
    }
}

// A declaration handed to one of its screens: its party list, after a party was deleted there, the
// party form with a name typed and not yet left, the taxpayer selection, the presenter selection;
// a stored declaration with a changed notary, a new declaration and a new 620. Closing the program
// asks the question of the declaration's form, in the language of the program, with the caption of
// the screen showing; No keeps the program open on that screen with what was typed.
class Cierre : public Salida {
protected:
    // A stored 60A with two subjects liable and a transferor, opened from a list, its notary
    // changed on the form.
    FrmDeclaracion60X* Cambiada() {
        namespace D60 = SvrQuelva::vBufferDeclaracion60X;
        vb::Variant b = partes::Declaracion60A(0, "REF", "NOMBRE 11111111H", "11111111H", 20100615);
        b(D60::CODCON) = "HIP";
        b(D60::TIPOIMP) = 0.5f;
        const int32_t csde = oDecDatos60x().GuardarDeclaracion(b);
        const char* partes[][3] = {{"S", "1", "11111111H"}, {"S", "2", "22222222J"}, {"T", "1", "44444444A"}};
        for (const auto& p : partes)
            Mod().Ejecutar("INSERT INTO T06_TERCEROS (T06_CSDE, T06_CLAVEST, T06_CST, T06_CSCO, T06_TIPODNI, T06_DNIT, "
                           "T06_NOMBRET, T06_VIAT, T06_DOMICILIOT, T06_NUMEROT, T06_LETRAT, T06_ESCALERAT, T06_PISOT, "
                           "T06_MANOT, T06_TIPODOMI, T06_PAIS, T06_CODPROVT, T06_NOMPROVT, T06_CODPOST, T06_CODMUN, "
                           "T06_NOMMUN, T06_PPARTI) VALUES (" + std::to_string(csde) + ", '" + p[0] + "', " + p[1] +
                           ", 0, 'O', '" + p[2] + "', 'NOMBRE " + p[2] + "', 'CL', 'MAYOR', 1, '', '', '', '', 'N', '', "
                           "20, 'ARVENZA', 20069, 69, '', " + (p[0][0] == 'S' ? "50" : "100") + ")");
        cDecDatos60x& d = oDecDatos60x();
        d.ENTRADA(QStringLiteral("A"));
        d.MODO(QStringLiteral("C"));
        d.MODELO(QStringLiteral("60A"));
        d.LISTA(QString());
        d.CSDE(csde);
        auto* f = static_cast<FrmDeclaracion60X*>(ui::Formularios().MostrarPantalla(QStringLiteral("FrmDeclaracion60X")));
        Esperar();
        Rellenar(prueba::CajaDe(f, cajas60x::kNotario), QStringLiteral("nuevo notario"));
        EXPECT_EQ(oDecDatos60x().NOTFED(), "NUEVO NOTARIO");
        return f;
    }
    template <class F>
    static F* Abierta(const char* nombre) {
        return static_cast<F*>(ui::Formularios().Buscar(QLatin1String(nombre)));
    }
    // The main window's close box on the screen: the question, answered No, and the screen stays.
    void NoCierra(const char* pantalla, const QString& pregunta) {
        ui::Formulario* f = ui::Formularios().HijoActivo();
        ASSERT_TRUE(f) << pantalla;
        ASSERT_EQ(f->Nombre(), QLatin1String(pantalla));
        mensajes_.Olvidar();
        mensajes_.Responder(ui::mb::No);
        m_->close();
        Esperar();
        Preguntado(*f, pregunta, pantalla);
        ASSERT_EQ(MDIQuelva::Actual(), m_) << pantalla;
        EXPECT_EQ(ui::Formularios().HijoActivo(), f) << pantalla;
    }
};

TEST_F(Cierre, ClosingTheProgramAsksForTheDeclarationWhateverScreenOfItIsShowing) {
    {
        Sqlite base = Mod();
        partes::ContribuyenteDirecto(base, 1, "33333333P", 0, 0);
    }
    oGeneral().InicializarContadores();
    const std::pair<const char*, const char*> idiomas[] = {
        {"C", "Hay cambios sin guardar. ¿Desea salir sin guardarlos?"},
        {"E", "Gorde gabeko aldaketak daude. Gorde gabe irten nahi duzu?"}};
    for (const auto& [idioma, texto] : idiomas) {
        SCOPED_TRACE(idioma);
        Idioma(idioma);
        const QString pregunta = QString::fromUtf8(texto);
        FrmDeclaracion60X* f = Cambiada();
        prueba::Pulsar(f->CmdTerceros);
        NoCierra("FrmTerLista", pregunta);
        auto* lista = Abierta<FrmTerLista>("FrmTerLista");
        mensajes_.Responder(ui::mb::Yes);
        prueba::Pulsar(lista->cmdEliminar);
        ASSERT_EQ(lista->lblSujetosValor->text(), "1");
        NoCierra("FrmTerLista", pregunta);
        prueba::Pulsar(lista->cmdNuevo);
        auto* parte = Abierta<FrmTerDatos>("FrmTerDatos");
        ASSERT_TRUE(parte);
        QTest::mouseClick(prueba::CajaDe(parte, cajasTer::kNombre), Qt::LeftButton);
        Teclas(QStringLiteral("ruiz"));
        NoCierra("FrmTerDatos", pregunta);
        EXPECT_EQ(prueba::CajaDe(parte, cajasTer::kNombre)->text(), "RUIZ");
        EXPECT_EQ(oDecDatos60x().NOTFED(), "NUEVO NOTARIO");
        prueba::Pulsar(parte->cmdContribuyentes);
        NoCierra("FrmConSeleccion", pregunta);
        Despejar();

        f = Cambiada();
        prueba::Pulsar(f->CmdPresentador);
        NoCierra("FrmPreSeleccion", pregunta);
        Despejar();

        for (QAction* nueva : {m_->mnuDecla60A, m_->mnuDecla620}) {
            nueva->trigger();
            Esperar();
            Teclas(oFecha().FecVacia().startsWith(QLatin1String("____")) ? QStringLiteral("20100615") : QStringLiteral("15062010"));
            Tecla(Qt::Key_Tab);
            prueba::Pulsar(ui::Formularios().HijoActivo()->findChild<QPushButton*>(QStringLiteral("CmdTerceros")));
            NoCierra("FrmTerDatos", pregunta);
            Despejar();
        }
    }
}

// The print window has a declaration that Imprimir stored first: closing the program there
// throws nothing away and asks nothing.
TEST_F(Cierre, ThePrintWindowHoldsNothingUnsaved) {
    FrmDeclaracion60X* f = Cambiada();
    mensajes_.Olvidar();
    prueba::Pulsar(f->cmdimprimir);
    ASSERT_TRUE(ui::Formularios().Buscar(QStringLiteral("FrmImOf")));
    EXPECT_EQ(Mod().Valor("SELECT T04_NOTFED FROM T04_60XDECLA"), "NUEVO NOTARIO");
    mensajes_.Olvidar();
    m_->close();
    Esperar();
    EXPECT_TRUE(mensajes_.Mostrados().empty());
    EXPECT_EQ(MDIQuelva::Actual(), nullptr);
}

// A stored declaration printed untouched comes back from the print window as stored: Escape
// closes it without a question, the 620 as the 60A.
TEST_F(Salida, BackFromPrintingAnUntouchedDeclarationEscapeAsksNothing) {
    const int32_t csde60 =
        oDecDatos60x().GuardarDeclaracion(partes::Declaracion60A(0, "REF", "NOMBRE 11111111H", "11111111H", 20100615));
    Mod().Ejecutar(
        "INSERT INTO T03_COMUNDECLA (T03_CSDE, T03_REFERENCIA, T03_CSPR, T03_MODELO, T03_DNISP, T03_NOMBRESP, T03_FECHADT, "
        "T03_TOTAL, T03_MONEDA) VALUES (70, 'R', 0, '620', '11111111H', 'C', 20100615, 4800, 'E')");
    Mod().Ejecutar(
        "INSERT INTO T05_620DECLA (T05_CSDE, T05_MARCA, T05_POTENCIA, T05_GASOLINA, T05_DIESEL, T05_CILINDRADA, T05_NBASTIDOR, "
        "T05_NMATRICULA, T05_FECHAM, T05_ANOS, T05_PRECIOCV, T05_EXENTO, T05_BASEI, T05_TIPOIMP) VALUES "
        "(70, 'SEAT', 75, 'X', '', 1600, 'V', 'M', 20080420, 2, 100000, '', 120000, 4)");
    const std::pair<const char*, std::function<void()>> casos[] = {
        {"FrmDeclaracion60X",
         [&] {
             Nueva(oDecDatos60x(), "60A");
             oDecDatos60x().MODO(QStringLiteral("C"));
             oDecDatos60x().CSDE(csde60);
         }},
        {"FrmDeclaracion620",
         [] {
             Nueva(oDecDatos620(), "620");
             oDecDatos620().MODO(QStringLiteral("C"));
             oDecDatos620().CSDE(70);
         }},
    };
    for (const auto& [pantalla, abrir] : casos) {
        SCOPED_TRACE(pantalla);
        ui::Formulario* f = Pantalla(pantalla, abrir);
        ASSERT_TRUE(f);
        prueba::Pulsar(f->findChild<QPushButton*>(QStringLiteral("cmdimprimir")));
        ASSERT_TRUE(ui::Formularios().Buscar(QStringLiteral("FrmImOf")));
        Tecla(Qt::Key_Escape);
        ASSERT_FALSE(ui::Formularios().Buscar(QStringLiteral("FrmImOf")));
        ASSERT_EQ(ui::Formularios().HijoActivo(), ui::Formularios().Buscar(QLatin1String(pantalla)));
        mensajes_.Olvidar();
        Tecla(Qt::Key_Escape);
        EXPECT_TRUE(mensajes_.Mostrados().empty());
        EXPECT_FALSE(ui::Formularios().Buscar(QLatin1String(pantalla)));
        Despejar();
    }
}

// Yes to the question ends the program from the declaration's screen too.
TEST_F(Cierre, YesEndsTheProgramFromTheDeclarationsScreen) {
    FrmDeclaracion60X* f = Cambiada();
    prueba::Pulsar(f->CmdTerceros);
    ASSERT_TRUE(ui::Formularios().Buscar(QStringLiteral("FrmTerLista")));
    CerrarProgramaConSi();
}

TEST_F(Salida, TheButtonThatLeavesAScreenShowsItsPicture) {
    {
        Sqlite base = Mod();
        base.Ejecutar("DELETE FROM T02_CONTRIBUYENTES");
        partes::ContribuyenteDirecto(base, 1, "11111111H", 0, 0);
    }
    oGeneral().InicializarContadores();
    std::vector<std::pair<const char*, std::function<void()>>> pantallas(std::begin(kOtras), std::end(kOtras));
    for (const Caso& c : kCasos) pantallas.emplace_back(c.pantalla, c.abrir);
    for (const auto& [pantalla, abrir] : pantallas) {
        mensajes_.Olvidar();
        ui::Formulario* f = Pantalla(pantalla, abrir);
        for (const ui::Mensaje& m : mensajes_.Mostrados()) ADD_FAILURE() << pantalla << ": " << m.texto.toStdString();
        ASSERT_TRUE(f && f->Cargado()) << pantalla;
        const QPushButton* salir = f->BotonCancelar();
        ASSERT_TRUE(salir) << pantalla;
        EXPECT_FALSE(salir->icon().isNull()) << pantalla << ": " << salir->text().toStdString();
        Despejar();
    }
}

}  // namespace
