// Amounts typed into the 60A, 60S and 60T forms as users write them: with thousands points, with
// the decimal comma, with a point for the decimals or with the keypad's decimal key. Once the box is left it shows the amount
// regrouped, the declaration record holds it, the tax is computed on it to the cent, and Aceptar
// stores it.
#include <string>

#include <QClipboard>
#include <QRadioButton>

#include "comun/CajaDe.h"
#include "ui/CajaFecha.h"

#include "comun/Capturas.h"

#include "Ventana60X.h"
#include "comun/Sqlite.h"

namespace {

// Whole cents of an amount as the form shows it ("1.234,56" is 123456, "" is 0).
long long Centimos(const QString& texto) { return QString(texto).remove(u'.').remove(u',').toLongLong(); }

// The ways of typing an amount, in increasing amounts so that the base typed first is never
// below the declared value typed before it. '|' is the keypad's decimal key. The tax of each
// model: 60A 0,5 %, 60S 1 %, 60T 4 % of the base, rounded to the cent.
struct Tecleo {
    const char* teclas;
    const char* texto;
    const char* cuota[3];
};
const Tecleo kTecleos[] = {
    {",5", "0,50", {"", "0,01", "0,02"}},
    {"1234|56", "1.234,56", {"6,17", "12,35", "49,38"}},
    {"1.234,56", "1.234,56", {"6,17", "12,35", "49,38"}},
    {"1234,56", "1.234,56", {"6,17", "12,35", "49,38"}},
    {"1234.56", "1.234,56", {"6,17", "12,35", "49,38"}},   // a point with two digits and no comma: the decimals
    {"1.234.56", "1.234,56", {"6,17", "12,35", "49,38"}},
    {"3.000", "3.000,00", {"15,00", "30,00", "120,00"}},
    {"3.000,50", "3.000,50", {"15,00", "30,01", "120,02"}},
    {"3.000.5", "3.000,50", {"15,00", "30,01", "120,02"}},
    {"250.000,00", "250.000,00", {"1.250,00", "2.500,00", "10.000,00"}},
};

// Each model with a concept that asks for the declared value and the notary's data, the 60A and
// the 60T the cadastral reference too.
// Each is stored with one of the ways of typing.
struct Modelo {
    const char* modelo;
    const char* codext;
    bool catastro;
    bool transmitente;
    size_t guardado;
};
constexpr Modelo kModelos[] = {{"60A", "203", true, false, 2}, {"60S", "302", false, false, 5}, {"60T", "104", true, true, 6}};

class Importes : public prueba::Ventana60XConPartes {
protected:
    // Types the text into the box that has the focus, key by key.
    static void Teclear(const char* texto) {
        for (const char* c = texto; *c; ++c) {
            if (*c == '|') QTest::keyClick(Foco(), Qt::Key_Period, Qt::KeypadModifier);
            else QTest::keyClick(Foco(), *c);
        }
        prueba::Esperar();
    }
    // Clicks into the box, types over its text and leaves it with Tab.
    static void Escribir(QLineEdit* caja, const char* texto) {
        caja->setFocus(Qt::MouseFocusReason);
        prueba::Esperar();
        caja->selectAll();
        Teclear(texto);
        Tecla(Qt::Key_Tab);
    }
    std::string Guardado(const std::string& columna) { return DeLaUltima("CAST(" + columna + " AS INTEGER)"); }
};

TEST_F(Importes, TypedWithThousandsPointsOrTheKeypadTheyAreComputedAndStoredToTheCent) {
    for (size_t m = 0; m < std::size(kModelos); ++m) {
        const Modelo& modelo = kModelos[m];
        SCOPED_TRACE(modelo.modelo);
        FrmDeclaracion60X* f = Nueva(modelo.modelo);
        ASSERT_TRUE(f);
        Teclas(QStringLiteral("15062010"));
        Tecla(Qt::Key_Return);
        Concepto(f, modelo.codext);
        Tecla(Qt::Key_Tab);
        Rellenar(prueba::CajaDe(f, cajas60x::kNotario), QStringLiteral("garcia notario"));
        Rellenar(prueba::CajaDe(f, cajas60x::kProtocolo), QStringLiteral("1234"));
        Rellenar(prueba::CajaDe(f, cajas60x::kIdentificacion[0]), QStringLiteral("finca"));
        if (modelo.catastro) Rellenar(prueba::CajaDe(f, cajas60x::kRefcat[0]), QStringLiteral("1234567"));
        const cDecDatos60x& d = oDecDatos60x();
        for (const Tecleo& t : kTecleos) {
            SCOPED_TRACE(t.teclas);
            Escribir(prueba::CajaDe(f, cajas60x::kBasei), t.teclas);
            EXPECT_EQ(prueba::CajaDe(f, cajas60x::kBasei)->text().toStdString(), t.texto);
            EXPECT_EQ(d.BASEI().Doble(), Centimos(QLatin1String(t.texto)));
            Escribir(prueba::CajaDe(f, cajas60x::kValord), t.teclas);
            EXPECT_EQ(prueba::CajaDe(f, cajas60x::kValord)->text().toStdString(), t.texto);
            EXPECT_EQ(d.VALORD().Doble(), Centimos(QLatin1String(t.texto)));
            EXPECT_EQ(prueba::CajaDe(f, cajas60x::kCuota)->text().toStdString(), t.cuota[m]);
            EXPECT_EQ(d.CUOTA().Doble(), Centimos(QLatin1String(t.cuota[m])));
            EXPECT_EQ(prueba::CajaDe(f, cajas60x::kTotal)->text().toStdString(), t.cuota[m]);
            EXPECT_EQ(Mostrados(), std::vector<int>{});
        }
        // Down to the amount stored: the declared value first, so that the base never falls
        // below it.
        const Tecleo& t = kTecleos[modelo.guardado];
        Escribir(prueba::CajaDe(f, cajas60x::kValord), t.teclas);
        Escribir(prueba::CajaDe(f, cajas60x::kBasei), t.teclas);
        EXPECT_EQ(prueba::CajaDe(f, cajas60x::kCuota)->text().toStdString(), t.cuota[m]);
        f = Intervinientes(modelo.transmitente);
        ASSERT_TRUE(f);
        Pulsar(f->cmdAceptar);
        EXPECT_EQ(Mostrados(), std::vector<int>{});
        EXPECT_FALSE(Forma());
        const std::string importe = std::to_string(Centimos(QLatin1String(t.texto)));
        const std::string cuota = std::to_string(Centimos(QLatin1String(t.cuota[m])));
        EXPECT_EQ(Guardado("x.T04_BASEI"), importe);
        EXPECT_EQ(Guardado("x.T04_VALORD"), importe);
        EXPECT_EQ(Guardado("x.T04_CUOTA"), cuota);
        EXPECT_EQ(Guardado("c.T03_TOTAL"), cuota);
    }
}

// An amount that cannot be read, typed or pasted: the box keeps the focus and, when typed, the text
// as it was typed; the record keeps the amount it had; the message, in the user's language, says
// how to write one. What can be read is taken, pasted as typed.
TEST_F(Importes, AnAmountThatCannotBeReadIsRefusedSayingHowToWriteOne) {
    struct Caso {
        const char* entrada;
        bool pegado;
        const char* enLaCaja;  // after leaving it, or after the paste when it is refused
        int64_t centimos;      // the declaration's base afterwards
        bool rechazado;
    };
    const Caso casos[] = {
        {"1.23.4", false, "1.23.4", 10000, true},
        {"12.3456", false, "12.3456", 10000, true},
        {"12.5,", false, "12.5,", 10000, true},
        {"12.5", false, "12,50", 1250, false},
        {"-500", true, "100,00", 10000, true},
        {"1,234.56", true, "100,00", 10000, true},
        {"1,2,3", true, "100,00", 10000, true},
        {"1234.56", true, "1.234,56", 123456, false},
        {"12.5", true, "12,50", 1250, false},
    };
    const struct {
        const char* idioma;
        const char* mensaje;
    } idiomas[] = {
        {"C", "No se entiende el número «%1». Escriba la coma antes de los decimales y, si quiere, un punto entre cada tres "
              "cifras de los millares, así: 1.234,56"},
        {"E", "Ez da «%1» zenbakia ulertzen. Idatzi koma hamartarren aurretik eta, nahi baduzu, puntu bat milakoen hiru "
              "zifra bakoitzaren artean, honela: 1.234,56"},
    };
    for (const auto& idioma : idiomas) {
        Idioma(idioma.idioma);
        FrmDeclaracion60X* f = Nueva("60A");
        ASSERT_TRUE(f);
        // The date as each language writes it.
        Teclas(*idioma.idioma == 'E' ? QStringLiteral("20100615") : QStringLiteral("15062010"));
        Tecla(Qt::Key_Return);
        Concepto(f, "203");
        Tecla(Qt::Key_Tab);
        const cDecDatos60x& d = oDecDatos60x();
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(idioma.idioma) + (c.pegado ? " pasted " : " typed ") + c.entrada);
            Escribir(prueba::CajaDe(f, cajas60x::kBasei), "100");
            ASSERT_EQ(d.BASEI().Doble(), 10000);
            mensajes_.Olvidar();
            prueba::CajaDe(f, cajas60x::kBasei)->setFocus(Qt::MouseFocusReason);
            prueba::Esperar();
            prueba::CajaDe(f, cajas60x::kBasei)->selectAll();
            if (c.pegado) {
                QApplication::clipboard()->setText(QLatin1String(c.entrada));
                QTest::keySequence(Foco(), QKeySequence::Paste);
                prueba::Esperar();
                if (c.rechazado) {
                    ASSERT_EQ(mensajes_.Mostrados().size(), 1u);
                    EXPECT_EQ(prueba::CajaDe(f, cajas60x::kBasei)->text().toStdString(), c.enLaCaja);
                }
            } else {
                Teclear(c.entrada);
            }
            Tecla(Qt::Key_Tab);
            if (c.rechazado) {
                ASSERT_EQ(mensajes_.Mostrados().size(), 1u);
                EXPECT_EQ(mensajes_.Mostrados()[0].texto, QString::fromUtf8(idioma.mensaje).arg(QLatin1String(c.entrada)));
                EXPECT_EQ(mensajes_.Mostrados()[0].estilo, ui::mb::Exclamation);
                if (c.pegado) {
                    // Nothing was put in: the box is left as any other.
                    EXPECT_NE(Foco(), prueba::CajaDe(f, cajas60x::kBasei));
                } else {
                    EXPECT_EQ(Foco(), prueba::CajaDe(f, cajas60x::kBasei)) << NombreFoco();
                    EXPECT_EQ(prueba::CajaDe(f, cajas60x::kBasei)->text().toStdString(), c.enLaCaja);
                }
            } else {
                EXPECT_EQ(Mostrados(), std::vector<int>{});
                EXPECT_EQ(prueba::CajaDe(f, cajas60x::kBasei)->text().toStdString(), c.enLaCaja);
            }
            EXPECT_EQ(d.BASEI().Doble(), c.centimos);
        }
        // The message as the user sees it.
        const QString sufijo = *idioma.idioma == 'C' ? QStringLiteral("-castellano") : QStringLiteral("-euskera");
        mensajes_.Olvidar();
        prueba::CajaDe(f, cajas60x::kBasei)->setFocus(Qt::MouseFocusReason);
        prueba::Esperar();
        prueba::CajaDe(f, cajas60x::kBasei)->selectAll();
        Teclear("1.23.4");
        Tecla(Qt::Key_Tab);
        ASSERT_EQ(mensajes_.Mostrados().size(), 1u);
        EXPECT_TRUE(prueba::GuardarCaptura(prueba::CajaDeMensaje(mensajes_.Mostrados()[0]), QStringLiteral("importe-ilegible") + sufijo));
        QApplication::setActiveWindow(m_);
        prueba::Esperar();
        EXPECT_TRUE(prueba::GuardarCaptura(prueba::ConTitulo(*f->window()), QStringLiteral("importe-ilegible-caja") + sufijo));
        // Put right, the amount is taken and the form goes on.
        prueba::CajaDe(f, cajas60x::kBasei)->selectAll();
        Teclear("1.234,5");
        Tecla(Qt::Key_Tab);
        EXPECT_EQ(d.BASEI().Doble(), 123450);
        EXPECT_EQ(prueba::CajaDe(f, cajas60x::kBasei)->text(), QStringLiteral("1.234,50"));
        // The form goes without a question: Cancelar, and No to saving.
        mensajes_.Responder(ui::mb::No);
        Pulsar(f->cmdCancelar);
        prueba::Esperar();
        ASSERT_FALSE(Forma());
    }
}

