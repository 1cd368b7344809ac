// The entry forms on a real desktop, in both languages, driven by real clicks and keys: a click on
// a box closed to the user passes the focus on to the next open control after it in the form's
// order, and a stored declaration whose concept list is passed through by Tab, Enter or clicks
// closes on Escape without asking about changes. An export onto this copy's own user database is
// refused before the user is asked to replace the file, one onto an earlier export asks first.
// Where the focus is, and what a message box says, the program tells when Shift alone is pressed
// (Observador.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <ostream>
#include <string>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "Escritorio.h"
#include "ProgramaEnEscritorio.h"
#include "comun/FocoCerradas.h"
#include "comun/Plazo.h"
#include "comun/Sqlite.h"
#include "cliente/utilidades/Intercambio.h"

namespace {

using prueba::ControlEnOrden;
using prueba::Escritorio;

// What the program told of its focus at one press of Shift.
struct Foco {
    int vez = 0;
    unsigned long tiempo = 0;  // when the Shift told of was pressed, on the X server's clock
    int clics = 0;             // the mouse presses the program has handled
    QString control;
    QString forma;
    QString modal;  // the window that holds the program until it is answered
    QString caja;   // the words of the message box on view
    std::vector<ControlEnOrden> orden;
    std::map<QString, QString> textos;  // what each box and list of the form shows
    std::optional<QPoint> emergente;    // where on the screen a dropped-down list marks its entry

