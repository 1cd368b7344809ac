#include <gtest/gtest.h>
#include <cstring>

#include <QClipboard>
#include <QMimeData>
#include <QVBoxLayout>

#include "Ayudas.h"
#include "ui/CajaFecha.h"
#include "ui/CajaNum.h"
#include "ui/CajaTexto.h"
#include "dinero/FormatoNumero.h"
#include "ui/Mensajes.h"
#include "vb/Error.h"

namespace {

struct Formulario {
    QWidget ventana;
    ui::CajaTexto* texto = new ui::CajaTexto;
    ui::CajaNum* numero = new ui::CajaNum;
    ui::CajaFecha* fecha = new ui::CajaFecha;
    ui::CajaTexto* otra = new ui::CajaTexto;
    Formulario() {
        auto* d = new QVBoxLayout(&ventana);
        for (QWidget* w : {static_cast<QWidget*>(texto), static_cast<QWidget*>(numero), static_cast<QWidget*>(fecha),
                           static_cast<QWidget*>(otra)})
            d->addWidget(w);
        prueba::Activar(ventana);
    }
    // The number box of that many whole digits and decimals, in that format, with the focus.
    void Numero(int enteros, int decimales, const char* formato) {
        numero->setEnteros(enteros);
        numero->setDecimales(decimales);
        numero->setFormato(formato);
        numero->setFocus();
    }
    // The user leaves the box with Tab.
    void Salir(QWidget* w) {
        QTest::keyClick(w, Qt::Key_Tab);
        prueba::Esperar();
    }
};

TEST(CajaTexto, ElFiltroSeAplicaAloTecleadoPegadoYSoltado) {
    enum Via { Teclear, Pegar, Soltar };
    for (Via via : {Teclear, Pegar, Soltar}) {
        SCOPED_TRACE(via);
        Formulario f;
        f.texto->setFiltro(prueba::FiltroLibre);
        f.texto->setFocus();
        int cambios = 0;
        QObject::connect(f.texto, &ui::CajaTexto::Change, [&] { ++cambios; });
        if (via == Teclear) {
            QTest::keyClicks(f.texto, "d'Artagnan");
        } else if (via == Pegar) {
            QApplication::clipboard()->setText("d'Artagnan");
            QTest::keySequence(f.texto, QKeySequence::Paste);
        } else {
            QMimeData datos;
            datos.setText("d'Artagnan");
            QDragEnterEvent entrar(QPoint(5, 5), Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(f.texto, &entrar);
            QDropEvent soltar(QPointF(5, 5), Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(f.texto, &soltar);
        }
        EXPECT_EQ(f.texto->Text(), "DARTAGNAN");
        EXPECT_GE(cambios, 1);
    }
}

TEST(CajaTexto, UnPegadoQueElFiltroRechazaEnteroNoBorraLaSeleccion) {
    Formulario f;
    f.texto->setFiltro(prueba::FiltroLibre);
    f.texto->setText("CASA");
    f.texto->setFocus();
    f.texto->selectAll();
    QApplication::clipboard()->setText("''");
    QTest::keySequence(f.texto, QKeySequence::Paste);
    EXPECT_EQ(f.texto->Text(), "CASA");
}

// Each character a key writes, as a keyboard of any layout sends it.
void TeclearTexto(QWidget* caja, const QString& texto) {
    for (QChar c : texto) QTest::sendKeyEvent(QTest::Click, caja, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// A letter without a mark that is none of the 26 is written with the plain letters it is spelt
// with, typed or pasted, small or capital: the filter keeps no letter of a name out. Where the box
// has no room for both, such a letter does not go in half; the selection it replaces makes room.
TEST(CajaTexto, UnaLetraSinMarcaSeEscribeConSusLetrasLlanas) {
    struct Caso {
        const char* escrito;
        int largo;  // the box's most characters; 0 none
        const char* enLaCaja;
        const char* antes = "";  // what the box holds before
        int seleccionados = 0;   // its last characters selected, which the letter replaces
    };
    const Caso casos[] = {
        {"Straße", 0, "STRASSE"},     {"STRAẞE", 0, "STRASSE"}, {"Ærø", 0, "AERØ"},   {"cæsar", 0, "CAESAR"},
        {"Œuvre", 0, "OEUVRE"},       {"cœur", 0, "COEUR"},     {"Þór", 0, "THÓR"},   {"þorn", 0, "THORN"},
        {"Ðan", 0, "DAN"},            {"ðe", 0, "DE"},          {"Ĳssel", 0, "IJSSEL"}, {"ĳs", 0, "IJS"},
        {"GROß", 4, "GRO"},           {"GROß", 5, "GROSS"},     {"ßA", 2, "SS"},
        {"ß", 4, "ABSS", "ABCD", 2},  {"ß", 4, "ABCD", "ABCD", 1},
    };
    enum Via { Teclear, Pegar };
    for (Via via : {Teclear, Pegar}) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(via == Teclear ? "typed " : "pasted ") + c.escrito + " in " + std::to_string(c.largo) +
                         " over " + c.antes);
            Formulario f;
            // Marked letters lose their marks in the program's filter; here only the plain ones pass.
            f.texto->setFiltro([](int16_t codigo) -> int16_t {
                const QChar ch(static_cast<char16_t>(codigo));
                return ch == u'ø' || ch == u'Ø' || ch == u'ó' || ch == u'Ó' ? static_cast<int16_t>(ch.toUpper().unicode())
                                                                            : prueba::FiltroLibre(codigo);
            });
            if (c.largo) f.texto->setMaxLength(c.largo);
            f.texto->setFocus();
            if (*c.antes) {
                f.texto->setText(c.antes);
                f.texto->setSelection(static_cast<int>(std::strlen(c.antes)) - c.seleccionados, c.seleccionados);
            }
            const QString escrito = QString::fromUtf8(c.escrito);
            if (via == Teclear) {
                TeclearTexto(f.texto, escrito);
            } else {
                QApplication::clipboard()->setText(escrito);
                QTest::keySequence(f.texto, QKeySequence::Paste);
            }
            EXPECT_EQ(f.texto->Text().toStdString(), c.enLaCaja);
        }
    }
}

TEST(CajaTexto, ElTextoQueEscribeElProgramaNoPasaPorElFiltroNiDaChange) {
    Formulario f;
    f.texto->setFiltro(prueba::FiltroLibre);
    int cambios = 0;
    QObject::connect(f.texto, &ui::CajaTexto::Change, [&] { ++cambios; });
    f.texto->setText("D'ARTAGNAN");
    EXPECT_EQ(f.texto->Text(), "D'ARTAGNAN");
    EXPECT_EQ(cambios, 0);
    // Typing afterwards filters only the new characters.
    f.texto->setFocus();
    f.texto->setCursorPosition(10);
    QTest::keyClicks(f.texto, "'x");
    EXPECT_EQ(f.texto->Text(), "D'ARTAGNANX");
}

TEST(CajaTexto, KeyPressPuedeCambiarORechazarLaTecla) {
    Formulario f;
    QObject::connect(f.texto, &ui::CajaTexto::KeyPress, [](int16_t& k) {
        if (k == 'b') k = 0;
        else if (k == 'a') k = 'Z';
    });
    f.texto->setFocus();
    QTest::keyClicks(f.texto, "abc");
    EXPECT_EQ(f.texto->Text(), "Zc");
}

TEST(CajaTexto, SeleccionaTodoAlEntrarYBloqueadaNoSeEdita) {
    Formulario f;
    f.otra->setText("HOLA");
    f.texto->setFocus();
    f.Salir(f.texto);  // on to the number, date and then the other box
    f.otra->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(f.otra->selectedText(), "HOLA");
    f.otra->setLocked(true);
    f.otra->setBackColor(ui::ColorBloqueado);
    QTest::keyClicks(f.otra, "X");
    EXPECT_EQ(f.otra->Text(), "HOLA");
    EXPECT_EQ(f.otra->palette().color(QPalette::Base), QColor(0xE0, 0xE0, 0xE0));
}

// Types the text into the box key by key: '|' is the keypad's decimal key, '~' the same key where
// the keyboard's layout writes a comma with it.
void Teclear(QWidget* caja, const char* texto) {
    for (const char* c = texto; *c; ++c) {
        if (*c == '|') QTest::keyClick(caja, Qt::Key_Period, Qt::KeypadModifier);
        else if (*c == '~') QTest::keyClick(caja, Qt::Key_Comma, Qt::KeypadModifier);
        else QTest::keyClick(caja, *c);
    }
}

struct CasoNumero {
    int enteros;
    int decimales;
    const char* formato;
    const char* tecleado;
    const char* textoAlSalir;
    int64_t unidades;
};

TEST(CajaNum, LoTecleadoSeFormateaAlSalirYDaSuValorEnUnidades) {
    const CasoNumero casos[] = {
        {12, 2, "###,###,###,##0.00", "1234,5", "1.234,50", 123450},
        {12, 2, "###,###,###,##0.00", "1234|5", "1.234,50", 123450},  // the keypad's point
        {12, 2, "###,###,###,##0.00", "1,234", "1,23", 123},          // a third decimal is refused
        {12, 2, "###,###,###,##0.00", "1,2356", "1,23", 123},         // and so is every key after it
        {12, 2, "###,###,###,##0.00", "1,2,34", "1,23", 123},         // a second comma too
        {12, 0, "###,###,###,##0", "1234567", "1.234.567", 1234567},
        {2, 0, "00", "5", "05", 5},
        {2, 0, "00", "123", "12", 12},                                 // a third digit is refused
        {5, 0, "#####", "0", "", 0},
        {3, 2, "##0.00", "7", "7,00", 700},
        {2, 2, "#0.00", "1a2,5x", "12,50", 1250},                      // letters never reach the box
        {4, 0, "#,###", "1234", "1.234", 1234},
        {5, 0, "00000", "1001", "01001", 1001},
        {3, 0, "###", "", "", 0},
        {2, 0, "00", "5,", "05", 5},                                   // no comma without decimals
    };
    for (const CasoNumero& c : casos) {
        SCOPED_TRACE(std::string(c.formato) + " <- " + c.tecleado);
        Formulario f;
        f.Numero(c.enteros, c.decimales, c.formato);
        Teclear(f.numero, c.tecleado);
        f.Salir(f.numero);
        EXPECT_EQ(f.numero->Text(), QString(c.textoAlSalir));
        EXPECT_EQ(f.numero->ValorEnUnidades(), c.unidades);
    }
}

// An amount box writes what was typed as the program writes an amount into it: 0 leaves the box
// empty, in euros as in pesetas.
TEST(CajaNum, UnImporteCeroDejaLaCajaVacia) {
    struct Caso {
        dinero::Moneda moneda;
        const char* tecleado;
        const char* alSalir;
    };
    const Caso casos[] = {
        {dinero::Moneda::Euros, "0", ""},         {dinero::Moneda::Euros, "0,00", ""},
        {dinero::Moneda::Euros, "000", ""},       {dinero::Moneda::Euros, "1234,5", "1.234,50"},
        {dinero::Moneda::Pesetas, "0", ""},       {dinero::Moneda::Pesetas, "000", ""},
        {dinero::Moneda::Pesetas, "1234", "1.234"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.moneda == dinero::Moneda::Euros ? "E" : "P") + " <- " + c.tecleado);
        Formulario f;
        f.numero->setImporte(c.moneda, 12);
        f.numero->setFocus();
        Teclear(f.numero, c.tecleado);
        f.Salir(f.numero);
        EXPECT_EQ(f.numero->Text().toStdString(), c.alSalir);
    }
}

// The main keyboard's point stays as typed while the box has the focus, and the number is read and
// regrouped when the box is left: a point followed by three digits groups thousands; in a text
// without a comma, a last point followed by one or two digits is the decimal comma. The decimals
// come after the comma or the keypad's decimal key too. A box of three whole digits or fewer has no
// thousands to group: there the point is the decimal comma. No key changes what the digits typed
// before it mean.
TEST(CajaNum, ElPuntoAgrupaMillaresYLaTeclaDecimalDelTecladoNumericoDaLaComa) {
    struct Caso {
        int enteros;
        int decimales;
        const char* formato;
        const char* tecleado;
        const char* alTeclear;
        const char* alSalir;
        int64_t unidades;
    };
    const char* const euros = "###,###,###,##0.00";
    const char* const pesetas = "###,###,###,###";
    const Caso casos[] = {
        {12, 2, euros, "1.234,56", "1.234,56", "1.234,56", 123456},
        {12, 2, euros, "1234,56", "1234,56", "1.234,56", 123456},
        {12, 2, euros, "1234|56", "1234,56", "1.234,56", 123456},
        {12, 2, euros, "1234~56", "1234,56", "1.234,56", 123456},
        {12, 2, euros, "3.000", "3.000", "3.000,00", 300000},
        {12, 2, euros, ",5", ",5", "0,50", 50},
        {12, 2, euros, "3.000,50", "3.000,50", "3.000,50", 300050},
        {12, 2, euros, "250.000,00", "250.000,00", "250.000,00", 25000000},
        {12, 2, euros, "1234.5", "1234.5", "1.234,50", 123450},             // a point with one or two digits after it and
        {12, 2, euros, "12.5", "12.5", "12,50", 1250},                      // no comma in the text: the decimals
        {12, 2, euros, "12.50", "12.50", "12,50", 1250},
        {12, 2, euros, "0.5", "0.5", "0,50", 50},
        {12, 2, euros, "1234.56", "1234.56", "1.234,56", 123456},
        {12, 2, euros, "1.234.56", "1.234.56", "1.234,56", 123456},
        {12, 2, euros, "3.000.5", "3.000.5", "3.000,50", 300050},
        {12, 2, euros, "1234.567", "1234.567", "1.234.567,00", 123456700},  // three digits after it: thousands
        {12, 2, euros, "1,5.0", "1,50", "1,50", 150},                       // no point among the decimals
        {12, 2, euros, "999.999.999.999,99", "999.999.999.999,99", "999.999.999.999,99", 99999999999999},
        {12, 0, pesetas, "1.234", "1.234", "1.234", 1234},
        {12, 0, pesetas, "1234|5", "12345", "12.345", 12345},               // no decimals: the keypad's key too is refused
        {4, 0, "#,###", "1.598", "1.598", "1.598", 1598},
        {4, 2, "#,##0.00", "12.345", "12.34", "12,34", 1234},               // a third digit after the point: no decimals
        {5, 0, "#####", "12.345", "12.345", "12345", 12345},
        {2, 2, "#0.00", "1.5", "1,5", "1,50", 150},
        {2, 2, "#0.00", "12|5", "12,5", "12,50", 1250},
        {3, 2, "##0.00", "33.33", "33,33", "33,33", 3333},
        {3, 2, "##0.00", "75~5", "75,5", "75,50", 7550},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.formato) + " <- " + c.tecleado);
        // What the keys let through is always a number the box reads: leaving it shows no refusal.
        ui::GuionMensajes mensajes;
        Formulario f;
        f.Numero(c.enteros, c.decimales, c.formato);
        Teclear(f.numero, c.tecleado);
        EXPECT_EQ(f.numero->Text().toStdString(), c.alTeclear);
        f.Salir(f.numero);
        EXPECT_EQ(f.numero->Text().toStdString(), c.alSalir);
        EXPECT_EQ(f.numero->ValorEnUnidades(), c.unidades);
        EXPECT_TRUE(mensajes.Mostrados().empty());
    }
}