// The refusal says what is wrong with that number in that box, in the user's language and under
// the title of every input error: a number longer than the box takes, decimals in a box of whole
// pesetas, a point out of place.
TEST_F(Importes, TheRefusalSaysWhatIsWrongWithThatNumberInThatBox) {
    struct Caso {
        const char* entrada;
        bool pesetas;
        bool pegado;
        const char* castellano;
        const char* euskera;
    };
    const Caso casos[] = {
        {"1234567890123", false, true,
         "El número «1234567890123» no cabe en esta casilla, que admite hasta 12 cifras enteras y 2 decimales.",
         "«1234567890123» zenbakia ez da lauki honetan sartzen: gehienez 12 zifra oso eta 2 hamartar onartzen ditu."},
        {"1,234", false, true, "El número «1,234» no cabe en esta casilla, que admite hasta 12 cifras enteras y 2 decimales.",
         "«1,234» zenbakia ez da lauki honetan sartzen: gehienez 12 zifra oso eta 2 hamartar onartzen ditu."},
        {"12.5", true, false, "Esta casilla no admite decimales y el número «12.5» los lleva. Escríbalo sin coma, así: 1.234",
         "Lauki honek ez du hamartarrik onartzen, eta «12.5» zenbakiak baditu. Idatzi komarik gabe, honela: 1.234"},
        {"1.23.4", false, false,
         "No se entiende el número «1.23.4». Escriba la coma antes de los decimales y, si quiere, un punto entre cada tres "
         "cifras de los millares, así: 1.234,56",
         "Ez da «1.23.4» zenbakia ulertzen. Idatzi koma hamartarren aurretik eta, nahi baduzu, puntu bat milakoen hiru "
         "zifra bakoitzaren artean, honela: 1.234,56"},
    };
    for (const char* idioma : {"C", "E"}) {
        Idioma(idioma);
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(idioma) + " " + c.entrada);
            // A copy of a declaration dated again before the euro may be kept in pesetas.
            FrmDeclaracion60X* f = c.pesetas ? Abrir("D", Guardada(20010615, "P")) : Nueva("60A");
            ASSERT_TRUE(f);
            if (c.pesetas) {
                Rellenar(f->txtfechadt, *idioma == 'E' ? QStringLiteral("20010616") : QStringLiteral("16062001"));
                Pulsar(f->optmoneda[0]);
                ASSERT_EQ(oDecDatos60x().MONEDA(), "P");
            } else {
                Teclas(*idioma == 'E' ? QStringLiteral("20100615") : QStringLiteral("15062010"));
                Tecla(Qt::Key_Tab);
            }
            mensajes_.Olvidar();
            prueba::CajaDe(f, cajas60x::kValord)->setFocus(Qt::MouseFocusReason);
            prueba::Esperar();
            prueba::CajaDe(f, cajas60x::kValord)->selectAll();
            if (c.pegado) {
                QApplication::clipboard()->setText(QLatin1String(c.entrada));
                QTest::keySequence(Foco(), QKeySequence::Paste);
                prueba::Esperar();
            } else {
                Teclear(c.entrada);
                Tecla(Qt::Key_Tab);
            }
            const auto mostrados = mensajes_.Mostrados();
            ASSERT_EQ(mostrados.size(), 1u);
            EXPECT_EQ(mostrados[0].texto, QString::fromUtf8(*idioma == 'E' ? c.euskera : c.castellano));
            EXPECT_EQ(mostrados[0].titulo, LoadResString(::Idioma() + 141));
            EXPECT_EQ(mostrados[0].estilo, ui::mb::Exclamation);
            const QString captura = QStringLiteral("importe-rechazo-%1-%2").arg(&c - casos).arg(QLatin1String(idioma));
            EXPECT_TRUE(prueba::GuardarCaptura(prueba::CajaDeMensaje(mostrados[0]), captura));
            QApplication::setActiveWindow(m_);
            prueba::Esperar();
            mensajes_.Olvidar();
            mensajes_.Responder(ui::mb::No);
            Pulsar(f->cmdCancelar);
            prueba::Esperar();
            ASSERT_FALSE(Forma());
        }
    }
}

}  // namespace
