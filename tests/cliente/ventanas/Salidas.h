#pragma once
// What a user types into the boxes of an entry form stays typed, however each box is left: Tab,
// Shift+Tab, a click in another box, a click on Aceptar, the access key of Aceptar. Each time the
// box shows it, the record holds it, the row stored by Aceptar holds it, and the form opened again
// from its list shows it.
#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QKeySequence>
#include <QPointer>
#include <QTest>

#include "Usuario.h"
#include "ui/Anfitrion.h"
#include "ui/Boton.h"
#include "ui/CajaTexto.h"
#include "ui/Formulario.h"

namespace prueba {

enum class Salida { Tab, ShiftTab, ClicEnOtraCaja, ClicEnAceptar, TeclaDeAceptar };

// The ways that leave the form open, then those that accept it; a way's number is its index.
constexpr Salida kSalidas[] = {Salida::Tab, Salida::ShiftTab, Salida::ClicEnOtraCaja, Salida::ClicEnAceptar,
                               Salida::TeclaDeAceptar};
constexpr int kSalidasQueQuedan = 3;

inline const char* Nombre(Salida s) {
    switch (s) {
    case Salida::Tab: return "Tab";
    case Salida::ShiftTab: return "Shift+Tab";
    case Salida::ClicEnOtraCaja: return "a click in another box";
    case Salida::ClicEnAceptar: return "a click on Aceptar";
    case Salida::TeclaDeAceptar: return "the access key of Aceptar";
    }
    return "";
}

// The way, as a part of a test case's name.
inline const char* NombreDeCaso(Salida s) {
    switch (s) {
    case Salida::Tab: return "Tab";
    case Salida::ShiftTab: return "ShiftTab";
    case Salida::ClicEnOtraCaja: return "ClickInAnotherBox";
    case Salida::ClicEnAceptar: return "ClickOnAceptar";
    case Salida::TeclaDeAceptar: return "AccessKeyOfAceptar";
    }
    return "";
}

inline void Clicar(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
    Esperar();
}

// A click in the box and its whole text typed over (Ctrl+A selects it, for a box the focus was in
// already).
inline void Escribir(QWidget* caja, const QString& texto) {
    Clicar(caja);
    Tecla(Qt::Key_A, Qt::ControlModifier);
    Teclas(texto);
}

// Leaves the box that has the focus in that way: `otra` is the box a click goes to.
inline void Salir(Salida s, QWidget* otra, QAbstractButton* aceptar) {
    switch (s) {
    case Salida::Tab: return Tecla(Qt::Key_Tab);
    case Salida::ShiftTab: return Tecla(Qt::Key_Tab, Qt::ShiftModifier);
    case Salida::ClicEnOtraCaja: return Clicar(otra);
    case Salida::ClicEnAceptar: return Clicar(aceptar);
    case Salida::TeclaDeAceptar: return Tecla(QKeySequence::mnemonic(aceptar->text())[0].key(), Qt::AltModifier);
    }
}

// The user tabs on from the control that has the focus to each box in turn and types its text;
// the last box is left with Tab too. A box the focus does not reach fails the test.
inline void Tabular(const std::vector<std::pair<QWidget*, QString>>& cajas) {
    for (const auto& [caja, texto] : cajas) {
        for (int i = 0; i < 12 && Foco() != caja; ++i) Tecla(Qt::Key_Tab);
        ASSERT_EQ(Foco(), caja) << caja->objectName().toStdString();
        Teclas(texto);
    }
    Tecla(Qt::Key_Tab);
}

// A text of each way of leaving: the way's number in place of every %1 (QString::arg would read
// "%10" as a marker of its own).
using PorSalida = std::function<QString(int)>;
inline PorSalida P(const char* plantilla) {
    return [plantilla](int salida) { return QString::fromUtf8(plantilla).replace(QLatin1String("%1"), QString::number(salida)); };
}
// One text of a list for each way.
inline PorSalida De(std::vector<QString> textos) {
    return [textos = std::move(textos)](int salida) { return textos.at(static_cast<size_t>(salida)); };
}

// What each way types into a box, what the box shows once left and the value then held, as the
// record's and the stored row's text.
struct Valores {
    PorSalida teclas, mostrado, valor;
};
// Typed in small letters, shown and held in capitals.
inline Valores Mayusculas(const char* plantilla) {
    const auto mayusculas = [plantilla](int salida) { return P(plantilla)(salida).toUpper(); };
    return {P(plantilla), mayusculas, mayusculas};
}
// Shown and held as typed.
inline Valores Tal(PorSalida texto) { return {texto, texto, texto}; }

// A number as the text of its whole units.
inline QString Entero(double valor) { return QString::number(std::llround(valor)); }

// A person's identity and address as the taxpayer, presenter and party forms take them: each way
// with a valid identity number of its own and a name that puts the person it saves first in a
// list by name; the address stays in the home province, in a street type, postal code and
// municipality of each way.
inline const Valores kDni = Tal(De({"12345670Y", "12345671F", "12345672P", "12345673D", "12345674X"}));
inline const Valores kNombre = {De({"uribe e", "uribe d", "uribe c", "uribe b", "uribe a"}),
                                De({"URIBE E", "URIBE D", "URIBE C", "URIBE B", "URIBE A"}),
                                De({"URIBE E", "URIBE D", "URIBE C", "URIBE B", "URIBE A"})};
inline const Valores kVia = {De({"cr", "cs", "gl", "lg", "pg"}), De({"CR", "CS", "GL", "LG", "PG"}), De({"CR", "CS", "GL", "LG", "PG"})};
inline const Valores kDomicilio = Mayusculas("nagusia %1");
inline const Valores kNumero = Tal(P("1%1"));
inline const Valores kLetra = Mayusculas("a%1");
inline const Valores kEscalera = Mayusculas("e%1");
inline const Valores kPiso = Mayusculas("p%1");
inline const Valores kMano = Mayusculas("iz%1");
inline const Valores kProvincia = Tal(P("20"));
inline const Valores kCodigoPostal = Tal(P("2010%1"));
inline const Valores kMunicipio = Tal(De({"1", "4", "6", "9", "12"}));

// A name typed with the marks of the languages users write names in, and the capitals the name
// boxes keep of it: every marked letter as its plain capital, Ñ and Ç as they are.
inline const QString kNombreConMarcas = QStringLiteral("köhler lluïsa mòra, îñigo çeşme šimić");
inline const QString kNombreSinMarcas = QStringLiteral("KOHLER LLUISA MORA, IÑIGO ÇESME SIMIC");

// A box of an entry form, its values, the record's value as text and the stored row's (an SQL
// expression; none for a value the form's Aceptar does not store). Some boxes are open only while
// the record is new.
struct Casilla {
    const char* caja;
    Valores v;
    std::function<QString()> registro;
    const char* columna = nullptr;
    bool soloNueva = false;
};

// An entry form as the user reaches it and what it needs besides its boxes.
struct Entrada {
    std::function<ui::Formulario*()> nueva;  // a new record
    // What the user does after typing box k (the concept after the date); the form on the screen
    // then.
    std::function<ui::Formulario*(ui::Formulario*, size_t)> trasCasilla = [](ui::Formulario* f, size_t) { return f; };
    // What the form needs besides the boxes before Aceptar (the parties of a declaration).
    std::function<ui::Formulario*(ui::Formulario*)> completar = [](ui::Formulario* f) { return f; };
    // What the user does once a new record is accepted, where the form stays open for another.
    std::function<void(ui::Formulario*)> trasAceptar = [](ui::Formulario*) {};
    std::function<ui::Formulario*()> guardada;       // the record saved last, opened from its list
    std::function<void(ui::Formulario*)> cerrar;     // the form, and its list, closed without saving
    std::function<std::string(const char*)> guardado;  // an expression over the stored row
    std::function<std::vector<int>()> mensajes;       // the ids of the messages shown
};

// The record saved last is the first of its list, opened with the list's Datos (the list itself
// from the menu item when it is not on the screen); closing leaves the form, then the list, with
// their cancel buttons.
template <class Lista, class Forma>
void ConLista(Entrada& e, QAction* abrir) {
    e.guardada = [abrir]() -> ui::Formulario* {
        if (!ui::Formularios().Buscar<Lista>()) {
            EXPECT_TRUE(ElegirMenu(abrir));
        }
        auto* lista = ui::Formularios().Buscar<Lista>();
        if (!lista) return nullptr;
        Pulsar(lista->cmdAceptar);
        return ui::Formularios().Buscar<Forma>();
    };
    e.cerrar = [](ui::Formulario* f) {
        if (f) Pulsar(static_cast<Forma*>(f)->cmdCancelar);
        if (auto* lista = ui::Formularios().Buscar<Lista>()) Pulsar(lista->cmdCancelar);
    };
}

inline ui::CajaTexto* Caja(ui::Formulario* f, const Casilla& c) { return f->findChild<ui::CajaTexto*>(QLatin1String(c.caja)); }
inline QAbstractButton* Aceptar(ui::Formulario* f) { return f->findChild<QAbstractButton*>(QStringLiteral("cmdAceptar")); }

// The box (when the form is given), the record and the stored row (once saved) hold what way w typed.
inline void Comprobar(const Entrada& e, ui::Formulario* f, const Casilla& c, int w, bool guardada) {
    if (f) {
        EXPECT_EQ(Caja(f, c)->Text(), c.v.mostrado(w)) << c.caja;
    }
    EXPECT_EQ(c.registro(), c.v.valor(w)) << c.caja;
    if (guardada && c.columna) {
        EXPECT_EQ(e.guardado(c.columna), c.v.valor(w).toStdString()) << c.caja;
    }
}

// The way w, one that leaves the form open, types every box of a new record and leaves it so; the
// record is accepted, then opened again from its list.
inline void RecorrerNueva(const Entrada& e, const std::vector<const Casilla*>& casillas, int w) {
    SCOPED_TRACE(Nombre(kSalidas[w]));
    ui::Formulario* f = e.nueva();
    ASSERT_TRUE(f);
    for (size_t k = 0; k < casillas.size(); ++k) {
        Escribir(Caja(f, *casillas[k]), casillas[k]->v.teclas(w));
        Salir(kSalidas[w], Caja(f, *casillas[(k + 1) % casillas.size()]), Aceptar(f));
        Comprobar(e, f, *casillas[k], w, false);
        f = e.trasCasilla(f, k);
        ASSERT_TRUE(f);
    }
    f = e.completar(f);
    ASSERT_TRUE(f);
    const QPointer<ui::Formulario> aceptada = f;
    Clicar(Aceptar(f));
    EXPECT_EQ(e.mensajes(), std::vector<int>{});
    if (aceptada) e.trasAceptar(aceptada);
    ASSERT_FALSE(aceptada && aceptada->Cargado());
    f = e.guardada();
    ASSERT_TRUE(f);
    for (const Casilla* c : casillas) Comprobar(e, f, *c, w, true);
    e.cerrar(f);
}

// The way w, one that accepts the form, types one box at a time on the record `f` shows (the one
// saved last) and accepts it by leaving the box; `f` is then the form open afterwards. False when
// it had to stop (a failure was recorded).
inline bool RecorrerGuardada(const Entrada& e, const std::vector<const Casilla*>& casillas, ui::Formulario*& f, int w) {
    SCOPED_TRACE(Nombre(kSalidas[w]));
    for (const Casilla* c : casillas) {
        if (c->soloNueva) continue;
        if (!f) {
            ADD_FAILURE() << "no form to type " << c->caja << " in";
            return false;
        }
        const QPointer<ui::Formulario> aceptada = f;
        Escribir(Caja(f, *c), c->v.teclas(w));
        Salir(kSalidas[w], nullptr, Aceptar(f));
        EXPECT_EQ(e.mensajes(), std::vector<int>{}) << c->caja;
        if (aceptada && aceptada->Cargado()) {
            ADD_FAILURE() << "the form stayed open after " << c->caja;
            return false;
        }
        Comprobar(e, nullptr, *c, w, true);
        f = e.guardada();
        if (f) Comprobar(e, f, *c, w, true);
    }
    return true;
}

// Each way that leaves the form open types every box of a new record and leaves it so; the record
// is accepted, then opened again from its list. Each way that accepts the form then types one box
// at a time on the record saved last and accepts it by leaving the box.
inline void Recorrer(const Entrada& e, const std::vector<const Casilla*>& casillas) {
    for (int w = 0; w < kSalidasQueQuedan; ++w) {
        RecorrerNueva(e, casillas, w);
        if (testing::Test::HasFatalFailure()) return;
    }
    ui::Formulario* f = e.guardada();
    for (int w = kSalidasQueQuedan; w < static_cast<int>(std::size(kSalidas)); ++w)
        if (!RecorrerGuardada(e, casillas, f, w)) return;
    e.cerrar(f);
}

// The way w alone, for a test case of its own: a way that accepts the form works on a record the
// first way stored first.
inline void RecorrerSalida(const Entrada& e, const std::vector<const Casilla*>& casillas, int w) {
    RecorrerNueva(e, casillas, w < kSalidasQueQuedan ? w : 0);
    if (w < kSalidasQueQuedan || testing::Test::HasFatalFailure()) return;
    ui::Formulario* f = e.guardada();
    if (RecorrerGuardada(e, casillas, f, w)) e.cerrar(f);
}

// The boxes of the table named, in that order; a name the table lacks fails the test.
template <size_t N>
std::vector<const Casilla*> Nombradas(const Casilla (&casillas)[N], std::initializer_list<const char*> nombres) {
    std::vector<const Casilla*> r;
    for (const char* nombre : nombres) {
        const Casilla* hallada = nullptr;
        for (const Casilla& c : casillas)
            if (QLatin1String(c.caja) == QLatin1String(nombre)) hallada = &c;
        EXPECT_TRUE(hallada) << nombre << " is not among the boxes";
        if (hallada) r.push_back(hallada);
    }
    return r;
}

// A new record with every box of `casillas` typed by the first way is accepted; then each box of
// `opcionales` (a text the record may go without) is emptied on it as a user empties it (a click,
// Ctrl+A, Delete) and the form accepted: the record holds nothing, the stored row an empty text
// (nothing or the one blank a column may keep for it), and the form opened again shows an empty
// box. What the first way types into that box afterwards, at its end, is stored and shown as
// typed, with nothing before it.
inline void Vaciar(const Entrada& e, const std::vector<const Casilla*>& casillas, const std::vector<const Casilla*>& opcionales) {
    RecorrerNueva(e, casillas, 0);
    if (testing::Test::HasFatalFailure()) return;
    for (const Casilla* c : opcionales) {
        SCOPED_TRACE(c->caja);
        ui::Formulario* f = e.guardada();
        ASSERT_TRUE(f);
        Clicar(Caja(f, *c));
        Tecla(Qt::Key_A, Qt::ControlModifier);
        Tecla(Qt::Key_Delete);
        QPointer<ui::Formulario> aceptada = f;
        Clicar(Aceptar(f));
        EXPECT_EQ(e.mensajes(), std::vector<int>{});
        if (aceptada) e.trasAceptar(aceptada);
        ASSERT_FALSE(aceptada && aceptada->Cargado());
        EXPECT_EQ(c->registro(), QString());
        if (c->columna) {
            EXPECT_EQ(e.guardado((std::string("trim(") + c->columna + ")").c_str()), "");
        }

        f = e.guardada();
        ASSERT_TRUE(f);
        EXPECT_EQ(Caja(f, *c)->Text(), QString());
        EXPECT_EQ(c->registro(), QString());
        Clicar(Caja(f, *c));
        Tecla(Qt::Key_End);
        Teclas(c->v.teclas(0));
        aceptada = f;
        Clicar(Aceptar(f));
        EXPECT_EQ(e.mensajes(), std::vector<int>{});
        if (aceptada) e.trasAceptar(aceptada);
        ASSERT_FALSE(aceptada && aceptada->Cargado());
        Comprobar(e, nullptr, *c, 0, true);
        f = e.guardada();
        ASSERT_TRUE(f);
        Comprobar(e, f, *c, 0, true);
        e.cerrar(f);
    }
}

template <size_t N>
std::vector<const Casilla*> Todas(const Casilla (&casillas)[N]) {
    std::vector<const Casilla*> todas;
    for (const Casilla& c : casillas) todas.push_back(&c);
    return todas;
}

template <size_t N>
void Recorrer(const Entrada& e, const Casilla (&casillas)[N]) {
    Recorrer(e, Todas(casillas));
}

}  // namespace prueba