// A key the box refuses leaves it as it was, its selection included: what is typed next replaces
// the selected text.
TEST(CajaNum, UnaTeclaRechazadaDejaLaSeleccion) {
    Formulario f;
    f.numero->setDecimales(2);
    f.numero->setFormato("###,###,###,##0.00");
    f.numero->setText("13,00");
    f.numero->setFocus();
    f.numero->selectAll();
    QTest::keyClicks(f.numero, " ");
    EXPECT_EQ(f.numero->Text(), "13,00");
    EXPECT_EQ(f.numero->selectedText(), "13,00");
    QTest::keyClicks(f.numero, "12");
    f.Salir(f.numero);
    EXPECT_EQ(f.numero->Text(), "12,00");
}

TEST(CajaNum, ElFormatoYaEstaPuestoCuandoLlegaLostFocus) {
    Formulario f;
    f.numero->setDecimales(2);
    f.numero->setFormato("###,###,###,##0.00");
    QString leido;
    QObject::connect(f.numero, &ui::CajaTexto::LostFocus, [&] { leido = f.numero->Text(); });
    f.numero->setFocus();
    QTest::keyClicks(f.numero, "1234,5");
    f.Salir(f.numero);
    EXPECT_EQ(leido, "1.234,50");
}

TEST(CajaNum, UnNumeroPegadoConSusPuntosDeMillares) {
    Formulario f;
    f.numero->setDecimales(2);
    f.numero->setFormato("###,###,###,##0.00");
    f.numero->setFocus();
    QApplication::clipboard()->setText("1.234,56");
    QTest::keySequence(f.numero, QKeySequence::Paste);
    EXPECT_EQ(f.numero->Text(), "1.234,56");
    EXPECT_EQ(f.numero->ValorEnUnidades(), 123456);
}