    const ControlEnOrden* Control(const QString& nombre) const {
        for (const ControlEnOrden& c : orden)
            if (c.nombre == nombre) return &c;
        return nullptr;
    }
};

Foco Leer(const QString& fichero) {
    Foco f;
    QFile q(fichero);
    if (!q.open(QIODevice::ReadOnly)) return f;
    for (const QString& linea : QString::fromUtf8(q.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList c = linea.split(QLatin1Char('\t'));
        if (c.size() == 7) {
            f.orden.push_back({c[0], QRect(c[1].toInt(), c[2].toInt(), c[3].toInt(), c[4].toInt()), c[5] == QLatin1String("1"),
                               c[6] == QLatin1String("1")});
        } else if (linea.startsWith(QLatin1String("vez "))) {
            f.vez = linea.mid(4).toInt();
        } else if (linea.startsWith(QLatin1String("clics "))) {
            f.clics = linea.mid(6).toInt();
        } else if (linea.startsWith(QLatin1String("foco "))) {
            f.control = linea.mid(5);
        } else if (linea.startsWith(QLatin1String("forma "))) {
            f.forma = linea.mid(6);
        } else if (linea.startsWith(QLatin1String("tiempo "))) {
            f.tiempo = linea.mid(7).toULong();
        } else if (linea.startsWith(QLatin1String("modal "))) {
            f.modal = linea.mid(6);
        } else if (linea.startsWith(QLatin1String("caja "))) {
            f.caja = linea.mid(5);
        } else if (linea.startsWith(QLatin1String("texto "))) {
            const qsizetype tab = linea.indexOf(QLatin1Char('\t'));
            f.textos[linea.mid(6, tab - 6)] = linea.mid(tab + 1);
        } else if (linea.startsWith(QLatin1String("emergente "))) {
            const QStringList xy = linea.mid(10).split(QLatin1Char(' '));
            f.emergente = QPoint(xy.value(0).toInt(), xy.value(1).toInt());
        }
    }
    return f;
}

class FormasEnEscritorio : public prueba::ProgramaEnEscritorio {
protected:
    void SetUp() override {
        ProgramaEnEscritorio::SetUp();
        fichero_ = carpeta_.filePath(QStringLiteral("foco.txt"));
    }

    // The program as the user starts it in the language, until its main window shows.
    void Arrancar(char idioma) {
        Sqlite(inst_.Mod(), true).Ejecutar(std::string("UPDATE T00_GENERAL SET T00_Idioma = '") + idioma + "', T00_ActOnline = 0");
        idioma_ = idioma;
        QProcessEnvironment extra;
        extra.insert(QStringLiteral("QUELVA_FOCO_PRUEBA"), fichero_);
        ASSERT_TRUE(escritorio_.Lanzar(programa_, inst_.Carpeta(), carpeta_.path(), extra));
        ASSERT_TRUE(Hasta([&] { return (principal_ = Principal()) != 0; })) << "the main window";
    }

    template <class Condicion>
    bool Hasta(Condicion condicion) {
        QElapsedTimer reloj;
        reloj.start();
        while (!condicion()) {
            if (reloj.elapsed() > prueba::kPlazoMs || programa_.state() != QProcess::Running) return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return true;
    }
    unsigned long Principal() const {
        return VentanaQue([](const Escritorio::Ventana& v) { return v.ancho > 600; });
    }

    // The keys, a few at a time, into the main window.
    void Teclas(const QStringList& teclas) { ASSERT_TRUE(escritorio_.Teclear(principal_, teclas)); }
    // Where the focus is once the program has handled every key and click before.
    Foco Observar() {
        if (!escritorio_.Teclear(principal_, {QStringLiteral("shift")})) {
            ADD_FAILURE() << "Shift did not reach the program";
            return {};
        }
        const int antes = ultima_;
        Foco f;
        Hasta([&] { return (f = Leer(fichero_)).vez > antes; });
        EXPECT_GT(f.vez, antes) << "the program told nothing of its focus";
        ultima_ = f.vez;
        return f;
    }
    // The form shown, with the focus in it.
    Foco EnForma(const char* forma) {
        Foco f;
        Hasta([&] { return (f = Observar()).forma == QLatin1String(forma); });
        EXPECT_EQ(f.forma.toStdString(), forma);
        return f;
    }
    void Clicar(const ControlEnOrden& c) {
        ASSERT_TRUE(escritorio_.Clic(principal_, c.lugar.center().x(), c.lugar.center().y(), 1, 0));
    }
    bool Clicar(const Foco& f, const char* control) {
        const ControlEnOrden* c = f.Control(QLatin1String(control));
        EXPECT_TRUE(c) << control << " is not on view";
        if (c) Clicar(*c);
        return c != nullptr;
    }

    QStringList Menu(const char* castellano, const char* euskera) const {
        return QString::fromLatin1(idioma_ == 'E' ? euskera : castellano).split(QLatin1Char(' '));
    }
    // The date as the language writes it: 15 January 2024.
    QStringList Fecha() const {
        QStringList teclas;
        for (QChar c : QString::fromLatin1(idioma_ == 'E' ? "20240115" : "15012024")) teclas << QString(c);
        return teclas;
    }

    // What the program tells of a Shift pressed after `momento` (the X server's time), sent to
    // whichever of its windows holds the focus: a report of an earlier one, still on its way,
    // cannot pass for it.
    Foco Despues(unsigned long momento) {
        Foco f;
        QElapsedTimer envio;
        const bool dicho = Hasta([&] {
            if (!envio.isValid() || envio.elapsed() > prueba::kReenvioMs) {
                escritorio_.Pulsar(QStringLiteral("shift"));
                envio.start();
            }
            return (f = Leer(fichero_)).tiempo > momento;
        });
        EXPECT_TRUE(dicho) << "the program told nothing";
        ultima_ = std::max(ultima_, f.vez);
        return f;
    }

    QString fichero_;
    unsigned long principal_ = 0;
    int ultima_ = 0;
    char idioma_ = 'C';

};

// What the boxes and lists show, one "name=text" a line.
std::string Mostrado(const std::map<QString, QString>& textos) {
    std::string r;
    for (const auto& [nombre, texto] : textos) r += nombre.toStdString() + "=" + texto.toStdString() + "\n";
    return r;
}

struct CasoIdioma {
    const char* nombre;
    char idioma;
};
void PrintTo(const CasoIdioma& caso, std::ostream* os) { *os << caso.nombre; }
const CasoIdioma kIdiomas[] = {{"Spanish", 'C'}, {"Basque", 'E'}};

class CerradasEnEscritorio : public FormasEnEscritorio, public ::testing::WithParamInterface<CasoIdioma> {
protected:
    // Each box of the form on view closed to the user, clicked in turn: the focus goes on to the
    // next open control after it in the form's order.
    void ClicarCadaCerrada(const char* forma) {
        Foco f = EnForma(forma);
        std::vector<QString> cerradas;
        for (const ControlEnOrden& c : f.orden)
            if (c.cerrado) cerradas.push_back(c.nombre);
        EXPECT_FALSE(cerradas.empty()) << forma << ": no closed box on view";
        for (const QString& nombre : cerradas) {
            SCOPED_TRACE(std::string(forma) + " " + nombre.toStdString());
            const ControlEnOrden* c = f.Control(nombre);
            if (!c) continue;
            const std::vector<ControlEnOrden> antes = f.orden;
            const int clics = f.clics;
            Clicar(*c);
            // The box passes the focus on once the program has handled the click: on a busy machine
            // a Shift may be told of before it.
            Hasta([&] { return (f = Observar()).clics > clics && f.control != nombre; });
            EXPECT_EQ(prueba::FalloDelFoco(antes, nombre, f.control).toStdString(), "");
        }
    }
    // Cancelar, by a click, on each form on view until none is.
    void Cancelar() {
        Foco f = Observar();
        for (int i = 0; i < 3 && !f.forma.isEmpty(); ++i) {
            if (!Clicar(f, "cmdCancelar")) return;
            Hasta([&] { return (f = Observar()).forma.isEmpty() || f.Control(QStringLiteral("cmdCancelar")); });
        }
        EXPECT_TRUE(f.forma.isEmpty()) << f.forma.toStdString() << " stayed";
    }
    // A new declaration of the model (its place in the menu), its date typed; a 60X with its
    // first concept.
    void Nueva(int lugar, bool conConcepto) {
        QStringList teclas = Menu("alt+d n", "alt+a a");
        for (int i = 0; i < lugar; ++i) teclas << QStringLiteral("Down");
        teclas << QStringLiteral("Return");
        Teclas(teclas);
        EnForma(conConcepto ? "FrmDeclaracion60X" : "FrmDeclaracion620");
        Teclas(Fecha() << QStringLiteral("Tab"));
        if (conConcepto) Teclas({QStringLiteral("Tab"), QStringLiteral("Down"), QStringLiteral("Tab")});
    }
};

// Every box closed to the user of the 60A, 60T and 60S, of the 620 with and without the exempt
// mark, of the party form, the taxpayer and the presenter forms.
TEST_P(CerradasEnEscritorio, AClickOnAClosedBoxPassesTheFocusOnToTheNextOpenControl) {
    ASSERT_NO_FATAL_FAILURE(Arrancar(GetParam().idioma));
    for (int modelo = 0; modelo < 3; ++modelo) {
        Nueva(modelo, true);
        ClicarCadaCerrada("FrmDeclaracion60X");
        Cancelar();
    }
    Nueva(3, false);
    ClicarCadaCerrada("FrmDeclaracion620");
    ASSERT_TRUE(Clicar(Observar(), "chkexento"));
    ClicarCadaCerrada("FrmDeclaracion620");
    Cancelar();
    Teclas(Menu("alt+c n", "alt+z z"));
    ClicarCadaCerrada("frmConDatos");
    Cancelar();
    Teclas(Menu("alt+p n", "alt+u a"));
    ClicarCadaCerrada("FrmPreDatos");
    Cancelar();
    Nueva(0, true);
    ASSERT_TRUE(Clicar(Observar(), "CmdTerceros"));
    ClicarCadaCerrada("FrmTerDatos");
    Cancelar();
}

INSTANTIATE_TEST_SUITE_P(Escritorio, CerradasEnEscritorio, ::testing::ValuesIn(kIdiomas),
                         [](const auto& info) { return std::string(info.param.nombre); });

// A stored declaration of each model: its concept, date and rate.
struct CasoModelo {
    const char* nombre;
    char idioma;
    const char* modelo;
    const char* codcon;
    int fecha;
    const char* tipo;  // the rate, as SQL writes it
    int cuota;         // the quota of the base at that rate
    int listas = 1;  // the pick lists on view: the concept list, and the rate list where the user picks the rate
};
void PrintTo(const CasoModelo& caso, std::ostream* os) { *os << caso.nombre; }

class DeclaracionEnEscritorio : public FormasEnEscritorio, public ::testing::WithParamInterface<CasoModelo> {
protected:
    // The declaration stored as an earlier save left it.
    void Guardar(const CasoModelo& c) {
        const std::string cuota = std::to_string(c.cuota);
        Sqlite bd(inst_.Mod(), true);
        bd.Ejecutar(std::string("INSERT INTO T03_COMUNDECLA (T03_CSDE, T03_REFERENCIA, T03_CSPR, T03_MODELO, T03_DNISP, T03_NOMBRESP, "
                                "T03_FECHADT, T03_TOTAL, T03_MONEDA) VALUES (1, 'ANTIGUA', 0, '") +
                    c.modelo + "', '12345678Z', 'SUJETO', " + std::to_string(c.fecha) + ", " + cuota + ", 'E')");
        bd.Ejecutar(std::string("INSERT INTO T04_60XDECLA (T04_CSDE, T04_CODCON, T04_TIPODOC, T04_NOTFED, T04_NUMPRO, T04_IDENTIFICACION, "
                                "T04_CODPROV, T04_CODMUN, T04_REFCAT1, T04_RECIBI1, T04_REFCAT2, T04_RECIBI2, T04_REFCAT3, T04_RECIBI3, "
                                "T04_VALORD, T04_EXENTO, T04_NOSUJETO, T04_BENEFICIO, T04_BASEI, T04_PORRED, T04_IMPRED, T04_BASEL, "
                                "T04_TIPOIMP, T04_CUOTA, T04_PORBON, T04_IMPBON) VALUES (1, '") +
                    c.codcon + "', '1', 'NOTARIO', '1234', 'FINCA', 20, 69, '', '', '', '', '', '', 1000000, '', '', '', 1200000, 0, "
                    "0, 1200000, " + c.tipo + ", " + cuota + ", 0, 0)");
    }
    std::string Fila() {
        return Sqlite(inst_.Mod()).Valor("SELECT quote(c.T03_REFERENCIA) || quote(c.T03_TOTAL) || quote(x.T04_CODCON) || "
                                         "quote(x.T04_TIPOIMP) || quote(x.T04_CUOTA) FROM T03_COMUNDECLA c JOIN T04_60XDECLA x "
                                         "ON x.T04_CSDE = c.T03_CSDE");
    }
    // The declaration opened from the recent ones of the menu.
    Foco Abrir() {
        Teclas(Menu("alt+d Down Down Down Return", "alt+a Down Down Down Return"));
        Foco f = EnForma("FrmDeclaracion60X");
        EXPECT_EQ(f.control.toStdString(), "txtfechadt");
        return f;
    }
    // Escape on the form: it closes without a question about changes. One that stays is left
    // without saving, as the user would, for the next pass.
    void CerrarSinPregunta() {
        Teclas({QStringLiteral("Escape")});
        const Foco f = Observar();
        EXPECT_EQ(Ventanas().size(), 1u) << "a question about changes";
        EXPECT_EQ(f.forma.toStdString(), "");
        if (Ventanas().size() > 1 || !f.forma.isEmpty()) {
            Teclas(Menu("alt+s", "alt+b"));
            Hasta([&] { return Observar().forma.isEmpty(); });
        }
    }
};

using ConceptoEnEscritorio = DeclaracionEnEscritorio;

// The list passed through by Tab, by Enter and by a click into it and one out of it, or its shown
// entry picked again, dropped down by a click on its arrow and picked by a click, or by Alt+Down and
// Return; then Escape: no question, the form closes and the stored rows are as they were.
TEST_P(ConceptoEnEscritorio, PassingThroughTheConceptListOfAStoredDeclarationAsksNothingOnEscape) {
    const CasoModelo& caso = GetParam();
    Guardar(caso);
    const std::string antes = Fila();
    ASSERT_NO_FATAL_FAILURE(Arrancar(caso.idioma));
    enum class Paso { Tab, Intro, Clic, Raton, AltAbajo };
    for (Paso paso : {Paso::Tab, Paso::Intro, Paso::Clic, Paso::Raton, Paso::AltAbajo}) {
        SCOPED_TRACE(static_cast<int>(paso));
        Foco f = Abrir();
        const ControlEnOrden* lista = f.Control(QStringLiteral("cmbconcepto"));
        ASSERT_TRUE(lista);
        const QString mostrado = f.textos[QStringLiteral("cmbconcepto")];
        if (paso == Paso::Clic) {
            ASSERT_TRUE(Clicar(f, "cmbconcepto"));
            EXPECT_EQ(Observar().control.toStdString(), "cmbconcepto");
            ASSERT_TRUE(Clicar(f, "txtreferencia"));
            EXPECT_NE(Observar().control.toStdString(), "cmbconcepto");
        } else if (paso == Paso::Raton || paso == Paso::AltAbajo) {
            Foco abierta;
            if (paso == Paso::Raton) {
                // A release that a busy program reads long after the press that dropped the list
                // down closes it again, as a press dragged out of the list would: the user clicks
                // the arrow again.
                const QPoint flecha(lista->lugar.right() - 6, lista->lugar.center().y());
                QElapsedTimer reloj;
                reloj.start();
                do {
                    ASSERT_LT(reloj.elapsed(), prueba::kPlazoMs) << "the list did not drop down";
                    ASSERT_TRUE(escritorio_.Clic(principal_, flecha.x(), flecha.y(), 1, 0));
                    abierta = Despues(escritorio_.Ahora());
                } while (!abierta.emergente);
            } else {
                Teclas({QStringLiteral("Tab"), QStringLiteral("Tab")});
                EXPECT_EQ(Observar().control.toStdString(), "cmbconcepto");
                Teclas({QStringLiteral("alt+Down")});
                abierta = Despues(escritorio_.Ahora());
                ASSERT_TRUE(abierta.emergente) << "the list did not drop down";
            }
            if (paso == Paso::Raton) {
                ASSERT_TRUE(escritorio_.ClicEnPantalla(abierta.emergente->x(), abierta.emergente->y()));
            } else {
                ASSERT_TRUE(escritorio_.Pulsar(QStringLiteral("Return")));
            }
            f = Despues(escritorio_.Ahora());
            EXPECT_FALSE(f.emergente) << "the list stayed down";
            EXPECT_EQ(f.control.toStdString(), "cmbconcepto");
            EXPECT_EQ(f.textos[QStringLiteral("cmbconcepto")].toStdString(), mostrado.toStdString());
        } else {
            const QString tecla = paso == Paso::Tab ? QStringLiteral("Tab") : QStringLiteral("Return");
            Teclas({tecla, tecla});
            EXPECT_EQ(Observar().control.toStdString(), "cmbconcepto");
            Teclas({tecla});
            EXPECT_NE(Observar().control.toStdString(), "cmbconcepto");
        }
        CerrarSinPregunta();
        EXPECT_EQ(Fila(), antes);
    }
}

const CasoModelo kModelos[] = {
    {"Model60A", 'C', "60A", "HIP", 20100615, "0.5", 6000},         {"Model60S", 'C', "60S", "AMP", 20100615, "0.5", 6000},
    {"Model60T", 'C', "60T", "TIU", 20100615, "0.5", 6000},         {"Model60AInBasque", 'E', "60A", "HIP", 20100615, "0.5", 6000},
    {"Model60SInBasque", 'E', "60S", "AMP", 20100615, "0.5", 6000}, {"Model60TInBasque", 'E', "60T", "TIU", 20100615, "0.5", 6000},
};
INSTANTIATE_TEST_SUITE_P(Escritorio, ConceptoEnEscritorio, ::testing::ValuesIn(kModelos),
                         [](const auto& info) { return std::string(info.param.nombre); });

using RuedaEnEscritorio = DeclaracionEnEscritorio;

// A step of the wheel, down and up, over each pick list of a stored declaration while the focus is
// in the date: every box and list shows what it showed, the focus stays, Escape asks nothing and
// the stored row is as it was. With the focus in a list, the wheel moves it one entry
// down as Down does: Up brings the stored entry back, Down the wheel's one again, and Escape asks
// about the change.
TEST_P(RuedaEnEscritorio, TheWheelChangesOnlyTheListThatHoldsTheFocus) {
    const CasoModelo& caso = GetParam();
    Guardar(caso);
    const std::string antes = Fila();
    ASSERT_NO_FATAL_FAILURE(Arrancar(caso.idioma));
    Foco f = Abrir();
    const std::map<QString, QString> textos = f.textos;
    const std::vector<ControlEnOrden> orden = f.orden;
    int listas = 0;
    for (const ControlEnOrden& c : orden) {
        if (!c.nombre.startsWith(QLatin1String("cmb"))) continue;
        ++listas;
        for (bool abajo : {true, false}) {
            SCOPED_TRACE(c.nombre.toStdString() + (abajo ? " down" : " up"));
            ASSERT_TRUE(escritorio_.Rueda(principal_, c.lugar.center().x(), c.lugar.center().y(), abajo));
            f = Observar();
            EXPECT_EQ(f.control.toStdString(), "txtfechadt");
            EXPECT_EQ(Mostrado(f.textos), Mostrado(textos));
        }
    }
    EXPECT_EQ(listas, caso.listas);
    CerrarSinPregunta();
    EXPECT_EQ(Fila(), antes);

    // The last list of the form, whose stored entry has one below it (the other notarial
    // documents come last among the concepts of the 60A).
    f = Abrir();
    const ControlEnOrden* lista = nullptr;
    for (const ControlEnOrden& c : f.orden)
        if (c.nombre.startsWith(QLatin1String("cmb"))) lista = f.Control(c.nombre);
    ASSERT_TRUE(lista);
    const QString nombre = lista->nombre;
    const std::string guardado = textos.at(nombre).toStdString();
    Clicar(*lista);
    ASSERT_EQ(Observar().control.toStdString(), nombre.toStdString());
    ASSERT_TRUE(escritorio_.Rueda(principal_, lista->lugar.center().x(), lista->lugar.center().y(), true));
    const std::string movido = Observar().textos[nombre].toStdString();
    EXPECT_NE(movido, guardado);
    Teclas({QStringLiteral("Up")});
    EXPECT_EQ(Observar().textos[nombre].toStdString(), guardado);
    Teclas({QStringLiteral("Down")});
    f = Observar();
    EXPECT_EQ(f.textos[nombre].toStdString(), movido);
    EXPECT_EQ(f.control.toStdString(), nombre.toStdString());
    Teclas({QStringLiteral("Escape")});
    EXPECT_TRUE(Hasta([&] { return Ventanas().size() > 1; })) << "no question about the change";
    EXPECT_EQ(Fila(), antes);
}

// The rate list shows with the concepts whose rate the user picks from it (the other notarial
// documents of the 60A, the transfers at a chosen rate of the 60T, up to 2008).
const CasoModelo kRuedas[] = {
    {"Model60A", 'C', "60A", "DNO", 20050615, "1", 12000, 2},         {"Model60S", 'C', "60S", "AMP", 20050615, "0.5", 6000},
    {"Model60T", 'C', "60T", "TP0", 20050615, "2", 24000, 2},         {"Model60AInBasque", 'E', "60A", "DNO", 20050615, "1", 12000, 2},
    {"Model60SInBasque", 'E', "60S", "AMP", 20050615, "0.5", 6000}, {"Model60TInBasque", 'E', "60T", "TP0", 20050615, "2", 24000, 2},
};
INSTANTIATE_TEST_SUITE_P(Escritorio, RuedaEnEscritorio, ::testing::ValuesIn(kRuedas),
                         [](const auto& info) { return std::string(info.param.nombre); });

// A target of the export as the user names it in the file chooser: this copy's own user database,
// or a file of the user's own from an earlier export; the words of the first box in each language.
struct CasoExportar {
    const char* nombre;
    char idioma;
    bool base;
    const char* caja;
};
void PrintTo(const CasoExportar& caso, std::ostream* os) { *os << caso.nombre; }

class ExportarEnEscritorio : public FormasEnEscritorio, public ::testing::WithParamInterface<CasoExportar> {
protected:
    QByteArray Contenido(const QString& fichero) const {
        QFile f(fichero);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // A window of the program's besides the main one: once the chooser has gone, a message box.
    unsigned long Caja() const {
        return VentanaQue([&](const Escritorio::Ventana& v) { return v.id != principal_; });
    }
};

// Utilidades > Exportar, every taxpayer chosen, the target typed in the chooser, Aceptar, and the
// first box answered with Return (its default). The user database is refused before any question
// whether to replace it, in words that say why nothing was written, and keeps its bytes, and no other
// box follows; a file of the user's is asked about and, on Sí, replaced by the three taxpayers'
// lines, which one more box tells with the file's path. Either way the program keeps its main
// window and its taxpayers.
TEST_P(ExportarEnEscritorio, TheChooserTheQuestionAndTheBox) {
    const CasoExportar& caso = GetParam();
    {
        Sqlite base(inst_.Mod(), true);
        for (int32_t i = 1; i <= 3; ++i) prueba::Guardar(base, i);
    }
    const QString destino = caso.base ? QString::fromStdString(inst_.Mod()) : carpeta_.filePath(QStringLiteral("contribuyentes.txt"));
    if (!caso.base) {
        QFile anterior(destino);
        ASSERT_TRUE(anterior.open(QIODevice::WriteOnly) && anterior.write("anterior\r\n") > 0);
    }
    ASSERT_NO_FATAL_FAILURE(Arrancar(caso.idioma));
    Teclas(Menu("alt+u e", "alt+k e"));
    const Foco exportar = EnForma("FrmExportar");
    ASSERT_TRUE(Clicar(exportar, "CmdSelTodos"));
    ASSERT_TRUE(Clicar(exportar, "cmdModificar"));
    unsigned long examinador = 0;
    ASSERT_TRUE(Hasta([&] { return (examinador = Ventana(QStringLiteral("Exportar a..."))) != 0; })) << "the file chooser";
    ASSERT_TRUE(escritorio_.Teclear(examinador, {QStringLiteral("ctrl+a"), prueba::Escritura(destino)}));
    // A Return that comes while the chooser's completion list is open only closes the list, and
    // the list may open late, once the folder has been read: Return again while the program, asked
    // after the last Return, still holds the chooser.
    Foco f;
    QElapsedTimer reloj;
    reloj.start();
    do {
        ASSERT_LT(reloj.elapsed(), prueba::kPlazoMs) << "the chooser stayed";
        ASSERT_TRUE(escritorio_.Teclear(examinador, {QStringLiteral("Return")}));
        f = Despues(escritorio_.Ahora());
    } while (f.modal == QLatin1String("Examinador"));
    ASSERT_TRUE(Hasta([&] { return Ventana(QStringLiteral("Exportar a...")) == 0; })) << "the chooser stayed on the screen";
    // The user database is rewritten by the program between its start and here: unchanged is
    // measured across the export only.
    const QByteArray antes = Contenido(destino);
    ASSERT_TRUE(Clicar(exportar, "cmdAceptar"));
    unsigned long caja = 0;
    ASSERT_TRUE(Hasta([&] { return (caja = Caja()) != 0; })) << "no box";
    ASSERT_TRUE(escritorio_.Teclear(caja, {QStringLiteral("shift")}));
    Foco dicho;
    Hasta([&] { return !(dicho = Leer(fichero_)).caja.isEmpty(); });
    EXPECT_TRUE(dicho.caja.contains(QString::fromUtf8(caso.caja))) << dicho.caja.toStdString();
    ASSERT_TRUE(escritorio_.Teclear(caja, {QStringLiteral("Return")}));
    Foco tras = Despues(escritorio_.Ahora());
    if (!caso.base) {
        EXPECT_TRUE(tras.caja.contains(destino)) << "the written file untold: " << tras.caja.toStdString();
        ASSERT_TRUE(Hasta([&] { return (caja = Caja()) != 0; })) << "no box";
        ASSERT_TRUE(escritorio_.Teclear(caja, {QStringLiteral("Return")}));
        tras = Despues(escritorio_.Ahora());
    }
    EXPECT_EQ(tras.modal.toStdString(), "") << "another box followed: " << tras.caja.toStdString();
    const QByteArray despues = Contenido(destino);
    if (caso.base) {
        EXPECT_EQ(despues, antes) << "the database was written";
    } else {
        EXPECT_EQ(despues.count("\r\n"), 3) << despues.toStdString();
        EXPECT_FALSE(despues.contains("anterior"));
    }
    EXPECT_NE(Principal(), 0u);
    EXPECT_EQ(Sqlite(inst_.Mod()).Valor("SELECT count(*) FROM T02_CONTRIBUYENTES"), "3");
}

constexpr const char* kEnUso = "es una base de datos con la que trabaja una copia abierta del programa; no se ha escrito nada";
constexpr const char* kEnUsoEu = "programaren kopia ireki batek erabiltzen duen datu-basea da; ez da ezer idatzi";
const CasoExportar kExportaciones[] = {
    {"OwnDatabase", 'C', true, kEnUso},
    {"OwnDatabaseInBasque", 'E', true, kEnUsoEu},
    {"EarlierExport", 'C', false, "El archivo ya existe. ¿Desea sobreescribirlo?"},
    {"EarlierExportInBasque", 'E', false, "Hautatutako fitxategia lehenagotik dago. Gainean idatzi nahi al duzu?"},
};
INSTANTIATE_TEST_SUITE_P(Escritorio, ExportarEnEscritorio, ::testing::ValuesIn(kExportaciones),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