// The words of a box that cannot read its number, in small: what was written and the example.
ui::CajaNum::Aviso AvisoDePrueba(const ui::CajaNum::Ilegible& n) { return {{}, n.escrito + QStringLiteral(" -> ") + n.ejemplo}; }

// A number that cannot be read is refused when the box is left: the box keeps the focus and the
// text as typed, raises no LostFocus, and says how to write one; typed again, it is taken.
TEST(CajaNum, UnNumeroQueNoSePuedeLeerSeQuedaComoSeTecleoYDiceComoEscribirlo) {
    struct Caso {
        int enteros;
        int decimales;
        const char* formato;
        const char* tecleado;
        const char* ejemplo;
    };
    const char* const euros = "###,###,###,##0.00";
    const Caso casos[] = {
        {12, 2, euros, "1.23.4", "1.234,56"},     // a point with two digits, then another point
        {12, 2, euros, "12.3456", "1.234,56"},    // four digits after a point
        {12, 2, euros, "1.2345", "1.234,56"},
        {12, 2, euros, "12.5,", "1.234,56"},      // a decimal point and a comma
        {12, 2, euros, "1.5,25", "1.234,56"},
        {12, 2, euros, ".500", "1.234,56"},       // no digit before a thousands point
        {12, 2, euros, "1..5", "1.234,56"},
        {12, 2, euros, "3.000.", "1.234,56"},
        {12, 0, "###,###,###,###", "12.5", "1.234"},  // decimals in a box without them
        {12, 0, "###,###,###,###", "1.23", "1.234"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.formato) + " <- " + c.tecleado);
        ui::GuionMensajes mensajes;
        // Outlives the form, whose box may still be left as the form goes.
        int salidas = 0;
        Formulario f;
        f.numero->setAviso(AvisoDePrueba);
        f.Numero(c.enteros, c.decimales, c.formato);
        QObject::connect(f.numero, &ui::CajaTexto::LostFocus, [&] { ++salidas; });
        Teclear(f.numero, c.tecleado);
        f.Salir(f.numero);
        EXPECT_TRUE(f.numero->hasFocus());
        EXPECT_EQ(f.numero->Text().toStdString(), c.tecleado);
        EXPECT_EQ(salidas, 0);
        ASSERT_EQ(mensajes.Mostrados().size(), 1u);
        EXPECT_EQ(mensajes.Mostrados()[0].texto.toStdString(), std::string(c.tecleado) + " -> " + c.ejemplo);
        EXPECT_EQ(mensajes.Mostrados()[0].estilo, ui::mb::Exclamation);
        f.numero->selectAll();
        Teclear(f.numero, "7");
        f.Salir(f.numero);
        EXPECT_FALSE(f.numero->hasFocus());
        EXPECT_EQ(salidas, 1);
        EXPECT_EQ(f.numero->ValorEnUnidades(), c.decimales ? 700 : 7);
        EXPECT_EQ(mensajes.Mostrados().size(), 1u);
    }
}

// Pasted or dropped text is read by the rule of what is typed: it is taken as it came and read when
// the box is left, or refused whole, the box as it was, with the words that say how to write a
// number. A sign, a letter or a second comma is never left out in silence.
TEST(CajaNum, LoPegadoSeLeeComoLoTecleado) {
    struct Caso {
        int enteros;
        int decimales;
        const char* formato;
        const char* pegado;
        const char* alPegar;  // the box held "13" before
        const char* alSalir;
        bool aviso;
    };
    const char* const euros = "###,###,###,##0.00";
    const char* const porcentaje = "##0.00";
    const Caso casos[] = {
        {12, 2, euros, "1.234,56", "1.234,56", "1.234,56", false},
        {12, 2, euros, "1234.56", "1234.56", "1.234,56", false},
        {12, 2, euros, "1.234.56", "1.234.56", "1.234,56", false},
        {12, 2, euros, "12.5", "12.5", "12,50", false},
        {12, 2, euros, " 250 ", "250", "250,00", false},
        {3, 2, porcentaje, "12.5", "12.5", "12,50", false},
        {3, 2, porcentaje, "33,33", "33,33", "33,33", false},
        {12, 2, euros, "-500", "13", "13,00", true},
        {12, 2, euros, "-", "13", "13,00", true},
        {12, 2, euros, "1,234.56", "13", "13,00", true},
        {12, 2, euros, "1,2,3", "13", "13,00", true},
        {12, 2, euros, "12 €", "13", "13,00", true},
        {12, 2, euros, "1,234", "13", "13,00", true},  // more decimals than the box takes
        {3, 2, porcentaje, "1234", "13", "13,00", true},  // more whole digits
        {12, 0, "###,###,###,###", "12,5", "13", "13", true},
    };
    enum Via { Pegar, Soltar };
    for (Via via : {Pegar, Soltar}) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(via == Pegar ? "pasted " : "dropped ") + c.formato + " <- " + c.pegado);
            ui::GuionMensajes mensajes;
            Formulario f;
            f.numero->setAviso(AvisoDePrueba);
            f.Numero(c.enteros, c.decimales, c.formato);
            // A drop goes in where it falls, beside what the box holds: the box is empty for it.
            f.numero->setText(via == Pegar ? "13" : "");
            f.numero->selectAll();
            if (via == Pegar) {
                QApplication::clipboard()->setText(QString::fromUtf8(c.pegado));
                QTest::keySequence(f.numero, QKeySequence::Paste);
            } else {
                QMimeData datos;
                datos.setText(QString::fromUtf8(c.pegado));
                QDragEnterEvent entrar(QPoint(5, 5), Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(f.numero, &entrar);
                QDropEvent soltar(QPointF(5, 5), Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(f.numero, &soltar);
            }
            prueba::Esperar();
            if (via == Pegar) {
                EXPECT_EQ(f.numero->Text().toStdString(), c.alPegar);
            }
            ASSERT_EQ(mensajes.Mostrados().size(), c.aviso ? 1u : 0u);
            const char* ejemplo = c.decimales == 0 ? "1.234" : c.enteros > 3 ? "1.234,56" : "12,5";
            if (c.aviso) {
                EXPECT_EQ(mensajes.Mostrados()[0].texto.toStdString(), std::string(c.pegado) + " -> " + ejemplo);
            }
            f.numero->setFocus();
            f.Salir(f.numero);
            if (via == Pegar) {
                EXPECT_EQ(f.numero->Text().toStdString(), c.alSalir);
            }
            EXPECT_FALSE(f.numero->hasFocus());
        }
    }
}

TEST(CajaNum, ElValorEscritoPorElProgramaSeLeeIgual) {
    Formulario f;
    f.numero->setDecimales(2);
    f.numero->setFormato("###,###,###,##0.00");
    f.numero->setText(f.numero->Formatear(6010.12));
    EXPECT_EQ(f.numero->Text(), "6.010,12");
    EXPECT_EQ(f.numero->ValorEnUnidades(), 601012);
    EXPECT_DOUBLE_EQ(dinero::LeerNumero(f.numero->Text()), 6010.12);
}

TEST(CajaFecha, AMedioTeclearGuardaLiteralesYGuiones) {
    const struct {
        const char* mascara;
        const char* tecleado;
        const char* texto;
    } casos[] = {
        {"##/##/####", "", "__/__/____"},
        {"##/##/####", "050320", "05/03/20__"},
        {"##/##/####", "05a03", "05/03/____"},
        {"##/##/####", "05032020", "05/03/2020"},
        {"####/##/##", "", "____/__/__"},
        {"####/##/##", "202003", "2020/03/__"},
        {"####/##/##", "2020030", "2020/03/0_"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.mascara) + " <- " + c.tecleado);
        Formulario f;
        f.fecha->setMascara(c.mascara);
        f.fecha->setFocus();
        QTest::keyClicks(f.fecha, c.tecleado);
        EXPECT_EQ(f.fecha->Text(), QString(c.texto));
    }
}

TEST(CajaFecha, ElProgramaEscribeLaFechaOLaMascaraVacia) {
    Formulario f;
    f.fecha->setText("05/03/2020");
    EXPECT_EQ(f.fecha->Text(), "05/03/2020");
    f.fecha->setText("__/__/____");
    EXPECT_EQ(f.fecha->Text(), "__/__/____");
    // Typed over a date shown whole, the new date replaces it.
    f.fecha->setText("05/03/2020");
    f.fecha->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(f.fecha, "0104");
    EXPECT_EQ(f.fecha->Text(), "01/04/____");
}

// A character the mask has no place for, its own separator too, leaves the box as it was: the
// date selected on entering is not wiped, half a date keeps its digits and its caret, and no edit
// is told.
TEST(CajaFecha, UnCaracterQueLaMascaraNoTomaNoCambiaNada) {
    const struct {
        const char* mascara;
        const char* texto;
        int cursor;  // -1: the whole text selected, as on entering with Tab
        const char* tecla;
    } casos[] = {
        {"##/##/####", "05/03/2020", -1, "a"},
        {"##/##/####", "05/03/2020", -1, "-"},
        {"##/##/####", "05/03/2020", -1, "#"},
        {"####/##/##", "2020/03/05", -1, "A"},
        {"####/##/##", "2020/03/05", -1, "."},
        {"##/##/####", "05/03/2020", 3, "x"},
        {"##/##/####", "05/__/____", 3, "b"},
        // The mask's own separator stands in its place already.
        {"##/##/####", "05/03/2020", -1, "/"},
        {"####/##/##", "2020/03/05", -1, "/"},
        {"##/##/####", "05/__/____", 3, "/"},
        {"##/##/####", "05/03/20__", 8, "/"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.mascara) + " " + c.texto + " <- " + c.tecla);
        // Outlives the form, whose boxes may still signal as it goes.
        int cambios = 0;
        Formulario f;
        f.fecha->setMascara(c.mascara);
        f.fecha->setText(c.texto);
        f.fecha->setFocus(Qt::TabFocusReason);
        if (c.cursor >= 0) f.fecha->setCursorPosition(c.cursor);
        const QString seleccion = f.fecha->selectedText();
        QObject::connect(f.fecha, &ui::CajaTexto::Change, [&] { ++cambios; });
        QTest::keyClicks(f.fecha, c.tecla);
        EXPECT_EQ(f.fecha->Text(), QString(c.texto));
        EXPECT_EQ(f.fecha->selectedText(), seleccion);
        if (c.cursor >= 0) {
            EXPECT_EQ(f.fecha->cursorPosition(), c.cursor);
        }
        EXPECT_EQ(cambios, 0);
    }
}

}  // namespace
